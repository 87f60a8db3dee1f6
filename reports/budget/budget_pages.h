// The pages of a comparison of budget and actual: the header, the heading of each budget type, the breaks and the line band.
#pragma once

#include <optional>
#include <string>

#include "budget_options.h"
#include "budget_rows.h"
#include "frame/amounts.h"
#include "frame/events.h"
#include "frame/paging.h"

struct TSectionsOrcamento {
    int tipoOrcamento = SemSection;
    int linhaEmBranco = SemSection;
};
inline constexpr TSectionsOrcamento SectionsComparativo{.tipoOrcamento = 11, .linhaEmBranco = 10};
inline constexpr TSectionsOrcamento SectionsPeriodo{.tipoOrcamento = 9, .linhaEmBranco = 11};

/// How a company starts whose first budget type has the code of the previous company's last.
enum class TMesmoTipo {
    Abrir,    ///< like any other
    Repetir,  ///< the page repeats the heading, which says "Continuação..." only once the company has printed under it
};

struct TLayoutOrcamento {
    TSectionsOrcamento sections;
    /// The closing parentheses of the four amounts go to "P" and this number, and to the next three.
    int primeiroParentese = 3;
    TMesmoTipo mesmoTipo = TMesmoTipo::Abrir;
    /// The blank line between two budget types also prints when a change of group has ended the page.
    bool brancoAposQuebra = true;
};

/// Sets the report up for one run, and takes everything back when it ends.
class TPaginasOrcamento {
public:
    TPaginasOrcamento(TnrwReport& report, const TOpcoesOrcamento& opcoes, const TLayoutOrcamento& layout);

    /// Publishes the company for the header and checks its entries. Prints nothing.
    void IniciarEmpresa(TCodigo empresa);

    /// Before a line, once the totals that it closes have printed: the page end or the blank line that a change of group or of
    /// budget type asks for. True when the line opens a budget type whose heading AbrirTipo is to print.
    bool QuebrarAntesDe(const TLinhaOrcamento& linha, bool trocouGrupo);
    /// Next, the type's heading, unless the type is open. The heading keeps on its page the lines that must print together from
    /// this one on, with the blank lines among them and before the first.
    void AbrirTipo(const TLinhaOrcamento& linha, TLinhasJuntas juntas);

    /// The description after the classification, or indented by its length.
    std::string MontarDescricaoConta(const TLinhaOrcamento& linha, const std::string& descricao) const;
    /// The indent that brings a total's text under the description of its title.
    std::string RecuoDaDescricao(const TLinhaOrcamento& linha) const;

    /// A line of an account, or one that sums those after it (without values when they come later). Each starts the next page
    /// unless the lines that must print together from it on fit on this one, with the blank lines among them.
    void ImprimirConta(const std::string& texto, const TLinhaOrcamento& valores, TLinhasJuntas juntas);
    void ImprimirTitulo(const std::string& texto, const TLinhaOrcamento* valores, TLinhasJuntas juntas);
    void ImprimirTotal(const std::string& texto, const TLinhaOrcamento& valores);
    void ImprimirLinhaEmBranco() { FReport.RepPrintSection(FLayout.sections.linhaEmBranco); }

private:
    /// Ends the page unless these lines fit on it, with the blank lines among them.
    void ManterLinhasJuntas(TLinhasJuntas juntas);
    void DoInicioPagina();
    void LimparVariaveisLinha();
    void ImprimirLinha(const std::string& texto, const TLinhaOrcamento* valores, TFontStyle estilo);
    static TColunaValor Coluna(TnpqPowerParam& params, int primeiroParentese, int posicao);

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TOpcoesOrcamento FOpcoes;
    const TLayoutOrcamento FLayout;

    TnpqParamItem& FMarcaTitulo;
    TnpqParamItem& FTexto;
    const TColunaValor FOrcado, FRealizado, FSaldo, FPercentual;

    TCodigo FEmpresa = 0;
    /// The budget type last opened.
    std::optional<TCodigo> FCodTipoOrcamento;
    /// Its lines are printing, so a new page repeats its heading.
    bool FTipoAberto = false;
    bool FTeveImpressao = false;

    TnCabecalhoRelatorio FCabecalho;
    // Last: its handler reaches the members above from the moment it is built.
    TEventos FEventos;
};

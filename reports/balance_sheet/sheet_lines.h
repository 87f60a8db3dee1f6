// The kinds of line that the balance sheet prints across the page: accounts, totals below their titles, and closing totals.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "frame/amounts.h"
#include "frame/position_pages.h"
#include "frame/totals_below.h"

/// At the final date and at that of the previous balance sheet.
struct TSaldosDatas {
    double atual = 0;
    double anterior = 0;

    TSaldosDatas operator+(TSaldosDatas outros) const { return {atual + outros.atual, anterior + outros.anterior}; }
};

struct TLinhaBalanco {
    std::string classif;
    std::string descricao;
    TSaldosDatas saldos;
    bool titulo = false;
};

/// Which lines stand out.
struct TRealce {
    /// From this level to the second, the emphasis style prints the text bold and letter-spaced.
    int primeiroNivel = 2;
    /// Bold in graphic mode, at any level.
    bool negrito = false;
};

/// Made for each company.
class TLinhasBalanco {
public:
    // Every part is built from the arguments, none from another member.
    TLinhasBalanco(TPaginasBalanco& paginas, bool comparativo, bool totaisEmBaixo)
        : FPaginas{paginas},
          FComparativo{comparativo},
          FTotaisEmBaixo{totaisEmBaixo},
          FParams{paginas.Report().GetParams()},
          FTexto{paginas.Report().GetParams()["R1"]},
          FEsquerda{paginas.Report().GetParams(), "R2", "pParEsq"},
          FDireita{paginas.Report().GetParams(), "R3", "pParDir"} {}

    TPaginasBalanco& Paginas() const { return FPaginas; }
    bool Comparativo() const { return FComparativo; }

    /// A line about to print, and those that print after it up to the end of its group or block, which `fecho` closing lines end:
    /// what Juntas needs, before the line prints.
    struct TSeguintes {
        std::span<const TLinhaBalanco> linhas;
        TLinhasJuntas fecho{.linhas = 0};
    };

    /// An account with its balances. A blank line comes before a title.
    void ImprimirConta(const TLinhaBalanco& conta, TRealce realce, TSeguintes seguintes);
    void ImprimirTotal(std::string_view texto, TSaldosDatas saldos, TFontStyle estilo);

    /// A group's heading in the style of totals below.
    void ImprimirGrupo(const TLinhaBalanco& grupo);
    // Totals below. These two print a title alone and keep its balances for later.
    void AbrirGrupo(const TLinhaBalanco& grupo, TSeguintes seguintes);
    void AbrirTitulo(const TLinhaBalanco& titulo, TRealce realce, TSeguintes seguintes);
    /// Before any printed row: prints the totals of the titles that it does not lie under.
    void FecharTitulosAntesDe(std::string_view classif);
    /// What must share the page with the first of `seguintes.linhas`, asked as it is about to print, once it is held. A title
    /// keeps its first line, and that line the next when it is a title under it in turn; with totals below, the totals that close
    /// after the last of those, before the next line or at the end, come too, since a total keeps the line above it; and a line
    /// that ends the group keeps its closing lines. A title prints after a blank line, and a blank line follows each total
    /// below.
    TLinhasJuntas Juntas(TSeguintes seguintes) const;
    void FecharTodosOsTitulos();

private:
    /// Ends the page unless what Juntas tells fits on it.
    void ManterJuntas(TSeguintes seguintes);
    void ImprimirTotalEmBaixo(const TLinhaBalanco& titulo);
    void ImprimirRecuada(std::string_view classif, const std::string& texto, std::optional<TSaldosDatas> saldos, TRealce realce);
    void Imprimir(std::string_view texto, std::optional<TSaldosDatas> saldos, TFontStyle estilo);

    TPaginasBalanco& FPaginas;
    const bool FComparativo;
    const bool FTotaisEmBaixo;
    TnpqPowerParam& FParams;
    TnpqParamItem& FTexto;
    const TColunaValor FEsquerda;
    const TColunaValor FDireita;
    TTotaisEmBaixo<TLinhaBalanco> FTotais;
};

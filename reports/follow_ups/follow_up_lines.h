// The lines of the monthly and yearly follow-ups: column titles, accounts, totals below their groups and the break between
// groups. Periods that do not fit on one line continue on the next.
#pragma once

#include <span>

#include "follow_up_layout.h"
#include "follow_up_pages.h"
#include "frame/totals_below.h"
#include "periods.h"
#include "pivot.h"

// The bands that both layouts number alike.
enum TSectionQuadro : int { scLinha = 8, scLinhaEmBranco = 9 };
constexpr TOpcoesPaginas PaginasDoQuadro{.sectionCabecalho = 14, .assinaturas = {12, 13}};

/// What differs between the follow-ups that print these lines.
class TColunasAcompanhamento {
public:
    virtual ~TColunasAcompanhamento() = default;

    /// Columns count from 1.
    virtual void EscreverValor(int coluna, double valor) = 0;
    /// Adds further columns to one line of an account. A total below has none.
    virtual void CompletarLinha(const TLinhaPivo& /*conta*/, const TBloco& /*bloco*/) {}
    /// Empties what those two wrote.
    virtual void LimparValores() = 0;
    /// Adds their titles to one title line.
    virtual void CompletarTitulos(const TBloco& /*bloco*/) {}
};

struct TOpcoesLinhas {
    /// One for each period.
    TnStringArray titulos;
    int sectionTitulos = SemSection;
    int sectionFimTitulos = SemSection;
    /// Whether a row below pImpNivel counts as the one before the next, when groups break.
    bool contarOcultas = false;
};

/// Refuses, before any work, more periods than one page can show: a page must hold its header, the title line of every line of
/// periods and then one account, which takes a line for each of them too. `nome` is what a period is, in the plural.
void RecusarPeriodosDemais(TnrwReport& report, int periodos, const TOpcoesLinhas& opcoes, std::string_view nome);

class TLinhasAcompanhamento {
public:
    TLinhasAcompanhamento(TnrwReport& report, TColunasAcompanhamento& colunas, const TOpcoesLinhas& opcoes);

    /// For the page event: the header, then the column titles.
    void IniciarPagina(TnCabecalhoRelatorio& cabecalho);
    /// One company's rows, in chart order. The user cannot cancel it.
    void Imprimir(std::span<const TLinhaPivo> linhas);

private:
    TLinhasAcompanhamento(TnrwReport& report, TColunasAcompanhamento& colunas, const TOpcoesLinhas& opcoes, int maxColunas);

    /// The first of the rows.
    void ImprimirConta(std::span<const TLinhaPivo> aPartir);
    /// The line bands, and the blank lines among them, that must print on one page from the first of the rows on, once it holds
    /// its total and its own blank line has printed.
    TLinhasJuntas LinhasJuntas(std::span<const TLinhaPivo> aPartir) const;
    /// The line bands that a row prints.
    int Bandas(const TLinhaPivo& linha) const;
    /// Whether a title's figures print on its total below instead of its line.
    bool EsperaOTotal(const TLinhaPivo& linha) const;
    /// A blank line comes before each title when asked.
    bool Separada(const TLinhaPivo& linha) const;
    void QuebrarGrupo(const TLinhaPivo& proxima, const std::string& anterior);
    void ImprimirTotal(const TLinhaPivo& titulo, bool primeiro);
    void EscreverValores(const TLinhaPivo& linha, const TBloco& bloco);
    void ImprimirLinha();

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    TColunasAcompanhamento& FColunas;
    const TOpcoesLinhas FOpcoes;
    const int FMax_Col;
    const std::vector<TBloco> FBlocos;
    const int FNivel;
    const bool FQuebraGrupo;
    const bool FPularLinha;
    const bool FImpClassif;
    const bool FTotalEmBaixo;

    TnpqParamItem& FConta;
    TnpqParamItem& FTipoConta;
    TnpqParamItem& FDescrConta;

    TTotaisEmBaixo<TLinhaPivo> FTotais;
};

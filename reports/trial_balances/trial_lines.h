// The lines of a trial balance: each account with its branches, the totals below the groups and the break between groups. The
// lines fill the account's columns of the layout, and the report its amounts.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "frame/account_filter.h"
#include "frame/amounts.h"
#include "frame/totals_below.h"
#include "trial_layout.h"
#include "trial_pages.h"

inline const std::string OrdemDoBalancete = std::string{OrdemDoPlano} + ";DATASALDO;CODIGOESTAB";

/// What differs between the trial balances that print these lines.
class TColunasBalancete {
public:
    virtual ~TColunasBalancete() = default;

    /// Told the first row of each first-level group, whether it prints or not.
    virtual void IniciarGrupo(const TSaldo& /*primeira*/) {}
    /// Writes the amounts of the layout, on an account line or a total line.
    virtual void PreencherValoresLinha(const TSaldo& saldo) = 0;
    /// Asked for an account that is no heading, when the user wants the date.
    virtual std::optional<TData> UltimoMovimento(const TSaldo& saldo) = 0;
    /// The line's display parameters are filled, and it is about to print.
    virtual void GravarLinhaExportacao(const TSaldo& /*saldo*/) {}
};

struct TOpcoesLinhas {
    /// Every display parameter that it names is emptied after each line.
    TLayoutBalancete layout;
    TOpcoesFiltroContas filtro;
    /// The rows that sum an account's branches come as titles, so it is the titles that print in upper case.
    bool totalDasFiliaisEhTitulo = false;
    /// A group gets its page break even when its first row does not print.
    bool quebrarPelasImpressas = false;
    /// The style of the totals that are still due at the end of a company.
    TFontStyle estiloTotaisRestantes = fsNegrito;
    bool exportarTotais = true;
};

/// Prints the lines on pages of its own.
class TLinhasBalancete {
public:
    TLinhasBalancete(TnrwReport& report, const TOpcoesPaginas& paginas, TColunasBalancete& colunas, const TOpcoesLinhas& opcoes);

    /// One company's rows, in their order, from its header to its signatures. The user cannot cancel it.
    void ImprimirEmpresa(const TEmpresa& empresa, std::span<const TSaldo> saldos);

private:
    /// The first of the rows, which prints.
    void ImprimirConta(std::span<const TSaldo> aPartir, const TFiltroContas& filtro, bool abreGrupo);
    /// The lines, and the blank lines among them, that must print on one page from the first of the rows on, once it holds its
    /// total and its own blank line has printed.
    TLinhasJuntas LinhasJuntas(std::span<const TSaldo> aPartir, const TFiltroContas& filtro) const;
    void FecharTotais(const TSaldo& saldo);
    void ImprimirTotal(const TSaldo& total, const std::string& descricao, bool primeiro, TFontStyle estilo, int recuoExtra = 0);
    void ImprimirLinha(TFontStyle estilo);

    bool Totalizadora(const TSaldo& saldo) const;
    /// The company line of an account whose branches follow it.
    bool SomaFiliais(const TSaldo& saldo) const;
    /// Whether a blank line comes before the line: before a title or a company line when asked, and before the first line after
    /// an account's branches (`outraConta`).
    bool Separada(const TSaldo& saldo, bool outraConta) const;
    std::string Descricao(const TSaldo& saldo) const;

    // Each is built from the arguments alone.
    TPaginasBalancete FPaginas;
    TColunasBalancete& FColunas;
    TnpqPowerParam& FParams;
    const TOpcoesLinhas FOpcoes;
    const int FRelacionarFiliais;
    const bool FQuebraGrupo;
    const bool FPularLinha;
    const bool FIncluiClassif;
    const bool FTotalEmBaixo;
    const bool FUltMovim;
    const TVariaveisLinha FVariaveis;

    TnApelidoEstab FApelidoEstab;
    TTotaisEmBaixo<TSaldo> FTotais;
    TContaDetalhada FContaDetalhada;
};

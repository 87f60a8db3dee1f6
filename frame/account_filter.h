// Which balance rows a trial balance, or a report made like one, leaves out.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "frame/balances.h"
#include "host/accounting.h"
#include "host/params.h"

/// The values of pRelacionarFiliais.
enum TRelacionarFiliais : int {
    rfNao = 0,
    rfSoFiliais = 1,      ///< an analytic account prints only its branch rows
    rfTotalEFiliais = 2,  ///< its company row comes before them
    rfTotalSeVarias = 3,  ///< the same, but only when more than one branch has values
};

/// Whether an account's company row may come before its branch rows.
constexpr bool ComTotalDasFiliais(int relacionarFiliais) {
    return relacionarFiliais == rfTotalEFiliais || relacionarFiliais == rfTotalSeVarias;
}

/// Follows the printed lines. With rfTotalSeVarias only some accounts have a company line, so nothing but a blank line sets their
/// branch lines apart from an account that has none.
class TContaDetalhada {
public:
    explicit TContaDetalhada(int relacionarFiliais) : FSoAlgumas{relacionarFiliais == rfTotalSeVarias} {}

    /// Told each line, and whether it is such a company line. True for the first line after that account's branches.
    bool TerminaAntesDe(TCodigo conta, bool somaFiliais);
    /// The same, told beforehand of a line that prints just under a title or a company line, `acima`: only a company line's
    /// branches end there, with no branch line printed.
    bool TerminaAbaixoDe(TCodigo acima, bool acimaSomaFiliais, TCodigo conta) const {
        return FSoAlgumas && acimaSomaFiliais && acima != conta;
    }
    void Descartar() { FConta.reset(); }

private:
    bool FSoAlgumas;
    std::optional<TCodigo> FConta;
};

/// The values of pImpSaldoZero.
enum TImpSaldoZero : int { szOmitirSemMovimento = 0, szImprimir = 1, szOmitirSaldoZero = 2 };

struct TOpcoesFiltroContas {
    int relacionarFiliais = rfNao;
    /// Leave out the company row of an analytic account that has values in one branch at most.
    bool omitirTotalDeUmaFilial = false;
    bool soSinteticas = false;
    int impSaldoZero = szOmitirSemMovimento;
    /// The deepest level; 0 or less for all.
    int nivel = 0;
    bool detalharCliFornec = true;
    /// Classifications, joined by ";", to leave out with all under them.
    std::string classifExcluir;
    /// Leave out the accounts marked never to print.
    bool respeitarNuncaEmitir = true;
};

/// From pRelacionarFiliais, pImpSintetica, pImpSaldoZero (as a flag), pImpNivel, pDetalharCliFornec and pClassifContaExc.
TOpcoesFiltroContas LerFiltroContas(const TnpqPowerParam& params);

/// Made for each company.
class TFiltroContas {
public:
    TFiltroContas(TOpcoesFiltroContas opcoes, TCodigo empresa);

    bool Imprime(const TSaldo& saldo) const;

private:
    bool OmitePelaFilial(const TSaldo& saldo) const;
    bool OmitePeloSaldo(const TSaldo& saldo) const;
    bool OmitePelaConta(const TSaldo& saldo) const;

    TOpcoesFiltroContas FOpcoes;
    std::set<std::string> FClienteFornec;
    std::set<TCodigo> FExcluidas;
    TnUtilCtb FControleCTB;
};

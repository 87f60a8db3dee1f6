// Configured formulas: revenues, ratios and audit rules are all sums of account balances.
#pragma once

#include <map>
#include <span>
#include <string_view>

#include "frame/balances.h"

/// The values of TIPOSALDO.
enum TTipoSaldo : int { tsSaldoAnterior = 1, tsMovimento, tsDebito, tsCredito, tsSaldoAtual, tsSaldoMedio };
/// The values of OPERACAO.
enum TOperacao : int { opSomar = 1, opSubtrair = 2 };

/// The values of TIPOREGRAAUDCTB: the two sides of an audit rule.
enum TTipoRegra : int { trOrigem = 1, trConfronto = 2 };

/// The values of CTRLSALDO: how often the audit looks at the side of an account's balance.
enum TCtrlSaldo : int { csDiario = 1, csMensal = 2, csNenhum = 3 };

/// The values of a ratio's TIPORESULTADO.
enum TTipoResultado : int { trValor = 1, trPercentual = 2 };

/// Of a TIPOSALDO. Empty for an unknown one, and for the average, which only ratios have.
std::string_view DescricaoTipoSaldo(std::int64_t tipoSaldo);

/// The amount that a TIPOSALDO selects; 0 for an unknown one.
double ValorPorTipoSaldo(const TMontantes& montantes, int tipoSaldo);

struct TLinhaFormula {
    TCodigo conta = 0;
    int tipoSaldo = tsSaldoAtual;
    int operacao = opSomar;
};
/// The current row of a dataset with CONTACTB, TIPOSALDO and OPERACAO.
TLinhaFormula LerLinhaFormula(const TnClientDataSet& linhas);

/// What a line does whose OPERACAO is neither of the two.
enum class TOutraOperacao { Subtrai, Ignora };

/// The balances of one provider run by account, kept for evaluating formulas over them.
class TSaldosPorConta {
public:
    TSaldosPorConta() = default;
    explicit TSaldosPorConta(TnClientDataSet& saldos);

    /// Null for an account that the run did not list.
    const TSaldo* Procurar(TCodigo conta) const;
    /// The sum of the lines, rounded to cents. An account that is not listed adds nothing.
    double Avaliar(std::span<const TLinhaFormula> linhas, TOutraOperacao outra = TOutraOperacao::Subtrai) const;

private:
    std::map<TCodigo, TSaldo> FSaldos;
};

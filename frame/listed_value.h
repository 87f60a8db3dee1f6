// The one amount of the balance row that a follow-up or an analysis shows, and the rule that leaves out accounts without it.
#pragma once

#include "frame/balances.h"
#include "host/params.h"

struct TValorListado {
    /// In the provider's result.
    const char* coluna;
    const char* legenda;
    double TMontantes::*montante;

    double De(const TMontantes& montantes) const { return montantes.*montante; }
};

inline constexpr TValorListado ValorSaldo{"SALDOATUAL", "Saldo", &TMontantes::saldoAtual};
inline constexpr TValorListado ValorDebito{"DEBITO", "Débito", &TMontantes::debito};
inline constexpr TValorListado ValorCredito{"CREDITO", "Crédito", &TMontantes::credito};
inline constexpr TValorListado ValorMovimento{"MOVIMENTO", "Movimento", &TMontantes::movimento};

/// The reports number the four values in two ways.
enum class TOrdemListar {
    SaldoPrimeiro,   ///< 1 balance, 2 debits, 3 credits, 4 movement
    SaldoPorUltimo,  ///< 1 debits, 2 credits, 3 movement, 4 balance
};

/// The value that pListar chooses, by default the first. Raises for a number that names none.
TValorListado LerValorListado(const TnpqPowerParam& params, TOrdemListar ordem);

/// Whether the account has that value, or a row beneath it in `referencia` has.
bool TemValor(const TSaldo& saldo, const TValorListado& valor, TnClientDataSet& referencia);

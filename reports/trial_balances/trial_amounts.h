// The amounts of a balance row as columns of a page and of an export.
#pragma once

#include <span>
#include <vector>

#include "frame/balances.h"
#include "host/params.h"

struct TMontante {
    const char* coluna;
    double TMontantes::*valor;
    /// Balances and movement go between parentheses when negative; debits and credits are gross.
    bool comParenteses = false;
};
constexpr TMontante SaldoAnterior{.coluna = "SALDOANTERIOR", .valor = &TMontantes::saldoAnterior, .comParenteses = true};
constexpr TMontante Debito{.coluna = "DEBITO", .valor = &TMontantes::debito};
constexpr TMontante Credito{.coluna = "CREDITO", .valor = &TMontantes::credito};
constexpr TMontante Movimento{.coluna = "MOVIMENTO", .valor = &TMontantes::movimento, .comParenteses = true};
constexpr TMontante SaldoAtual{.coluna = "SALDOATUAL", .valor = &TMontantes::saldoAtual, .comParenteses = true};

constexpr TMontante MontantesVerificacao[] = {SaldoAnterior, Debito, Credito, SaldoAtual};
constexpr TMontante MontantesMovimento[] = {SaldoAnterior, Debito, Credito, Movimento, SaldoAtual};
constexpr TMontante MontantesResumo[] = {SaldoAnterior, Movimento, SaldoAtual};
constexpr TMontante MontantesSaldoAtual[] = {SaldoAtual};

using TListaMontantes = std::span<const TMontante>;

/// The amounts take R5 onwards, and their closing parentheses p1 onwards.
void EscreverMontantes(TnpqPowerParam& params, TListaMontantes colunas, const TMontantes& valores);

/// Appends them to the columns of an export, or to one of its rows.
void AcrescentarCampos(TFieldDefs& campos, TListaMontantes colunas);
void AcrescentarValores(TValores& linha, TListaMontantes colunas, const TMontantes& valores);

/// Rounds a sum to cents.
void Arredondar(TMontantes& soma);

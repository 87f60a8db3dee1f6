// The amounts of a balance row as columns of a page and of an export.
#pragma once

#include <span>
#include <vector>

#include "frame/balances.h"
#include "host/params.h"

struct TMontante {
    /// Its column in an export.
    const char* coluna;
    double TMontantes::*valor;
    /// Its caption on a page.
    const char* titulo;
};
constexpr TMontante SaldoAnterior{.coluna = "SALDOANTERIOR", .valor = &TMontantes::saldoAnterior, .titulo = "Saldo Anterior"};
constexpr TMontante Debito{.coluna = "DEBITO", .valor = &TMontantes::debito, .titulo = "Débito"};
constexpr TMontante Credito{.coluna = "CREDITO", .valor = &TMontantes::credito, .titulo = "Crédito"};
constexpr TMontante Movimento{.coluna = "MOVIMENTO", .valor = &TMontantes::movimento, .titulo = "Movimento"};
constexpr TMontante SaldoAtual{.coluna = "SALDOATUAL", .valor = &TMontantes::saldoAtual, .titulo = "Saldo Atual"};

constexpr TMontante MontantesVerificacao[] = {SaldoAnterior, Debito, Credito, SaldoAtual};
constexpr TMontante MontantesMovimento[] = {SaldoAnterior, Debito, Credito, Movimento, SaldoAtual};
constexpr TMontante MontantesResumo[] = {SaldoAnterior, Movimento, SaldoAtual};

using TListaMontantes = std::span<const TMontante>;

/// An amount's column on a line: the display parameter that shows it and, for an amount that goes between parentheses when
/// negative, the one that holds its closing parenthesis.
struct TColunaMontante {
    const char* parametro;
    TMontante montante;
    const char* parentese = nullptr;
};
using TColunasMontantes = std::span<const TColunaMontante>;

/// Each amount in its column.
void EscreverMontantes(TnpqPowerParam& params, TColunasMontantes colunas, const TMontantes& valores);

/// Appends them to the columns of an export, or to one of its rows.
void AcrescentarCampos(TFieldDefs& campos, TListaMontantes colunas);
void AcrescentarValores(TValores& linha, TListaMontantes colunas, const TMontantes& valores);
/// The same with the amounts of a line's columns, in their order.
void AcrescentarCampos(TFieldDefs& campos, TColunasMontantes colunas);
void AcrescentarValores(TValores& linha, TColunasMontantes colunas, const TMontantes& valores);

/// Rounds a sum to cents.
void Arredondar(TMontantes& soma);

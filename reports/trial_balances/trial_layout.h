// The layout of the trial balances by account: their bands, the display parameters that each layout's line fills, and where each
// type's amounts leave the text columns.
#pragma once

#include <string_view>
#include <vector>

#include "frame/trial_bands.h"
#include "trial_amounts.h"
#include "trial_pages.h"

constexpr TSectionsAssinaturas SectionsAssinaturasBalancete{scAssinaturas, scMaisAssinaturas, scLinha};

TOpcoesPaginas PaginasDoBalancete(const TnpqPowerParam& params, const TRecParams& assinaturas);

/// The values of pTipoBalancete.
enum TTipoBalancete : int {
    tbVerificacao = 1,
    tbMovimento = 2,
    tbResumido = 5,
    tbMoeda = 6,
    tbPercentual = 7,
    tbSaldoAtual = 8,
};

/// The account's columns, with which every layout's line starts.
struct TParametrosConta {
    const char* conta;
    const char* marcaTitulo;
    const char* descricao;
    const char* ultimoMovimento;
};
constexpr TParametrosConta ParametrosConta{.conta = "R1", .marcaTitulo = "R2", .descricao = "R3", .ultimoMovimento = "R4"};

/// Where the title mark starts and where the description ends, in text mode.
struct TGeometria {
    int inicio;
    int inicioComCodigo;
    int fim;
    int fimComUltMovim;
};

/// The display parameters of a layout's line after the account's, in the order of the columns "contas" of its definition (a test
/// holds the two equal), and where its text columns end. Balances and movement go between parentheses when negative; debits and
/// credits are gross.
struct TLayoutBalancete {
    TColunasMontantes montantes;
    /// The share of the group, after the amounts, in the layout that shows it.
    const char* percentual = nullptr;
    /// None for a layout whose columns stay where its definition has them.
    std::optional<TGeometria> geometria;

    /// All that the line fills, the account's too, in their order.
    std::vector<std::string_view> Parametros() const;
};

constexpr TColunaMontante ColunasVerificacao[] = {
    {"R5", SaldoAnterior, "p1"}, {"R6", Debito}, {"R7", Credito}, {"R8", SaldoAtual, "p2"}};
constexpr TColunaMontante ColunasMovimento[] = {
    {"R5", SaldoAnterior, "p1"}, {"R6", Debito}, {"R7", Credito}, {"R8", Movimento, "p2"}, {"R9", SaldoAtual, "p3"}};
constexpr TColunaMontante ColunasResumo[] = {{"R5", SaldoAnterior, "p1"}, {"R6", Movimento, "p2"}, {"R7", SaldoAtual, "p3"}};
constexpr TColunaMontante ColunasSaldoAtual[] = {{"R5", SaldoAtual, "p1"}};
constexpr TColunaMontante ColunasFluxo[] = {{"R5", Debito}, {"R6", Credito}};

constexpr TGeometria GeometriaVerificacao{.inicio = 42, .inicioComCodigo = 96, .fim = 414, .fimComUltMovim = 348};

/// rlTrialBalances.
constexpr TLayoutBalancete LayoutVerificacao{.montantes = ColunasVerificacao, .geometria = GeometriaVerificacao};
/// rlTrialBalances-movement.
constexpr TLayoutBalancete LayoutMovimento{
    .montantes = ColunasMovimento, .geometria = TGeometria{.inicio = 30, .inicioComCodigo = 78, .fim = 348, .fimComUltMovim = 288}};
/// rlTrialBalances-currency: the movement's columns, with the title mark further right after the code.
constexpr TLayoutBalancete LayoutMoeda{
    .montantes = ColunasMovimento, .geometria = TGeometria{.inicio = 30, .inicioComCodigo = 84, .fim = 348, .fimComUltMovim = 288}};
/// rlTrialBalances-summary.
constexpr TLayoutBalancete LayoutResumo{
    .montantes = ColunasResumo, .geometria = TGeometria{.inicio = 30, .inicioComCodigo = 96, .fim = 474, .fimComUltMovim = 408}};
/// rlTrialBalances-percent: the summary's three amounts end at R7, so the share of the group takes R8, which the layouts with four
/// or five amounts give to one of them.
constexpr TLayoutBalancete LayoutPercentual{
    .montantes = ColunasResumo,
    .percentual = "R8",
    .geometria = TGeometria{.inicio = 30, .inicioComCodigo = 90, .fim = 462, .fimComUltMovim = 402}};
/// rlTrialBalances-closing.
constexpr TLayoutBalancete LayoutSaldoAtual{.montantes = ColunasSaldoAtual};
/// rlTrialBalanceCashFlow, whose text columns stand where the plain trial balance has them.
constexpr TLayoutBalancete LayoutFluxo{.montantes = ColunasFluxo, .geometria = GeometriaVerificacao};
/// The simulated closings.
constexpr TLayoutBalancete LayoutSimulado{
    .montantes = ColunasVerificacao,
    .geometria = TGeometria{.inicio = 40, .inicioComCodigo = 94, .fim = 400, .fimComUltMovim = 334}};

/// The layout of a value of pTipoBalancete; one without amounts for a value that has no layout.
TLayoutBalancete LayoutDoTipo(int tipoBalancete);

/// Shows the code and last-movement columns when they are wanted, and gives the description the room that is left.
void PosicionarColunas(TnrwReport& report, const std::optional<TGeometria>& geometria);

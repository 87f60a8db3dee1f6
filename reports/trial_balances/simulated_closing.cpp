/*
 * Sums the analytic result accounts by nature once, on construction, and posts those sums to the
 * profit or loss account's row of the shared data set. A posting finds its row, changes a copy of
 * it and writes the copy back, and the titles are totalled again afterwards. The rows must
 * therefore be loaded before construction, as later changes to them do not reach the sums. Closing
 * the result accounts themselves is a separate step, which works on a vector of rows.
 */
#include "simulated_closing.h"

#include <cmath>
#include <map>

#include "frame/account_roles.h"
#include "frame/amounts.h"
#include "host/format.h"
#include "host/sql.h"
#include "trial_amounts.h"

std::optional<TContasLucroPrejuizo> LerContasLucroPrejuizo(TCodigo empresa) {
    const TContasLucroPrejuizo contas{ContaDoPapel(empresa, pcLucro).value_or(0), ContaDoPapel(empresa, pcPrejuizo).value_or(0)};
    if (contas.lucro == 0 || contas.prejuizo == 0) return std::nullopt;
    return contas;
}

TEncerramentoSimulado::TEncerramentoSimulado(TCodigo empresa, TContasLucroPrejuizo contas, TnClientDataSet& saldos)
    : FEmpresa{empresa}, FContas{contas}, FGrupos{empresa}, FSaldos{saldos}, FLinha{saldos} {
    SomarGruposResultado();
    // Destino searches by account code alone, which needs this index.
    FSaldos.SetIndexFieldNames("CONTACTB");
}

// From the analytic accounts, since one of them may share the classification of its group's title.
void TEncerramentoSimulado::SomarGruposResultado() {
    for (const auto& saldo : LerLinhas(FSaldos))
        if (saldo.Analitica() && EhContaResultado(saldo)) (Natureza(saldo) == ntDevedora ? FDevedores : FCredores) += saldo;
    Arredondar(FDevedores);
    Arredondar(FCredores);
}

void TEncerramentoSimulado::EncerrarResultadoPeriodo() {
    LancarSaldoAnterior();
    LancarResultado(FDevedores.movimento, FCredores.movimento);
    TotalizacaoContasTitulo(FSaldos);
}

void TEncerramentoSimulado::EncerrarResultadoAcumulado() {
    LancarResultado(FDevedores.saldoAtual, FCredores.saldoAtual);
    TotalizacaoContasTitulo(FSaldos);
}

void TEncerramentoSimulado::LancarSaldoAnterior() {
    // The net is in debit terms: debtor groups of 300 against creditor groups of 500 give -200, so
    // a row whose nature factor is -1 gains 200.
    const double devedor = FDevedores.saldoAnterior - FCredores.saldoAnterior;
    if (EhZero(devedor)) return;
    auto destino = Destino(&TMontantes::saldoAnterior);
    if (!destino) return;
    destino->saldoAnterior += Natureza(*destino) * devedor;
    Gravar(*destino);
}

void TEncerramentoSimulado::LancarResultado(double debito, double credito) {
    if (EhZero(debito) && EhZero(credito)) return;
    // The closing balance picks the account even when only the period's movement is posted. With
    // closing sums of 300 debtor and 500 creditor, the profit account also takes a period of 80 in
    // debits and 50 in credits.
    auto destino = Destino(&TMontantes::saldoAtual);
    if (!destino) return;
    debito += destino->debito;
    credito += destino->credito;
    // A negative amount that faces an empty column moves there.
    const bool trocar = (EhZero(debito) && EhNegativo(credito)) || (EhZero(credito) && EhNegativo(debito));
    // With debit 0 and credit -50 the row gets debit 50 and credit 0, so debit less credit is
    // still 50.
    destino->debito = trocar ? -credito : debito;
    destino->credito = trocar ? -debito : credito;
    Gravar(*destino);
}

// A result of zero counts as profit. When the account is a title or is absent, its code is kept
// for the caller and no row changes.
std::optional<TSaldo> TEncerramentoSimulado::Destino(double TMontantes::*saldo) {
    const TCodigo conta = EhNegativo(FCredores.*saldo - FDevedores.*saldo) ? FContas.prejuizo : FContas.lucro;
    const bool existe = FSaldos.FindKey({conta});
    if (existe && !FLinha.Ler().Sintetica()) return FLinha.Ler();
    (existe ? FDestinoSintetico : FDestinoAusente) = conta;
    return std::nullopt;
}

// The data set must still stand on the row that Destino found, since Edit changes the current one.
void TEncerramentoSimulado::Gravar(TSaldo destino) {
    Arredondar(destino);
    destino.saldoAtual = SaldoFinal(destino);
    FSaldos.Edit();
    for (const auto& montante : MontantesVerificacao) FSaldos[montante.coluna].Set(destino.*montante.valor);
    FLinha.SEMSALDOMOV.Set(destino.Zerados());
    FSaldos.Post();
}

void TEncerramentoSimulado::EncerrarContasResultado(std::vector<TSaldo>& linhas) const {
    std::map<std::string, TMontantes> somas;
    for (auto& conta : linhas) {
        if (!conta.Analitica() || !EhContaResultado(conta)) continue;
        EncerrarContaResultado(conta);
        // An account classified 3.1.02 adds to 3.1.02, 3.1 and 3. The titles wait for the second
        // loop, so the order of the rows does not matter.
        for (auto classif = conta.classif; !classif.empty(); classif = RetirarUltimoNivelClassificacao(classif))
            somas[classif] += conta;
    }
    for (auto& titulo : linhas) {
        if (!titulo.Sintetica() || !EhContaResultado(titulo)) continue;
        static_cast<TMontantes&>(titulo) = somas[titulo.classif];
        Arredondar(titulo);
        titulo.semSaldoMov = titulo.Zerados();
    }
}

void TEncerramentoSimulado::EncerrarContaResultado(TSaldo& saldo) const {
    // With factor -1, movement 80, debit 20 and credit 100, the product is -80, so the debit rises
    // to 100 and the final balance is 0. The movement field stays, so a second call would add the
    // entry again.
    const bool movimentoDevedor = EhPositivo(Natureza(saldo) * saldo.movimento);
    (movimentoDevedor ? saldo.credito : saldo.debito) += std::abs(saldo.movimento);
    saldo.saldoAnterior = 0;
    Arredondar(saldo);
    saldo.saldoAtual = SaldoFinal(saldo);
    saldo.semSaldoMov = saldo.Zerados();
}

double TEncerramentoSimulado::SaldoFinal(const TSaldo& saldo) const {
    return RoundValor(saldo.saldoAnterior + Natureza(saldo) * (saldo.debito - saldo.credito));
}

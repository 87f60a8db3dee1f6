/*
 * Gathers provider results into one row per account. Incluir may be called once per result, and
 * the rows grow across the calls until Limpar; FPosicoes holds each account's index in FLinhas, so
 * the two must be emptied together.
 */
#include "pivot.h"

#include <algorithm>
#include <tuple>

#include "frame/account_selection.h"
#include "host/format.h"

TProvedor CriarProvedorSaldos(const TnpqPowerParam& params) {
    return TProvedor{ProvedorSaldos,
                     {{"pCodigoEstab", params.Texto("pCodigoEstab")}, {"pFiltroOrigemLcto", params.Texto("pCodigoOrigLctoCtb")}}};
}

TPivo::TPivo(const TnpqPowerParam& params, TOpcoesPivo opcoes)
    : FOpcoes{opcoes},
      FFiltroContas{MontarFiltroContas(params)},
      FImpSintetica{params.Flag("pImpSintetica")},
      FImpSaldoZero{params.Flag("pImpSaldoZero")} {}

void TPivo::Limpar() {
    FLinhas.clear();
    FPosicoes.clear();
}

void TPivo::Incluir(TnClientDataSet& saldos, const std::function<int(TData)>& periodoDe) {
    TnClientDataSet referencia;
    const auto copiar = [&](TOpcoesPivo::TReferencia contas) {
        // The copy is needed only when rows without value can be dropped. The option decides
        // whether it is taken before or after the account filter and the handling of titles.
        if (!FImpSaldoZero && FOpcoes.referencia == contas) referencia = CloneCDS(saldos);
    };
    copiar(TOpcoesPivo::TReferencia::TodasAsContas);
    AplicarFiltroContas(saldos, FFiltroContas);
    if (FImpSintetica) ImprimirSinteticas(saldos);
    copiar(TOpcoesPivo::TReferencia::ContasEscolhidas);

    const TMapSaldo linha{saldos};
    for (saldos.First(); !saldos.Eof(); saldos.Next()) {
        const auto saldo = linha.Ler();
        // Leaves before LinhaDe, so an account whose rows are all dropped gets no row at all.
        if (!FImpSaldoZero && !TemValor(saldo, FOpcoes.valor, referencia)) continue;
        const int periodo = periodoDe(linha.DATASALDO.AsDate());
        if (periodo < 0 || periodo >= FOpcoes.periodos)
            throw EErro{"O saldo de " + DateToStr(linha.DATASALDO.AsDate()) + " está fora do período do relatório."};
        // Assigns and does not add: a second row of the same account and period replaces the
        // first.
        LinhaDe(saldo).valores[periodo] = FOpcoes.valor.De(saldo);
    }
}

void TPivo::Incluir(TnClientDataSet& saldos, int periodo) {
    Incluir(saldos, [periodo](TData) { return periodo; });
}

std::vector<TLinhaPivo> TPivo::NaOrdemDoPlano() const {
    // Sorts a copy, because FPosicoes relies on the order of FLinhas.
    auto linhas = FLinhas;
    std::ranges::sort(linhas, {}, ChaveDoPlano);
    return linhas;
}

TLinhaPivo& TPivo::LinhaDe(const TSaldo& saldo) {
    // A new account is given the index that the push below fills. The returned reference holds
    // only until the next new account, which may move the rows.
    const auto [posicao, nova] = FPosicoes.try_emplace(saldo.conta, FLinhas.size());
    if (nova)
        FLinhas.push_back({saldo.conta, saldo.classif, saldo.descricao, saldo.tipoConta, std::vector<double>(FOpcoes.periodos)});
    return FLinhas[posicao->second];
}

/*
 * Decides which balance rows print, and where an account's branch lines end. The report's
 * parameters become options, and the filter loads its exclusion sets from them once per company.
 * Each row then has to pass three tests: by branch, by amount and by account.
 */
#include "frame/account_filter.h"

#include "frame/amounts.h"

// The old account is compared before the new one is stored, since one line can end an account and
// open another. After a company line of account 10, its branch lines return false, and a line of
// account 20 returns true once.
bool TContaDetalhada::TerminaAntesDe(TCodigo conta, bool somaFiliais) {
    const bool terminou = FConta && FConta != conta;
    if (terminou) FConta.reset();
    if (somaFiliais && FSoAlgumas) FConta = conta;
    return terminou;
}

TOpcoesFiltroContas LerFiltroContas(const TnpqPowerParam& params) {
    const int relacionarFiliais = params.Inteiro("pRelacionarFiliais");
    const bool zeradas = params.Flag("pImpSaldoZero");
    // An account with values in one branch keeps its company row when zero rows are wanted.
    return {.relacionarFiliais = relacionarFiliais,
            .omitirTotalDeUmaFilial = relacionarFiliais == rfTotalSeVarias && !zeradas,
            .soSinteticas = params.Flag("pImpSintetica"),
            .impSaldoZero = zeradas ? szImprimir : szOmitirSemMovimento,
            .nivel = params.Inteiro("pImpNivel"),
            .detalharCliFornec = params.Flag("pDetalharCliFornec"),
            .classifExcluir = params.Texto("pClassifContaExc")};
}

TFiltroContas::TFiltroContas(TOpcoesFiltroContas opcoes, TCodigo empresa) : FOpcoes{std::move(opcoes)} {
    if (FOpcoes.respeitarNuncaEmitir) FControleCTB.SetCodigoEmpresa(empresa);
    // Stored in upper case because OmitePelaConta looks them up in upper case.
    if (!FOpcoes.detalharCliFornec)
        for (const auto& classif : OmitirContasClienteFornec(empresa)) FClienteFornec.insert(AnsiUpperCase(classif));
    if (!FOpcoes.classifExcluir.empty()) {
        auto contas = OmitirGruposClassif(empresa, FOpcoes.classifExcluir);
        const auto CONTACTB = contas["CONTACTB"];
        for (contas.First(); !contas.Eof(); contas.Next()) FExcluidas.insert(CONTACTB.AsInteger());
    }
}

bool TFiltroContas::Imprime(const TSaldo& saldo) const {
    return !OmitePelaFilial(saldo) && !OmitePeloSaldo(saldo) && !OmitePelaConta(saldo);
}

// Titles print only their company row. An analytic account's branch rows stay, and its company row
// goes under rfSoFiliais, or when the option is on and sintFilial is false.
bool TFiltroContas::OmitePelaFilial(const TSaldo& saldo) const {
    if (FOpcoes.relacionarFiliais == rfNao) return false;
    if (saldo.Sintetica()) return !saldo.DaEmpresa();
    if (!saldo.Analitica() || !saldo.DaEmpresa()) return false;
    return FOpcoes.relacionarFiliais == rfSoFiliais || (FOpcoes.omitirTotalDeUmaFilial && !saldo.sintFilial);
}

// An account that opens with 100,00 and closes at zero goes under szOmitirSaldoZero; under
// szOmitirSemMovimento only the row's semSaldoMov flag counts.
bool TFiltroContas::OmitePeloSaldo(const TSaldo& saldo) const {
    if (FOpcoes.impSaldoZero == szOmitirSemMovimento) return saldo.semSaldoMov;
    return FOpcoes.impSaldoZero == szOmitirSaldoZero && EhZero(saldo.saldoAtual);
}

// The account register comes last and is consulted only under respeitarNuncaEmitir, the one case
// in which the constructor gave it a company.
bool TFiltroContas::OmitePelaConta(const TSaldo& saldo) const {
    return (FOpcoes.soSinteticas && saldo.Analitica()) || PassaDoNivel(saldo.classif, FOpcoes.nivel) ||
           FClienteFornec.contains(AnsiUpperCase(saldo.classif)) || FExcluidas.contains(saldo.conta) ||
           (FOpcoes.respeitarNuncaEmitir && FControleCTB.DadosConta(saldo.conta).emitirBalanco == TnUtilCtb::NuncaEmitir);
}

// The account balances: under each account its balances and movement for the period, each day or each month, if asked by branch
// and with the account's total.
#include <optional>

#include "balance_listing.h"
#include "frame/account_selection.h"
#include "frame/amounts.h"
#include "frame/layout.h"
#include "frame/period_totals.h"
#include "frame/registration.h"

namespace {

/// The total line of an account: its branches add up, and each branch's dates run from the opening balance of the first to the
/// closing balance of the last.
class TTotalConta {
public:
    explicit TTotalConta(const TSaldo& linha) : FConta{linha}, FFilial{linha} {}

    TCodigo Conta() const { return FConta.conta; }

    /// The lines come in the order of branch and date.
    void Acrescentar(const TSaldo& linha) {
        if (linha.estab == FFilial.estab) return AcrescentarPeriodo(FFilial, linha);
        FFiliaisAnteriores += FFilial;
        FFilial = linha;
    }

    /// With the account's classification, which decides the side of its balances.
    TSaldo Total() const {
        TSaldo total = FConta;
        static_cast<TMontantes&>(total) = FFiliaisAnteriores;
        total += FFilial;
        return total;
    }

private:
    const TSaldo FConta;
    TMontantes FFiliaisAnteriores;
    TSaldo FFilial;
};

class TSaldosContabeis final : public TListagemSaldos {
public:
    explicit TSaldosContabeis(TnrwReport& report)
        : TListagemSaldos{report,
                          {.provedor = ProvedorSaldos,
                           .paramTitulo = "pTituloSaldoCtb",
                           .titulo = "Saldos Contábeis",
                           .naturezas = "CFGPLANOESPEC",
                           .ordem = OrdemDoPlano,
                           .sectionCabecalho = 10,
                           .sectionTitulos = 11}} {
        FParams.SetValues("pFilial", FRelacionarFiliais ? "Filial" : "");
    }

private:
    void PrepararProvedor(TProvedor& provedor) override {
        provedor.Definir({{"pListarContasMovimentoZero", FParams.Texto("pImpSaldoZero")}});
    }

    /// The provider brings the accounts under a selected title as well.
    void Filtrar(TnClientDataSet& saldos) override {
        if (!FParams.Flag("pImpCtaAnalitica", true)) AplicarFiltroContas(saldos, FiltroDeCodigos(FParams));
    }

    void IniciarEmpresa(TnClientDataSet&) override { FTotal.reset(); }

    /// Of the days without entries only an account's first prints, to show its balance.
    bool Imprime(const TSaldo& saldo, TData, const TSaldo* anterior) override {
        if (FImpSaldoZero) return true;
        const bool diaParado = FTipoCons == agPorDia && EhZero(saldo.debito) && EhZero(saldo.credito);
        return !saldo.semSaldoMov && !(diaParado && anterior && anterior->conta == saldo.conta);
    }

    /// With the branches, an account's total follows its last line.
    bool FechaComTotal(const TSaldo& saldo, const TSaldo* seguinte) const override {
        return FRelacionarFiliais && (!seguinte || seguinte->conta != saldo.conta);
    }

    void AntesDaLinha(const TSaldo& saldo) override {
        if (MesmaConta(saldo)) return FTotal->Acrescentar(saldo);
        ImprimirTotal();
        ImprimirTitulo("Conta: " + std::to_string(saldo.conta), saldo);
        FTotal.emplace(saldo);
    }

    void EncerrarEmpresa() override { ImprimirTotal(); }

    bool MesmaConta(const TSaldo& saldo) const { return FTotal && FTotal->Conta() == saldo.conta; }

    void ImprimirTotal() {
        if (!FRelacionarFiliais || !FTotal) return;
        AplicarEstilo(FReport, {"R7"}, fsNegrito);
        ImprimirValores("", FTotal->Total(), "Total");
        AplicarEstilo(FReport, {"R7"}, fsNormal);
    }

    /// Of the account being printed, over its lines so far.
    std::optional<TTotalConta> FTotal;
};

class TrlAccountBalances final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.25.0]"; }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        if (empresas.empty()) return;
        TSaldosContabeis listagem{Report()};
        for (const auto& empresa : empresas) listagem.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlAccountBalances)

// The chart of accounts with each account's debits, credits and closing balance.
#include "chart_balances.h"
#include "frame/form.h"
#include "frame/registration.h"

namespace {

class TrlChartBalancesMovements final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.21.0]"; }

    void ImprimirInterno() override { ImprimirPlanoComSaldos(Report(), TValoresDoPlano::SaldoEMovimento); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlChartBalancesMovements)

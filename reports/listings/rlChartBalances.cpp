// The chart of accounts with each account's closing balance.
#include "chart_balances.h"
#include "frame/form.h"
#include "frame/registration.h"

namespace {

class TrlChartBalances final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.21.0]"; }

    void ImprimirInterno() override { ImprimirPlanoComSaldos(Report(), TValoresDoPlano::SoSaldo); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlChartBalances)

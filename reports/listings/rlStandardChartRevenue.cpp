// The formulas of a standard chart's revenues.
#include "frame/registration.h"
#include "revenues.h"

namespace {

class TrlStandardChartRevenue final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.0.0]"; }

    void ImprimirInterno() override { ImprimirReceitas(Report(), PlanoPadrao); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlStandardChartRevenue)

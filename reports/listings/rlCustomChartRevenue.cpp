// The formulas of each company's revenues.
#include "frame/registration.h"
#include "revenues.h"

namespace {

// Leaves the listing to ImprimirReceitas, with PlanoEspecifico as the chart to use; the class adds
// only its version string and registration.
class TrlCustomChartRevenue final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.18.0]"; }

    void ImprimirInterno() override { ImprimirReceitas(Report(), PlanoEspecifico); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCustomChartRevenue)

// The formulas of each company's ratios.
#include "frame/registration.h"
#include "ratios.h"

namespace {

// Leaves the listing to ImprimirIndices, with PlanoEspecifico as the chart to use; the class adds
// only its version string and registration.
class TrlCustomChartRatios final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.18.0]"; }

    void ImprimirInterno() override { ImprimirIndices(Report(), PlanoEspecifico); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCustomChartRatios)

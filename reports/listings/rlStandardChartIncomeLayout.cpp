// The layout of a standard chart's income statement.
#include "frame/registration.h"
#include "statement_layout.h"

namespace {

class TrlStandardChartIncomeLayout final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.26.0]"; }

    void ImprimirInterno() override { ImprimirModelo(Report(), TDono::PlanoPadrao); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlStandardChartIncomeLayout)

// The formulas of each standard chart's ratios.
#include "frame/events.h"
#include "frame/paging.h"
#include "frame/registration.h"
#include "ratios.h"

namespace {

constexpr int LimiteCorpoPagina = 112;

class TrlStandardChartRatios final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.14.0]"; }

    void ImprimirInterno() override {
        const auto limitarCorpo = [this](int section) { LimitarCorpo(Report(), section, LimiteCorpoPagina); };
        // Nothing reads this object again, but it must stay in scope while ImprimirIndices prints:
        // it holds the handler that limits the page body before each section. The handler captures
        // this, which outlives it.
        const TEventos eventos{Report(), {.antesSection = limitarCorpo}};
        ImprimirIndices(Report(), PlanoPadrao);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlStandardChartRatios)

// The trial balance as if the books had been closed on the eve of the period and again at its end.
#include "frame/form.h"
#include "frame/registration.h"
#include "pre_closing.h"

namespace {

class TrlPreClosingTrialPeriod final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }
    void ImprimirInterno() override { ImprimirBalanceteSimulado(Report(), TEncerrar::Periodo); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlPreClosingTrialPeriod)

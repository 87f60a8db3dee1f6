// The trial balance with the whole result to date entered in the profit or loss account.
#include "frame/form.h"
#include "frame/registration.h"
#include "pre_closing.h"

namespace {

class TrlPreClosingTrialToDate final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.32.0]"; }
    void ImprimirInterno() override { ImprimirBalanceteSimulado(Report(), TEncerrar::Acumulado); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlPreClosingTrialToDate)

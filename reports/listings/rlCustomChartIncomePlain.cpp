// The layout of each company's income statement, without the lines' settings.
#include "frame/registration.h"
#include "statement_layout.h"

namespace {

class TrlCustomChartIncomePlain final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.0.0]"; }

    void ImprimirInterno() override { ImprimirModeloSimples(Report(), TQuebraPorEmpresa::Sim); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCustomChartIncomePlain)

// The lines of an income statement layout, apart from any chart of accounts.
#include "frame/registration.h"
#include "statement_layout.h"

namespace {

class TrlChartIncomePlain final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.0.0]"; }

    void ImprimirInterno() override { ImprimirModeloSimples(Report(), TQuebraPorEmpresa::Nao); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlChartIncomePlain)

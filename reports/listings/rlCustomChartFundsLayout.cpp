// The layout of each company's statement of sources and uses of funds.
#include "frame/registration.h"
#include "statement_layout.h"

namespace {

class TrlCustomChartFundsLayout final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.26.0]"; }

    void ImprimirInterno() override { ImprimirModelo(Report(), TDono::Empresa); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCustomChartFundsLayout)

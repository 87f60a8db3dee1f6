// The layout of each company's income statement.
#include "frame/registration.h"
#include "statement_layout.h"

namespace {

// Leaves the whole listing to ImprimirModelo, naming the company as the layout's owner; the class
// adds only its version string and registration.
class TrlCustomChartIncomeLayout final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.26.0]"; }

    void ImprimirInterno() override { ImprimirModelo(Report(), TDono::Empresa); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCustomChartIncomeLayout)

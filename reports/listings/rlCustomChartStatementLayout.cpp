// The layout of one of each company's other statements: value added, cash flow, retained earnings, comprehensive income.
#include "frame/registration.h"
#include "statement_layout.h"

namespace {

class TrlCustomChartStatementLayout final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.26.0]"; }

    void ImprimirInterno() override { ImprimirModelo(Report(), TDono::Empresa); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCustomChartStatementLayout)

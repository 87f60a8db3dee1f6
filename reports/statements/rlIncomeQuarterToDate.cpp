// The income statement with each line's value for a quarter beside its cumulative value.
#include "frame/registration.h"
#include "income_statement.h"

namespace {

class TrlIncomeQuarterToDate final : public TRelatorioLivroFolha<> {
public:
    using TRelatorioLivroFolha::TRelatorioLivroFolha;

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }

    void ImprimirInterno() override { ImprimirResultado(Report(), FLivroFolha, TModeloResultado::Trimestral); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlIncomeQuarterToDate)

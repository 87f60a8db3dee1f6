// The income statement of each company or branch for a period of whole months.
#include "frame/registration.h"
#include "income_statement.h"

namespace {

class TrlIncomeFiscalYear final : public TRelatorioLivroFolha<> {
public:
    using TRelatorioLivroFolha::TRelatorioLivroFolha;

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }

    void ImprimirInterno() override { ImprimirResultado(Report(), FLivroFolha, TModeloResultado::Exercicio); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlIncomeFiscalYear)

// The accounts of a standard chart.
#include "frame/registration.h"
#include "plain_chart.h"

namespace {

class TrlStandardChartPlain final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.26.0]"; }

    void ImprimirInterno() override {
        FiltrarArvore(Report(), ArvoreDeContas);
        // Rows with the same classification are ordered by account type and then by description.
        // The index is in place before ImprimirContas walks the dataset.
        Dados().SetIndexFieldNames("CLASSIFCONTA;TIPOCONTA;DESCRCONTA");
        ImprimirContas(Report());
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlStandardChartPlain)

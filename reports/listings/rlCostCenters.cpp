// Each company's cost centres.
#include "frame/registration.h"
#include "listing.h"
#include "plain_chart.h"

namespace {

// Filters the cost centre tree first, then prints it, giving the printer a callback that passes
// the company to the pages.
constexpr TArvore ArvoreDeCentros{"ClassifCentroCusto", "TipoCentroCusto", "pClassifCentro"};

class TrlCostCenters final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.26.0]"; }

    void ImprimirInterno() override {
        FiltrarArvore(Report(), ArvoreDeCentros);
        TPaginasListagem paginas{Report()};
        const auto CODIGOEMPRESA = Dados()["CODIGOEMPRESA"];
        // Read inside the callback, so the company is that of the row current at each call.
        ImprimirArvore(Report(), ArvoreDeCentros, [&] { paginas.Entrar(CODIGOEMPRESA.AsInteger()); });
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCostCenters)

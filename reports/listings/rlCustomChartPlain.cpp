// Each company's chart of accounts, without balances.
#include "frame/events.h"
#include "frame/form.h"
#include "frame/registration.h"
#include "listing.h"
#include "plain_chart.h"

namespace {

// Filters the chart as a tree, sorts it by company and classification, and prints the accounts
// with a callback that runs the page header for the current row's company.
enum TSection : int { scCabecalho = 10, scTitulos = 11 };

class TrlCustomChartPlain final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.14.0]"; }

    void ImprimirInterno() override {
        FiltrarArvore(Report(), ArvoreDeContas);
        Dados().SetIndexFieldNames("CODIGOEMPRESA;CLASSIFCONTA;TIPOCONTA;DESCRCONTA");
        // Tested after the filter, so no header or events are built when no rows are left.
        if (Dados().IsEmpty()) return;

        TnCabecalhoRelatorio cabecalho{Report(), LerCabecalhoDoPlano(Params(), scCabecalho, scTitulos)};
        // Declared after the header it uses, so it is destroyed first.
        const TEventos eventos{Report(), cabecalho};
        const auto CODIGOEMPRESA = Dados()["CODIGOEMPRESA"];
        ImprimirContas(Report(), [&] { cabecalho.Executar(CODIGOEMPRESA.AsInteger()); });
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCustomChartPlain)

// The accounts of a selection, read from the session's chart.
#include "host/partial_accounts.h"

#include "standin/accounting/chart.h"
#include "standin/core/selection.h"

TnContaParcial::TnContaParcial(std::string contas, TCodigo idioma)
    : FContas{std::move(contas)},
      FIdioma{idioma},
      FDados{{{"CodigoEmpresa", TFieldType::Inteiro}, {"ContaCtb", TFieldType::Inteiro}, {"ClassifConta"}, {"DescrConta"}}} {}

// Each call replaces the rows of the one before, and the new ones come in chart order, in the
// language given at construction.
void TnContaParcial::BuscarDadosContasCtb(TCodigo empresa) {
    const auto& chart = standin::Chart::Accounts(empresa, FIdioma);
    const standin::CodeSelection named{FContas};
    const auto selected = chart.Select(FContas);
    FDados.EmptyDataSet();
    for (std::size_t index = 0; index < chart.size(); ++index) {
        const auto& account = chart[index];
        // Being marked by the chart's selection is enough for an analytic account, but a title
        // must also have its own code named in the text.
        if (selected[index] && (!account.IsTitle() || named.Contains(account.code)))
            FDados.AppendRecord({empresa, account.code, account.classification, account.description});
    }
    FDados.First();
}

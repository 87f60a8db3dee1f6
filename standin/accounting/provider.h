// What all providers share: inputs, named results and values, the life of a run and the two currency warnings.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/modules.h"
#include "standin/accounting/chart.h"
#include "standin/accounting/entries.h"
#include "standin/core/module_registry.h"

namespace standin {

/// Where a provider's common inputs differ from the usual ones.
struct EntryInputs {
    Book book = Book::Accounting;
    std::string_view branches = "pCodigoEstab";
    std::string_view balanceType = "pTipoSaldoCtb";
    /// None: pDataInicial to pDataFinal.
    std::optional<TPeriodo> period;
    /// False: pCodigoMoeda is not read, and the amounts are in the company's own currency.
    bool useCurrency = true;
};

/// A provider declares its results as members and fills them in Compute:
///
///     class Balances : public Provider {
///         void Compute() override;
///         TnClientDataSet& rows_ = AddResult("nClientDataSet", {{"CONTACTB", TFieldType::Inteiro}});
///     };
///     const ModuleRegistration registration{"TnCtbDPBalances", Make<Balances>};
class Provider : public TnDMPowerParam {
public:
    void Processar() final;
    TnClientDataSet& FindComponent(std::string_view name) final;
    /// Null for a name that no run has set.
    TValor GetPropertyValue(std::string_view name) const final;

protected:
    /// Appends the rows. The results are empty before, and are emptied again when it raises.
    virtual void Compute() = 0;

    TnClientDataSet& AddResult(std::string name, TFieldDefs columns);
    void SetProperty(std::string_view name, TValor value);

    // Inputs are trimmed, and blank means the default. Any other text that does not convert raises.
    std::string Text(std::string_view name);
    std::int64_t Number(std::string_view name, std::int64_t byDefault = 0);
    /// On by default, only "0" turns it off; off by default, only "1" turns it on.
    bool Flag(std::string_view name, bool byDefault = false);
    TData Date(std::string_view name);
    TPeriodo Period(std::string_view first = "pDataInicial", std::string_view last = "pDataFinal");
    /// Whether pTipoMesclarPlano puts the centres under their accounts, and not the accounts under their centres.
    bool AccountsFirst() { return Text("pTipoMesclarPlano") == "2"; }
    TCodigo Company() { return Number("pCodigoEmpresa"); }
    /// The company's chart in the language of pCodigoIdioma.
    const Chart& Accounts() { return Chart::Accounts(Company(), Number("pCodigoIdioma")); }

    /// The entries that company, branches, period, origins, entry filter, balance type and currency ask for. It raises the
    /// currency warnings.
    EntrySelection SelectEntries(const EntryInputs& inputs = {});
    /// Converts into pCodigoMoeda at that day's quotation, and raises the warning when it is missing.
    Currency QuotedCurrency(TData date);

private:
    Currency CurrencyOf(const EntrySelection& selection);
    void ClearResults();

    std::list<std::pair<std::string, TnClientDataSet>> results_;
    std::map<std::string, TValor> properties_;
};

/// The factory of a ModuleRegistration.
template <class Module>
std::unique_ptr<TnDM> Make() {
    return std::make_unique<Module>();
}

}  // namespace standin

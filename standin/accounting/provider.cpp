/*
 * Runs a provider: Processar clears what the last run left, calls the derived Compute and leaves
 * each result at its first row, or all of them emptied when Compute raises. The input helpers turn
 * text parameters into typed values, and SelectEntries gathers these into the selection by which
 * entries are read. The currency comes last, since choosing it needs the rest of the selection.
 * Its two warnings return to the caller as output parameters.
 */
#include "standin/accounting/provider.h"

#include "host/format.h"
#include "standin/accounting/entry_tables.h"
#include "standin/core/dataset_impl.h"
#include "standin/core/selection.h"

namespace standin {
namespace {

constexpr char kStaleQuotationOutput[] = "pUsouValorCotacaoInvalida";
constexpr char kMissingLoadsOutput[] = "pImplSaldoMoedaInvalida";

}  // namespace

void Provider::Processar() {
    // Elsewhere the warnings are only ever set to true, so without this reset one from an earlier
    // run would remain.
    Params().SetValues(kStaleQuotationOutput, false);
    Params().SetValues(kMissingLoadsOutput, false);
    ClearResults();
    try {
        Compute();
    } catch (...) {
        ClearResults();  // partial figures must not be printed
        throw;
    }
    for (auto& [name, result] : results_) result.First();
}

void Provider::ClearResults() {
    properties_.clear();
    for (auto& [name, result] : results_) {
        // The refill goes too, so that no callback of an earlier run stays attached to the emptied
        // result. Filter and index are reset as well, and a caller has to set them again after
        // each run.
        result.Impl().refill = nullptr;
        result.EmptyDataSet();
        result.SetFilter({});
        result.SetIndexFieldNames({});
    }
}

TnClientDataSet& Provider::FindComponent(std::string_view name) {
    for (auto& [own, result] : results_)
        if (SameText(own, name)) return result;
    throw EErro{"O módulo não tem o resultado " + std::string{name} + "."};
}

TValor Provider::GetPropertyValue(std::string_view name) const {
    const auto found = properties_.find(AnsiUpperCase(name));
    return found == properties_.end() ? TValor{} : found->second;
}

TnClientDataSet& Provider::AddResult(std::string name, TFieldDefs columns) {
    // Derived classes keep the returned reference as a member. It stays valid as further results
    // are added because a list does not move its elements.
    return results_.emplace_back(std::move(name), TnClientDataSet{std::move(columns)}).second;
}

void Provider::SetProperty(std::string_view name, TValor value) { properties_[AnsiUpperCase(name)] = std::move(value); }

std::string Provider::Text(std::string_view name) { return Params().Texto(name); }

std::int64_t Provider::Number(std::string_view name, std::int64_t byDefault) {
    const auto text = Text(name);
    return text.empty() ? byDefault : StrToInt(text);
}

// Any text but "0" and "1" gives the default: "2" is true where the default is true and false
// where it is false.
bool Provider::Flag(std::string_view name, bool byDefault) { return byDefault ? Text(name) != "0" : Text(name) == "1"; }

TData Provider::Date(std::string_view name) {
    const auto text = Text(name);
    return text.empty() ? TData{} : StrToDate(text);
}

TPeriodo Provider::Period(std::string_view first, std::string_view last) { return {Date(first), Date(last)}; }

EntrySelection Provider::SelectEntries(const EntryInputs& inputs) {
    EntrySelection selection{.book = inputs.book,
                             .company = Company(),
                             .branches = Text(inputs.branches),
                             .period = inputs.period ? *inputs.period : Period(),
                             .omittedOrigins = SplitSelection(Text("pFiltroOrigemLcto"))};
    if (Number(inputs.balanceType, tsSocietario) != tsSocietario) selection.omittedOrigins.push_back(kIfrsAdjustmentOrigin);
    if (Flag("pConsiderarFiltroLctoCtb", true)) selection.entryFilter = CarregarFiltroLctoCtbAtivo();
    if (inputs.useCurrency) selection.currency = CurrencyOf(selection);
    return selection;
}

Currency Provider::CurrencyOf(const EntrySelection& selection) {
    const TCodigo code = Number("pCodigoMoeda");
    // Without a valid option among the branches, one quotation, that of the period's last day,
    // serves the whole selection.
    if (!TemFilialComOpcaoValida(selection.company, code, selection.branches, selection.period))
        return QuotedCurrency(selection.period.final);
    if (Flag("pGerarMoedaFuncionalEmReais")) return {};

    // Warns only when loads exist under code 0 but not under the chosen currency. A company
    // without any loads gets no warning.
    if (HasInitialLoads(selection, 0) && !HasInitialLoads(selection, code)) Params().SetValues(kMissingLoadsOutput, true);
    return {.functional = code};
}

Currency Provider::QuotedCurrency(TData date) {
    const auto quotation = TnUtilMoeda{Number("pCodigoMoeda")}.GetCotacao(date);
    // An outdated quotation is still used for the conversion; the flag only tells the caller.
    if (quotation.desatualizada) Params().SetValues(kStaleQuotationOutput, true);
    return {.quotation = quotation};
}

}  // namespace standin

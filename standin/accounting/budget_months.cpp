// TnCtbDPConsultaOrcamentoContabil and TnCtbDPConsultaOrcamentoGerencial: budget against actual with a group of columns per month.
#include <algorithm>
#include <array>

#include "host/format.h"
#include "standin/accounting/budget.h"
#include "standin/accounting/provider.h"

namespace standin {

namespace {

/// In the order of BudgetFigures::AppendTo.
constexpr std::array kFigureCaptions{"Orçado", "Realizado", "Saldo", "% Realizado"};

// The first four values of each row in Compute, in this order; the month columns come after them.
const TFieldDefs kAccountColumns{
    {"CONTACTB", TFieldType::Inteiro}, {"CLASSIFCONTA"}, {"TIPOCONTA", TFieldType::Inteiro}, {"ClassifDescricao"}};

/// One account's figures for each budget month.
std::vector<BudgetFigures> ByMonth(const BudgetTable& table, std::size_t account, std::size_t months, bool accumulate) {
    // A month that the table lacks keeps these initial figures, zero and not used.
    std::vector<BudgetFigures> figures(months);
    for (std::size_t rank = 0; rank < months; ++rank) {
        if (const auto month = table.find(rank); month != table.end()) figures[rank] = month->second[account];
        // The previous month already holds its own running total, so adding that one is enough:
        // 10, 20 and 5 become 10, 30 and 35. This needs the months in ascending order, and a month
        // without figures carries the total on.
        if (accumulate && rank > 0) figures[rank] += figures[rank - 1];
    }
    return figures;
}

// Both books read the same parameters and produce the same columns; only the entries selected
// differ.
template <Book book>
class BudgetMonths : public Provider {
    void Compute() override {
        // Starts from the account columns alone, as the number of month columns depends on the
        // request. Being ahead of the early return, it also gives a result without budgets its
        // columns.
        rows_.CreateDataSet(kAccountColumns);
        const BudgetRequest request = Request();
        const Chart& chart = Accounts();
        const auto tables = CompareBudget(request, chart, BudgetSplit::Month);
        if (tables.empty()) return;
        // The map is ordered by type code, so this is the lowest one that has a budget. The result
        // has no column for the type, and only this type is listed when several are selected.
        const BudgetTable& lowestType = tables.begin()->second;

        // The budget months alone decide the columns. An actual month is matched by rank, so a
        // budget of January to March 2024 can stand against January to March 2023.
        const std::vector<TData> months = DatesOf(request.budgetMonths, DateGrouping::Month);
        // Must come before the first row, which already carries four values for each month.
        AddMonthColumns(months);

        const auto accountType = Number("pImprimirTipoConta");
        const bool accumulate = Flag("pListarValorAcumulado"), showClassification = Flag("pListarClassifConta");
        // With the flag, the accounts of the selected classifications and the titles above them
        // are listed even without figures. Otherwise no place is marked and each account needs a
        // used month.
        const Marks listedWhenZero = Flag("pImprimirContaZerada")
                                         ? chart.WithTitlesAbove(chart.Select({}, request.accountClassifications))
                                         : Marks(chart.size());
        for (std::size_t place = 0; place < chart.size(); ++place) {
            const Node& account = chart[place];
            // Any value other than the two account types lets both titles and analytic accounts
            // through.
            if ((accountType == tcSintetica || accountType == tcAnalitica) && account.type != accountType) continue;
            const auto figures = ByMonth(lowestType, place, months.size(), accumulate);
            if (!listedWhenZero[place] && std::ranges::none_of(figures, &BudgetFigures::used)) continue;

            TValores row{account.code, account.classification, account.type,
                         showClassification ? account.classification + " " + account.description : account.description};
            // Three months make 12 figures after the four account values, in the order in which
            // AddMonthColumns created V1 to V12.
            for (const BudgetFigures& month : figures) month.AppendTo(row);
            rows_.AppendRecord(row);
        }
    }

    BudgetRequest Request() {
        const TPeriodo actualMonths = WholeMonths(Date("pDataInicialRealizado"), Date("pDataFinalRealizado"));
        const EntrySelection actuals = SelectEntries({.book = book, .period = actualMonths});
        const TPeriodo budgetMonths = WholeMonths(Date("pDataInicialOrcado"), Date("pDataFinalOrcado"));
        // A budget type of 0 is turned into an empty selection. The actuals keep the currency that
        // SelectEntries chose, and monthCurrency overrides it month by month when set.
        return {.actuals = actuals,
                .budgetMonths = budgetMonths,
                // No budget is kept in a functional currency.
                .budgetCurrency = actuals.currency.functional != 0 ? QuotedCurrency(actualMonths.final) : actuals.currency,
                .monthCurrency = CurrencyOfMonth(actuals, actualMonths),
                .types = Number("pTipoOrcamento") == 0 ? "" : Text("pTipoOrcamento"),
                .accountClassifications = Text("pGrupoContaContabil"),
                .centreClassifications = Text("pGrupoCentroCusto")};
    }

    /// Each column converts at the end of its actual month; one beyond the actual months at their end. None when nothing is
    /// converted.
    std::function<MonthCurrency(TCodigo)> CurrencyOfMonth(const EntrySelection& actuals, TPeriodo actualMonths) {
        const bool functional = actuals.currency.functional != 0;
        // An empty function tells CompareBudget to use the request's own currencies for every
        // month.
        if (!functional && !actuals.currency.quotation.valor) return {};
        // Takes the currency and the period by value, because the selection is local to Request
        // and is gone when CompareBudget calls this.
        return [this, functional, actuals = actuals.currency, actualMonths](TCodigo rank) -> MonthCurrency {
            // With actual months January to March, rank 1 gives the end of February, while rank 4
            // would give the end of May and is held at the end of March.
            const TData end = std::min(actualMonths.inicial.IncMonth(static_cast<int>(rank)).FimDoMes(), actualMonths.final);
            const Currency quoted = QuotedCurrency(end);
            // With a functional currency the actuals keep it, and only the budget is converted at
            // the quotation.
            return {.actuals = functional ? actuals : quoted, .budget = quoted};
        };
    }

    void AddMonthColumns(const std::vector<TData>& months) {
        int count = 0;
        for (const TData month : months) {
            for (const char* caption : kFigureCaptions) {
                // The number runs on across the months, four to each: the second month's
                // "Realizado" is V6.
                const std::string name = "V" + std::to_string(++count);
                // Tells the reader of the result which month and caption each V column stands for;
                // ORDEM holds the column's name.
                plan_.AppendRecord({FormatDateTime("mm/yyyy", month), caption, name});
                rows_.AddField({name, TFieldType::Real});
            }
        }
    }

    TnClientDataSet& plan_ = AddResult("CdsPeriodos", {{"MES"}, {"DESCRICAOCAMPO"}, {"ORDEM"}});
    TnClientDataSet& rows_ = AddResult("nClientDataSet", kAccountColumns);
};

const ModuleRegistration accountingRegistration{"TnCtbDPConsultaOrcamentoContabil", Make<BudgetMonths<Book::Accounting>>};
const ModuleRegistration managerialRegistration{"TnCtbDPConsultaOrcamentoGerencial", Make<BudgetMonths<Book::Managerial>>};

}  // namespace

}  // namespace standin

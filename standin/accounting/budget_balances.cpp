// TnCtbDPGerarSaldoOrc and TnCtbDPGerarSaldoOrcGer: each account's budget against its actual, by budget type and branch.
#include <algorithm>
#include <numeric>
#include <tuple>

#include "standin/accounting/budget.h"
#include "standin/accounting/provider.h"

namespace standin {

namespace {

// Shares the key space of the branch codes in ByBranch's map, whose ascending order puts the total
// ahead of every branch with a greater code.
constexpr TCodigo kWholeCompany = 0;

/// What the accounting and the managerial provider name differently.
struct Dialect {
    // Chooses the entries that Request selects and, in Compute, whether the trailing managerial
    // values are added to each row.
    Book book;
    const char* accounts;
    const char* types;
    const char* lastBudgetMonth;
    const char* lastActualMonth;
    const char* budgetColumn;
    const char* actualColumn;
    // Stands between the percentage and SINTFILIAL. Whatever is listed here must match, in number
    // and order, the values that Compute inserts for the book.
    TFieldDefs lastColumns;
};

// Leaves lastColumns empty, so the accounting rows go straight from the percentage to SINTFILIAL.
const Dialect kAccounting{.book = Book::Accounting,
                          .accounts = "pClassifConta",
                          .types = "pTipoOrcamento",
                          .lastBudgetMonth = "pDataFinal",
                          .lastActualMonth = "pDataRealizadoFinal",
                          .budgetColumn = "VALORORCADO",
                          .actualColumn = "VALORREALIZADO"};

const Dialect kManagerial{.book = Book::Managerial,
                          .accounts = "pClassifContaCtb",
                          .types = "pCodigoTipoOrcam",
                          .lastBudgetMonth = "pDataFinalOrcamento",
                          .lastActualMonth = "pDataFinalRealizado",
                          .budgetColumn = "ORCADO",
                          .actualColumn = "REALIZADO",
                          .lastColumns = {{"ID", TFieldType::Inteiro}, {"DATASALDO", TFieldType::Data}}};

// The order here is the order in which Compute fills a row by position: seven identifying values,
// four figures, the dialect's own columns and SINTFILIAL. That makes 12 columns for accounting and
// 14 for managerial, and a change here needs the same change there.
TFieldDefs Columns(const Dialect& dialect) {
    using enum TFieldType;
    TFieldDefs columns{
        {"CODIGOTIPOORCAM", Inteiro}, {"CONTACTB", Inteiro}, {"TIPOCONTA", Inteiro}, {"CLASSIFCONTA"}, {"DESCRCONTA"},
        {"CODIGOESTAB", Inteiro},     {"APELIDOESTAB"}};
    // Same order as BudgetFigures::AppendTo: budget, actual, balance, percentage.
    for (const char* name : {dialect.budgetColumn, dialect.actualColumn, "SALDO", "PERCENTUAL"}) columns.push_back({name, Real});
    columns.insert(columns.end(), dialect.lastColumns.begin(), dialect.lastColumns.end());
    // Both end on it, so that every comparison counts an account's branches alike.
    columns.push_back({"SINTFILIAL", Inteiro});
    return columns;
}

/// Unlike chart order, accounts that share a classification come by code.
std::vector<std::size_t> ListingOrder(const Chart& chart) {
    // Sorts places and not nodes, because the budget tables are indexed by place in the chart.
    std::vector<std::size_t> order(chart.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(
        order, {}, [&](std::size_t place) { return std::tie(chart[place].classification, chart[place].type, chart[place].code); });
    return order;
}

/// The figures of the whole company and of each branch that has any; nothing when no branch has.
std::map<TCodigo, BudgetFigures> ByBranch(const BudgetTable& table, std::size_t account) {
    std::map<TCodigo, BudgetFigures> branches;
    for (const auto& [branch, figures] : table) {
        // Tests the flag and not the amounts, so a branch whose figures cancel out to zero is
        // still listed.
        if (!figures[account].used) continue;
        branches[branch] = figures[account];
        // The first branch used creates the total, so it exists as soon as one branch does.
        // Budgets of 100 in branch 1 and 50 in branch 2 give 150 under 0, 100 under 1 and 50 under
        // 2.
        branches[kWholeCompany] += figures[account];
    }
    return branches;
}

// The dialect is a template argument, so each provider is a class of its own, with its columns
// fixed when rows_ is initialised.
template <const Dialect& dialect>
class BudgetBalances : public Provider {
    void Compute() override {
        const BudgetRequest request = Request();
        const Chart& chart = Accounts();
        const std::vector<std::size_t> order = ListingOrder(chart);
        const bool listBranches = Flag("pRelacionarEstab");
        TnApelidoEstab names;
        names.Refresh(Company());

        // Numbers an account within a budget type, not a row: all branch rows of the account share
        // it. It runs on through the types, so an account with figures in two types gets two
        // numbers.
        int id = 0;
        for (const auto& [type, table] : CompareBudget(request, chart, BudgetSplit::Branch)) {
            for (const std::size_t place : order) {
                const Node& account = chart[place];
                const auto branches = ByBranch(table, place);
                // Skipped before the number is taken, so the numbering has no gaps.
                if (branches.empty()) continue;
                ++id;
                // The total is not counted as a branch: keys 0, 1 and 2 make two branches and
                // pass, keys 0 and 1 make one and do not.
                const bool severalBranches =
                    listBranches && !account.IsTitle() && branches.size() - branches.count(kWholeCompany) > 1;

                for (const auto& [branch, figures] : branches) {
                    // Without the branch listing only the total is written, although the branches
                    // were needed to add it up.
                    if (branch != kWholeCompany && !listBranches) continue;
                    TValores row{type,
                                 account.code,
                                 account.type,
                                 account.classification,
                                 account.description,
                                 branch,
                                 names.PegarApelidoEstab(branch)};
                    figures.AppendTo(row);
                    // Fills ID and DATASALDO, the managerial lastColumns; the date is the last day
                    // of the budget months.
                    if (dialect.book == Book::Managerial) row.insert(row.end(), {id, request.budgetMonths.final});
                    // Marks only the total of an analytic account that is followed by rows of at
                    // least two branches.
                    row.emplace_back(severalBranches && branch == kWholeCompany);
                    rows_.AppendRecord(row);
                }
            }
        }
    }

    BudgetRequest Request() {
        // The start of a range takes precedence; the single date serves when no start was given.
        const TData firstActual = Date(Text("pDataRealizadoInicial").empty() ? "pDataRealizado" : "pDataRealizadoInicial");
        const TPeriodo actualMonths = WholeMonths(firstActual, Date(dialect.lastActualMonth));
        // monthCurrency stays empty, so one currency for each side holds for all months. The
        // entries are selected without a currency, and the conversion flag below decides on one
        // for both sides together.
        BudgetRequest request{.actuals = SelectEntries({.book = dialect.book, .period = actualMonths, .useCurrency = false}),
                              .budgetMonths = WholeMonths(Date("pDataOrcamento"), Date(dialect.lastBudgetMonth)),
                              .types = Text(dialect.types),
                              .accountClassifications = Text(dialect.accounts),
                              .centreClassifications = Text("pClassifCentroCusto")};
        // Both sides take the one quotation that the reports' caption shows.
        if (Flag("pTipoConverter")) request.actuals.currency = request.budgetCurrency = QuotedCurrency(Date("pDataOrcamento"));
        return request;
    }

    TnClientDataSet& rows_ = AddResult("nClientDataSet", Columns(dialect));
};

// Each registered name gets the instantiation for its own dialect; the two share all the code
// above.
const ModuleRegistration accountingRegistration{"TnCtbDPGerarSaldoOrc", Make<BudgetBalances<kAccounting>>};
const ModuleRegistration managerialRegistration{"TnCtbDPGerarSaldoOrcGer", Make<BudgetBalances<kManagerial>>};

}  // namespace

}  // namespace standin

/*
 * Compares budgets with actual movement, in one table per budget type, keyed by month or by
 * branch, with a place for each account of the chart. CompareBudget reads the budgets, sums the
 * actuals once and gives each type a copy, then adds the budget rows to it. Conversion and the
 * totals of the titles come last, in Complete. Scope applies the same selection of accounts and
 * centres to both sides.
 */
#include "standin/accounting/budget.h"

#include "host/format.h"
#include "host/sql.h"

namespace standin {

namespace {

/// The accounts and centres that a request takes.
class Scope {
public:
    Scope(const BudgetRequest& request, const Chart& chart)
        : chart_{chart}, accounts_{chart.Select({}, request.accountClassifications)} {
        // Centres narrow the request only in the managerial book and only when some are named;
        // otherwise Place ignores the centre that it is given.
        if (request.actuals.book != Book::Managerial || request.centreClassifications.empty()) return;
        centreChart_ = &Chart::Centres(request.actuals.company);
        centres_ = centreChart_->Select({}, request.centreClassifications);
    }

    const Chart& chart() const { return chart_; }
    std::optional<std::vector<TCodigo>> AccountCodes() const { return chart_.AnalyticCodes(accounts_); }

    /// The account's place in the chart; none when it or the centre is not selected.
    std::optional<std::size_t> Place(TCodigo account, TCodigo centre) const {
        if (centreChart_)
            if (const auto place = centreChart_->Find(centre); !place || !centres_[*place]) return std::nullopt;
        const auto place = chart_.FindAnalytic(account);
        return place && accounts_[*place] ? place : std::nullopt;
    }

private:
    // Held by reference, so the chart must outlive the scope.
    const Chart& chart_;
    Marks accounts_;
    /// Null for all centres.
    const Chart* centreChart_ = nullptr;
    Marks centres_;
};

// The first use of a key creates zeroed figures for the whole chart; later uses find the same
// vector.
BudgetFigures& Cell(BudgetTable& table, TCodigo key, std::size_t account, const Chart& chart) {
    return table.try_emplace(key, chart.size()).first->second[account];
}

/// The currencies of each month of a comparison by month, each asked for once.
class MonthCurrencies {
public:
    explicit MonthCurrencies(const BudgetRequest& request) : request_{request} {}

    bool EachMonth() const { return static_cast<bool>(request_.monthCurrency); }
    // Callers check EachMonth first, as the request may have no function to call. The reference
    // stays valid while other months are added, because a map does not move its elements.
    const MonthCurrency& Of(TCodigo rank) {
        const auto [place, added] = months_.try_emplace(rank);
        if (added) place->second = request_.monthCurrency(rank);
        return place->second;
    }

private:
    const BudgetRequest& request_;
    std::map<TCodigo, MonthCurrency> months_;
};

BudgetTable SumActuals(const BudgetRequest& request, const Scope& scope, BudgetSplit split, MonthCurrencies& months) {
    EntrySelection selection = request.actuals;
    selection.accounts = scope.AccountCodes();
    selection.operating = true;
    selection.withOpening = false;

    const bool byMonth = split == BudgetSplit::Month;
    // Each month's sums are converted below, at the month's own quotation.
    const bool eachMonth = byMonth && months.EachMonth();
    // Drops the request's own conversion; otherwise the amounts would be converted here and once
    // more in the loop.
    if (eachMonth) selection.currency = {.functional = selection.currency.functional};
    BudgetTable table;
    for (EntrySum sum : SumEntries(selection, {.date = byMonth ? DateGrouping::Month : DateGrouping::Period})) {
        if (eachMonth) {
            const Currency& currency = months.Of(sum.date).actuals;
            // Debits and credits are enough, since the selection leaves out openings. The loop
            // works on a copy of each sum, so it may change it.
            for (Cents* amount : {&sum.turnover.debit, &sum.turnover.credit}) *amount = currency.Convert(*amount);
        }
        // The nature turns the movement to the account's usual side: credits of 500 in an account
        // of nature -1 are an actual of 500.
        if (const auto account = scope.Place(sum.account, sum.centre))
            Cell(table, byMonth ? sum.date : sum.branch, *account, scope.chart()).actual +=
                scope.chart()[*account].nature * sum.turnover.Movement();
    }
    return table;
}

TnClientDataSet ReadBudgets(const BudgetRequest& request) {
    // The accounting table is read with a constant 0 as its centre, so that both books give the
    // same columns to the caller.
    const std::string source =
        request.actuals.book == Book::Managerial ? "CODIGOCENTROCUSTO from ORCAMENTOGER" : "0 CODIGOCENTROCUSTO from ORCAMENTOCTB";
    return ExecutarSQL("select CODIGOTIPOORCAM, CODIGOESTAB, CONTACTB, DATAORCAMENTO, VALORORCADO, " + source +
                           " where CODIGOEMPRESA = :pCodigoEmpresa and DATAORCAMENTO between :pDataInicial and :pDataFinal" +
                           FilterInterval("CODIGOESTAB", request.actuals.branches) +
                           FilterInterval("CODIGOTIPOORCAM", request.types),
                       {request.actuals.company, request.budgetMonths.inicial, request.budgetMonths.final});
}

/// Converts the budgets once they are summed, as the actuals are, and totals the titles.
void Complete(std::vector<BudgetFigures>& figures, const Currency& budgetCurrency, const Chart& chart) {
    for (BudgetFigures& account : figures) {
        account.budget = budgetCurrency.Convert(account.budget);
        // Set before the roll-up, which passes the mark upwards: a title over budgets of 100 and
        // -100 totals zero but still counts as used.
        account.used = account.budget != 0 || account.actual != 0;
    }
    chart.RollUp(figures);
}

}  // namespace

BudgetFigures& BudgetFigures::operator+=(const BudgetFigures& other) {
    budget += other.budget;
    actual += other.actual;
    used |= other.used;
    return *this;
}

void BudgetFigures::AppendTo(TValores& row) const {
    // A budget of 1000.00 and an actual of 800.00 give a difference of -200.00; spending under the
    // budget is negative.
    row.insert(row.end(), {ToAmount(budget), ToAmount(actual), ToAmount(actual - budget),
                           PercentualRealizado(ToAmount(budget), ToAmount(actual))});
}

std::map<TCodigo, BudgetTable> CompareBudget(const BudgetRequest& request, const Chart& chart, BudgetSplit split) {
    const Scope scope{request, chart};
    auto rows = ReadBudgets(request);
    // Without budget rows there is no type to compare, so the result is empty even if the accounts
    // moved, and the entries are not summed.
    if (rows.IsEmpty()) return {};
    MonthCurrencies months{request};
    const BudgetTable actuals = SumActuals(request, scope, split, months);

    const TField type = rows["CODIGOTIPOORCAM"], branch = rows["CODIGOESTAB"], account = rows["CONTACTB"],
                 centre = rows["CODIGOCENTROCUSTO"], month = rows["DATAORCAMENTO"], amount = rows["VALORORCADO"];
    std::map<TCodigo, BudgetTable> tables;
    for (; !rows.Eof(); rows.Next()) {
        // The first row of a type copies all the actuals, so accounts without a budget appear in
        // each type too. The row creates the table even if its own account is not selected.
        BudgetTable& table = tables.try_emplace(type.AsInteger(), actuals).first->second;
        // Has to give the same key as SumActuals, or the budget and the actual of one month would
        // end up under different keys.
        const TCodigo key =
            split == BudgetSplit::Month ? MonthsBetween(request.budgetMonths.inicial, month.AsDate()) - 1 : branch.AsInteger();
        if (const auto place = scope.Place(account.AsInteger(), centre.AsInteger()))
            Cell(table, key, *place, chart).budget += ToCents(amount.AsFloat());
    }

    const bool eachMonth = split == BudgetSplit::Month && months.EachMonth();
    // Waits until all rows are read, because Complete converts in place and must run once for each
    // set of figures.
    for (auto& [code, table] : tables)
        for (auto& [key, figures] : table) Complete(figures, eachMonth ? months.Of(key).budget : request.budgetCurrency, chart);
    return tables;
}

// A zero last date stands for the first one: 15 March alone gives 1 to 31 March.
TPeriodo WholeMonths(TData first, TData last) { return {first.InicioDoMes(), (last.IsZero() ? first : last).FimDoMes()}; }

}  // namespace standin

// Budget against actual: the one computation behind the four budget providers.
#pragma once

#include <functional>

#include <map>
#include <string>
#include <vector>

#include "standin/accounting/chart.h"
#include "standin/accounting/entries.h"

namespace standin {

/// Both amounts are positive on the side of the account's nature.
struct BudgetFigures {
    Cents budget = 0;
    Cents actual = 0;
    /// Some analytic account in it has a budget or an actual, even if they cancel out.
    bool used = false;

    BudgetFigures& operator+=(const BudgetFigures& other);
    /// Adds budget, actual, balance and percentage to a row.
    void AppendTo(TValores& row) const;
};

/// The currencies of one month of a comparison by month.
struct MonthCurrency {
    Currency actuals;
    Currency budget;
};

struct BudgetRequest {
    /// Book, company and branches of both sides, and the months and currency of the actuals.
    EntrySelection actuals;
    TPeriodo budgetMonths;
    Currency budgetCurrency;
    /// Split by month, the currencies of the month of that rank, asked only for a month that has figures: then both sides convert
    /// at the end of their month. When empty, the currencies above hold for every month.
    std::function<MonthCurrency(TCodigo rank)> monthCurrency;
    // Selections.
    std::string types;
    std::string accountClassifications;
    std::string centreClassifications;
};

/// What the figures are kept apart by.
enum class BudgetSplit {
    Branch,  ///< the key is the branch's code
    Month,   ///< the key is the month's rank in its period, from 0, which pairs a budget month with an actual month
};

/// For each key, the figures of every account in chart order, titles totalled.
using BudgetTable = std::map<TCodigo, std::vector<BudgetFigures>>;

/// A table for each selected type that has a budget in the months.
std::map<TCodigo, BudgetTable> CompareBudget(const BudgetRequest& request, const Chart& chart, BudgetSplit split);

/// From the first day of the first month to the last day of the last; one month when there is no last.
TPeriodo WholeMonths(TData first, TData last);

}  // namespace standin

// The rows that the two balance providers give to one line: the company and perhaps each branch, for the period or for each of
// its days or months.
#pragma once

#include <span>
#include <vector>

#include "standin/accounting/entries.h"

namespace standin {

/// One line's amounts, a cell for each row of the grid.
struct Figures {
    struct Cell {
        Turnover turnover;
        /// It has an amount, or something that it totals has one.
        bool used = false;
    };
    /// None while the line has no amount at all.
    std::vector<Cell> cells;

    bool Used() const { return !cells.empty(); }
    Figures& operator+=(const Figures& other);
};

class BalanceGrid {
public:
    struct Options {
        DateGrouping dates = DateGrouping::Period;
        bool branchRows = false;
        /// False: a branch without an amount in the whole period has no rows.
        bool zeroRows = true;
    };

    BalanceGrid(const EntrySelection& selection, Options options);

    const Options& options() const { return options_; }

    /// The figures of the sums of one account, or of one account and centre, with the balances carried from date to date.
    Figures FiguresOf(std::span<const EntrySum> sums) const;

    /// Calls `visit(branch, date, cell)` by branch, then date. The company comes first, as branch 0, and always.
    template <class Visit>
    void ForEachRow(const Figures& figures, Visit visit) const {
        for (std::size_t branch = 0; branch < branches_.size(); ++branch) {
            if (branch > 0 && !options_.zeroRows && !BranchUsed(figures, branch)) continue;
            for (std::size_t date = 0; date < dates_.size(); ++date)
                visit(branches_[branch], dates_[date], figures.Used() ? figures.cells[CellOf(branch, date)] : Figures::Cell{});
        }
    }

private:
    std::size_t CellOf(std::size_t branch, std::size_t date) const { return branch * dates_.size() + date; }
    bool BranchUsed(const Figures& figures, std::size_t branch) const;

    Options options_;
    std::vector<TCodigo> branches_{0};
    std::vector<TData> dates_;
};

/// The sums, in runs of one account and centre.
std::vector<std::span<const EntrySum>> ByAccountAndCentre(const std::vector<EntrySum>& sums);

}  // namespace standin

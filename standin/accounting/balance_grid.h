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
        /// False: a date without debits or credits has no row, and the grid keeps no room for a date that no sum falls on, so
        /// that it grows with the entries and not with the calendar.
        bool idleDates = true;
    };

    /// Without idle dates, the grid keeps the dates that `sums` fall on: those of every FiguresOf to come.
    BalanceGrid(const EntrySelection& selection, Options options, std::span<const EntrySum> sums = {});

    const Options& options() const { return options_; }

    /// The figures of the sums of one account, or of one account and centre, with the balances carried from date to date.
    Figures FiguresOf(std::span<const EntrySum> sums) const;

    /// Calls `visit(branch, date, cell)` by branch, then date. The company comes first, as branch 0, and always.
    template <class Visit>
    void ForEachRow(const Figures& figures, Visit visit) const {
        for (std::size_t branch = 0; branch < branches_.size(); ++branch) {
            if (branch > 0 && !options_.zeroRows && !BranchUsed(figures, branch)) continue;
            for (std::size_t date = 0; date < dateCount_; ++date) {
                const Figures::Cell cell = figures.Used() ? figures.cells[CellOf(branch, date)] : Figures::Cell{};
                if (options_.idleDates || cell.turnover.Moved()) visit(branches_[branch], DateOf(date), cell);
            }
        }
    }

private:
    std::size_t CellOf(std::size_t branch, std::size_t date) const { return branch * dateCount_ + date; }
    /// Where the grid keeps a place among DatesOf the period.
    std::size_t DateIndex(int place) const;
    TData DateOf(std::size_t date) const;
    bool BranchUsed(const Figures& figures, std::size_t branch) const;

    Options options_;
    TPeriodo period_;
    std::vector<TCodigo> branches_{0};
    /// Without idle dates, the places among DatesOf that the grid keeps, in order; with them, every place.
    std::vector<int> places_;
    std::size_t dateCount_ = 0;
};

/// The sums, in runs of one account and centre.
std::vector<std::span<const EntrySum>> ByAccountAndCentre(const std::vector<EntrySum>& sums);

}  // namespace standin

/*
 * Turns the sums of one line into a flat array of cells, the company's dates first and then those
 * of each branch. The constructor fixes the dates and branches, FiguresOf fills the cells and
 * carries the balances, and ForEachRow reads them back through the same index.
 */
#include "standin/accounting/balance_grid.h"

#include <algorithm>

#include "standin/core/defect.h"
#include "standin/core/words.h"

namespace standin {

Figures& Figures::operator+=(const Figures& other) {
    // An unused line takes the size of the other one; an unused other adds nothing. Two used lines
    // must come from the same grid, as cells are matched by index alone.
    if (!Used()) cells.resize(other.cells.size());
    for (std::size_t index = 0; index < other.cells.size(); ++index) {
        cells[index].turnover += other.cells[index].turnover;
        cells[index].used |= other.cells[index].used;
    }
    return *this;
}

BalanceGrid::BalanceGrid(const EntrySelection& selection, Options options, std::span<const EntrySum> sums)
    : options_{options}, period_{selection.period} {
    if (options.idleDates) {
        dateCount_ = DateCount(period_, options.dates);
    } else {
        for (const auto& sum : sums) places_.push_back(sum.date);
        std::ranges::sort(places_);
        places_.erase(std::ranges::unique(places_).begin(), places_.end());
        dateCount_ = places_.size();
    }
    if (!options.branchRows) return;
    for (const TCodigo branch : SelectBranches(selection.company, selection.branches)) branches_.push_back(branch);
}

std::size_t BalanceGrid::DateIndex(int place) const {
    if (options_.idleDates) return static_cast<std::size_t>(place);
    const auto kept = std::ranges::lower_bound(places_, place);
    // With places 0, 2 and 5 kept, place 5 is index 2 and place 3 stops the run instead of landing
    // in a neighbour's cell.
    if (kept == places_.end() || *kept != place) throw Defect{Say("A sum falls on a date that its balance grid was not given.")};
    return static_cast<std::size_t>(kept - places_.begin());
}

TData BalanceGrid::DateOf(std::size_t date) const {
    return DateAt(period_, options_.dates, options_.idleDates ? date : static_cast<std::size_t>(places_[date]));
}

Figures BalanceGrid::FiguresOf(std::span<const EntrySum> sums) const {
    if (std::ranges::all_of(sums, &Turnover::IsZero, &EntrySum::turnover)) return {};

    std::vector<Figures::Cell> cells(branches_.size() * dateCount_);
    for (const auto& sum : sums) {
        const std::size_t date = DateIndex(sum.date);
        cells[CellOf(0, date)].turnover += sum.turnover;
        // Skips the company's own 0 at the front and needs the branches in ascending order. A sum
        // of a branch without rows counts for the company only.
        const auto branch = std::lower_bound(branches_.begin() + 1, branches_.end(), sum.branch);
        if (branch != branches_.end() && *branch == sum.branch)
            cells[CellOf(branch - branches_.begin(), date)].turnover += sum.turnover;
    }

    // A date that the grid leaves out has no sums, so the balance carried over it stays the same.
    for (std::size_t branch = 0; branch < branches_.size(); ++branch) {
        for (std::size_t date = 0; date < dateCount_; ++date) {
            auto& cell = cells[CellOf(branch, date)];
            // Replaces the opening of each later date, so dates must be taken in order: an opening
            // of 100 and a debit of 50 make the next date open at 150.
            if (date > 0) cell.turnover.opening = cells[CellOf(branch, date - 1)].turnover.Closing();
            // Branches may cancel each other out, and their rows still need the company's titles over them.
            if (!cell.turnover.IsZero()) cell.used = cells[CellOf(0, date)].used = true;
        }
    }
    // Without branch rows, branches that cancel out leave no cell in use, and the line counts as
    // empty.
    if (std::ranges::none_of(cells, &Figures::Cell::used)) return {};
    return {std::move(cells)};
}

bool BalanceGrid::BranchUsed(const Figures& figures, std::size_t branch) const {
    return figures.Used() &&
           std::ranges::any_of(std::span{figures.cells}.subspan(CellOf(branch, 0), dateCount_), &Figures::Cell::used);
}

// Only neighbours are joined, so the sums must come ordered by account and centre. The spans point
// into the vector, which has to outlive them.
std::vector<std::span<const EntrySum>> ByAccountAndCentre(const std::vector<EntrySum>& sums) {
    std::vector<std::span<const EntrySum>> runs;
    for (auto first = sums.begin(); first != sums.end();) {
        const auto end = std::find_if(
            first, sums.end(), [&](const EntrySum& sum) { return sum.account != first->account || sum.centre != first->centre; });
        runs.emplace_back(first, end);
        first = end;
    }
    return runs;
}

}  // namespace standin

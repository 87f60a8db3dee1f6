/*
 * Keeps two lists of a table's rows under one shared order: all of them, and those that the filter
 * passes, which are read only while there is a filter. Find looks rows up by the leading columns
 * of the key, with a binary search where the order is known to hold and row by row elsewhere. How
 * far the arrival order holds is measured when first needed, remembered, and forgotten when a row
 * is added or the key changes.
 */
#include "standin/core/view.h"

#include "standin/core/defect.h"

namespace standin {

std::vector<RowId> View::AllRows() {
    std::vector<RowId> rows(all_.Size());
    for (int position = 0; position < all_.Size(); ++position) rows[position] = all_[position];
    return rows;
}

void View::Add(RowId row) {
    all_.Add(row);
    if (filter_ && filter_(table_, row)) shown_.Add(row);
    sortedDepth_.reset();
}

// Taking a row out cannot break an ascending order, so the measured depth still holds; at worst it
// is lower than the remaining rows would allow.
void View::Remove(RowId row) {
    all_.Remove(row);
    shown_.Remove(row);
}

bool View::IsKeyColumn(int column) const { return std::ranges::count(Key(), column) > 0; }

void View::Review(RowId row) {
    if (!filter_) return;
    if (!filter_(table_, row))
        shown_.Remove(row);
    else if (!shown_.Contains(row))
        shown_.Add(row);
}

// Filter, index and arrival key stay, and apply to the rows added next.
void View::Clear() {
    all_.Clear();
    shown_.Clear();
}

void View::SetIndex(std::vector<int> columns) {
    if (columns == order_.columns) return;
    order_.columns = std::move(columns);
    // Both lists sort by order_, so its columns must be in place before either is sorted again.
    all_.Resort();
    shown_.Resort();
    sortedDepth_.reset();
}

void View::SetArrivalKey(std::vector<int> columns) {
    arrivalKey_ = std::move(columns);
    sortedDepth_.reset();
}

void View::SetFilter(RowFilter filter) {
    filter_ = std::move(filter);
    shown_.Clear();
    // Without a filter shown_ stays empty, because Shown then gives all_.
    if (!filter_) return;
    for (int position = 0; position < all_.Size(); ++position)
        if (const RowId row = all_[position]; filter_(table_, row)) shown_.Add(row);
}

std::optional<int> View::Find(std::span<const int> columns, const TValores& values) {
    const Terms terms = MakeTerms(columns, values);
    SortedRows& rows = Shown();
    int position = 0;
    if (SortedBy(terms)) {
        // The first row that is not below the terms. With keys 10, 20, 20, 30 a search for 20
        // stops at position 1; one for 25 stops at 3, where the check below finds another value
        // and gives nothing.
        position = rows.PartitionPoint([&](RowId row) { return CompareRow(row, terms) < 0; });
    } else {
        while (position < rows.Size() && CompareRow(rows[position], terms) != 0) ++position;
    }
    if (position == rows.Size() || CompareRow(rows[position], terms) != 0) return {};
    return position;
}

View::Terms View::MakeTerms(std::span<const int> columns, const TValores& values) const {
    if (values.size() > columns.size()) throw Defect{"A pesquisa tem mais valores do que a chave tem campos."};
    Terms terms;
    terms.reserve(values.size());
    for (const TValor& value : values) {
        const int column = columns[terms.size()];
        // The number of terms made so far is also the index of the next column. A value that reads
        // as null in the column's type is sought as an empty one.
        terms.push_back({column, Probe{ReadsAsNull(Cell{value}, table_.fields()[column].tipo) ? TValor{} : value}});
    }
    return terms;
}

// The first column that differs decides. Columns beyond the terms are not compared, so every row
// with the same leading values is equivalent.
std::weak_ordering View::CompareRow(RowId row, const Terms& terms) const {
    for (const auto& [column, value] : terms) {
        const Cell cell = table_[column].Get(row);
        if (const auto order = CompareInIndex(cell, value.InKindOf(cell)); order != 0) return order;
    }
    return std::weak_ordering::equivalent;
}

// The terms must name the first columns of the key in its order: under a key of A and B, a search
// by A or by A and B qualifies, one by B alone does not.
bool View::SortedBy(const Terms& terms) {
    const std::vector<int>& key = Key();
    if (terms.size() > key.size() || !std::ranges::equal(terms, std::span{key}.first(terms.size()), {}, &Term::column))
        return false;
    if (!order_.columns.empty()) return true;
    // A statement may sort descending or put nulls last, and edits may have broken its order.
    if (!sortedDepth_) sortedDepth_ = MeasureSortedDepth();
    return terms.size() <= *sortedDepth_;
}

// Starts from the whole key and cuts it at the first column that descends between neighbours. For
// the rows (1,5), (1,3), (2,1) the second column falls while the first is equal, so the depth is
// 1. It covers hidden rows too, so it also holds for the shown ones.
std::size_t View::MeasureSortedDepth() {
    std::size_t depth = arrivalKey_.size();
    for (int position = 1; position < all_.Size() && depth > 0; ++position) {
        for (std::size_t level = 0; level < depth; ++level) {
            const auto order = table_[arrivalKey_[level]].CompareRows(all_[position - 1], all_[position]);
            if (order > 0) depth = level;
            if (order != 0) break;
        }
    }
    return depth;
}

}  // namespace standin

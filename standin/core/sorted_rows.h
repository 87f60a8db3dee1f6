// A list of rows that sorts itself only when it is read.
#pragma once

#include <algorithm>
#include <vector>

#include "standin/core/table.h"

namespace standin {

/// The order of some columns. Equal rows stay in order of insertion, so every row has exactly one place.
struct RowOrder {
    const Table& table;
    std::vector<int> columns;

    bool operator()(RowId a, RowId b) const {
        for (const int column : columns)
            if (const auto order = table[column].CompareRows(a, b); order != 0) return order < 0;
        return a < b;
    }
};

/// The rows lie in one array with a gap where the last change was, so changes along a walk move next to nothing.
/// A listed row's key must not change.
class SortedRows {
public:
    explicit SortedRows(const RowOrder& order) : order_{order} {}

    int Size() const { return SortedSize() + static_cast<int>(unsorted_.size()); }

    RowId operator[](int position) {
        Settle();
        return At(position);
    }

    /// The position of the first row that is not `before`, which must hold for a leading part of the rows only.
    int PartitionPoint(auto before) {
        Settle();
        return SortedPartitionPoint(before);
    }

    /// Where the row is, or would be.
    int PlaceOf(RowId row);
    bool Contains(RowId row);

    void Add(RowId row) { unsorted_.push_back(row); }
    /// Does nothing when the row is not listed.
    void Remove(RowId row);
    void Clear();
    /// For when the order has changed.
    void Resort();

private:
    int SortedSize() const { return static_cast<int>(slots_.size()) - gapSize_; }
    RowId At(int position) const { return slots_[position < gap_ ? position : position + gapSize_]; }

    int SortedPartitionPoint(auto before) const {
        const bool pastGap = gap_ == 0 || before(slots_[gap_ - 1]);
        const auto first = slots_.begin() + (pastGap ? gap_ + gapSize_ : 0);
        const auto last = pastGap ? slots_.end() : slots_.begin() + gap_;
        return static_cast<int>(std::partition_point(first, last, before) - slots_.begin()) - (pastGap ? gapSize_ : 0);
    }

    void Settle() {
        if (!unsorted_.empty()) MergeUnsorted();
    }
    void MergeUnsorted();
    void MoveGap(int position);

    const RowOrder& order_;
    std::vector<RowId> slots_;
    int gap_ = 0;
    int gapSize_ = 0;
    std::vector<RowId> unsorted_;
};

}  // namespace standin

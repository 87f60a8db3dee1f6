/*
 * Keeps row ids sorted in an array with a movable gap, while added rows wait in unsorted_. Lookups
 * settle the waiting rows first; a removal then moves the gap to the row and widens it, and a
 * merge fills it from the front.
 */
#include "standin/core/sorted_rows.h"

#include <functional>

namespace standin {

int SortedRows::PlaceOf(RowId row) {
    return PartitionPoint([&](RowId other) { return order_(other, row); });
}

bool SortedRows::Contains(RowId row) {
    const int position = PlaceOf(row);
    return position < Size() && At(position) == row;
}

void SortedRows::Remove(RowId row) {
    const int position = PlaceOf(row);
    if (position == Size() || At(position) != row) return;
    MoveGap(position);
    ++gapSize_;
}

void SortedRows::Clear() {
    slots_.clear();
    unsorted_.clear();
    gap_ = gapSize_ = 0;
}

void SortedRows::Resort() {
    // At depends on the slots and the gap, so the rows are copied out before both are reset.
    for (int position = 0; position < SortedSize(); ++position) unsorted_.push_back(At(position));
    slots_.clear();
    gap_ = gapSize_ = 0;
}

void SortedRows::MergeUnsorted() {
    if (!std::ranges::is_sorted(unsorted_, std::cref(order_))) std::ranges::stable_sort(unsorted_, std::cref(order_));
    if (gapSize_ < std::ssize(unsorted_)) {
        // Size counts the waiting rows too, so the room always suffices. It also about doubles the
        // array, which keeps such growth rare.
        const int room = Size();
        slots_.insert(slots_.begin() + gap_, room, kNoRow);
        gapSize_ += room;
    }
    // The new rows ascend, so the gap crosses the list at most once.
    for (const RowId row : unsorted_) {
        // PartitionPoint would call Settle and come back here, as unsorted_ is not empty yet.
        MoveGap(SortedPartitionPoint([&](RowId other) { return order_(other, row); }));
        slots_[gap_++] = row;
        --gapSize_;
    }
    unsorted_.clear();
}

void SortedRows::MoveGap(int position) {
    const auto slots = slots_.begin();
    // Source and target may overlap, so rows moving right are copied from the back and rows moving
    // left from the front.
    if (gapSize_ > 0 && position < gap_) std::copy_backward(slots + position, slots + gap_, slots + gap_ + gapSize_);
    if (gapSize_ > 0 && position > gap_) std::copy(slots + gap_ + gapSize_, slots + position + gapSize_, slots + gap_);
    gap_ = position;
}

}  // namespace standin

// Which rows of a table a dataset shows, and in what order.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "standin/core/filter.h"
#include "standin/core/sorted_rows.h"

namespace standin {

/// Positions count the rows within the filter, from 0.
class View {
public:
    explicit View(const Table& table) : table_{table}, order_{table} {}
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    int Size() { return Shown().Size(); }
    RowId operator[](int position) { return Shown()[position]; }
    /// Where the row is or, when it is hidden or deleted, where the next one is.
    int PlaceOf(RowId row) { return Shown().PlaceOf(row); }
    /// In order, the hidden ones too.
    std::vector<RowId> AllRows();

    void Add(RowId row);
    void Remove(RowId row);
    /// A row must be removed before such a column of it changes, and added again afterwards.
    bool IsKeyColumn(int column) const;
    /// Shows or hides a row whose other columns have changed.
    void Review(RowId row);
    void Clear();

    void SetIndex(std::vector<int> columns);
    /// The columns by which the rows arrived sorted: the key while there is no index.
    void SetArrivalKey(std::vector<int> columns);
    const std::vector<int>& arrivalKey() const { return arrivalKey_; }
    /// An empty one shows every row.
    void SetFilter(RowFilter filter);

    const std::vector<int>& Key() const { return order_.columns.empty() ? arrivalKey_ : order_.columns; }
    /// The position of the first row with these values in the leading ones of these columns.
    std::optional<int> Find(std::span<const int> columns, const TValores& values);

private:
    struct Term {
        int column;
        Probe value;
    };
    using Terms = std::vector<Term>;

    SortedRows& Shown() { return filter_ ? shown_ : all_; }

    Terms MakeTerms(std::span<const int> columns, const TValores& values) const;
    std::weak_ordering CompareRow(RowId row, const Terms& terms) const;
    /// Whether a binary search may look for these terms.
    bool SortedBy(const Terms& terms);
    std::size_t MeasureSortedDepth();

    const Table& table_;
    RowOrder order_;
    SortedRows all_{order_};
    /// In use only under a filter.
    SortedRows shown_{order_};
    RowFilter filter_;
    std::vector<int> arrivalKey_;
    /// By how many leading columns of the arrival key the rows really ascend; unknown after a change.
    std::optional<std::size_t> sortedDepth_;
};

}  // namespace standin

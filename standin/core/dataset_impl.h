// The inside of a dataset: a cursor over a view of a table, and the row being edited.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "host/dataset.h"
#include "standin/core/view.h"

/// Its operations are those that TnClientDataSet describes.
class TDataSetImpl {
public:
    using Cell = standin::Cell;
    using RowId = standin::RowId;

    // Columns and cells.
    void Create(TFieldDefs fields);
    void AddColumn(TFieldDef field) { table_.AddColumn(std::move(field)); }
    const standin::Table& table() const { return table_; }
    /// Raises for a column that the dataset does not have, or no longer has.
    const TFieldDef& Field(int column) const {
        if (column < 0 || column >= table_.ColumnCount()) RefuseColumn(column);
        return table_.fields()[column];
    }
    Cell Get(int column) const {
        Field(column);
        return row_ == standin::kNoRow ? Cell{} : table_[column].Get(row_);
    }
    void Set(int column, const Cell& value);

    // Cursor.
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() { return eof_ || IsEmpty(); }
    bool IsEmpty() { return Count() == 0 && pending_ == Pending::None; }
    int Count() { return view_.Size() + (pending_ == Pending::Moved); }
    int RecNo();
    TnClientDataSet::TSavePoint SavePoint() const { return {row_, eof_, position_}; }
    void Restore(TnClientDataSet::TSavePoint point);

    // Editing.
    void Append();
    /// Append, a Set of each of the leading columns, and Post.
    void AppendRow(std::span<const Cell> cells);
    void Edit();
    void Post();
    void Delete();
    void Empty();
    std::function<void()> onAppend;
    std::function<void()> beforePost;
    /// Of a result made as it is read: Next calls it at the last row, and it answers whether it has put the next rows in place
    /// of all those read, the cursor going to the first of them; else Next goes past the last row as usual. Emptying keeps it.
    std::function<bool()> refill;

    // Order, searches and filter.
    void SetIndex(std::string_view names);
    bool FindKey(const TValores& values);
    bool Locate(std::string_view names, const TValores& values);
    void SetFilter(std::string_view text);
    const std::string& filterText() const { return filterText_; }

    // Whole datasets.
    /// Only for a dataset that has never been opened.
    void BecomeCopyOf(TDataSetImpl& source);
    void CopyRowsFrom(TDataSetImpl& source);

    /// What a service has worked out from the rows and would else work out again; dropped when they or the filter change.
    std::any digest;

    // Query results.
    /// Adds a row as the database gave it, without events and without moving the cursor.
    void Load(std::span<const TValor> values);
    void SetArrivalKey(std::vector<int> columns) { view_.SetArrivalKey(std::move(columns)); }

private:
    enum class Pending {
        None,
        Edited,    ///< still in its place in the view
        Moved,     ///< out of the view, because its key has changed
        Appended,  ///< not yet in the view
    };

    [[noreturn]] static void RefuseColumn(int column);
    void Store(RowId row, int column, const Cell& value);
    /// Where the current row is or, when it is hidden or deleted, where the next one is.
    int Position();
    bool IsAt(int position) { return position < view_.Size() && view_[position] == row_; }
    /// A position beyond either end goes to the row at that end; beyond the last it sets Eof.
    void GoTo(int position);
    bool Search(std::span<const int> columns, const TValores& values);

    standin::Table table_;
    standin::View view_{table_};
    std::string indexNames_;
    std::string filterText_;

    RowId row_ = standin::kNoRow;
    /// Where the current row was last seen; checked before use, since rows come and go.
    int position_ = 0;
    bool eof_ = true;
    Pending pending_ = Pending::None;
    bool posting_ = false;
};

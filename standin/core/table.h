// The columns and cells of a dataset, without order or cursor.
#pragma once

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/dataset.h"
#include "standin/core/cell.h"
#include "standin/core/names.h"

namespace standin {

/// A row's number in order of insertion. It is not reused until the table is emptied, so it outlasts sorting and deleting.
using RowId = int;
inline constexpr RowId kNoRow = -1;

/// Nine bytes a cell; the texts lie one after another in a buffer of the column.
class Column {
public:
    explicit Column(int rows = 0) : kinds_(rows), bits_(rows) {}

    void AddRow() {
        kinds_.push_back(Cell::Kind::Null);
        bits_.push_back(0);
    }

    /// Valid until the column is next written.
    Cell Get(RowId row) const {
        if (kinds_[row] != Cell::Kind::Text) return {kinds_[row], bits_[row]};
        const auto place = std::bit_cast<TextPlace>(bits_[row]);
        return Cell::Of(std::string_view{texts_.data() + place.offset, place.size});
    }

    void Set(RowId row, const Cell& cell);
    /// AddRow and Set at once. A table appends rows a cell at a time, so this one is written where it is called.
    void Append(const Cell& cell) {
        const auto row = static_cast<RowId>(kinds_.size());
        bits_.push_back(cell.IsText() ? Place(row, cell.text()) : cell.bits());
        kinds_.push_back(cell.kind());
    }
    /// Keeps its buffers for the rows to come, unless they are large: a dataset that held a big result does not hold its memory.
    void Clear();

    std::weak_ordering CompareRows(RowId a, RowId b) const {
        const Cell::Kind kind = kinds_[a];
        if (kind == kinds_[b] && kind != Cell::Kind::Text && kind != Cell::Kind::Real) return bits_[a] <=> bits_[b];
        return CompareInIndex(Get(a), Get(b));
    }

private:
    struct TextPlace {
        std::uint32_t offset;
        std::uint32_t size;
    };

    bool Holds(RowId row, std::string_view text) const {
        if (kinds_[row] != Cell::Kind::Text) return false;
        const auto place = std::bit_cast<TextPlace>(bits_[row]);
        return place.size == text.size() &&
               (text.empty() || std::memcmp(texts_.data() + place.offset, text.data(), text.size()) == 0);
    }
    /// The bits of a new text in the row.
    std::int64_t Place(RowId row, std::string_view text) {
        // Names and classifications repeat down a whole group of rows, which then share one copy.
        return row > 0 && Holds(row - 1, text) ? bits_[row - 1] : Copy(text);
    }
    /// The bits of a copy of the text after the others.
    std::int64_t Copy(std::string_view text);

    std::vector<Cell::Kind> kinds_;
    std::vector<std::int64_t> bits_;
    std::string texts_;
};

class Table {
public:
    explicit Table(TFieldDefs fields = {});

    const TFieldDefs& fields() const { return fields_; }
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    void AddColumn(TFieldDef field);
    Column& operator[](int column) { return columns_[column]; }
    const Column& operator[](int column) const { return columns_[column]; }

    /// The first of that name.
    std::optional<int> FindColumn(std::string_view name) const;
    /// Raises when there is none.
    int ColumnNamed(std::string_view name) const;
    /// Of a ";" list.
    std::vector<int> ColumnsNamed(std::string_view names) const;

    /// Counts deleted rows too.
    int RowCount() const { return rows_; }
    /// Null in every column.
    RowId AddRow();
    /// With these cells in the leading columns, each of the kind that its column holds, and null in the others.
    RowId AddRow(std::span<const Cell> cells);
    void Clear();

private:
    TFieldDefs fields_;
    NameMap<int> positions_;
    std::vector<Column> columns_;
    int rows_ = 0;
};

}  // namespace standin

/*
 * Stores a dataset by column: each column keeps a kind and 64 bits per row, and for a text the
 * bits hold its place in the column's shared buffer. Table appends to all its columns together, so
 * they stay as long as its row count and one row number serves them all.
 */
#include "standin/core/table.h"

#include <algorithm>
#include <utility>

#include "host/errors.h"
#include "standin/core/defect.h"
#include "standin/core/selection.h"

namespace standin {

namespace {

/// A cursor that holds one row at a time empties its dataset at every row, and would else allocate every column again.
constexpr std::size_t kKeptRows = 4096;
constexpr std::size_t kKeptTextBytes = 256 * 1024;

template <class Buffer>
void Empty(Buffer& buffer, std::size_t kept) {
    // Capacity is tested, not size, because clear() leaves capacity as it was: a buffer that once
    // grew large is replaced even if it now holds little.
    if (buffer.capacity() > kept)
        buffer = Buffer{};
    else
        buffer.clear();
}

}  // namespace

void Column::Set(RowId row, const Cell& cell) {
    // Writing the text already held adds nothing to the buffer. A replaced text's bytes stay there
    // until Clear, since other rows may share them.
    if (!cell.IsText())
        bits_[row] = cell.bits();
    else if (Holds(row, cell.text()))
        return;
    else
        bits_[row] = Place(row, cell.text());
    kinds_[row] = cell.kind();
}

std::int64_t Column::Copy(std::string_view text) {
    // Offset and size get 32 bits each, so the check comes before the casts. With 10 bytes stored,
    // "abc" gets offset 10 and size 3.
    if (!std::in_range<std::uint32_t>(texts_.size() + text.size())) throw EErro{"Os dados do relatório não cabem na memória."};
    const TextPlace place{static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(text.size())};
    texts_ += text;
    return std::bit_cast<std::int64_t>(place);
}

void Column::Clear() {
    Empty(kinds_, kKeptRows);
    Empty(bits_, kKeptRows);
    Empty(texts_, kKeptTextBytes);
}

Table::Table(TFieldDefs fields) {
    for (TFieldDef& field : fields) AddColumn(std::move(field));
}

void Table::AddColumn(TFieldDef field) {
    // The count is read before the column is added, so it is the new column's index. A repeated
    // name keeps its first position.
    positions_.emplace(field.nome, ColumnCount());
    fields_.push_back(std::move(field));
    columns_.emplace_back(rows_);
}

std::optional<int> Table::FindColumn(std::string_view name) const {
    const auto found = positions_.find(name);
    return found == positions_.end() ? std::nullopt : std::optional{found->second};
}

int Table::ColumnNamed(std::string_view name) const {
    if (const auto column = FindColumn(name)) return *column;
    throw Defect{"O campo " + std::string{name} + " não existe."};
}

std::vector<int> Table::ColumnsNamed(std::string_view names) const {
    std::vector<int> columns;
    for (const std::string& name : SplitSelection(names)) columns.push_back(ColumnNamed(name));
    return columns;
}

RowId Table::AddRow() {
    for (Column& column : columns_) column.AddRow();
    return rows_++;
}

RowId Table::AddRow(std::span<const Cell> cells) {
    // Surplus cells are ignored. Two cells for three columns leave the third null.
    for (int column = 0; column < ColumnCount(); ++column)
        column < std::ssize(cells) ? columns_[column].Append(cells[column]) : columns_[column].AddRow();
    return rows_++;
}

void Table::Clear() {
    for (Column& column : columns_) column.Clear();
    // Fields and their positions stay; row numbers start again at 0.
    rows_ = 0;
}

}  // namespace standin

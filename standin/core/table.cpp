#include "standin/core/table.h"

#include <algorithm>
#include <utility>

#include "host/errors.h"
#include "standin/core/defect.h"
#include "standin/core/selection.h"

namespace standin {

bool Column::Holds(RowId row, std::string_view text) const { return kinds_[row] == Cell::Kind::Text && Get(row).text() == text; }

void Column::Set(RowId row, const Cell& cell) {
    if (!cell.IsText()) {
        bits_[row] = cell.bits();
    } else if (Holds(row, cell.text())) {
        return;
    } else if (row > 0 && Holds(row - 1, cell.text())) {
        // Names and classifications repeat down a whole group of rows, which then share one copy.
        bits_[row] = bits_[row - 1];
    } else {
        if (!std::in_range<std::uint32_t>(texts_.size() + cell.text().size()))
            throw EErro{"Os dados do relatório não cabem na memória."};
        const TextPlace place{static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(cell.text().size())};
        texts_ += cell.text();
        bits_[row] = std::bit_cast<std::int64_t>(place);
    }
    kinds_[row] = cell.kind();
}

Table::Table(TFieldDefs fields) {
    for (TFieldDef& field : fields) AddColumn(std::move(field));
}

void Table::AddColumn(TFieldDef field) {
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

void Table::Clear() {
    columns_ = std::vector<Column>(columns_.size());
    rows_ = 0;
}

}  // namespace standin

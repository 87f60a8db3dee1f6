// The filter language of datasets.
#pragma once

#include <functional>
#include <string_view>

#include "standin/core/table.h"

namespace standin {

using RowFilter = std::function<bool(const Table&, RowId)>;

/// The test that the text describes, for tables with these columns; an empty function for an empty text. Raises when the text is
/// no filter or names an unknown column.
RowFilter ParseFilter(std::string_view text, const Table& table);

}  // namespace standin

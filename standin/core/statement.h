// What the data layer reads out of a statement's text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/core/table.h"

namespace standin {

/// A statement with its placeholders numbered $1, $2..., and a value for each.
class Statement {
public:
    explicit Statement(std::string_view sql);

    /// Gives the leading placeholders these values. The others are null.
    void Bind(const TValores& values);

    const std::string& sql() const { return sql_; }
    const TValores& values() const { return values_; }

    /// The result's columns that the outermost "order by" names, up to its first item that is none of them.
    std::vector<int> OrderColumns(const Table& result) const;

private:
    std::string sql_;
    TValores values_;
};

/// The expressions of a comma-separated list.
std::vector<std::string> SplitExpressions(std::string_view list);

}  // namespace standin

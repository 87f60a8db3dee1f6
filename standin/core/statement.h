// What the data layer reads out of a statement's text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/core/table.h"

namespace standin {

/// Written straight before a quoted literal, it makes the literal a bound value: the text that a user typed reaches the database
/// as a value, never as a part of the statement that the engine reads. A comment, so the text stays valid SQL and filter.
inline constexpr std::string_view kBoundMark = "/*bound*/";

/// A statement with its placeholders numbered $1, $2..., and a value for each; then the literals marked with kBoundMark, each
/// numbered after the placeholders and holding its own text.
class Statement {
public:
    explicit Statement(std::string_view sql);

    /// Gives the leading placeholders these values. The other placeholders are null.
    void Bind(const TValores& values);

    const std::string& sql() const { return sql_; }
    const TValores& values() const { return values_; }

    /// The result's columns that the outermost "order by" names, up to its first item that is none of them.
    std::vector<int> OrderColumns(const Table& result) const;

private:
    std::string sql_;
    std::size_t placeholders_ = 0;
    TValores values_;
};

/// The statement without its outermost "order by", which a count of its rows needs not; the whole of it when a limit follows.
std::string_view WithoutOrder(std::string_view sql);

/// The expressions of a comma-separated list.
std::vector<std::string> SplitExpressions(std::string_view list);

}  // namespace standin

/*
 * Cuts a statement's text by its tokens, whose views point into that text, so what lies between
 * two tokens is copied verbatim. The constructor turns placeholders and marked literals into
 * numbered parameters, Bind fills the placeholders' values, and OrderColumns reads the rewritten
 * text. Orders and lists are cut only at parenthesis depth zero.
 */
#include "standin/core/statement.h"

#include <algorithm>

#include "standin/core/conversions.h"
#include "standin/core/tokens.h"

namespace standin {
namespace {

using Tokens = std::span<const Token>;

/// The runs of tokens between those separators that stand outside parentheses.
std::vector<Tokens> SplitOutermost(Tokens tokens, std::string_view separator) {
    // At least one part comes back, and a part may be empty. Split at ",", "a, f(b, c)" gives "a"
    // and "f(b, c)".
    std::vector<Tokens> parts;
    auto start = tokens.begin();
    int depth = 0;
    for (auto token = start; token != tokens.end(); ++token) {
        depth += token->Is("(") - token->Is(")");
        if (depth != 0 || !token->Is(separator)) continue;
        parts.emplace_back(start, token);
        start = token + 1;
    }
    parts.emplace_back(start, tokens.end());
    return parts;
}

/// An item is a position or a name, perhaps qualified, and then only words such as "desc" or "nulls first".
std::optional<int> OrderColumn(Tokens item, const Table& result) {
    if (item.size() > 2 && item[1].Is(".")) item = item.subspan(2);
    // A symbol in second place makes the item an expression, such as "valor + 1", which names no
    // column; a closing ";" is allowed.
    if (item.empty() || (item.size() > 1 && item[1].kind == Token::Kind::Symbol && !item[1].Is(";"))) return {};
    const auto position = ParseInteger(item.front().text);
    if (!position) return result.FindColumn(item.front().text);
    // Positions count from 1 and columns from 0, so "order by 2" gives column 1.
    if (*position < 1 || *position > result.ColumnCount()) return {};
    return static_cast<int>(*position) - 1;
}

}  // namespace

Statement::Statement(std::string_view sql) {
    const std::vector<Token> tokens = Tokenize(sql);
    NameMap<std::size_t> numbers;
    for (const Token& token : tokens)
        if (token.kind == Token::Kind::Placeholder) numbers.emplace(token.text, numbers.size() + 1);
    // Counted before any text is rewritten: a marked literal ahead of the only placeholder becomes
    // $2, the placeholder $1. A repeated name keeps its first number.
    placeholders_ = numbers.size();
    values_.resize(placeholders_);

    const char* copied = sql.data();
    for (const Token& token : tokens) {
        const std::string_view before{copied, token.text.data()};
        const bool bound = token.kind == Token::Kind::Quoted && token.text.front() == '\'' && before.ends_with(kBoundMark);
        if (token.kind != Token::Kind::Placeholder && !bound) continue;
        sql_.append(before.substr(0, before.size() - (bound ? kBoundMark.size() : 0)));
        // Straight after a word, "$1" would be read as a part of it.
        if (!sql_.empty() && IsNameCharacter(sql_.back())) sql_ += ' ';
        if (bound) {
            // The outer quotes go and doubled ones are halved: 'a''b' binds a'b.
            values_.emplace_back(StringReplace(token.text.substr(1, token.text.size() - 2), "''", "'"));
            sql_ += "$" + std::to_string(values_.size());
        } else {
            sql_ += "$" + std::to_string(numbers.find(std::string{token.text})->second);
        }
        copied = token.text.data() + token.text.size();
    }
    sql_.append(copied, sql.data() + sql.size());
}

void Statement::Bind(const TValores& values) {
    // Surplus values are dropped, as they would overwrite the texts of the bound literals that
    // follow.
    for (std::size_t at = 0; at < std::min(values.size(), placeholders_); ++at) values_[at] = values[at];
}

std::vector<int> Statement::OrderColumns(const Table& result) const {
    const std::vector<Token> tokens = Tokenize(sql_);
    const Tokens clause = SplitOutermost(tokens, "order").back();
    if (clause.empty() || !clause.front().Is("by")) return {};
    std::vector<int> columns;
    for (const Tokens item : SplitOutermost(clause.subspan(1), ",")) {
        const auto column = OrderColumn(item, result);
        // Rows ordered by a, an expression and b are known to be sorted by a alone, so later items
        // do not count.
        if (!column) break;
        columns.push_back(*column);
    }
    return columns;
}

std::string_view WithoutOrder(std::string_view sql) {
    const std::vector<Token> tokens = Tokenize(sql);
    const std::vector<Tokens> parts = SplitOutermost(tokens, "order");
    const Tokens clause = parts.back();
    // Unless the text was cut at an "order", no token stands before the clause for the step back
    // below.
    if (parts.size() == 1 || clause.empty() || !clause.front().Is("by")) return sql;
    // The cut runs to the end of the text, so it would remove the limit too and change the count.
    if (std::ranges::any_of(clause, [](const Token& token) { return token.Is("limit") || token.Is("offset"); })) return sql;
    // The "order" before the clause.
    const Token& order = *(clause.begin() - 1);
    return sql.substr(0, static_cast<std::size_t>(order.text.data() - sql.data()));
}

std::vector<std::string> SplitExpressions(std::string_view list) {
    const std::vector<Token> tokens = Tokenize(list);
    std::vector<std::string> expressions;
    // Blanks around an item go, those inside it stay.
    for (const Tokens item : SplitOutermost(tokens, ","))
        if (!item.empty()) expressions.emplace_back(item.front().text.begin(), item.back().text.end());
    return expressions;
}

}  // namespace standin

// Parses a filter once, into functions that test a row.
#include "standin/core/filter.h"

#include <algorithm>

#include "host/text.h"
#include "standin/core/conversions.h"
#include "standin/core/defect.h"
#include "standin/core/tokens.h"

namespace standin {
namespace {

/// Of parentheses and "not"; it bounds the recursion of the parser and of the tests it makes.
constexpr int kDeepestNesting = 200;

/// A column, or else a literal.
struct Operand {
    std::optional<int> column;
    Probe literal{TValor{}};

    bool IsNullLiteral() const { return !column && literal.AsGiven().IsNull(); }
    Cell Read(const Table& table, RowId row) const { return column ? table[*column].Get(row) : literal.AsGiven(); }
};

/// Unordered when either side is null. A literal takes the kind of the other side.
std::partial_ordering CompareOperands(const Operand& left, const Operand& right, const Table& table, RowId row) {
    const Cell a = left.Read(table, row);
    const Cell b = right.Read(table, row);
    if (a.IsNull() || b.IsNull()) return std::partial_ordering::unordered;
    if (!right.column) return Compare(a, right.literal.InKindOf(a));
    return Compare(left.column ? a : left.literal.InKindOf(b), b);
}

struct Comparison {
    std::string_view symbol;
    bool (*holds)(std::partial_ordering);
};

constexpr Comparison kComparisons[] = {
    {"=", [](std::partial_ordering order) { return order == 0; }},
    {"<>", [](std::partial_ordering order) { return order < 0 || order > 0; }},
    {"<", [](std::partial_ordering order) { return order < 0; }},
    {"<=", [](std::partial_ordering order) { return order <= 0; }},
    {">", [](std::partial_ordering order) { return order > 0; }},
    {">=", [](std::partial_ordering order) { return order >= 0; }},
};

/// In bytes.
std::size_t FirstCharacter(std::string_view text) { return Copy(text, 1, 1).size(); }

/// The bytes that a piece of a pattern, in which "_" is any one character, takes from the start of the text.
std::optional<std::size_t> MatchStart(std::string_view text, std::string_view piece) {
    std::size_t taken = 0;
    for (const char wanted : piece) {
        if (taken == text.size() || (wanted != '_' && wanted != text[taken])) return std::nullopt;
        taken += wanted == '_' ? FirstCharacter(text.substr(taken)) : 1;
    }
    return taken;
}

/// The pieces between the "%" match in order, each as early as it can; the first starts the text and the last ends it.
bool Like(std::string_view text, std::string_view pattern) {
    for (bool first = true;; first = false) {
        const std::size_t wildcard = pattern.find('%');
        const bool last = wildcard == pattern.npos;
        for (;; text.remove_prefix(FirstCharacter(text))) {
            const auto taken = MatchStart(text, pattern.substr(0, wildcard));
            if (taken && (!last || *taken == text.size())) {
                text.remove_prefix(*taken);
                break;
            }
            if (first || text.empty()) return false;
        }
        if (last) return true;
        pattern.remove_prefix(wildcard + 1);
    }
}

RowFilter Not(RowFilter test) {
    return [test = std::move(test)](const Table& table, RowId row) { return !test(table, row); };
}

RowFilter IsNull(Operand operand) {
    return [operand = std::move(operand)](const Table& table, RowId row) { return operand.Read(table, row).IsNull(); };
}

RowFilter AllOf(std::vector<RowFilter> tests) {
    if (tests.size() == 1) return std::move(tests.front());
    return [tests = std::move(tests)](const Table& table, RowId row) {
        return std::ranges::all_of(tests, [&](const RowFilter& test) { return test(table, row); });
    };
}

RowFilter AnyOf(std::vector<RowFilter> tests) {
    if (tests.size() == 1) return std::move(tests.front());
    return [tests = std::move(tests)](const Table& table, RowId row) {
        return std::ranges::any_of(tests, [&](const RowFilter& test) { return test(table, row); });
    };
}

/// Sorted; none unless every item is a whole number.
std::optional<std::vector<std::int64_t>> CodesOf(const std::vector<Operand>& items) {
    std::vector<std::int64_t> codes;
    for (const Operand& item : items) {
        const Cell literal = item.literal.AsGiven();
        if (literal.kind() != Cell::Kind::Integer) return std::nullopt;
        codes.push_back(literal.bits());
    }
    std::ranges::sort(codes);
    return codes;
}

/// A list of codes may be as long as the chart, so it is searched and not walked.
RowFilter Among(const Operand& left, std::vector<Operand> items) {
    auto codes = CodesOf(items);
    return [left, codes = std::move(codes), items = std::move(items)](const Table& table, RowId row) {
        if (const Cell cell = left.Read(table, row); codes && cell.kind() == Cell::Kind::Integer)
            return std::ranges::binary_search(*codes, cell.bits());
        return std::ranges::any_of(items, [&](const Operand& item) { return CompareOperands(left, item, table, row) == 0; });
    };
}

class Parser {
public:
    Parser(std::string_view text, const Table& table) : text_{text}, tokens_{Tokenize(text)}, table_{table} {}

    RowFilter Parse() {
        if (tokens_.empty()) return {};
        RowFilter filter = Disjunction(0);
        if (next_ < tokens_.size()) Fail();
        return filter;
    }

private:
    RowFilter Disjunction(int depth) {
        std::vector<RowFilter> tests;
        do tests.push_back(Conjunction(depth));
        while (Accept("or"));
        return AnyOf(std::move(tests));
    }

    RowFilter Conjunction(int depth) {
        std::vector<RowFilter> tests;
        do tests.push_back(Factor(depth));
        while (Accept("and"));
        return AllOf(std::move(tests));
    }

    RowFilter Factor(int depth) {
        if (depth > kDeepestNesting) Fail();
        if (Accept("not")) return Not(Factor(depth + 1));
        if (!Accept("(")) return Predicate(ReadOperand());
        RowFilter inner = Disjunction(depth + 1);
        Expect(")");
        return inner;
    }

    RowFilter Predicate(const Operand& left) {
        if (Accept("is")) {
            const bool negated = Accept("not");
            Expect("null");
            return negated ? Not(IsNull(left)) : IsNull(left);
        }
        // Like every other comparison, "not in" and "not like" are false for a null.
        if (Accept("not")) return AllOf({Not(IsNull(left)), Not(Membership(left))});
        for (const Comparison& comparison : kComparisons)
            if (Accept(comparison.symbol)) return Compared(left, comparison, ReadOperand());
        return Membership(left);
    }

    static RowFilter Compared(const Operand& left, const Comparison& comparison, const Operand& right) {
        if (right.IsNullLiteral() && comparison.symbol == "=") return IsNull(left);
        if (right.IsNullLiteral() && comparison.symbol == "<>") return Not(IsNull(left));
        return [left, right, holds = comparison.holds](const Table& table, RowId row) {
            return holds(CompareOperands(left, right, table, row));
        };
    }

    RowFilter Membership(const Operand& left) {
        if (Accept("like")) return Pattern(left);
        Expect("in");
        Expect("(");
        std::vector<Operand> items;
        do items.push_back(ReadOperand());
        while (Accept(","));
        Expect(")");
        return Among(left, std::move(items));
    }

    RowFilter Pattern(const Operand& left) {
        return [left, pattern = Literal().AsString()](const Table& table, RowId row) {
            const Cell cell = left.Read(table, row);
            return cell.IsText() ? Like(cell.text(), pattern) : !cell.IsNull() && Like(cell.AsString(), pattern);
        };
    }

    Operand ReadOperand() {
        if (Peek().kind == Token::Kind::Name && !Peek().Is("null")) return {.column = table_.ColumnNamed(Take().text)};
        return {.literal = Probe{Literal()}};
    }

    TValor Literal() {
        if (Accept("null")) return {};
        if (Peek().kind == Token::Kind::Quoted) {
            const std::string_view quoted = Take().text;
            return StringReplace(quoted.substr(1, quoted.size() - 2), RepeatChar(quoted.front(), 2), quoted.substr(0, 1));
        }
        std::string number = Accept("-") ? "-" : "";
        number += Take().text;
        if (const auto whole = ParseInteger(number)) return *whole;
        if (const auto real = ParseReal(number)) return *real;
        Fail();
    }

    const Token& Peek() const {
        if (next_ == tokens_.size()) Fail();
        return tokens_[next_];
    }

    const Token& Take() {
        const Token& token = Peek();
        ++next_;
        return token;
    }

    bool Accept(std::string_view word) {
        if (next_ == tokens_.size() || !tokens_[next_].Is(word)) return false;
        ++next_;
        return true;
    }

    void Expect(std::string_view word) {
        if (!Accept(word)) Fail();
    }

    [[noreturn]] void Fail() const {
        constexpr int kLongestQuotation = 200;
        throw Defect{"O filtro \"" + Copy(text_, 1, kLongestQuotation) + "\" não é válido."};
    }

    std::string_view text_;
    std::vector<Token> tokens_;
    std::size_t next_ = 0;
    const Table& table_;
};

}  // namespace

RowFilter ParseFilter(std::string_view text, const Table& table) { return Parser{text, table}.Parse(); }

}  // namespace standin

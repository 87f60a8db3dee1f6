// Parses a filter once, into functions that test a row.
#include "standin/core/filter.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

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

/// One interval of texts, either end open when absent.
struct Span {
    std::optional<std::string> low;
    std::optional<std::string> high;
    bool lowIncluded = true;
    bool highIncluded = true;
};

/// Text intervals of one column. A long "or" of comparisons with text literals, such as a selection of tens of thousands of
/// classifications, becomes one, so that a row's text is searched for and not compared with every item.
struct Spans {
    int column = 0;
    std::vector<Span> items;
};

/// What a part of the filter tests. When it compares one column with text literals only, also the intervals that it means; its
/// test is then searched only once it is no part of a longer "or" (Filter).
struct Test {
    RowFilter walked;
    std::optional<Spans> spans;

    RowFilter Filter() &&;
};

/// Whether a span that starts at `span` lets in `text` at its start.
bool AdmitsFromBelow(const Span& span, std::string_view text) {
    return !span.low || *span.low < text || (*span.low == text && span.lowIncluded);
}

bool AdmitsFromAbove(const Span& span, std::string_view text) {
    return !span.high || text < *span.high || (text == *span.high && span.highIncluded);
}

/// The spans by their start, those that include it first; beside each, the one among it and those before that ends last.
RowFilter Searched(Spans spans, RowFilter walked) {
    auto& items = spans.items;
    const auto startsBefore = [](const Span& a, const Span& b) {
        if (!a.low || !b.low) return !a.low && b.low;
        if (const auto order = *a.low <=> *b.low; order != 0) return order < 0;
        return a.lowIncluded && !b.lowIncluded;
    };
    std::ranges::sort(items, startsBefore);
    const auto endsLater = [](const Span& a, const Span& b) {
        if (!a.high || !b.high) return !a.high && b.high;
        return *a.high > *b.high || (*a.high == *b.high && a.highIncluded && !b.highIncluded);
    };
    std::vector<std::size_t> lastEnding(items.size());
    for (std::size_t at = 0; at < items.size(); ++at)
        lastEnding[at] = at > 0 && !endsLater(items[at], items[lastEnding[at - 1]]) ? lastEnding[at - 1] : at;

    return [column = spans.column, items = std::move(items), lastEnding = std::move(lastEnding), walked = std::move(walked)](
               const Table& table, RowId row) {
        const Cell cell = table[column].Get(row);
        if (cell.IsNull()) return false;
        if (!cell.IsText()) return walked(table, row);
        const std::string_view text = cell.text();
        const auto admitted = std::ranges::partition_point(items, [&](const Span& span) { return AdmitsFromBelow(span, text); });
        return admitted != items.begin() && AdmitsFromAbove(items[lastEnding[admitted - items.begin() - 1]], text);
    };
}

/// The spans that a comparison of a column with a text literal means.
std::optional<Spans> SpansOf(const Operand& left, std::string_view symbol, const Operand& right) {
    const Cell literal = right.literal.AsGiven();
    if (!left.column || right.column || !literal.IsText()) return std::nullopt;
    const std::string text{literal.text()};
    Span span;
    if (symbol == "=")
        span = {.low = text, .high = text};
    else if (symbol == ">=" || symbol == ">")
        span = {.low = text, .lowIncluded = symbol == ">="};
    else if (symbol == "<=" || symbol == "<")
        span = {.high = text, .highIncluded = symbol == "<="};
    else
        return std::nullopt;
    return Spans{*left.column, {span}};
}

/// Both conditions on one interval each of the same column: the interval that they share, which may be empty.
std::optional<Spans> BothSpans(const std::vector<Test>& tests) {
    if (tests.size() != 2) return std::nullopt;
    const auto& a = tests[0].spans;
    const auto& b = tests[1].spans;
    if (!a || !b || a->column != b->column || a->items.size() != 1 || b->items.size() != 1) return std::nullopt;
    Span shared = a->items.front();
    const Span& other = b->items.front();
    if (other.low && (!shared.low || *other.low > *shared.low || (*other.low == *shared.low && !other.lowIncluded))) {
        shared.low = other.low;
        shared.lowIncluded = other.lowIncluded;
    }
    if (other.high && (!shared.high || *other.high < *shared.high || (*other.high == *shared.high && !other.highIncluded))) {
        shared.high = other.high;
        shared.highIncluded = other.highIncluded;
    }
    return Spans{a->column, {shared}};
}

/// All of them on the same column: every interval of each.
std::optional<Spans> AnySpans(std::vector<Test>& tests) {
    for (const Test& test : tests)
        if (!test.spans || test.spans->column != tests.front().spans->column) return std::nullopt;
    Spans all{tests.front().spans->column, {}};
    for (Test& test : tests) std::ranges::move(test.spans->items, std::back_inserter(all.items));
    return all;
}

/// Beyond a few items the intervals are searched.
constexpr std::size_t kWalkedItems = 8;

RowFilter Test::Filter() && {
    if (!spans || spans->items.size() <= kWalkedItems) return std::move(walked);
    return Searched(std::move(*spans), std::move(walked));
}

std::vector<RowFilter> Filters(std::vector<Test> tests) {
    std::vector<RowFilter> filters;
    for (Test& test : tests) filters.push_back(std::move(test).Filter());
    return filters;
}

class Parser {
public:
    Parser(std::string_view text, const Table& table) : text_{text}, tokens_{Tokenize(text)}, table_{table} {}

    RowFilter Parse() {
        if (tokens_.empty()) return {};
        RowFilter filter = Disjunction(0).Filter();
        if (next_ < tokens_.size()) Fail();
        return filter;
    }

private:
    Test Disjunction(int depth) {
        std::vector<Test> tests;
        do tests.push_back(Conjunction(depth));
        while (Accept("or"));
        if (tests.size() == 1) return std::move(tests.front());
        std::vector<RowFilter> walked;
        if (std::ranges::any_of(tests, [](const Test& test) { return !test.spans; })) return {AnyOf(Filters(std::move(tests)))};
        // Only a row whose text is not text, such as a number, walks them.
        for (Test& test : tests) walked.push_back(test.walked);
        auto spans = AnySpans(tests);
        if (!spans) return {AnyOf(Filters(std::move(tests)))};
        return {AnyOf(std::move(walked)), std::move(spans)};
    }

    Test Conjunction(int depth) {
        std::vector<Test> tests;
        do tests.push_back(Factor(depth));
        while (Accept("and"));
        if (tests.size() == 1) return std::move(tests.front());
        auto spans = BothSpans(tests);
        return {AllOf(Filters(std::move(tests))), std::move(spans)};
    }

    Test Factor(int depth) {
        if (depth > kDeepestNesting) Fail();
        if (Accept("not")) return {Not(Factor(depth + 1).Filter())};
        if (!Accept("(")) return Predicate(ReadOperand());
        Test inner = Disjunction(depth + 1);
        Expect(")");
        return inner;
    }

    Test Predicate(const Operand& left) {
        if (Accept("is")) {
            const bool negated = Accept("not");
            Expect("null");
            return {negated ? Not(IsNull(left)) : IsNull(left)};
        }
        // Like every other comparison, "not in" and "not like" are false for a null.
        if (Accept("not")) return {AllOf({Not(IsNull(left)), Not(Membership(left))})};
        for (const Comparison& comparison : kComparisons) {
            if (!Accept(comparison.symbol)) continue;
            const Operand right = ReadOperand();
            return {Compared(left, comparison, right), SpansOf(left, comparison.symbol, right)};
        }
        return {Membership(left)};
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

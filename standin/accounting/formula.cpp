/*
 * Turns the text of a formula into steps in postfix order and computes its value from them. The
 * parser descends from sums to products to factors, and each level appends its operator after both
 * operands, so precedence and parentheses survive only as the order of the steps. Evaluation then
 * runs through the steps with a stack of values and asks the caller for the value of each line.
 * The text is parsed once, in the constructor, which raises on the first error, so a formula that
 * exists has a complete list of steps.
 */
#include "standin/accounting/formula.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "host/errors.h"
#include "host/format.h"

namespace standin {

namespace {

// Bounds the parser's recursion: each open parenthesis and each sign before a factor counts as one
// level, so 100 of them pass and the 101st raises.
constexpr int kDeepestNesting = 100;
/// 0,10 + 0,20 - 0,30 is not quite 0 in binary, and dividing by what is left would give an enormous amount.
constexpr int kDivisorDecimals = 8;

}  // namespace

class Formula::Parser {
public:
    Parser(std::string_view text, std::vector<Step>& steps) : text_{text}, steps_{steps} {}

    void Whole() {
        Sum(0);
        // The sum stops at the first character it cannot use, so "2 3" fails here, at position 3.
        if (SkipBlanks(); position_ < text_.size()) Expected("um operador");
    }

private:
    void Sum(int depth) {
        Product(depth);
        // The loop groups from the left: "10 - 4 - 3" becomes 10 4 - 3 -, which is 3.
        while (const char sign = Take("+-")) {
            Product(depth);
            steps_.push_back({sign == '+' ? Operation::Add : Operation::Subtract});
        }
    }

    void Product(int depth) {
        Factor(depth);
        while (const char sign = Take("*/")) {
            Factor(depth);
            steps_.push_back({sign == '*' ? Operation::Multiply : Operation::Divide});
        }
    }

    void Factor(int depth) {
        if (depth > kDeepestNesting) throw EConversao{"há mais de " + std::to_string(kDeepestNesting) + " níveis de aninhamento"};
        if (const char sign = Take("+-")) {
            Factor(depth + 1);
            if (sign == '-') steps_.push_back({Operation::Negate});
        } else if (Take("(")) {
            Sum(depth + 1);
            if (!Take(")")) Expected("\")\"");
        } else if (Take("[")) {
            steps_.push_back({.operation = Operation::Line, .line = Read<TCodigo>("0123456789", "o código de uma linha")});
            if (!Take("]")) Expected("\"]\"");
        } else {
            steps_.push_back({.operation = Operation::Number, .number = Read<double>("0123456789.,", "um número ou uma linha")});
        }
    }

    template <class Number>
    Number Read(std::string_view alphabet, const std::string& what) {
        SkipBlanks();
        std::string token{text_.substr(position_, text_.find_first_not_of(alphabet, position_) - position_)};
        // Comma and point both mark decimals and neither groups thousands: "1.234,56" becomes
        // "1.234.56", is read only up to the second point and raises.
        std::ranges::replace(token, ',', '.');
        Number number{};
        const char* const end = token.data() + token.size();
        if (const auto [stop, error] = std::from_chars(token.data(), end, number); error != std::errc{} || stop != end)
            Expected(what);
        // Moves on only after success, so that an error gives the position where the token starts.
        position_ += token.size();
        return number;
    }

    /// Passes and answers the next character when it is one of these, else 0.
    char Take(std::string_view characters) {
        SkipBlanks();
        if (position_ == text_.size() || characters.find(text_[position_]) == std::string_view::npos) return 0;
        return text_[position_++];
    }

    void SkipBlanks() { position_ = std::min(text_.find_first_not_of(" \t\r\n", position_), text_.size()); }

    [[noreturn]] void Expected(const std::string& what) const {
        throw EConversao{"esperava-se " + what + " na posição " + std::to_string(position_ + 1)};
    }

    std::string_view text_;
    std::vector<Step>& steps_;
    std::size_t position_ = 0;
};

Formula::Formula(std::string_view text) { Parser{text, steps_}.Whole(); }

std::vector<TCodigo> Formula::Lines() const {
    std::vector<TCodigo> lines;
    // A line read twice in the formula is listed twice.
    for (const Step& step : steps_)
        if (step.operation == Operation::Line) lines.push_back(step.line);
    return lines;
}

double Formula::Evaluate(const std::function<double(TCodigo)>& valueOfLine) const {
    std::vector<double> stack;
    const auto combine = [&stack](auto operation) {
        // The right operand was pushed last, so it comes off first; subtraction and division
        // depend on this.
        const double right = stack.back();
        stack.pop_back();
        stack.back() = operation(stack.back(), right);
    };
    const auto divide = [](double left, double right) { return RoundValor(right, kDivisorDecimals) == 0 ? 0.0 : left / right; };

    for (const Step& step : steps_) {
        switch (step.operation) {
            case Operation::Number: stack.push_back(step.number); break;
            case Operation::Line: stack.push_back(valueOfLine(step.line)); break;
            case Operation::Negate: stack.back() = -stack.back(); break;
            case Operation::Add: combine(std::plus{}); break;
            case Operation::Subtract: combine(std::minus{}); break;
            case Operation::Multiply: combine(std::multiplies{}); break;
            case Operation::Divide: combine(divide); break;
        }
    }
    // Each operator of two operands leaves one value in their place, so just the result remains.
    return stack.back();
}

}  // namespace standin

// The formula of a statement line: numbers, line codes in square brackets, + - * / and parentheses, as in "([10] - [20]) * 0,15".
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "host/value.h"

namespace standin {

class Formula {
public:
    /// Raises EConversao, whose text is a clause that says what is wrong and where.
    explicit Formula(std::string_view text);

    /// The codes of the lines it reads.
    std::vector<TCodigo> Lines() const;
    /// A division by 0 gives 0.
    double Evaluate(const std::function<double(TCodigo)>& valueOfLine) const;

private:
    enum class Operation { Number, Line, Negate, Add, Subtract, Multiply, Divide };
    struct Step {
        Operation operation;
        double number = 0;
        TCodigo line = 0;
    };
    class Parser;

    /// In postfix order, so that evaluating a long formula needs no recursion.
    std::vector<Step> steps_;
};

}  // namespace standin

// The formula of a statement line is refused, or reads just the lines it names and keeps its value within a larger formula.
#include "standin/accounting/formula.h"

#include <cmath>
#include <string>

#include "host/errors.h"
#include "tests/fuzz/target.h"

void fuzz::Try(std::string_view text) {
    std::vector<TCodigo> read;
    const auto valueOfLine = [&read](TCodigo line) { return static_cast<double>(read.emplace_back(line)) / 4; };
    try {
        const standin::Formula formula{text};
        const double value = formula.Evaluate(valueOfLine);
        Require(read == formula.Lines(), "it reads the lines that it names");
        const double negated = standin::Formula{"0 - (" + std::string{text} + ")"}.Evaluate(valueOfLine);
        Require(negated == -value || std::isnan(value), "parentheses keep its value");
    } catch (const EConversao&) {
        // The one way to refuse it.
    }
}

// The formulas of statement lines.
#include "standin/accounting/formula.h"

#include <gmock/gmock.h>

#include <map>

#include "host/errors.h"

namespace {

using standin::Formula;

double Evaluate(const std::string& text) {
    const std::map<TCodigo, double> lines{{1, 200}, {2, 50}, {5'000'000'000, 7}};
    return Formula{text}.Evaluate([&](TCodigo line) { return lines.at(line); });
}

std::string Repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

// Equal operators group from the left: 200 - 50 - 10 = 140 and 200 / 50 / 2 = 2. Comma and point
// both mark decimals. Division by zero gives 0, also when the divisor is only nearly zero, as 0,1
// + 0,2 - 0,3 is in binary.
TEST(Formula, FollowsTheRulesOfArithmetic) {
    const std::pair<std::string, double> cases[] = {
        {"[1] - [2] - 10", 140},     {"[1] - [2] * 2", 100},         {"([1]-[2])*0,15", 22.5},
        {"[1] / [2] / 2", 2},        {" -[ 1 ] * -1.5\r\n", 300},    {"[5000000000]", 7},
        {"1 + [1] / ([2] - 50)", 1}, {"[1] / (0,1 + 0,2 - 0,3)", 0}, {Repeated("1+", 100'000) + "1", 100'001},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(Evaluate(text), value) << text.substr(0, 30);
}

// Building the formula is enough to throw; nothing is evaluated. Thirty nines overflow a 64-bit
// code and 400 nines a double. The long runs of "(" and "-" must end in the same error, not in an
// exhausted stack.
TEST(Formula, RefusesWhatIsMalformed) {
    const std::vector<std::string> cases{"",
                                         "[1] +",
                                         "[1] [2]",
                                         "([1]",
                                         "[1])",
                                         "[]",
                                         "[1",
                                         "[1,5]",
                                         "[-1]",
                                         "1e3",
                                         "1.000,50",
                                         ",",
                                         "ação",
                                         "[" + Repeated("9", 30) + "]",
                                         Repeated("9", 400),
                                         Repeated("(", 100'000),
                                         Repeated("-", 100'000) + "1"};
    for (const std::string& text : cases) EXPECT_THROW(Formula{text}, EConversao) << text.substr(0, 30);
    // Positions count from 1, so the second asterisk is at 7.
    EXPECT_THAT([] { Formula{"[1] * * 2"}; }, testing::ThrowsMessage<EConversao>(testing::HasSubstr("posição 7")));
}

}  // namespace

// The fixture that runs a test once for each definition.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/text.h"
#include "tests/all_definitions/trial.h"

namespace all_definitions {

/// A fault of the layout repeats on every line; the first few tell all.
constexpr std::size_t kFaultsShown = 6;

class Every : public testing::TestWithParam<std::string> {
protected:
    const standin::Definition& Definition() const;

    /// Without options, and once more with the sample of a caller's dataset that is optional.
    std::vector<Trial> PlainTrials() const;
    std::vector<Trial> Trials(const std::vector<standin::ParamValues>& sets) const;
    /// The plain trials, and then those in which every pair of options meets.
    std::vector<Trial> PlainAndPairwiseTrials() const;
    /// The plain trials, those with the sample's codes among the options, and one under the host's entry filter.
    std::vector<Trial> WideTrials() const;
};

/// The names of the definitions that a rule holds for, so that the tests of a fixture for what only some reports do are made for
/// those alone. A run that asks for one test by its full name, as ctest does, tries the rule on that test's definition only. A
/// definition that the rule cannot be tried on is named, so that its test tells why.
std::vector<std::string> NamesWhere(const std::string& fixture, const std::function<bool(const standin::Definition&)>& holds);

/// "rlTrialBalances-currency" becomes rlTrialBalances_currency.
std::string CaseName(const testing::TestParamInfo<std::string>& info);

/// Makes the tests of FIXTURE, a kind of Every, for the definitions that RULE, a function of a definition, holds for.
#define EVERY_DEFINITION_WHERE(FIXTURE, RULE)                                                                \
    class FIXTURE : public Every {};                                                                         \
    INSTANTIATE_TEST_SUITE_P(Definitions, FIXTURE, testing::ValuesIn(NamesWhere(#FIXTURE, RULE)), CaseName); \
    GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FIXTURE)

/// Where the line spacing can be set, a run for each spacing up to three lines, with these options, moves the page's end over every
/// line of the sample, and spreads over several pages a report that has one.
std::vector<Trial> SpacedTrials(const std::string& report, const standin::Definition& definition,
                                const standin::ParamValues& params);

void ExpectNoFaults(const std::vector<Trial>& trials, const std::function<TnStringArray(const Trial&)>& faultsOf);

}  // namespace all_definitions

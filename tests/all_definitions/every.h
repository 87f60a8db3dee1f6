// The fixture that runs a test once for each definition.
#pragma once

#include <gtest/gtest.h>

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

void ExpectNoFaults(const std::vector<Trial>& trials, const std::function<TnStringArray(const Trial&)>& faultsOf);

}  // namespace all_definitions

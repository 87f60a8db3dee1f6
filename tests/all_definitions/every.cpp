// Makes the tests of each definition, and the trials that they share.
#include "tests/all_definitions/every.h"

#include <algorithm>

#include "tests/all_definitions/variations.h"
#include "tests/support/printout.h"

namespace all_definitions {

INSTANTIATE_TEST_SUITE_P(Definitions, Every, testing::ValuesIn(support::Catalog().Names()),
                         [](const auto& info) { return StringReplace(info.param, "-", "_"); });

const standin::Definition& Every::Definition() const { return support::Catalog().Find(GetParam()); }

std::vector<Trial> Every::PlainTrials() const {
    std::vector<Trial> trials{{GetParam()}};
    const auto& rows = Definition().rows;
    if (rows && !rows->required && !rows->sample.empty()) trials.push_back({.report = GetParam(), .withRows = true});
    return trials;
}

std::vector<Trial> Every::Trials(const std::vector<standin::ParamValues>& sets) const {
    std::vector<Trial> trials;
    for (const auto& params : sets) trials.push_back({GetParam(), params});
    return trials;
}

std::vector<Trial> Every::PlainAndPairwiseTrials() const {
    std::vector<Trial> trials = PlainTrials();
    std::ranges::move(Trials(Pairwise(Definition())), std::back_inserter(trials));
    return trials;
}

std::vector<Trial> Every::WideTrials() const {
    std::vector<Trial> trials = PlainTrials();
    std::ranges::move(Trials(PairwiseWithCodes(Definition())), std::back_inserter(trials));
    trials.push_back({.report = GetParam(), .withEntryFilter = true});
    return trials;
}

void ExpectNoFaults(const std::vector<Trial>& trials, const std::function<TnStringArray(const Trial&)>& faultsOf) {
    // A fault of the code repeats in many runs.
    constexpr int kFailedRunsShown = 3;
    int failed = 0;
    for (const Trial& trial : trials) {
        TnStringArray faults = faultsOf(trial);
        if (faults.empty()) continue;
        faults.resize(std::min(faults.size(), kFaultsShown));
        ADD_FAILURE() << trial.Command() << "\n  " << Juntar(faults, "\n  ");
        if (++failed == kFailedRunsShown) return;
    }
}

}  // namespace all_definitions

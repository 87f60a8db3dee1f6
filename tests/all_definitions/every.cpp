// Makes the tests of each definition, and the trials that they share.
#include "tests/all_definitions/every.h"

#include <algorithm>
#include <optional>

#include "tests/all_definitions/variations.h"
#include "tests/support/printout.h"

namespace all_definitions {

namespace {

std::string CaseNameOf(const std::string& name) { return StringReplace(name, "-", "_"); }

/// The case that the filter names, when it names one test of the fixture and nothing else; ctest runs each test so.
std::optional<std::string> TheOneCaseAskedFor(const std::string& fixture) {
    const std::string filter = GTEST_FLAG_GET(filter);
    if (filter.find_first_of("*?:-") != std::string::npos) return std::nullopt;
    if (!filter.starts_with("Definitions/" + fixture + ".")) return "";  // a test of another fixture: none of these
    return filter.substr(filter.rfind('/') + 1);
}

}  // namespace

std::vector<std::string> NamesWhere(const std::string& fixture, const std::function<bool(const standin::Definition&)>& holds) {
    // Trying a rule on every definition may play each one's form, which takes seconds; a process that runs one test needs only
    // its own definition tried, and the whole list is made only to list the tests or run many.
    const auto asked = TheOneCaseAskedFor(fixture);
    std::vector<std::string> names;
    for (const auto& candidate : support::Catalog().Names()) {
        if (asked && CaseNameOf(candidate) != *asked) continue;
        bool applies = true;
        try {
            applies = holds(support::Catalog().Find(candidate));
        } catch (const std::exception&) {
        }
        if (applies) names.push_back(candidate);
    }
    return names;
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) { return CaseNameOf(info.param); }

INSTANTIATE_TEST_SUITE_P(Definitions, Every, testing::ValuesIn(support::Catalog().Names()), CaseName);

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

std::vector<Trial> SpacedTrials(const std::string& report, const standin::Definition& definition,
                                const standin::ParamValues& params) {
    std::vector<Trial> trials;
    if (std::ranges::none_of(definition.params, [](const auto& param) { return param.name == "pTamanhoBanda" && !param.hidden; }))
        return trials;
    for (int spacing = AlturaLinha + 1; spacing <= 3 * AlturaLinha; ++spacing) {
        trials.push_back({report, params});
        trials.back().params.emplace_back("pTamanhoBanda", std::to_string(spacing));
    }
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

// Makes the tests of each definition, and the trials that they share.
#include "tests/all_definitions/every.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/all_definitions/variations.h"
#include "tests/support/printout.h"

namespace all_definitions {

namespace {

namespace fs = std::filesystem;

/// The newest change to what a rule may read: the test program, the definitions and the plug-ins.
std::string Stamp(const fs::path& program) {
    auto newest = fs::last_write_time(program);
    for (const fs::path& folder : {fs::path{BUILD_ROOT} / "share/relatorio/definitions", fs::path{BUILD_ROOT} / "lib/relatorio"}) {
        std::error_code none;
        for (const auto& entry : fs::recursive_directory_iterator{folder, none}) newest = std::max(newest, entry.last_write_time());
    }
    return std::to_string(newest.time_since_epoch().count());
}

}  // namespace

std::vector<std::string> NamesWhere(const std::string& rule, const std::function<bool(const standin::Definition&)>& holds) {
    const fs::path program = fs::canonical("/proc/self/exe");
    const fs::path kept = program.parent_path() / ("all_definitions." + rule + ".names");
    const std::string stamp = Stamp(program);

    std::ifstream in{kept};
    std::string keptStamp, name;
    std::vector<std::string> names;
    if (in >> keptStamp && keptStamp == stamp) {
        while (in >> name) names.push_back(name);
        return names;
    }

    for (const auto& candidate : support::Catalog().Names()) {
        bool applies = true;
        try {
            applies = holds(support::Catalog().Find(candidate));
        } catch (const std::exception&) {
        }
        if (applies) names.push_back(candidate);
    }
    // Written whole under another name first, since other test processes may be reading it.
    const fs::path draft = kept.string() + "." + std::to_string(getpid());
    std::ofstream{draft} << stamp << '\n' << Juntar(names, "\n") << '\n';
    fs::rename(draft, kept);
    return names;
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) { return StringReplace(info.param, "-", "_"); }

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

// What holds for every report. A definition gets these tests by existing. To run them for one, with only its family built:
//
//     cmake --build build/release --target all_definitions_tests books
//     build/release/tests/all_definitions_tests --gtest_filter='*rlLedger'
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "host/text.h"
#include "tests/all_definitions/page_faults.h"
#include "tests/all_definitions/trial.h"
#include "tests/all_definitions/variations.h"
#include "tests/support/books.h"
#include "tests/support/printout.h"
#include "tests/support/server.h"

namespace all_definitions {
namespace {

/// A fault of the layout repeats on every line, and one of the code in many runs; the first few tell all.
constexpr std::size_t kFaultsShown = 6;
constexpr int kFailedRunsShown = 3;

/// All that a user would read of a run.
TnStringArray Transcript(const Result& result) {
    TnStringArray lines;
    for (std::size_t page = 0; page < result.pages.size(); ++page) {
        const auto& [bands, texts] = std::tie(result.pages[page].bands, result.pages[page].texts);
        const std::size_t first = lines.size();
        for (const auto& band : bands)
            lines.push_back("page " + std::to_string(page + 1) + ", band " + std::to_string(band.number) + ": ");
        for (const auto& text : texts) lines[first + text.band] += text.text + "|";
    }
    for (const auto& message : result.messages) lines.push_back(message.text);
    lines.push_back("(end) " + result.refusal);
    return lines;
}

/// The faults of the run on PostgreSQL, or else the first line that differs from SQLite's.
TnStringArray DifferencesOfEngines(const Trial& trial) {
    const Result server = Try(trial, support::ServerSample());
    if (!server.faults.empty()) return server.faults;
    const TnStringArray onServer = Transcript(server);
    const TnStringArray onFile = Transcript(Try(trial, support::Sample()));
    const auto [one, other] = std::ranges::mismatch(onFile, onServer);
    if (one == onFile.end() || other == onServer.end()) return {};
    return {"SQLite:     " + *one, "PostgreSQL: " + *other};
}

class Every : public testing::TestWithParam<std::string> {
protected:
    const standin::Definition& Definition() const { return support::Catalog().Find(GetParam()); }

    /// Without options, and once more with the sample of a caller's dataset that is optional.
    std::vector<Trial> PlainTrials() const {
        std::vector<Trial> trials{{GetParam()}};
        const auto& rows = Definition().rows;
        if (rows && !rows->required && !rows->sample.empty()) trials.push_back({.report = GetParam(), .withRows = true});
        return trials;
    }

    std::vector<Trial> Trials(const std::vector<standin::ParamValues>& sets) const {
        std::vector<Trial> trials;
        for (const auto& params : sets) trials.push_back({GetParam(), params});
        return trials;
    }

    TnStringArray FaultsWithPages(const Result& result, PageRules rules) const {
        // Its total and percentage columns stand beyond the twelfth month.
        rules.mayPassRightEdge = Definition().library == "rlMonthlyTracking";
        TnStringArray faults = result.faults;
        for (std::size_t page = 0; page < result.pages.size() && faults.size() < kFaultsShown; ++page)
            for (const auto& fault : FaultsOf(result.pages[page], rules))
                faults.push_back("page " + std::to_string(page + 1) + ": " + fault);
        return faults;
    }

    static void ExpectNoFaults(const std::vector<Trial>& trials, const std::function<TnStringArray(const Trial&)>& faultsOf) {
        int failed = 0;
        for (const Trial& trial : trials) {
            TnStringArray faults = faultsOf(trial);
            if (faults.empty()) continue;
            faults.resize(std::min(faults.size(), kFaultsShown));
            ADD_FAILURE() << trial.Command() << "\n  " << Juntar(faults, "\n  ");
            if (++failed == kFailedRunsShown) return;
        }
    }

    /// A report may refuse a combination. Each reason is shown once, since a refused run proves little.
    void ExpectToBearEveryPairOfOptions(standin::Database& books) const {
        std::set<std::string> refusals;
        ExpectNoFaults(Trials(Pairwise(Definition())), [&](const Trial& trial) {
            const Result result = Try(trial, books);
            if (!result.refusal.empty() && refusals.insert(result.refusal).second)
                std::cout << "Refused: " << result.refusal << "\n  " << trial.Command() << "\n";
            return FaultsWithPages(result, {.mayBeBlank = true});
        });
    }
};

INSTANTIATE_TEST_SUITE_P(Definitions, Every, testing::ValuesIn(support::Catalog().Names()),
                         [](const auto& info) { return StringReplace(info.param, "-", "_"); });

TEST_P(Every, PrintsCleanPagesFromTheSample) {
    ExpectNoFaults(PlainTrials(), [&](const Trial& trial) {
        const Result result = Try(trial, support::Sample());
        TnStringArray faults = FaultsWithPages(result, {});
        if (!result.refusal.empty()) faults.push_back("it refuses: " + result.refusal);
        if (result.pages.empty()) faults.push_back("it prints nothing");
        for (const auto& message : result.messages)
            if (message.kind == TTipoMensagem::Erro) faults.push_back("it reports an error: " + message.text);
        return faults;
    });
}

TEST_P(Every, BearsEveryPairOfOptionsOnTheSample) { ExpectToBearEveryPairOfOptions(support::Sample()); }

TEST_P(Every, BearsEveryPairOfOptionsOnAnEmptySchema) { ExpectToBearEveryPairOfOptions(*support::Books()); }

TEST_P(Every, KeepsHostileTextOutOfItsStatements) {
    ExpectNoFaults(Trials(Hostile(Definition())), [](const Trial& trial) { return Try(trial, support::Sample()).faults; });
}

TEST_P(Every, PrintsTheSameOn_postgres) {
    if (!support::HasServer()) GTEST_SKIP();
    std::vector<Trial> trials = PlainTrials();
    std::ranges::move(Trials(Pairwise(Definition())), std::back_inserter(trials));
    ExpectNoFaults(trials, DifferencesOfEngines);
}

}  // namespace
}  // namespace all_definitions

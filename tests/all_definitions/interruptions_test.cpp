// Every report, stopped on its way by the database or by the user. Under the sanitizers these runs also show any leak.
#include <algorithm>
#include <set>

#include "tests/all_definitions/every.h"
#include "tests/all_definitions/recording.h"
#include "tests/support/books.h"

namespace all_definitions {
namespace {

/// Each statement of a report's first run. Later runs mostly repeat it, so of theirs only those that no run has given yet, the
/// first and the last time that they come.
std::set<std::size_t> PlacesToFail(const TnStringArray& statements, std::set<std::string>& met) {
    const bool firstRun = met.empty();
    std::set<std::size_t> places;
    for (std::size_t place = 0; place < statements.size(); ++place) {
        if (!met.insert(statements[place]).second && !firstRun) continue;
        const auto last = std::find(statements.rbegin(), statements.rend(), statements[place]);
        places.insert({place, static_cast<std::size_t>(statements.rend() - last - 1)});
    }
    return places;
}

TnStringArray FaultsWhenFailingAt(std::size_t place, const Trial& trial, Recording& books) {
    const auto tellsOfOutage = [](const std::string& text) { return text.find(kOutage) != text.npos; };
    const Result result = Try(trial, books.Rewind(place));
    TnStringArray faults = result.faults;
    std::erase_if(faults, [](const std::string& fault) { return fault.starts_with(kOutage); });
    if (std::ranges::none_of(result.Errors(), tellsOfOutage)) faults.push_back("it does not tell of the failure");
    if (!faults.empty())
        faults.push_back("when statement " + std::to_string(place + 1) + " fails: " + books.Statements().at(place));
    return faults;
}

TEST_P(Every, TellsOfEachStatementThatFails) {
    Recording books{support::Sample()};
    std::set<std::string> met;
    std::vector<Trial> trials = WideTrials();
    // A report that takes no such options refuses them before its first statement.
    trials.push_back({GetParam(), {{"pCodigoEmpresa", "1..3"}}});
    trials.push_back({.report = GetParam(),
                      .params = {{"pInclLivroFol", "1"}, {"pImpRelCadaFilial", "1"}},
                      .books = {{.company = 1, .branch = 2, .book = 7, .sheet = 3}}});
    ExpectNoFaults(trials, [&](const Trial& trial) {
        if (const Result whole = Try(trial, books.Rewind()); !whole.faults.empty()) return whole.faults;
        for (const std::size_t place : PlacesToFail(books.Statements(), met))
            if (auto faults = FaultsWhenFailingAt(place, trial, books); !faults.empty()) return faults;
        return TnStringArray{};
    });
}

TEST_P(Every, EndsInOrderWhenCancelled) {
    Recording books{support::Sample()};
    ExpectNoFaults(PlainTrials(), [&](Trial trial) {
        int steps = 0;
        trial.progress = [&steps](int, int) { return ++steps, false; };
        Try(trial, books);
        for (int stepsLeft : std::set{0, steps / 2, std::max(steps - 1, 0)}) {
            trial.progress = [&stepsLeft](int, int) { return stepsLeft-- <= 0; };
            const Result result = Try(trial, books);
            if (!result.faults.empty()) return result.faults;
            if (!result.Errors().empty()) return result.Errors();
        }
        return TnStringArray{};
    });
}

}  // namespace
}  // namespace all_definitions

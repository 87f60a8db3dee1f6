// Values that the schema should never hold, as an import or a tool that bypasses its checks can leave them: no report prints them
// as if they were sound. A run over spoiled rows either stops with an error or prints what it prints over the sound sample.
#include <algorithm>
#include <map>
#include <regex>
#include <vector>

#include "tests/all_definitions/every.h"
#include "tests/support/books.h"
#include "tests/support/server.h"

namespace all_definitions {
namespace {

struct Spoil {
    const char* name;
    const char* script;
    /// Each spoiled value is one that a figure holds: a report may print it, but no sum of them.
    bool figures = false;
};

/// A server's types hold amounts below 10^16, and a figure holds cents only below 2^53: each of these amounts is one that a figure
/// holds, and a few of them add up past it. A file can hold them as well.
const Spoil kSpoiledServer[] = {
    {"amounts whose sums pass what a figure holds",
     "update LCTOCTB set VALORLCTOCTB = 45035996273704.96, VALORLCTOMOEDA = 45035996273704.96 where CHAVELCTOCTB % 50 = 0", true},
};

/// SQLite stores whatever it is given once the checks are off.
const Spoil kSpoiledFile[] = {
    {"amounts past what a figure holds", "update LCTOCTB set VALORLCTOCTB = 5e16 where rowid % 50 = 0"},
    {"text in amounts", "update LCTOCTB set VALORLCTOCTB = 'abc' where rowid % 7 = 0"},
    {"bytes in amounts", "update LCTOCTB set VALORLCTOMOEDA = x'00ff00', VALORLCTOCTB = x'00ff00' where rowid % 7 = 0"},
    {"dates that sort after every period", "update LCTOCTB set DATALCTOCTB = 'not a date' where rowid % 7 = 0"},
    // Each stays in its month, so that a report of a period that holds the day would read it.
    {"days that do not exist",
     "update LCTOCTB set DATALCTOCTB = substr(DATALCTOCTB, 1, 8) || '31' "
     "where rowid % 7 = 0 and substr(DATALCTOCTB, 6, 2) in ('02', '04', '06', '09', '11')"},
    {"text in the other amounts",
     "update LCTOGER set VALORLCTOGER = 'abc' where rowid % 7 = 0; update IMPLSALDOCTB set VALORSALDO = 'abc';"
     "update ORCAMENTOCTB set VALORORCADO = 'abc' where rowid % 7 = 0"},
    // Apart from the loads, which every report that checks the entries' balance reads first.
    {"text in the managerial entries' amounts",
     "update LCTOGER set VALORLCTOGER = 'abc', VALORLCTOGERMOEDA = 'abc' where rowid % 7 = 0"},
    // The bank's lines before the period only add up to the statement's opening balance.
    {"text in the bank's earlier lines and in the managerial budget",
     "update CONCBANCLCTO set VALORLCTO = 'abc' where DATALCTOBANC < '2025-01-01';"
     "update ORCAMENTOGER set VALORORCADO = 'abc' where rowid % 7 = 0"},
    {"bank lines dated after every period", "update CONCBANCLCTO set DATALCTOBANC = 'not a date' where rowid % 7 = 0"},
    {"batches dated after every period", "update LOTECTB set DATALOTECTB = 'not a date' where rowid % 3 = 0"},
};

/// What the pages say.
TnStringArray TextsOf(const Result& result) {
    TnStringArray texts;
    for (const auto& page : result.pages)
        for (const auto& text : page.texts) texts.push_back(text.text);
    return texts;
}

/// Whether the text holds a figure as large as two of the spoiled amounts, such as "90.071.992.547.409,92".
bool HoldsSumPastAFigure(const std::string& text) {
    static const std::regex kLarge{R"(\d{1,3}(\.\d{3}){4,})"};
    for (std::sregex_iterator match{text.begin(), text.end(), kLarge}, end; match != end; ++match)
        if (std::stod(StringReplace(match->str(), ".", "")) >= 90'071'992'547'409) return true;
    return false;
}

/// A run over values that are none that ends without an error must print what it prints over sound ones: then it did not read
/// them. Over values that are figures, it may print them, but no sum that no figure holds.
TnStringArray FaultsOver(const Trial& trial, standin::Database& sound, standin::Database& spoiled, const Spoil& spoil) {
    const Result result = Try(trial, spoiled);
    if (!result.faults.empty()) return result.faults;
    if (!result.Errors().empty()) return {};
    const TnStringArray texts = TextsOf(result);
    if (spoil.figures) {
        const auto past = std::ranges::find_if(texts, HoldsSumPastAFigure);
        if (past == texts.end()) return {};
        return {std::string{"over "} + spoil.name + " it prints \"" + *past + "\", without an error"};
    }
    if (texts == TextsOf(Try(trial, sound))) return {};
    return {std::string{"over "} + spoil.name + " it prints other pages, without an error"};
}

/// Each spoiled copy is made once in a test process.
standin::Database& SpoiledFile(const Spoil& spoil) {
    static std::map<const Spoil*, std::unique_ptr<standin::Database>> copies;
    auto& copy = copies[&spoil];
    if (!copy) copy = support::SampleWith(std::string{"pragma ignore_check_constraints = on;"} + spoil.script);
    return *copy;
}

standin::Database& SpoiledServer(const Spoil& spoil) {
    static std::map<const Spoil*, std::unique_ptr<standin::Database>> copies;
    auto& copy = copies[&spoil];
    if (!copy) copy = support::ServerSampleWith("spoiled_" + std::to_string(&spoil - kSpoiledServer), spoil.script);
    return *copy;
}

TEST_P(Every, StopsOverStoredValuesThatAreNone) {
    std::vector<const Spoil*> spoils;
    for (const Spoil& spoil : kSpoiledServer) spoils.push_back(&spoil);
    for (const Spoil& spoil : kSpoiledFile) spoils.push_back(&spoil);
    for (const Spoil* spoil : spoils) {
        SCOPED_TRACE(spoil->name);
        ExpectNoFaults(PlainTrials(),
                       [&](const Trial& trial) { return FaultsOver(trial, support::Sample(), SpoiledFile(*spoil), *spoil); });
    }
}

/// A choice that leaves a report's sums out still leaves it reading a period of the table, which would pass over a date that is
/// none.
TEST(NarrowedChoices, StopOverStoredValuesThatAreNone) {
    const std::vector<Trial> trials = {{"rlBankEntryStatement", {{"pLancamentosConciliados", "1"}}},
                                       {"rlBankEntryStatement", {{"pLancamentosConciliados", "0"}}}};
    for (const Spoil& spoil : kSpoiledFile) {
        SCOPED_TRACE(spoil.name);
        ExpectNoFaults(trials, [&](const Trial& trial) { return FaultsOver(trial, support::Sample(), SpoiledFile(spoil), spoil); });
    }
}

/// A file can hold an amount with a fraction of a cent. Every amount reads as its cents, so that a report prints over these what it
/// prints over the sound sample: one that added the stored amounts in a statement of its own would come out cents off.
constexpr char kFractionsOfACent[] =
    "update LCTOCTB set VALORLCTOCTB = VALORLCTOCTB + 0.004, VALORLCTOMOEDA = VALORLCTOMOEDA + 0.004;"
    "update LCTOGER set VALORLCTOGER = VALORLCTOGER + 0.004, VALORLCTOGERMOEDA = VALORLCTOGERMOEDA + 0.004;"
    "update IMPLSALDOCTB set VALORSALDO = VALORSALDO + 0.004; update ORCAMENTOGER set VALORORCADO = VALORORCADO + 0.004;"
    "update CONCBANCLCTO set VALORLCTO = VALORLCTO + 0.004 where DATALCTOBANC < '2025-01-01'";

/// The reports that add amounts up in statements of their own, with the choices that reach those sums.
const Trial kOwnSums[] = {
    {"rlCashBook"},
    {"rlCashActivity"},
    {"rlRuralCashBook"},
    {"rlTrialBalanceCashFlow"},
    {"rlEntriesVsMgmtEntries"},
    {"rlBankEntryStatement"},
    {"rlBudgetMgmt"},
    {"rlEntryBatches", {{"pTipo", "2"}}},
    {"rlEntryImbalance", {{"pTipoDetalhe", "1"}, {"pListarDifZero", "1"}}},
};

TEST(OwnSums, ReadEachAmountAsItsCents) {
    const auto spoiled = support::SampleWith(kFractionsOfACent);
    for (const Trial& trial : kOwnSums) {
        SCOPED_TRACE(trial.Command());
        const Result over = Try(trial, *spoiled), sound = Try(trial, support::Sample());
        EXPECT_TRUE(over.faults.empty() && over.Errors().empty()) << Juntar(over.faults, "\n") << Juntar(over.Errors(), "\n");
        EXPECT_FALSE(TextsOf(sound).empty());
        EXPECT_EQ(TextsOf(over), TextsOf(sound));
    }
}

TEST_P(Every, StopsOverStoredValuesThatAreNone_postgres) {
    if (!support::HasServer()) GTEST_SKIP();
    for (const Spoil& spoil : kSpoiledServer) {
        SCOPED_TRACE(spoil.name);
        ExpectNoFaults(PlainTrials(),
                       [&](const Trial& trial) { return FaultsOver(trial, support::ServerSample(), SpoiledServer(spoil), spoil); });
    }
}

}  // namespace
}  // namespace all_definitions

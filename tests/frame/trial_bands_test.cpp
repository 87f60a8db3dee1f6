// The bands that a trial balance prints by number are the bands that its definition gives those numbers.
#include <gmock/gmock.h>

#include <string_view>

#include "frame/trial_bands.h"
#include "tests/support/printout.h"

namespace {

using Kind = standin::ObjectDefinition::Kind;

/// An object of that name, or whose text is that.
bool Holds(const standin::BandDefinition& band, std::string_view mark) {
    return std::ranges::any_of(band.objects, [&](const auto& object) { return object.name == mark || object.text == mark; });
}

bool OnlyLines(const standin::BandDefinition& band) {
    return std::ranges::all_of(band.objects, [](const auto& object) { return object.kind == Kind::Line; });
}

void ExpectTheBandsOf(const char* report) {
    SCOPED_TRACE(report);
    const std::pair<int, std::string_view> marks[] = {
        {scCabecalho, "[cabEmpresa]"}, {scTitulos, "EdtDescrLBL"},    {scLinha, "EdtDescrDIS"},          {scTermo, "MemoRec"},
        {scDataTermo, "DataRec"},      {scAssinaturas, "[assNome1]"}, {scMaisAssinaturas, "[assNome1]"},
    };
    const auto& bands = support::Catalog().Find(report).bands;
    for (const auto& [number, mark] : marks) {
        ASSERT_TRUE(bands.contains(number)) << number;
        EXPECT_TRUE(Holds(bands.at(number), mark)) << number << " lacks " << mark;
    }
    // The blank line and the closing rule hold no more than lines, and only the blank line takes room.
    ASSERT_TRUE(bands.contains(scLinhaEmBranco) && bands.contains(scFecho));
    EXPECT_TRUE(OnlyLines(bands.at(scLinhaEmBranco)) && bands.at(scLinhaEmBranco).height > 0);
    EXPECT_TRUE(OnlyLines(bands.at(scFecho)) && bands.at(scFecho).height == 0);
}

TEST(TrialBands, EachNumberIsTheBandThatTheDefinitionsGiveIt) {
    for (const char* report : {"rlTrialBalances", "rlTrialBalances-closing", "rlTrialBalances-currency", "rlTrialBalances-movement",
                               "rlTrialBalances-percent", "rlTrialBalances-summary", "rlPreClosingTrialPeriod",
                               "rlPreClosingTrialToDate", "rlTrialBalanceCashFlow"})
        ExpectTheBandsOf(report);
}

}  // namespace

// The bands that a trial balance prints by number are the bands that its definition gives those numbers.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/trial_bands.h"
#include "tests/support/books.h"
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

using Marks = std::vector<std::pair<int, std::string_view>>;

void ExpectTheBandsOf(const char* report, const Marks& marks) {
    SCOPED_TRACE(report);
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
    // The two signature bands have one template, so their numbers could trade places and no page would change; which signers each
    // band takes is held below.
    const Marks balances{
        {scCabecalho, "[cabEmpresa]"}, {scTitulos, "EdtDescrLBL"},    {scLinha, "EdtDescrDIS"},          {scTermo, "MemoRec"},
        {scDataTermo, "DataRec"},      {scAssinaturas, "[assNome1]"}, {scMaisAssinaturas, "[assNome1]"},
    };
    for (const char* report : {"rlTrialBalances", "rlTrialBalances-closing", "rlTrialBalances-currency", "rlTrialBalances-movement",
                               "rlTrialBalances-percent", "rlTrialBalances-summary", "rlPreClosingTrialPeriod",
                               "rlPreClosingTrialToDate", "rlTrialBalanceCashFlow"})
        ExpectTheBandsOf(report, balances);
    // The analyses of the trial balance print its bands by the same numbers, and sign nothing.
    const Marks analyses{{scCabecalho, "[cabEmpresa]"},
                         {scTitulos, "[pDescrClassif]"},
                         {scLinha, "[R3]"},
                         {scTermo, "MemoRec"},
                         {scDataTermo, "DataRec"}};
    for (const char* report : {"rlTrialTrendReview", "rlTrialTrendReview-vertical"}) ExpectTheBandsOf(report, analyses);
}

/// The cells of the bands of that number, in printing order.
std::vector<std::string> Cells(const support::Printout& printout, int band) {
    std::vector<std::string> cells;
    for (const auto& line : printout.Lines({band})) cells.insert(cells.end(), line.cells.begin(), line.cells.end());
    return cells;
}

// The sample's first company has three partners, and with its accountant they fill two bands: the first two sign in the first
// band, the others in the band for more signatures, after it.
TEST(TrialBands, TheFirstTwoSignersSignInTheFirstBandAndTheOthersInTheNext) {
    for (const char* report : {"rlTrialBalances", "rlPreClosingTrialPeriod", "rlTrialBalanceCashFlow"}) {
        SCOPED_TRACE(report);
        const auto printout =
            support::Print(support::Sample(), report, {{"pCodigoEmpresa", "1"}, {"pAssinSocio", "1"}, {"pAssinCont", "1"}});
        EXPECT_THAT(Cells(printout, scAssinaturas), testing::IsSupersetOf({"Marina Tavares Heringer", "Rodolfo Tavares Heringer"}));
        EXPECT_THAT(Cells(printout, scMaisAssinaturas),
                    testing::IsSupersetOf({"Lívia Amaral Quintela", "Helena Brandão Siqueira"}));
        const auto bands = printout.Bands(printout.outcome.pages);
        EXPECT_THAT(bands, testing::IsSupersetOf({scAssinaturas, scMaisAssinaturas}));
        EXPECT_LT(std::ranges::find(bands, scAssinaturas) - bands.begin(),
                  std::ranges::find(bands, scMaisAssinaturas) - bands.begin());
    }
}

}  // namespace

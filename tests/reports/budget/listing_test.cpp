// The listing of the managerial budget.
#include "tests/reports/budget/budget_books.h"

namespace budget {
namespace {

// Checks the listing of the managerial budget, which prints budgets by type, account and, if
// asked, centre, without titles or actuals. The first tests compare it with the small books, and
// the last one compares its sum with the budget column of a comparison over the sample, so the two
// reports cannot drift apart unnoticed.
const std::string kListing = "rlBudgetMgmt";

TEST(BudgetListing, SumsWholeMonthsAndGivesEachCompanyItsPages) {
    // The dates widen to whole months, 1 January to 28 February, so Balcão adds up 500 + 500 + 250
    // = 1.250 over both branches. The changed budget of Site shows a negative in parentheses.
    const auto printout = support::Print(*Books("update ORCAMENTOCTB set VALORORCADO = -80 where CONTACTB = 32;"), kListing,
                                         {{"pCodigoEmpresa", "1;2"}, {"pDataInicial", "15/01/2025"}, {"pDataFinal", "10/02/2025"}});
    EXPECT_THAT(
        printout.Texts({kLine}),
        ElementsAre("0001 Original|31|3.1.01|Balcão|1|Comercial|1.250,00", "0001 Original|32|3.1.02|Site|1|Comercial|(80,00)",
                    "0001 Original|41|4.1|Luz|2|Apoio|40,00", "0001 Original|43|4.2|Salários|1|Comercial|500,00",
                    "0002 Revisado|41|4.1|Luz|2|Apoio|60,00", "0001 Anual|41|4.1|Luz|2|Apoio|7,00"));
    EXPECT_TRUE(printout.Has("Período: 01/01/2025 a 28/02/2025"));
    EXPECT_EQ(printout.Find("0002 Beta").page, 2);
    EXPECT_EQ(printout.Find("Anual").page, 2);
    // The second sheet is numbered 1 again, as numbering starts over with the company.
    EXPECT_EQ(printout.pages.at(1).number, 1);
}

TEST(BudgetListing, AnOpenPeriodHasNoCaption) {
    // February counts in full although the start is its second day. Without centres their two
    // columns disappear from the line.
    const auto printout =
        support::Print(*Books(), kListing, {{"pDataInicial", "02/02/2025"}, {"pDataFinal", ""}, {"pCentro", "0"}});
    EXPECT_THAT(printout.Texts({kLine}), ElementsAre("0001 Original|31|3.1.01|Balcão|250,00"));
    EXPECT_FALSE(printout.Has("Período"));
}

TEST(BudgetListing, ListsOnlyWhatWasSelected) {
    const std::pair<ParamValues::value_type, const char*> cases[] = {{{"pCodigoEstab", "2"}, "500,00 500,00"},
                                                                     {{"pCodigoTipoOrcamento", "2"}, "60,00"},
                                                                     {{"pClassifConta", "3.1"}, "1.250,00 80,00"},
                                                                     {{"pClassifCentroCusto", "2"}, "40,00 60,00"}};
    for (const auto& [selection, expected] : cases) {
        const auto printout = support::Print(*Books(), kListing, {selection});
        Texts amounts;
        for (const auto& line : printout.Lines({kLine})) amounts.push_back(line.cells.back());
        EXPECT_EQ(Juntar(amounts, " "), expected) << selection.first;
        // Holds in both directions: the caption appears for the selection of a branch and for no
        // other.
        EXPECT_EQ(printout.Has("Filiais: 2"), selection.first == "pCodigoEstab");
    }
}

TEST(BudgetListing, AddsUpToTheComparisonsBudgetColumn) {
    double compared = 0;
    // Titles repeat the amounts of their accounts and would count them twice.
    for (const auto& line : support::Print(support::Sample(), kPeriodMgmt, {{"pDataInicial", "01/06/2025"}}).Lines({kLine}))
        if (line.cells[0] != "S") compared += support::Amount(line.cells.at(1));
    // Two empty reports would agree at zero and prove nothing.
    ASSERT_GT(compared, 0);

    // Splitting the lines by centre must neither lose nor repeat an amount, so both ways have to
    // reach the same sum.
    for (const char* byCentre : {"0", "1"}) {
        const ParamValues june{{"pDataInicial", "01/06/2025"}, {"pDataFinal", "01/06/2025"}, {"pCentro", byCentre}};
        double listed = 0;
        for (const auto& line : support::Print(support::Sample(), kListing, june).Lines({kLine}))
            listed += support::Amount(line.cells.back());
        EXPECT_NEAR(listed, compared, 0.001);
    }
}

}  // namespace
}  // namespace budget

// The analysis of the balance sheet.
#include "tests/reports/analysis/analysis_books.h"

namespace analysis {
namespace {

// Prints the balance sheet review, horizontal and vertical, and checks the texts, pages and
// messages that come out. Most tests print the same small books, some after SQL changes or added
// entries, and pick bands out of the printout by the numbers below. Their expected figures
// therefore depend on those shared books: assets of 20.700,50 in January and February and
// 20.400,50 in March, against liabilities of 18.000,00. One test runs on the separate sample books
// instead.
constexpr char kReport[] = "rlPositionReview";
constexpr int kLine = 8, kGroup = 11, kTerm = 18, kTitles = 23;

// A percentage is the closing balance over January's: 14.500,50 / 14.700,50 gives 98,64.
// Depreciação Acumulada has a zero January and so no base, which leaves three amounts without
// percentages. Excluding 2.2 hides its lines but not its part of the total, which stays at
// 18.000,00 although the lines listed come to 6.000,00.
TEST(PositionReview, ComparesEachClosingBalanceWithTheFirst) {
    const auto printout = Print(kReport, {{"pImpReconhecimento", "Reconhecemos."}, {"pClassifContaExc", "2.2"}});
    EXPECT_THAT(
        printout.Texts({kGroup, kTitles, kLine, kTerm}),
        ElementsAre("ATIVO", "Descrição|01/2024|%|02/2024|%|03/2024|%",
                    "Ativo Circulante|14.700,50|100,00|14.700,50|100,00|14.500,50|98,64",
                    "Caixa|3.500,50|100,00|3.500,50|100,00|3.300,50|94,29",
                    "Bancos|8.200,00|100,00|8.200,00|100,00|9.400,00|114,63",
                    "Clientes|3.000,00|100,00|3.000,00|100,00|1.800,00|60,00",
                    "Cliente Alfa|3.000,00|100,00|3.000,00|100,00|1.800,00|60,00",
                    "Imobilizado|6.000,00|100,00|6.000,00|100,00|5.900,00|98,33",
                    "Veículos|6.000,00|100,00|6.000,00|100,00|6.000,00|100,00", "Depreciação Acumulada|0,00|0,00|(100,00)",
                    "T O T A L  D O  A T I V O|20.700,50|100,00|20.700,50|100,00|20.400,50|98,55", "PASSIVO",
                    "Descrição|01/2024|%|02/2024|%|03/2024|%", "Passivo Circulante|6.000,00|100,00|6.000,00|100,00|6.000,00|100,00",
                    "Fornecedores|6.000,00|100,00|6.000,00|100,00|6.000,00|100,00",
                    "T O T A L  D O  P A S S I V O|18.000,00|100,00|18.000,00|100,00|18.000,00|100,00", "Reconhecemos."));
    EXPECT_EQ(printout.Find("Reconhecemos.").page, 2);
    EXPECT_TRUE(printout.Has("31 de março de 2024"));
    EXPECT_TRUE(printout.Has("Demonstração Mensal Horizontal – de 01/01/2024 a 31/03/2024"));
    // Clientes has a sub-account, Cliente Alfa, and prints in bold; Caixa has none.
    EXPECT_TRUE(printout.Find("Clientes").bold && !printout.Find("Caixa").bold);
}

TEST(PositionReview, AtTheFirstLevelEachGroupIsItsHeadingAndTotal) {
    EXPECT_THAT(Print(kReport, {{"pImpNivel", "1"}}).Texts({kGroup, kLine}),
                ElementsAre("ATIVO", "T O T A L  D O  A T I V O|20.700,50|100,00|20.700,50|100,00|20.400,50|98,55", "PASSIVO",
                            "T O T A L  D O  P A S S I V O|18.000,00|100,00|18.000,00|100,00|18.000,00|100,00"));
}

// The amount is assets less liabilities on that date: 20.700,50 - 18.000,00 = 2.700,50, and
// 2.400,50 in March. ElementsAre also fixes one message per column, in date order.
TEST(PositionReview, EachDateInsideAnOpenYearSaysWhatTheSidesDifferBy) {
    const auto message = [](const char* date, const char* amount) {
        return "Empresa: 0001 Comercial Aurora Ltda - Em " + std::string{date} + " o resultado do período, lucro de " + amount +
               ", ainda não foi encerrado no patrimônio líquido: o ativo excede o passivo nesse valor.";
    };
    EXPECT_THAT(Print(kReport).Messages(), ElementsAre(message("31/01/2024", "2.700,50"), message("29/02/2024", "2.700,50"),
                                                       message("31/03/2024", "2.400,50")));
}

// Caixa's 16,91 is 3.500,50 over the full 20.700,50, not over the sum of the selected lines. With
// that base the zero months of Depreciação Acumulada do get a share of 0,00, unlike in the
// horizontal form.
TEST(PositionReview, VerticalBaseIsTheWholeGroupWhateverIsHidden) {
    EXPECT_THAT(Print("rlPositionReview-vertical", {{"pClassifConta", "1.1.01;1.2.02;2.1.01"}}).Texts({kLine}),
                ElementsAre("Caixa|3.500,50|16,91|3.500,50|16,91|3.300,50|16,18",
                            "Depreciação Acumulada|0,00|0,00|0,00|0,00|(100,00)|(0,49)",
                            "T O T A L  D O  A T I V O|20.700,50|100,00|20.700,50|100,00|20.400,50|100,00",
                            "Fornecedores|6.000,00|33,33|6.000,00|33,33|6.000,00|33,33",
                            "T O T A L  D O  P A S S I V O|18.000,00|100,00|18.000,00|100,00|18.000,00|100,00"));
}

TEST(PositionReview, TheSampleIsAnalysedFromOneClosedBalanceSheetToTheNext) {
    for (const auto* report : {kReport, "rlPositionReview-vertical"}) {
        const auto printout = support::Print(support::Sample(), report);
        const auto assets = printout.Find("D O  A T I V O").cells, liabilities = printout.Find("D O  P A S S I V O").cells;
        // Two sides of 0,00 would pass the comparison below without proving anything.
        EXPECT_THAT(assets, Not(Contains("0,00"))) << report;
        // Each amount is followed by its percentage, so cells 1 and 5 are the first and third
        // amounts. The second is not compared.
        for (const int cell : {1, 5}) EXPECT_EQ(assets.at(cell), liabilities.at(cell)) << report;
    }
}

TEST(PositionReview, ALineWithABalanceInAnyColumnIsNoZeroLine) {
    // Cliente Alfa pays its 1.800 in March: January's and February's 3.000 still need their line, or Ativo Circulante's
    // 14.700,50 in those columns would stand over lines that add up to 11.700,50.
    const auto paidInMarch = Entries("(20, 1, '2024-03-20', 12, 14, 1800)");
    const auto paid = Print(kReport, {}, paidInMarch);
    EXPECT_TRUE(paid.Has("Clientes|3.000,00|100,00|3.000,00|100,00|0,00|0,00"));
    EXPECT_TRUE(paid.Has("Cliente Alfa|3.000,00|100,00|3.000,00|100,00|0,00|0,00"));
    EXPECT_FALSE(paid.Has("Cliente Beta"));
    // Setting pListarContasZeradas to 1 changes neither result: Alfa keeps its line, and Beta
    // still has none.
    const auto withMovement = Print(kReport, {{"pListarContasZeradas", "1"}}, paidInMarch);
    EXPECT_TRUE(withMovement.Has("Cliente Alfa|3.000,00|100,00|3.000,00|100,00|0,00|0,00"));
    EXPECT_FALSE(withMovement.Has("Cliente Beta"));

    // Imobilizado reaches zero in March because its accounts cancel out: Veículos 6.000,00 against
    // depreciation of 100,00 + 5.900,00.
    const auto offsetting = Entries("(20, 1, '2024-03-20', 42, 18, 5900)");
    EXPECT_TRUE(Print(kReport, {}, offsetting).Has("Imobilizado|6.000,00|100,00|6.000,00|100,00|0,00|0,00"));
}

TEST(PositionReview, AFurtherGroupHasItsOwnTotalAndNoHeading) {
    const auto printout = Print(kReport, {}, R"(
        update CFGPLANOESPEC set TIPOGRUPO5 = 4, NATURGRUPO5 = 1;
        update PLANOESPEC set DESCRCONTA = 'PASSIVO E PL' where CONTACTB = 2;
        insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
            (1, 5, '5', 'EXTRA', 1, 1), (1, 51, '5.1', 'Avais', 2, 1), (1, 9, '0.1', 'Sem grupo', 2, 1);
    )" + Entries("(20, 1, '2024-01-20', 51, 9, 70)"));
    // The heading is the account's description without its blanks. EXTRA, the further group, gets
    // none.
    EXPECT_THAT(printout.Texts({kGroup}), ElementsAre("ATIVO", "PASSIVOEPL"));
    EXPECT_EQ(printout.Texts({kLine}).back(), "T O T A L  D O  E X T R A|70,00|100,00|70,00|100,00|70,00|100,00");
    EXPECT_THAT(printout.Bands(3), Contains(kTitles));
    // Account 9 holds the credit side of the 70,00, yet classification 0.1 falls in no configured
    // group, so it is not listed.
    EXPECT_FALSE(printout.Has("Sem grupo"));

    EXPECT_THAT(Print(kReport, {}, "delete from CFGPLANOESPEC").pages, IsEmpty());
}

// The total line still prints, but its label is its one cell. The amounts are not made up from the
// accounts below the deleted one.
TEST(PositionReview, AGroupWithoutItsFirstLevelAccountStatesNoTotal) {
    const auto lines = Print(kReport, {}, "delete from PLANOESPEC where CONTACTB = 2;").Lines({kLine});
    EXPECT_THAT(lines.back().cells, ElementsAre(testing::StartsWith("T O T A L")));
}

}  // namespace
}  // namespace analysis

// The budget against the actual figures, month by month.
#include "matrix_checks.h"
#include "tests/support/report_test.h"

namespace {

using namespace report_test;

// Sales of 4,000 are budgeted for January and rent of 500 for January and March; centre 2's share of the rent is 400.
const std::string kBudget = R"(
    insert into ORCAMENTOCTB values (1, 1, 1, 31, '2024-01-01', 4000), (1, 1, 1, 41, '2024-01-01', 500),
                                    (1, 1, 1, 41, '2024-03-01', 500);
    insert into ORCAMENTOGER values (1, 1, 1, 41, 2, '2024-01-01', 400), (1, 1, 1, 41, 3, '2024-01-01', 100);
)";

// Budget and actuals cover the same months, from January 2024 to lastDay. The variant is joined to
// the report's name, so "-managerial" selects rlBudgetActualByPeriods-managerial. The books hold
// kBudget and nothing more; a test that needs further rows calls support::Print itself.
Printout Print(const std::string& lastDay, ParamValues params = {}, const std::string& variant = {}) {
    params.insert(params.end(), {{"pDataInicialOrcado", "01/01/2024"},
                                 {"pDataFinalOrcado", lastDay},
                                 {"pDataInicialRealizado", "01/01/2024"},
                                 {"pDataFinalRealizado", lastDay}});
    return support::Print(*support::SmallBooks(kBudget), "rlBudgetActualByPeriods" + variant, params);
}

TEST(BudgetPeriods, EachMonthHasTheFiguresAskedFor) {
    // The balance is actual less budget, 3,500.50 - 4,000.00 = (499.50), and the percentage is
    // actual over budget, 3,500.50 / 4,000.00 = 87.51. Rent above its budget therefore has a
    // positive balance: 800.00 - 500.00 = 300.00.
    EXPECT_THAT(Print("31/01/2024", {{"pImprimirTipoConta", "2"}}).Texts({kGroups, kCaptions, kRow}),
                ElementsAre("01/2024", "Classificação|Orçado|Realizado|Saldo|% Realizado",
                            "3.1 Vendas|4.000,00|3.500,50|(499,50)|87,51", "4.1 Aluguéis|500,00|800,00|300,00|160,00"));

    const auto accumulated = Print("31/03/2024", {{"pListarOrcado", "0"},
                                                  {"pListarRealizado", "0"},
                                                  {"pListarPercentSaldo", "0"},
                                                  {"pListarValorAcumulado", "1"},
                                                  {"pListarClassifConta", "0"}});
    EXPECT_THAT(accumulated.Texts({kGroups, kCaptions}), ElementsAre("01/2024|02/2024|03/2024", "Classificação|Saldo|Saldo|Saldo"));
    // January leaves 800.00 - 500.00 = 300.00, February adds nothing, and March brings 200.00 -
    // 500.00 = (300.00), which takes the running balance back to 0.00.
    EXPECT_EQ(accumulated.Find("Aluguéis").Text(), "Aluguéis|300,00|300,00|0,00");
}

TEST(BudgetPeriods, EachMonthConvertsAtItsOwnEnd) {
    // The dollar stands at 2.00 from 31 January and at 5.00 from 31 March; February takes January's.
    const auto printout = support::Print(*support::SmallBooks(kBudget + "insert into COTACAO values (1, '2024-01-31', 2);"),
                                         "rlBudgetActualByPeriods",
                                         {{"pDataInicialOrcado", "01/01/2024"},
                                          {"pDataFinalOrcado", "31/03/2024"},
                                          {"pDataInicialRealizado", "01/01/2024"},
                                          {"pDataFinalRealizado", "31/03/2024"},
                                          {"pCodigoMoeda", "1"},
                                          {"pImprimirTipoConta", "2"},
                                          {"pListarSaldo", "0"},
                                          {"pListarPercentSaldo", "0"}});
    // Sales are divided by January's rate: 4,000.00 / 2 = 2,000.00 and 3,500.50 / 2 = 1,750.25.
    EXPECT_EQ(printout.Find("Vendas").Text(), "3.1 Vendas|2.000,00|1.750,25|0,00|0,00|0,00|0,00");
    // March uses its own rate, 500.00 / 5 = 100.00 and 200.00 / 5 = 40.00; at January's rate they
    // would be 250.00 and 100.00.
    EXPECT_EQ(printout.Find("Aluguéis").Text(), "4.1 Aluguéis|250,00|400,00|0,00|0,00|100,00|40,00");
}

TEST(BudgetPeriods, TheManagerialOneReadsTheChosenCentres) {
    // The budget of 500.00 is split into 400.00 for centre 2 and 100.00 for centre 3, and the
    // chosen group leaves the 400.00. The actual is narrowed in the same way, from 800.00 to
    // 600.00, so the percentage is 600.00 / 400.00 = 150.00.
    EXPECT_EQ(Print("31/01/2024", {{"pGrupoCentroCusto", "1.1"}}, "-managerial").Find("Aluguéis").Text(),
              "4.1 Aluguéis|400,00|600,00|200,00|150,00");
}

TEST(BudgetPeriods, WithoutFiguresOnlyTheTextColumnPrints) {
    const auto printout = Print(
        "31/03/2024", {{"pListarOrcado", "0"}, {"pListarRealizado", "0"}, {"pListarSaldo", "0"}, {"pListarPercentSaldo", "0"}});
    // Two verticals enclose the one column left. The accounts still print, and having no figures
    // to show raises no message.
    ExpectGrid(printout, {24, 274});
    EXPECT_THAT(printout.Texts({kGroups, kCaptions}), ElementsAre("", "Classificação"));
    EXPECT_THAT(printout.Messages(), IsEmpty());
}

// 24 columns of 36 hold the amounts in smaller type: the page is as it should be, with no warning.
TEST(BudgetPeriods, AYearOfTwoFiguresFitsInSmallerType) {
    // Two figures for each of twelve months make the 24 columns.
    const auto printout = Print("31/12/2024", {{"pListarSaldo", "0"}, {"pListarPercentSaldo", "0"}});
    EXPECT_THAT(printout.Messages(), IsEmpty());
    std::vector<int> verticals{24, 274};
    // Each rule is placed from the one pushed before it, 274, 310, 346 and so on, which is why the
    // vector starts with both edges of the text column.
    for (int column = 0; column < 24; ++column) verticals.push_back(verticals.back() + (column < 22 ? 36 : 35));
    ExpectGrid(printout, verticals);
    EXPECT_THAT(printout.Texts({kCaptions}), ElementsAre(StartsWith("Classificação|Orçado|Realizado|")));
    ExpectWholeCells(printout);
    ExpectWholeCells(Print("31/12/2024"));
}

// 48 columns of amounts would each be 18 wide.
TEST(BudgetPeriods, ACrowdedYearContinuesByColumnsInOneReadableType) {
    const auto printout = Print("31/12/2024");
    EXPECT_THAT(printout.Messages(), IsEmpty());
    std::vector<std::string> months;
    // The month headings of the parts are joined in printing order. Comparing them with the plain
    // list of twelve shows that no month is lost, repeated or split between two parts.
    for (const auto& part : printout.Lines({kGroups})) months.insert(months.end(), part.cells.begin(), part.cells.end());
    EXPECT_THAT(months, ElementsAre("01/2024", "02/2024", "03/2024", "04/2024", "05/2024", "06/2024", "07/2024", "08/2024",
                                    "09/2024", "10/2024", "11/2024", "12/2024"));
    const auto parts = printout.Lines({kGroups}).size();
    EXPECT_GT(parts, 1u);
    const auto rows = printout.Lines({kRow});
    // A part can be read by itself only if it repeats the rows, so Vendas has to occur once for
    // each part.
    EXPECT_EQ(std::ranges::count_if(rows, [](const support::Line& row) { return row.cells[0] == "3.1 Vendas"; }), parts);
    ExpectOneType(printout);
    ExpectWholeCells(printout);
    ExpectWholeWords(printout, kCaptions, {"Classificação", "Orçado", "Realizado", "Saldo", "%"});
}

TEST(BudgetPeriods, AGroupsOwnPageHasTheCaptions) {
    const auto printout =
        Print("31/01/2024", {{"pQuebraPaginaGrupoConta", "1"}, {"pListarSaldo", "0"}, {"pListarPercentSaldo", "0"}});
    // One month with two figures would fit on a page, so the second page comes from the group
    // break alone.
    ASSERT_EQ(printout.pages.size(), 2u);
    EXPECT_EQ(printout.Find("Vendas").page, 1);
    EXPECT_EQ(printout.Find("DESPESAS").page, 2);
    // The two amount columns share the width from 274 to 1128 equally, 427 each.
    ExpectGrid(printout, {24, 274, 701, 1128});
}

TEST(BudgetPeriods, PrintsNothingWithoutCompanyOrBudget) {
    // An unknown company is an error that names it, whereas a budget type without any budget is an
    // ordinary empty result.
    EXPECT_THAT(
        [] {
            Print("31/01/2024", {{"pCodigoEmpresa", "2"}});
        },
        testing::ThrowsMessage<standin::UsageError>(testing::HasSubstr("no company 2")));
    EXPECT_THAT(Print("31/01/2024", {{"pTipoOrcamento", "2"}}).lines, IsEmpty());
}

TEST(BudgetPeriods, SampleMonthsAddUpToTheMovementOfTheTrialBalance) {
    const auto printout = support::Print(support::Sample(), "rlBudgetActualByPeriods",
                                         {{"pDataFinalOrcado", "31/12/2025"},
                                          {"pDataFinalRealizado", "31/12/2025"},
                                          {"pListarOrcado", "0"},
                                          {"pListarSaldo", "0"},
                                          {"pListarPercentSaldo", "0"},
                                          {"pImprimirTipoConta", "1"}});
    // The trial balance is read from its data set and not from its printed lines. It is not const
    // because Locate moves its current record.
    auto trial = support::Print(support::Sample(), "rlTrialBalances-summary").outcome.mainDataSet;
    const auto rows = printout.Lines({kRow});
    // The checks below stand in a loop, which would pass unnoticed over an empty printout.
    ASSERT_GT(rows.size(), 10u);
    for (const auto& row : rows) {
        double actual = 0;
        // With the other figures switched off, cell 0 holds the account and cells 1 to 12 hold one
        // actual a month.
        for (std::size_t month = 1; month <= 12; ++month) actual += support::Amount(row.cells.at(month));
        // Cell 0 reads like "3.1 Vendas", and the part before the first space is the
        // classification to look up. A failed lookup must end the test, because MOVIMENTO would
        // then be read from a record that does not belong to the row.
        ASSERT_TRUE(trial.Locate("CLASSIFCONTA", {row.cells[0].substr(0, row.cells[0].find(' '))})) << row.cells[0];
        // Half a cent of tolerance absorbs the error of adding twelve doubles and still catches a
        // difference of one cent.
        EXPECT_NEAR(actual, trial["MOVIMENTO"].AsFloat(), 0.005) << row.cells[0];
    }
}

}  // namespace

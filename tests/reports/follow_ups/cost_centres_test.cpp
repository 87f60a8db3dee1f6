// The follow-up by cost centre.
#include "tests/reports/follow_ups/first_quarter.h"

namespace follow_ups {
namespace {

// Texts and Lines take these numbers to pick the bands they read back, so they hold for the layout
// of rlCostCenterTracking alone: the line of an account is band 9 here and band 8 in the monthly
// and yearly follow-ups.
constexpr int kCentre = 8, kLine = 9, kTitles = 12;

// Codes and classifications are off unless a test asks for them, so the expected lines hold just a
// description and amounts. The test's parameters come second in Over and win over these defaults.
Printout Print(const ParamValues& params = {}, const std::string& changes = {}) {
    return PrintQuarter("rlCostCenterTracking", Over({{"pIncluiCodReduz", "0"}, {"pIncluirClassif", "0"}}, params), changes);
}

// Centre 1 heads 1.1 and 1.2, so choosing 1 and 3 reaches centre 3 twice, by itself and through
// its title. It must come out once, and centre 1 itself gets no heading. The totals here add the
// months up: 600 + 0 + 200 is 800 for the rents.
TEST(CostCentreTracking, ListsEachAnalyticCentresAccounts) {
    // A synthetic centre stands for those beneath it, and none prints twice.
    EXPECT_THAT(Print({{"pCodigoCentroCusto", "1;3"}, {"pTotalizarPeriodos", "1"}}).Texts({kTitles, kCentre, kLine}),
                ElementsAre("Conta Contábil|01/2024|02/2024|03/2024|Total Saldo",  //
                            "Centro de Custo: 0000000002 - 1.1   Administração",   //
                            "DESPESAS|600,00|0,00|300,00|900,00",                  //
                            "Aluguéis|600,00|0,00|200,00|800,00",                  //
                            "Depreciação|0,00|0,00|100,00|100,00",                 //
                            "Centro de Custo: 0000000003 - 1.2   Comercial",       //
                            "RECEITAS|3.500,50|0,00|0,00|3.500,50",                //
                            "Vendas|3.500,50|0,00|0,00|3.500,50",                  //
                            "DESPESAS|200,00|0,00|0,00|200,00",                    //
                            "Aluguéis|200,00|0,00|0,00|200,00"));
    // Text drops the spaces in front, so the raw cell is compared to check the indentation of
    // code, classification and description.
    EXPECT_EQ(Print({{"pIncluiCodReduz", "1"}, {"pIncluirClassif", "1"}}).Find("Vendas").raw[0], "        31  3.1     Vendas");
    // The start is moved past the end of the quarter, which the report refuses before printing.
    EXPECT_THROW(Print({{"pDataInicial", "01/06/2024"}}), standin::UsageError);
}

// A total of balances is the balance at the end of the last month.
TEST(CostCentreTracking, TheTreeCarriesItsOwnTotalsAndTheExportEveryRow) {
    // With 4 in pListar the months are running balances: 600, nothing and 300 read as 600, 600 and
    // 900, and the total repeats the 900 instead of adding up to 2.100. Choosing centre 2 also
    // brings in centre 1 above it, but only with the amounts of centre 2. Four months fill the
    // line, so the total goes to a line of its own.
    auto printout = Print({{"pTotalizaCentroCusto", "1"},
                           {"pCodigoCentroCusto", "2"},
                           {"pListar", "4"},
                           {"pDataInicial", "15/12/2023"},
                           {"pTotalizarPeriodos", "1"}});
    EXPECT_THAT(printout.Texts({kTitles, kCentre, kLine}),
                ElementsAre("Conta Contábil|12/2023|01/2024|02/2024|03/2024", "Total Saldo",                          //
                            "Centro de Custo: 0000000001 - 1   Empresa|0,00|600,00|600,00|900,00", "900,00",          //
                            "Centro de Custo: 0000000002 - 1.1   Administração|0,00|600,00|600,00|900,00", "900,00",  //
                            "DESPESAS|0,00|600,00|600,00|900,00", "900,00",                                           //
                            "Aluguéis|0,00|600,00|600,00|800,00", "800,00",                                           //
                            "Depreciação|0,00|0,00|0,00|100,00", "100,00"));
    // A row without CONTACTB is the centre's own total and comes for each of the four months, zero
    // included. An account has rows only from its first movement on: 4 and 41 start in January,
    // and 42 has March alone.
    EXPECT_THAT(printout.Exported({"CENTROCUSTO", "CONTACTB", "SALDO"}),
                ElementsAre("1||0", "1||600", "1||600", "1||900", "2||0", "2||600", "2||600", "2||900",  //
                            "2|4|600", "2|4|600", "2|4|900", "2|41|600", "2|41|600", "2|41|800", "2|42|100"));
}

TEST(CostCentreTracking, AMonthThatEndsAtZeroKeepsItsValue) {
    // The closing entry takes the 2.000 of sales back to zero in December.
    const ParamValues december{{"pDataInicial", "01/12/2023"}, {"pDataFinal", "31/12/2023"}, {"pCodigoCentroCusto", "3"}};
    // The total is the sum of the two movements, -2.000 + 3.500,50, so December's amount has to
    // survive although the balance after it was zero.
    EXPECT_EQ(Print(Over(december, {{"pDataFinal", "31/01/2024"}, {"pTotalizarPeriodos", "1"}})).Find("Vendas").Text(),
              "Vendas|(2.000,00)|3.500,50|1.500,50");
    // For December alone the account ends at zero and is left out, unless zero balances are asked
    // for. It then prints what it moved, not 0,00.
    EXPECT_FALSE(Print(december).Has("Vendas"));
    EXPECT_EQ(Print(Over(december, {{"pImprimirSaldoZero", "1"}})).Find("Vendas").Text(), "Vendas|(2.000,00)");
}

// Account 42 takes the classification and name of 41, and centre 3 the classification of centre 2.
// Rows matched by these instead of by their codes would merge: the two lines of rents would become
// one of 600, 0 and 300.
TEST(CostCentreTracking, TwinsKeepTheirOwnMonths) {
    const auto printout = Print({{"pTotalizaCentroCusto", "1"}, {"pListar", "1"}}, R"(
        update PLANOESPEC set CLASSIFCONTA = '4.1', DESCRCONTA = 'Aluguéis' where CONTACTB = 42;
        update CENTROCUSTO set CLASSIFCENTROCUSTO = '1.1' where CODIGOCENTROCUSTO = 3;)");
    // With the totals of the tree on, a centre prints in the same band as the accounts, so kLine
    // alone returns both.
    EXPECT_THAT(
        printout.Texts({kLine}),
        ElementsAre("Centro de Custo: 0000000001 - 1   Empresa|800,00|0,00|300,00",          //
                    "Centro de Custo: 0000000002 - 1.1   Administração|600,00|0,00|300,00",  //
                    "DESPESAS|600,00|0,00|300,00", "Aluguéis|600,00|0,00|200,00", "Aluguéis|0,00|0,00|100,00",
                    "Centro de Custo: 0000000003 - 1.1   Comercial|200,00|0,00|0,00",  //
                    "RECEITAS|0,00|0,00|0,00", "Vendas|0,00|0,00|0,00", "DESPESAS|200,00|0,00|0,00", "Aluguéis|200,00|0,00|0,00"));
}

TEST(CostCentreTracking, ALaterCompanyHasItsWholeTree) {
    // Uses the full sample instead of the small books, because it needs two companies with centres
    // of their own.
    const auto lines = [](const char* companies) {
        return support::Print(support::Sample(), "rlCostCenterTracking",
                              {{"pCodigoEmpresa", companies}, {"pTotalizaCentroCusto", "1"}})
            .Texts({kLine});
    };
    // Printing both companies must give the lines of each printed alone, one after the other.
    // Anything kept from the tree of company 1 would show as a difference in the lines of company
    // 3.
    auto expected = lines("1");
    for (const auto& line : lines("3")) expected.push_back(line);
    EXPECT_EQ(lines("1;3"), expected);
}

TEST(CostCentreTracking, EachCompanyHasItsInitialSheetAndCancellingEndsOnlyOne) {
    // The callback returns true, which asks to cancel, from its first call on. Each company still
    // prints its initial sheet and one centre, which makes four pages and two headings: the
    // request ends the centres of the company at hand, and the next company starts anew.
    const auto printout = support::Print(
        support::Sample(), {.report = "rlCostCenterTracking",
                            .params = {{"pCodigoEmpresa", "1;3"}, {"pDataFinal", "31/01/2025"}, {"pImpFolhaInicial", "1"}},
                            .progress = [](int, int) { return true; }});
    ASSERT_EQ(printout.pages.size(), 4u);
    for (const int sheet : {1, 3}) {
        EXPECT_THAT(printout.Bands(sheet), IsEmpty());
        // The vector counts from zero, so these are the second and the fourth page. Both carry
        // number 1, since the numbering starts over with each company.
        EXPECT_EQ(printout.pages[sheet].number, 1);
    }
    EXPECT_EQ(printout.Lines({kCentre}).size(), 2u);
}

}  // namespace
}  // namespace follow_ups

// The listings of account balances and of managerial balances.
#include <sstream>

#include "standin/adapters/csv.h"
#include "tests/reports/follow_ups/first_quarter.h"

namespace follow_ups {
namespace {

// Band numbers of the two listings; kSubheading is asked for in the managerial one alone. A list
// of bands picks lines and does not sort them: they come back as printed.
constexpr int kHeading = 8, kLine = 9, kSubheading = 10;

TEST(AccountBalances, ListsThePeriodItsMonthsOrTheDaysThatMoved) {
    // After the date, and the branch if shown, come opening balance, debits, credits, movement and
    // closing balance. Bancos by day: 9.000,00D less 800,00 is 8.200,00D, and 1.200,00 more is
    // 9.400,00D. By day an account that opens with a balance starts with a line for it, while 42,
    // which opens at zero, starts at its first movement. A zero takes the letter of its group: D
    // for 18, though it closes with a credit, and C for 31. Account 15 does not move and gets no
    // heading either.
    const std::pair<ParamValues, Texts> cases[] = {
        {{{"pContaCtb", "18;31"}},
         {"Conta: 18|1.2.02   Depreciação Acumulada", "31/03/2024|0,00D|0,00|100,00|100,00C|100,00C",  //
          "Conta: 31|3.1   Vendas", "31/03/2024|0,00C|0,00|3.500,50|3.500,50C|3.500,50C"}},
        {{{"pContaCtb", "42"}, {"pTipoCons", "2"}, {"pDataInicial", "01/02/2024"}, {"pImpSaldoZero", "1"}},
         {"Conta: 42|4.2   Depreciação", "29/02/2024|0,00D|0,00|0,00|0,00D|0,00D", "31/03/2024|0,00D|100,00|0,00|100,00D|100,00D"}},
        {{{"pContaCtb", "12;42"}, {"pTipoCons", "1"}},
         {"Conta: 12|1.1.02   Bancos", "01/01/2024|9.000,00D|0,00|0,00|0,00D|9.000,00D",
          "31/01/2024|9.000,00D|0,00|800,00|800,00C|8.200,00D",
          "05/03/2024|8.200,00D|1.200,00|0,00|1.200,00D|9.400,00D",  //
          "Conta: 42|4.2   Depreciação", "31/03/2024|0,00D|100,00|0,00|100,00D|100,00D"}},
        {{{"pContaCtb", "11;4"}, {"pImpCtaAnalitica", "0"}, {"pRelacionarFiliais", "1"}},
         {"Conta: 11|1.1.01   Caixa", "31/03/2024|Matriz|3.000,00D|0,00|0,00|0,00D|3.000,00D",
          "31/03/2024|Filial|0,00D|500,50|200,00|300,50D|300,50D",
          "Total|3.000,00D|500,50|200,00|300,50D|3.300,50D",  //
          "Conta: 4|S|4   DESPESAS", "31/03/2024|Matriz|0,00D|900,00|0,00|900,00D|900,00D",
          "31/03/2024|Filial|0,00D|200,00|0,00|200,00D|200,00D", "Total|0,00D|1.100,00|0,00|1.100,00D|1.100,00D"}},
        {{{"pContaCtb", "15"}}, {}},
    };
    for (const auto& [params, lines] : cases)
        EXPECT_THAT(PrintQuarter("rlAccountBalances", params).Texts({kHeading, kLine}), ElementsAreArray(lines))
            << testing::PrintToString(params);
}

// Caixa opens the quarter with 3.000 in the head office, and the branch takes 500,50 in January and pays 200 in March: by day, by
// month or for the whole quarter, the branches add up and their dates run from the first opening balance to the last closing one.
TEST(AccountBalances, ATotalRunsFromTheFirstOpeningBalanceToTheLastClosingOne) {
    // Adding up the opening balances of all lines would count the head office's 3.000 again for a
    // further day or month. The total has to come out the same under the three groupings: 3.000 +
    // 500,50 - 200 = 3.300,50.
    for (const char* grouping : {"0", "1", "2"}) {
        const auto lines =
            PrintQuarter("rlAccountBalances", {{"pContaCtb", "11"}, {"pRelacionarFiliais", "1"}, {"pTipoCons", grouping}})
                .Texts({kLine});
        // The total is printed in the same band as the lines, and with a single account it is the
        // last of them.
        EXPECT_EQ(lines.back(), "Total|3.000,00D|500,50|200,00|300,50D|3.300,50D") << grouping;
    }
}

// Account 31 is of credit nature and 41, which follows it, of debit nature. Letters taken from the
// next account would turn the zeros of the first total from C to D.
TEST(AccountBalances, ATotalTakesTheLettersOfItsOwnAccount) {
    const auto printout = PrintQuarter("rlAccountBalances", {{"pContaCtb", "31;41"}, {"pRelacionarFiliais", "1"}});
    // Find gives the first total, that of account 31.
    EXPECT_EQ(printout.Find("Total").Text(), "Total|0,00C|0,00|3.500,50|3.500,50C|3.500,50C");
    EXPECT_EQ(TextOf(printout, "Total").font.style, fsNegrito);
    // A line of a branch again, after the first total: the branch's name stands where a total has
    // its opening balance.
    EXPECT_EQ(printout.Lines({kLine})[3].cells[1], "Matriz");
}

// A caller's accounts of one branch line (heading, line, total) after a few of two (four bands): with one, two or three of those
// first, the pages end after a heading, after a line and after a total. Wherever they end, an account's last line and its total
// share a page, and so a heading and the line under it; every account keeps its total.
TEST(AccountBalances, ATotalKeepsTheLastLineOfItsAccountOnItsPage) {
    // An account of one branch takes three bands and one of two takes four, so each account of two
    // moves all that follows down by one band. Shifts of one, two and three bands cover the three
    // places within an account where a page can end.
    for (int withTwo = 1; withTwo <= 3; ++withTwo) {
        std::ostringstream csv;
        csv << "CODIGOESTAB,CONTACTB,TIPOCONTA,CLASSIFCONTA,DESCRCONTA,DATASALDO,SALDOANTERIOR,DEBITO,CREDITO,MOVIMENTO,SALDOATUAL,"
               "SEMSALDOMOV\n";
        constexpr int kAccounts = 60;
        // Adding 100 keeps the classifications at three digits, 9.101 to 9.160, so that they sort
        // as text in the order of the accounts. The first withTwo accounts get a row for branch 2
        // as well.
        for (int conta = 1; conta <= kAccounts; ++conta)
            for (int estab = 1; estab <= (conta <= withTwo ? 2 : 1); ++estab)
                csv << estab << "," << conta << ",2,9." << 100 + conta << ",Conta " << conta << ",2024-03-31,1,0,0,0,1,0\n";
        std::istringstream in{csv.str()};
        // The columns come from the report's own entry in the catalog, so the CSV heading has to
        // fit that entry.
        auto rows = standin::ReadCsv(in, "rows", support::Catalog().Find("rlAccountBalances").rows->columns);
        // The report is handed a pointer to the rows, which must therefore live until Print
        // returns.
        const auto printout =
            support::Print(*support::SmallBooks(),
                           {.report = "rlAccountBalances", .params = FirstQuarter({{"pRelacionarFiliais", "1"}}), .rows = &rows});
        const auto lines = printout.Lines({kHeading, kLine});
        // On a single page the comparisons below could not fail.
        ASSERT_GT(lines.back().page, 1) << withTwo;
        // Guards against a total being dropped rather than moved to the next page.
        EXPECT_EQ(std::ranges::count(lines, "Total", [](const auto& line) { return line.cells.front(); }), kAccounts) << withTwo;
        // Starts at 1 because each line is compared with the one before it.
        for (std::size_t index = 1; index < lines.size(); ++index) {
            const bool total = lines[index].cells.front() == "Total";
            const bool afterHeading = lines[index - 1].band == kHeading;
            if (total || afterHeading) {
                EXPECT_EQ(lines[index].page, lines[index - 1].page) << withTwo << ": " << lines[index].Text();
            }
        }
    }
}

// By default the centres are on top with the accounts under them, and pEstrutura 2 turns this
// round. The tree on top decides the letter of a zero: the opening balance of Vendas is 0,00D
// under a centre and 0,00C under its account.
TEST(ManagerialBalances, EitherTreeIsOnTopAndGivesTheLetters) {
    const auto lines = [](const ParamValues& params) {
        return PrintQuarter("rlAccountBalancesMgmt", params).Texts({kHeading, kSubheading, kLine});
    };
    // The upper centre adds up those below: 800 + 200 = 1.000 of debits against 3.500,50 of
    // credits leaves 2.500,50C. For Comercial it is 200 against 3.500,50, hence 3.300,50C.
    EXPECT_THAT(lines({{"pContaCtb", "31;41"}}),
                ElementsAre("Centro: 1|S|1   Empresa", "31/03/2024|0,00D|1.000,00|3.500,50|2.500,50C|2.500,50C",     //
                            "Centro: 2|1.1   Administração", "31/03/2024|0,00D|800,00|0,00|800,00D|800,00D",         //
                            "Conta: 41     1.1.4.1   Aluguéis", "31/03/2024|0,00D|800,00|0,00|800,00D|800,00D",      //
                            "Centro: 3|1.2   Comercial", "31/03/2024|0,00D|200,00|3.500,50|3.300,50C|3.300,50C",     //
                            "Conta: 31     1.2.3.1   Vendas", "31/03/2024|0,00D|0,00|3.500,50|3.500,50C|3.500,50C",  //
                            "Conta: 41     1.2.4.1   Aluguéis", "31/03/2024|0,00D|200,00|0,00|200,00D|200,00D"));
    // All sales belong to account 31 and to centre 3, so the four levels show the same amounts,
    // and the centres take the C of the account above them.
    const auto sales = "31/03/2024|0,00C|0,00|3.500,50|3.500,50C|3.500,50C";
    EXPECT_THAT(lines({{"pContaCtb", "31"}, {"pEstrutura", "2"}}),
                ElementsAre("Conta: 3|S|3   RECEITAS", sales, "Conta: 31|3.1   Vendas", sales, "Centro: 1     3.1.1   Empresa",
                            sales, "Centro: 3     3.1.1.2   Comercial", sales));
}

TEST(ManagerialBalances, ZerosAreJudgedByBranchAndMonth) {
    // The branch's first rent is of March, and it never has depreciation.
    const ParamValues params{{"pCodigoCentroCusto", "2"}, {"pContaCtb", "4"}, {"pTipoCons", "2"}, {"pRelacionarFiliais", "1"}};
    // Gives the dates of the branch's lines and passes over those of the head office, so the count
    // shows how many lines the branch has in which month.
    const auto ofBranch = [&](const char* zeros) {
        Texts dates;
        for (const auto& line : PrintQuarter("rlAccountBalancesMgmt", Over(params, {{"pImpSaldoZero", zeros}})).Lines({kLine}))
            if (line.cells[1] == "Filial") dates.push_back(line.cells[0]);
        return dates;
    };
    EXPECT_EQ(ofBranch("0"), Texts(3, "31/03/2024"));  // the two centres and the rent
    // With zeros there is a fourth line, the depreciation that the branch never has, and all four
    // are printed for each of the three months.
    EXPECT_EQ(ofBranch("1").size(), 4u * 3);
}

TEST(BalanceListings, NameTheCurrencyAndWarnOfItsQuotation) {
    // Both listings must behave alike here; just the report and its title differ.
    for (const auto& [report, title] :
         {std::pair{"rlAccountBalances", "Saldos Contábeis"}, {"rlAccountBalancesMgmt", "Saldos Gerenciais"}}) {
        // The end date lies a month past the quarter, which is what brings up the warning about
        // the quotation.
        const auto printout = PrintQuarter(report, {{"pCodigoMoeda", "1"}, {"pContaCtb", "41"}, {"pDataFinal", "30/04/2024"}});
        EXPECT_TRUE(printout.Has(title + std::string{" em Dólares"}));
        // The quarter's rent of 1.000,00, 800 and 200 in the managerial listing above, is 200,00
        // at 5 to the dollar.
        EXPECT_EQ(printout.Lines({kLine})[0].cells.back(), "200,00D");
        // The text comes from the program's own constant, so a new wording does not break the
        // test, but a second message does.
        EXPECT_THAT(printout.Messages(),
                    ElementsAre(std::string{"Empresa: 0001 Comercial Aurora Ltda"} + nCtbSDPGerSaldoIndCotDesatualizada));
        EXPECT_THROW(PrintQuarter(report, {{"pCodigoMoeda", "99"}}), standin::UsageError) << "a currency that MOEDA lacks";
    }
}

TEST(BalanceListings, PrintACallersRowsWithDebitNatureForAnUnknownGroup) {
    const auto letters = [](const std::string& report, const std::string& changes) {
        std::istringstream csv{
            "ID,CODIGOESTAB,CODIGOCENTROCUSTO,CONTACTB,TIPOCONTA,CLASSIFCONTA,DESCRCONTA,DATASALDO,SALDOANTERIOR,DEBITO,CREDITO,"
            "MOVIMENTO,SALDOATUAL,SEMSALDOMOV\n"
            "3,0,9,7,2,X.1,Letra,2024-01-31,3,0,0,0,3,0\n"
            "1,0,9,8,2,0.1,Zero,2024-01-31,1,0,0,0,1,0\n"
            "2,0,9,9,2,2.1,Dois,2024-01-31,2,0,0,0,2,0\n"};
        auto rows = standin::ReadCsv(csv, "rows", support::Catalog().Find(report).rows->columns);
        Texts balances;
        for (const auto& line : support::Print(*support::SmallBooks(changes), {.report = report, .rows = &rows}).Lines({kLine}))
            balances.push_back(line.cells.back());
        return balances;
    };
    EXPECT_THAT(letters("rlAccountBalances", ""), ElementsAre("1,00D", "2,00C", "3,00D"));
    // With the whole configuration gone, group 2 is as unknown as the others.
    EXPECT_THAT(letters("rlAccountBalances", "delete from CFGPLANOESPEC;"), ElementsAre("1,00D", "2,00D", "3,00D"));
    // The managerial listing takes the nature from the table of the cost centres, not from that of
    // the chart of accounts.
    EXPECT_THAT(letters("rlAccountBalancesMgmt", "update CFGCENTROCUSTO set NATURGRUPO2 = -1;"),
                ElementsAre("1,00D", "2,00C", "3,00D"));
    EXPECT_THAT(letters("rlAccountBalancesMgmt", "delete from CFGCENTROCUSTO;"), ElementsAre("1,00D", "2,00D", "3,00D"));
}

}  // namespace
}  // namespace follow_ups

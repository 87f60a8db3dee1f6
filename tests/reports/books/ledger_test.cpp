// The lines, balances and totals of the ledger, and its export.
#include <functional>
#include <map>
#include <ranges>
#include <span>
#include <sstream>

#include "standin/adapters/csv.h"
#include "tests/reports/books/books.h"

namespace books {
namespace {

// The previous balance, the entries, the currency adjustment and the totals all print in band
// kLine, so tests tell them apart by their text: a total begins with asterisks.
constexpr int kLine = 8, kContinuation = 12, kAccount = 13;

/// Only date, narrative, branch and amounts.
Printout Print(const ParamValues& params, const std::string& changes = {}) {
    // The caller's params are laid over these three defaults, so a test can turn one of them on
    // again, as those on totals do with pTotalDebCred.
    return PrintQuarter("rlLedger", Over({{"pContraPartida", "0"}, {"pChaveLcto", "0"}, {"pTotalDebCred", "0"}}, params), changes);
}

/// As many folded lines of Caixa: a day and branch of February each, debits first.
std::string Folded(int count) {
    std::string rows;
    for (int line = 0; line < count; ++line)
        rows += (line ? ", (" : "(") + std::to_string(100 + line) + ", '2024-02-" + (line % 28 < 9 ? "0" : "") +
                std::to_string(1 + line % 28) + "', " + std::to_string(1 + line / 28 % 2) + (line < 56 ? ", 11, 31" : ", 12, 11") +
                ", 5, 'x')";
    return Entries(rows) + kFoldCash;
}

TEST(Ledger, PrintsAnAccountFromItsPreviousBalanceToItsTotals) {
    // Account 14 has entries in the quarter and account 23 has none. The second prints its
    // previous balance and no totals line.
    auto printout = PrintQuarter("rlLedger", {{"pContaCtb", "14;23"}});
    EXPECT_THAT(
        printout.Texts({kAccount, kLine}),
        ElementsAre("Título: 1.1.03   Clientes|Conta: 14   1.1.03   Cliente Alfa", "31/12/2023|Saldo anterior...|0,00|0,00D",
                    "15/01/2024|Venda a prazo|31|4|NF-1|Matriz|3.000,00|3.000,00D",
                    "05/03/2024|Recebimento|12|7|Matriz|1.200,00|1.800,00D", "***********|Totais da conta|3.000,00|1.200,00",
                    "Título: 2.2   Patrimônio Líquido|Conta: 23   2.2.01   Capital Social",
                    "31/12/2023|Saldo anterior...|10.000,00|10.000,00C"));
    // The export has rows for the previous balance and the entries but none for the totals.
    // Amounts come out as plain numbers, while the balance stays text with its D or C.
    EXPECT_THAT(
        printout.Exported({"CONTACTB", "DATALCTO", "DOCUMENTO", "CONTRAPARTIDA", "SEQUENCIA", "DEBITO", "CREDITO", "SALDO"}),
        ElementsAre("14|31/12/2023||||0||0,00D", "14|15/01/2024|NF-1|31|4|3000||3.000,00D", "14|05/03/2024||12|7||1200|1.800,00D",
                    "23|31/12/2023|||||10000|10.000,00C"));
    // With pContasSemMov at 0 an account that has a balance but no entries, such as 23, disappears
    // altogether.
    EXPECT_FALSE(Print({{"pContasSemMov", "0"}}).Has("Capital Social"));
}

// In reais, converted into euros and in the dollars in which company 3 keeps its books.
TEST(Ledger, EachAccountEndsWithTheTrialBalancesClosingBalance) {
    // The empty set of parameters prints with the report's defaults, in reais.
    const ParamValues cases[] = {{}, {{"pCodigoMoeda", "2"}}, {{"pCodigoEmpresa", "3"}, {"pCodigoMoeda", "1"}}};
    for (const auto& params : cases) {
        SCOPED_TRACE(testing::PrintToString(params));
        auto trial = support::Print(support::Sample(), "rlTrialBalances", params);
        std::map<std::string, double> closing;
        // The copy of the exported codes drives the loop, while Locate moves the data set to the
        // row of each code.
        for (auto& rows = trial.outcome.mainDataSet; const auto& code : trial.Exported({"CONTACTB"})) {
            rows.Locate("CONTACTB", {code});
            // The trial balance gives each balance in the sense of its account's group. Accounts
            // of groups 1 and 4 keep their sign and the others are turned round, so that a debit
            // balance is positive and a credit balance negative, as in the ledger's sums below.
            const char group = rows["CLASSIFCONTA"].AsString().front();
            closing[code] = rows["SALDOATUAL"].AsFloat() * (group == '1' || group == '4' ? 1 : -1);
        }
        // Folding merges cash lines but must not change any account's closing balance, so both
        // settings are compared with the same trial balance.
        for (const char* fold : {"0", "1"}) {
            auto ledger = support::Print(
                *support::SampleWith(std::string{"update CFGEMPRESACTB set CONSOLIDACONTACAIXA = "} + fold), "rlLedger", params);
            // Two independent routes to the closing balance: summed adds up debits less credits of
            // every row, the previous balance included, and shown takes the balance that the
            // ledger itself states.
            std::map<std::string, double> summed, shown;
            auto& rows = ledger.outcome.mainDataSet;
            for (rows.First(); !rows.Eof(); rows.Next()) {
                summed[rows["CONTACTB"].AsString()] += rows["DEBITO"].AsFloat() - rows["CREDITO"].AsFloat();
                // Each row overwrites the one before, so what remains is the balance on the
                // account's last row.
                shown[rows["CONTACTB"].AsString()] = Amount(rows["SALDO"].AsString());
            }
            // Guards against a data set that is nearly empty, for which the comparisons would
            // prove little.
            ASSERT_GT(summed.size(), 20u);
            for (const auto& [code, balance] : summed) {
                // An account that the trial balance lacks makes at() throw, so the test fails
                // instead of comparing with zero.
                EXPECT_NEAR(balance, closing.at(code), 0.001) << code;
                EXPECT_NEAR(shown[code], closing.at(code), 0.001) << code;
            }
        }
    }
}

// In dollars at 3: Caixa's 3.000,00 are 1.000,00. The entries, each converted apart, are 500,50 / 3 = 166,83, three of
// 1,00 / 3 = 0,33 and 200,00 / 3 = 66,67, which leave 1.101,15. The trial balance converts each branch's debits and credits:
// the head office's 3.003,00 are 1.001,00 and the branch's 166,83 - 66,67 = 100,16, so the account closes at 1.101,16.
TEST(Ledger, InAnotherCurrencyALineTakesTheEntriesToTheClosingBalance) {
    // The new rate replaces the stored ones, and the three sales of 1,00 each lose a third of a
    // cent when they are converted one by one.
    const std::string books = "update COTACAO set VALORCOTACAO = 3;" + Sales(3);
    const ParamValues params{{"pContaCtb", "11"}, {"pCodigoMoeda", "1"}};
    // The running balance reaches 1.101,15 after the last entry. The adjustment is dated on the
    // period's last day, names no branch and brings the balance to 1.101,16.
    EXPECT_THAT(Print(params, books).Texts({kLine}),
                ElementsAre("31/12/2023|Saldo anterior...|1.000,00|1.000,00D", "20/01/2024|Venda à vista|Filial|166,83|1.166,83D",
                            "01/02/2024|Venda|Matriz|0,33|1.167,16D", "01/02/2024|Venda|Matriz|0,33|1.167,49D",
                            "01/02/2024|Venda|Matriz|0,33|1.167,82D", "10/03/2024|Pagamento de aluguel|Filial|66,67|1.101,15D",
                            "31/03/2024|Ajuste de conversão|0,01|1.101,16D"));
    // Folded by day and branch, it keeps its own narrative.
    EXPECT_THAT(Print(Over(params, {{"pTotalDebCred", "1"}}), books + kFoldCash).Texts({kLine}),
                ElementsAre("31/12/2023|Saldo anterior...|1.000,00|1.000,00D", "20/01/2024|Venda|Filial|166,83|1.166,83D",
                            "01/02/2024|Venda|Matriz|0,99|1.167,82D", "10/03/2024|Pagamento|Filial|66,67|1.101,15D",
                            "31/03/2024|Ajuste de conversão|0,01|1.101,16D", "***********|Totais da conta|167,83|66,67"));
    // At 5 the amounts divide exactly: 500,50 gives 100,10, 1,00 gives 0,20 and 200,00 gives
    // 40,00. No line may appear merely because a currency was chosen.
    EXPECT_THAT(Print(params, Sales(3)).Texts({kLine}), Not(Contains(HasSubstr("Ajuste")))) << "at 5 nothing rounds apart";
    EXPECT_THAT(Print({{"pContaCtb", "11"}}, books).Texts({kLine}), Not(Contains(HasSubstr("Ajuste")))) << "in reais";
}

TEST(Ledger, ItsProgressCountsTheAdjustmentLines) {
    // Caixa alone: its opening, five entries and, at 3, its adjustment.
    int most = 0, total = 0;
    support::Print(*support::SmallBooks("update COTACAO set VALORCOTACAO = 3;" + Sales(3)),
                   {.report = "rlLedger",
                    .params = FirstCompanyQuarter({{"pContaCtb", "11"}, {"pCodigoMoeda", "1"}}),
                    .progress = [&](int read, int of) {
                        // Keeps the highest count reported, while total takes whatever the latest
                        // call said. Returning false lets the printing go on.
                        most = std::max(most, read);
                        total = of;
                        return false;
                    }});
    EXPECT_EQ(most, 7);
    // The count of lines read may not pass the announced total, even with the adjustment, which is
    // no entry of the books.
    EXPECT_GE(total, most);
}

// The trial balance converts an initial load dated inside the period with the entries of its branch, where the ledger opens with
// it: at 3, the head office's load of 1.000,00 and sale of 1,00 are 1.001,00 / 3 = 333,67, but 333,33 + 0,33 one by one. With
// the branch's 500,50 / 3 = 166,83 and 200,00 / 3 = 66,67, Caixa closes at 433,83.
TEST(Ledger, InAnotherCurrencyAnInitialLoadInsideThePeriodTiesToo) {
    // Deleting the entries before 2024 leaves the load as the only source of the previous balance,
    // and its new date puts it on the first day of the period.
    const std::string books =
        "delete from LCTOCTB where DATALCTOCTB < '2024-01-01';"
        "update IMPLSALDOCTB set DATASALDO = '2024-01-01'; update COTACAO set VALORCOTACAO = 3;" +
        Sales(1);
    // The load still prints as the previous balance of 31/12/2023. From there the lines give
    // 333,33 + 166,83 + 0,33 - 66,67 = 433,82, and the adjustment adds the missing cent.
    EXPECT_THAT(Print({{"pContaCtb", "11"}, {"pCodigoMoeda", "1"}}, books).Texts({kLine}),
                ElementsAre("31/12/2023|Saldo anterior...|333,33|333,33D", "20/01/2024|Venda à vista|Filial|166,83|500,16D",
                            "01/02/2024|Venda|Matriz|0,33|500,49D", "10/03/2024|Pagamento de aluguel|Filial|66,67|433,82D",
                            "31/03/2024|Ajuste de conversão|0,01|433,83D"));
}

// Caixa opens with 3.000,00 and has, besides 500,50 on 20/01 and -200,00 on 10/03, 10,00 on 20/01 and 5,00 on 25/01.
const ParamValues kFebruary{{"pDataInicial", "01/02/2024"}, {"pDataFinal", "29/02/2024"}};

// The first entry shares day and branch with the existing sale of 20/01, and the second has a day
// of its own in the other branch. Totals by day, by month and by folded line therefore all differ.
const std::string kMoreCash = Entries("(21, '2024-01-20', 2, 11, 31, 10, 'x'), (22, '2024-01-25', 1, 11, 31, 5, 'y')");

TEST(Ledger, TotalsDaysOrMonths) {
    // Option 2 totals each day with entries, 500,50 + 10,00 = 510,50 on 20/01, and option 3 each
    // month, 510,50 + 5,00 = 515,50 in January. Both end with the account's total. A zero debit is
    // written out before a credit, but a missing credit leaves no cell.
    const std::pair<const char*, Texts> cases[] = {
        {"2", {"Totais do dia|510,50", "Totais do dia|5,00", "Totais do dia|0,00|200,00", "Totais da conta|515,50|200,00"}},
        {"3", {"Totais do mês|515,50", "Totais do mês|0,00|200,00", "Totais da conta|515,50|200,00"}}};
    for (const auto& [option, expected] : cases) {
        Texts totals;
        // Total lines begin with asterisks in place of a date; cutting after the first bar leaves
        // their label and amounts.
        for (const auto& text : Print({{"pContaCtb", "11"}, {"pTotalDebCred", option}}, kMoreCash).Texts({kLine}))
            if (text.starts_with('*')) totals.push_back(text.substr(text.find('|') + 1));
        EXPECT_EQ(totals, expected);
    }
}

TEST(Ledger, ShowsTheBalanceOnTheLinesThatWereAskedFor) {
    // Option 1 shows the balance on every line, 2 on the last line of each day, 3 on the last of
    // each month and 4 on the account's last line alone. Under options 2 to 4 the previous
    // balance, the first value in each list, stays blank.
    const std::pair<const char*, Texts> cases[] = {{"1", {"3.000,00D", "3.500,50D", "3.510,50D", "3.515,50D", "3.315,50D"}},
                                                   {"2", {"", "", "3.510,50D", "3.515,50D", "3.315,50D"}},
                                                   {"3", {"", "", "", "3.515,50D", "3.315,50D"}},
                                                   {"4", {"", "", "", "", "3.315,50D"}}};
    for (const auto& [option, expected] : cases) {
        auto balances = Print({{"pContaCtb", "11;12"}, {"pListarSaldo", option}}, kMoreCash).Exported({"SALDO"});
        // The export goes on with account 12, so only the first five rows, Caixa's previous
        // balance and its four entries, are compared.
        balances.resize(expected.size());
        EXPECT_EQ(balances, expected) << option;
    }
}

TEST(Ledger, FoldsCashByDayAndBranchWithOnlyTheAccountsTotal) {
    // Totals by day are asked for, but no line "Totais do dia" is expected: a folded line already
    // sums its day and branch, as 500,50 + 10,00 = 510,50 shows.
    const auto printout = Print({{"pContaCtb", "11"}, {"pTotalDebCred", "2"}}, kMoreCash + kFoldCash);
    EXPECT_THAT(printout.Texts({kLine}),
                ElementsAre("31/12/2023|Saldo anterior...|3.000,00|3.000,00D", "20/01/2024|Venda|Filial|510,50|3.510,50D",
                            "25/01/2024|Venda|Matriz|5,00|3.515,50D", "10/03/2024|Pagamento|Filial|200,00|3.315,50D",
                            "***********|Totais da conta|515,50|200,00"));
}

TEST(Ledger, AnAccountOutsideTheGroupsCountsAsGroupOneAndHasNoTitle) {
    // Account 11 is moved to group 0 and account 12 to group 9, one on each side of the usual
    // groups.
    const auto printout =
        Print({{"pContaCtb", "11;12"}}, kFoldCash + "update PLANOESPEC set CLASSIFCONTA = '0.1' where CONTACTB = 11;" +
                                            "update PLANOESPEC set CLASSIFCONTA = '9.1' where CONTACTB = 12;");
    // Caixa still counts debits as positive: 3.000,00 + 500,50 - 200,00 = 3.300,50, marked D.
    EXPECT_TRUE(printout.Has("Pagamento|Filial|200,00|3.300,50D"));
    // The setting of group 1 is reversed here, and the folded balance must still read 3.300,50D.
    EXPECT_TRUE(Print({{"pContaCtb", "11"}}, kFoldCash + "update PLANOESPEC set CLASSIFCONTA = '0.1' where CONTACTB = 11;" +
                                                 "update CFGPLANOESPEC set NATURGRUPO1 = -1")
                    .Has("Pagamento|Filial|200,00|3.300,50D"));
    // Account 11 keeps its place in the chart and its title. Account 12, now at 9.1, has no group
    // above it to name, so its heading is the account's own text alone.
    EXPECT_THAT(Print({{"pContaCtb", "11;12"}}, "update PLANOESPEC set CLASSIFCONTA = '9.1' where CONTACTB = 12").Texts({kAccount}),
                ElementsAre(HasSubstr("Título: 1.1"), "Conta: 12   9.1   Bancos"));
}

TEST(Ledger, WrapsALongNarrativeAndExportsItWhole) {
    // The update has no condition, so every entry gets the long text; account 42 is chosen because
    // a single line is enough to show it.
    auto printout = PrintQuarter("rlLedger", {{"pContaCtb", "42"}}, "update LCTOCTB set COMPLHIST = '" + kLongText + "'");
    // Counterpart, key, branch and amounts stand on the narrative's first band. The later bands
    // hold a single cell, the rest of the text.
    EXPECT_THAT(printout.Find("31/03/2024|Pagamento").Text(), testing::EndsWith("|18|10|Matriz|100,00|100,00D"));
    EXPECT_THAT(printout.Find("anual").cells, SizeIs(1));
    EXPECT_THAT(printout.Exported({"DATALCTO", "HISTORICO", "CONTRAPARTIDA", "SEQUENCIA", "DEBITO", "SALDO"}),
                Contains("31/03/2024|" + kLongText + "|18|10|100|100,00D"));
}

// The account's total keeps the account's last line on its page, every line of it: a narrative that the book cuts into bands, or
// that the memo wraps, where the layout is not graphic or where the columns shown narrow it, and the folded cash line. The lines
// before it move the page's end over it.
TEST(Ledger, TheAccountsTotalTakesItsLastLineAlong) {
    // Key 900 and the month's last day put this entry behind all the others. Folded uses days up
    // to 28, so a cash entry on the 29th also gets a folded line of its own.
    const auto last = [](const std::string& text) { return Entries("(900, '2024-02-29', 1, 11, 31, 5, '" + text + "')"); };
    const struct {
        const char* what;
        ParamValues params;
        // Builds the SQL for a given number of lines before the last one. The cases store lambdas
        // of different types, which std::function brings under one.
        std::function<std::string(int)> changes;
    } cases[] = {
        {"a long narrative", {}, [&](int lines) { return Sales(lines) + last(kLongText); }},
        {"a long narrative in a plain layout",
         {{"pImprimirGrafico", "0"}},
         [&](int lines) { return Sales(lines) + last(kLongText); }},
        {"a short narrative that the columns shown narrow",
         {},
         [&](int lines) { return Sales(lines) + last("Pagamento de NF-e 14440 a Metalúrgica Três Pontes"); }},
        {"a folded cash line", {}, [&](int lines) { return Folded(lines) + Entries("(900, '2024-02-29', 1, 12, 11, 5, 'x')"); }}};
    for (const auto& [what, params, changes] : cases) {
        int pages = 0;
        // Seventy different lengths move the page's end step by step across the last line and the
        // total.
        for (int lines = 30; lines < 100; ++lines) {
            const auto printout = PrintQuarter("rlLedger", Over(Over(kFebruary, {{"pContaCtb", "11"}}), params), changes(lines));
            const auto printed = printout.Lines({kLine});
            // Folded books may hold many lines that begin with "Pagamento", so the search starts
            // at the end. For a narrative in several bands it stops at the first of them, the one
            // that could be left behind on the page before.
            const auto first = std::ranges::find_if(printed | std::views::reverse, [](const auto& line) {
                return std::ranges::any_of(line.cells, [](const auto& cell) { return cell.starts_with("Pagamento"); });
            });
            // The account's total has to be the last line printed; otherwise the page comparison
            // below would not concern it.
            ASSERT_TRUE(first != printed.rend() && std::ranges::count(printed.back().cells, "Totais da conta") == 1) << what;
            EXPECT_EQ(first->page, printed.back().page) << what << ", " << lines << " lines before";
            pages = std::max(pages, printed.back().page);
        }
        // A case that never went beyond one page could not have parted the total from its line.
        EXPECT_GT(pages, 1) << what;
    }
}

// Wherever Caixa's sales bring the next account's heading to a page's foot, the heading keeps on its page the previous balance,
// every band of the first line and the totals that follow that line, and it starts a new page only when they do not fit.
TEST(Ledger, AnAccountsHeadingStartsANewPageOnlyWhenItsFirstLinesDoNotFit) {
    // Entry 4 is the first of Cliente Alfa, so its narrative makes the line right under the
    // heading several bands tall.
    const std::string longFirstLine = "update LCTOCTB set COMPLHIST = '" + kLongText + "' where CHAVELCTOCTB = 4";
    const struct {
        const char* what;
        ParamValues params;
        std::string changes;
        /// The heading's text, and that of the last band that it keeps.
        const char* heading;
        // For a plain balance this is the amount that ends the opening line; for a long narrative
        // it is the closing word of its last band. The search matches it at the end of a text.
        const char* last;
    } cases[] = {
        {"an account without entries", {{"pContaCtb", "11;23"}}, "", "Capital Social", "10.000,00C"},
        {"a first line that closes the account",
         {{"pContaCtb", "11;14"}},
         "delete from LCTOCTB where CHAVELCTOCTB = 7",
         "Cliente Alfa",
         "Totais da conta"},
        {"a first line and the day's totals",
         {{"pContaCtb", "11;14"}, {"pTotalDebCred", "2"}},
         "",
         "Cliente Alfa",
         "Totais do dia"},
        {"a long first line", {{"pContaCtb", "11;14"}}, longFirstLine, "Cliente Alfa", "anual"},
        {"a long first line in a plain layout",
         {{"pContaCtb", "11;14"}, {"pImprimirGrafico", "0"}},
         longFirstLine,
         "Cliente Alfa",
         "anual"},
    };
    for (const auto& [what, params, changes, heading, last] : cases) {
        int moved = 0;
        for (int sales = 30; sales < 75; ++sales) {
            const auto printout = PrintQuarter("rlLedger", params, Sales(sales) + changes);
            // Page numbers start at 1 and the vector at 0, hence the subtraction here and the 2
            // further down for the page before.
            const int pageOf = printout.Find(heading).page;
            const auto& page = printout.pages.at(pageOf - 1);
            const auto top = support::BandShowing(page, heading);
            ASSERT_TRUE(top) << what;
            // Only bands below the heading count, since the same words may also end the lines of
            // the account printed above it.
            const auto kept = std::ranges::find_if(page.texts, [&](const auto& text) {
                return static_cast<std::size_t>(text.band) > *top && text.text.ends_with(last);
            });
            ASSERT_NE(kept, page.texts.end()) << what << ", " << sales << " sales: the heading's page lacks its first lines";
            const auto above = std::span{page.bands}.first(*top);
            // A line above the heading means that the account follows another on the same page and
            // nothing was moved. Caixa always prints first, so a heading on page 1 leaves here and
            // the page before is never sought for it.
            if (std::ranges::any_of(above, [](const auto& band) { return band.number == kLine; })) continue;
            ++moved;
            const auto& bottom = page.bands[static_cast<std::size_t>(kept->band)];
            // The space needed runs from the heading's top to the bottom of the last band it must
            // keep. If the previous page had that much left, the heading moved without need.
            EXPECT_LT(support::RoomLeft(printout.pages.at(pageOf - 2)), bottom.top + bottom.height - page.bands[*top].top)
                << what << ", " << sales << " sales: the page before had room";
        }
        // The check on the room left only means something if some heading did start a page.
        EXPECT_GT(moved, 0) << what;
    }
}

TEST(Ledger, RepeatsTheAccountOnANewPage) {
    // One continuation in the whole printout means that Caixa's seventy lines run over a single
    // page break.
    EXPECT_THAT(Print({{"pContaCtb", "11"}}, Sales(70)).Texts({kContinuation}),
                ElementsAre("Conta: 11   1.1.01   Caixa|Continuação..."));
}

// A folded cash account goes on from page to page, and the next account's heading starts a page of its own.
TEST(Ledger, APageThatAnAccountsHeadingStartsRepeatsNoAccount) {
    int moved = 0;
    for (int lines = 30; lines < 70; ++lines) {
        // Account 14 has no entries in February, so after Caixa's folded lines it brings just its
        // heading and previous balance.
        const auto printout = PrintQuarter("rlLedger", Over(kFebruary, {{"pContaCtb", "11;14"}}), Folded(lines));
        // The blank after 11 keeps longer account codes from matching. Any continuation that names
        // account 14 fails here.
        EXPECT_THAT(printout.Texts({kContinuation}), Each(HasSubstr("Conta: 11 "))) << lines << " lines";
        // Counts the runs in which Cliente Alfa landed on a later page than Caixa, since only
        // those put a page break between the two accounts.
        moved += printout.Find("Cliente Alfa").page > printout.Find("Caixa").page;
    }
    EXPECT_GT(moved, 0);
}

// The closing after a folded cash account: a page that holds only the term goes on with no account.
TEST(Ledger, APageThatTheClosingStartsRepeatsNoAccount) {
    int alone = 0;
    for (int lines = 30; lines < 90; ++lines) {
        const auto printout =
            PrintQuarter("rlLedger", Over(kFebruary, {{"pContaCtb", "11"}, {"pImpReconhecimento", "Confere."}}), Folded(lines));
        // A continuation is allowed only on a page that also holds a line of the ledger.
        for (const auto& continuation : printout.Lines({kContinuation}))
            EXPECT_THAT(printout.Bands(continuation.page), Contains(kLine)) << lines << " lines, page " << continuation.page;
        // Counts the runs in which the term stands on a later page than the last line. At least
        // one is required, or no page would ever have held the closing alone.
        alone += printout.Find("Confere.").page > printout.Lines({kLine}).back().page;
    }
    EXPECT_GT(alone, 0);
}

TEST(Ledger, APreviousBalanceThatTheTermPushesToANewPageStandsUnderItsAccount) {
    // Printed on every sheet, the term takes room at each foot and can push an account's first
    // line over the page's end.
    const ParamValues everySheet{{"pImpReconhecimento", "Confere."}, {"pImpReconhecimentoTodasFolhas", "1"}};
    for (int sales = 35; sales < 55; ++sales) {
        // All accounts are printed here, and the three bands come back in print order, so each
        // line can be compared with the band before it.
        const auto lines = Print(everySheet, Sales(sales)).Lines({kAccount, kContinuation, kLine});
        // A line on a different page from the band before it would be the first on its page, with
        // neither heading nor continuation above it. The loop starts at 1 because it looks back
        // one place.
        for (std::size_t line = 1; line < lines.size(); ++line)
            EXPECT_FALSE(lines[line].band == kLine && lines[line].page != lines[line - 1].page) << sales << " sales";
    }
}

TEST(Ledger, PrintsTheCallersRowsThatTheSelectionKeeps) {
    // Rows given by the caller take the place of those read from the books. The first has no
    // account, two belong to account 77 and the last to account 78. Balances such as "1,00D" are
    // quoted because the comma also separates the columns.
    std::istringstream csv{
        "CONTACTB,CLASSIFCONTA,DESCRCONTA,DATALCTOCTB,VALORSALDOANT,VALORSALDODEB,VALORSALDOCRED,VALORLCTODEB,VALORLCTOCRED,"
        "HISTORICO,"
        "CONTRAPARTIDA,CHAVELCTOCTB,NUMERODCTO,CODIGOESTAB,APELIDOESTAB,CODIGOORIGLCTOCTB,ORIGEMLCTO\n"
        ",,,,,,,,,sem conta,,,,,,,\n"
        "77,1.10,Cofre,,1,\"1,00D\",,,,,,,,,,,\n"
        "77,1.10,Cofre,2024-02-02,0,,\"2,00C\",0,3,Retirada,,,,,,,\n"
        "78,2.1,Fora,,5,,\"5,00C\",,,,,,,,,,\n"};
    // The columns come from the catalogue's definition of rlLedger, so the text is read with the
    // fields that the report expects. Print receives only a pointer, and rows must outlive the
    // call.
    auto rows = standin::ReadCsv(csv, "rows", support::Catalog().Find("rlLedger").rows->columns);
    const auto printout = support::Print(
        *support::SmallBooks(), {.report = "rlLedger", .params = FirstCompanyQuarter({{"pContaCtb", "10"}}), .rows = &rows});
    // Only account 77 passes the selection: the row without an account and account 78 leave no
    // trace. The previous balance of 1,00D less the withdrawal of 3,00 gives 2,00C, and the total
    // shows just the credit of 3,00.
    EXPECT_THAT(printout.Texts({kLine}), ElementsAre("31/12/2023|Saldo anterior...|1,00|1,00D", "02/02/2024|Retirada|3,00|2,00C",
                                                     "***********|Totais da conta|3,00"));
}

}  // namespace
}  // namespace books

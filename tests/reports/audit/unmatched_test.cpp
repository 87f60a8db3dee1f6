// The listing of the legs that are not reconciled. In the small books none is.
#include "tests/reports/audit/audit_books.h"

namespace audit {
namespace {

// Band numbers: the heading of an account, one side of an entry, and the totals of an account.
constexpr int kHeading = 8, kLeg = 9, kTotals = 11;
const std::string kReport = "rlUnmatchedEntries";

/// The codes in the account headings, joined by blanks.
std::string Accounts(const Printout& printout) {
    Texts codes;
    // "Conta: 11   1.1.01 ..." splits at the blanks, so element 1 is the code.
    for (const auto& heading : printout.Texts({kHeading})) codes.push_back(StrToStrArray(heading, " ")[1]);
    return Juntar(codes, " ");
}

// An entry gives one leg under each account it names, with the other account as counterpart. The
// balance is the opening one plus debits less credits: for account 11, 3.000,00 + 500,50 - 200,00
// = 3.300,50D.
TEST(UnmatchedEntries, WithNothingReconciledEachAccountClosesAtTheLedgersBalance) {
    const auto printout = Print(kReport);
    EXPECT_EQ(Accounts(printout), "11 12 14 17 18 21 31 41 42");
    EXPECT_EQ(printout.Texts({kHeading})[0], "Conta: 11   1.1.01   Caixa   –   Saldo anterior: 3.000,00D");
    EXPECT_EQ(printout.Texts({kLeg})[0], "20/01/2024|5|31|500,50|Filial|Venda à vista");
    EXPECT_EQ(Column(printout, kTotals, 1), "500,50 1.200,00 3.000,00 6.000,00 0,00 0,00 0,00 1.000,00 100,00");
    EXPECT_EQ(Column(printout, kTotals, 2), "200,00 800,00 1.200,00 0,00 100,00 6.000,00 3.500,50 0,00 0,00");
    EXPECT_EQ(StringReplace(Column(printout, kTotals, 3), "Saldo: ", ""),
              "3.300,50D 9.400,00D 1.800,00D 6.000,00D 100,00C 6.000,00C 3.500,50C 1.000,00D 100,00D");
}

// Only the debit side of entry 7 is marked, so its 1.200,00 leave the debits of account 12 while
// the credit stays under account 14. The balance of account 12 remains 9.400,00D, because it
// counts reconciled legs too.
TEST(UnmatchedEntries, AReconciledSideLeavesTheTotalsButNotTheBalance) {
    const auto printout =
        Print(kReport, {{"pContaCtb", "12;14"}}, "update LCTOCTB set LCTOCONCILDEB = '1' where CHAVELCTOCTB = 7;");
    EXPECT_THAT(printout.Texts({kTotals}), ElementsAre("Total não conciliado|0,00|800,00|Saldo: 9.400,00D",
                                                       "Total não conciliado|3.000,00|1.200,00|Saldo: 1.800,00D"));
}

TEST(UnmatchedEntries, ALongNameLeavesTheOpeningBalanceOnThePaper) {
    const auto printout = Print(kReport, {{"pContaCtb", "11"}},
                                "update PLANOESPEC set DESCRCONTA = '" + std::string(120, 'M') + "' where CONTACTB = 11;");
    const auto& texts = printout.pages.at(0).texts;
    const auto balance = std::ranges::find_if(texts, [](const auto& text) { return text.text.ends_with("3.000,00D"); });
    ASSERT_NE(balance, texts.end());
    // The whole text must be shown: the balance ends the heading, so it would be the first thing
    // that a name of 120 letters pushes off.
    EXPECT_GE(balance->shown, balance->text.size());
}

// The changes give account 41 three debits that each order arranges differently: 8 on 02/01 for
// 600, 6 on 31/01 for 800 and 10 on the latest day for 100. Order 1 follows the dates, order 2 the
// keys and order 3 the amounts from 100 up. Entries 8 and 9 have one side each, so branch 2 gives
// four legs, not six: 5 and 9 under account 11, 5 under 31 and 8 under 41.
TEST(UnmatchedEntries, FiltersAndOrders) {
    const std::string changes =
        "update LCTOCTB set DATALCTOCTB = '2024-01-02', VALORLCTOCTB = 600 where CHAVELCTOCTB = 8;"
        "update LCTOCTB set CONTACTBDEB = 41 where CHAVELCTOCTB = 10;";
    const std::pair<ParamValues, std::string> cases[] = {
        {{{"pContaCtb", "41"}, {"pOrdem", "1"}}, "8 6 10"},
        {{{"pContaCtb", "41"}, {"pOrdem", "2"}}, "6 8 10"},
        {{{"pContaCtb", "41"}, {"pOrdem", "3"}}, "10 8 6"},
        {{{"pContaCtb", "15;99"}}, ""},
        {{{"pContaCtb", "99"}}, ""},
        {{{"pContraPart", "12"}}, "7 6"},
        {{{"pCodigoEstab", "2"}}, "5 9 5 8"},
        {{{"pCodigoOrigLctoCtb", "AI"}}, "10 10"},
    };
    for (const auto& [params, keys] : cases)
        EXPECT_EQ(Column(Print(kReport, params, changes), kLeg, 1), keys) << testing::PrintToString(params);
}

// Title 10 brings in accounts 11, 12 and 14, and 12 prints once although it is also listed by
// itself. Headings follow the classification, not the code: moved to 1.1.09, account 11 comes
// after 14.
TEST(UnmatchedEntries, ATitleStandsForItsAccountsInEveryCompany) {
    const auto printout = Print(kReport, {{"pCodigoEmpresa", "1;2"}, {"pContaCtb", "10;12"}},
                                kSecondCompany + "update PLANOESPEC set CLASSIFCONTA = '1.1.09' where CONTACTB = 11;");
    EXPECT_EQ(Accounts(printout), "12 14 11 11");
    EXPECT_EQ(printout.Texts({kTotals}).back(), "Total não conciliado|0,00|70,00|Saldo: 70,00C");
    EXPECT_THAT(PageHeads(printout), ElementsAre("0001 Comercial Aurora Ltda|Página: 1", "0002 Beta|Página: 1"));
}

// Each change upsets the group digit or the group's configured nature. Account 31 must still close
// in credit and account 41 in debit. The match is a superset because a new classification moves
// the account's block within the listing.
TEST(UnmatchedEntries, AnOddChartStillGivesEachBalanceItsTrueSide) {
    for (const char* change :
         {"update PLANOESPEC set CLASSIFCONTA = '0.1' where CONTACTB = 41;",
          "update PLANOESPEC set CLASSIFCONTA = 'X.1' where CONTACTB = 41;",
          "update PLANOESPEC set CLASSIFCONTA = '0.1' where CONTACTB = 41; update CFGPLANOESPEC set NATURGRUPO1 = -1;",
          "update CFGPLANOESPEC set NATURGRUPO4 = 0;", "delete from CFGPLANOESPEC;"}) {
        const auto totals = Print(kReport, {}, change).Texts({kTotals});
        EXPECT_THAT(totals, testing::IsSupersetOf({"Total não conciliado|0,00|3.500,50|Saldo: 3.500,50C",
                                                   "Total não conciliado|1.000,00|0,00|Saldo: 1.000,00D"}))
            << change;
    }
}

// The counterparts 17 and 18 leave one leg under account 21 and one under 42. Without a chart row,
// 42 gets no heading and a balance of 0,00D, yet it still has its own totals band, so its 100,00
// are not added to the 6.000,00 of account 21.
TEST(UnmatchedEntries, AnAccountThatTheChartLacksTakesNeitherHeadingNorSideFromTheOneBefore) {
    const auto printout = Print(kReport, {{"pContraPart", "17;18"}}, "delete from PLANOESPEC where CONTACTB = 42;");
    EXPECT_THAT(printout.Bands(1), ElementsAre(1, 10, kHeading, kLeg, kTotals, kLeg, kTotals));
    EXPECT_THAT(printout.Texts({kTotals}), ElementsAre("Total não conciliado|0,00|6.000,00|Saldo: 6.000,00C",
                                                       "Total não conciliado|100,00|0,00|Saldo: 0,00D"));
}

// Orientation 1 swaps width and height. The page number must end at the right margin of the turned
// page too, so the header has to follow the width.
TEST(UnmatchedEntries, TurnsThePageAndItsHeader) {
    for (const auto& [orientation, width, height] : {std::tuple{"0", 816, 1056}, std::tuple{"1", 1056, 816}}) {
        const auto page = Print(kReport, {{"pOrientacao", orientation}}).pages.at(0);
        EXPECT_EQ(std::pair(page.width, page.height), std::pair(width, height));
        const auto number = std::ranges::find(page.texts, "Página: 1", &standin::PageText::text);
        EXPECT_EQ(number->box.left + number->box.width, width - standin::kPageMargin);
    }
}

}  // namespace
}  // namespace audit

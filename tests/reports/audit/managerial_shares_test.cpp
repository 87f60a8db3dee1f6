// Accounting against managerial entries. The small books are fully shared among the centres.
#include "host/accounting.h"
#include "tests/reports/audit/audit_books.h"

namespace audit {
namespace {

// Band number of the entry lines, by which Texts and Column pick what the tests read.
constexpr int kLine = 8;
const std::string kReport = "rlEntriesVsMgmtEntries";

// Without pListaLctoDif only entries that differ from their shares are listed, so fully shared
// books give no page at all. The shares of an entry are added up first: entry 6 has 600 and 200,
// hence 800,00 on both sides.
TEST(EntriesVsMgmtEntries, FullySharedBooksListNothingUnlessAsked) {
    EXPECT_THAT(Print(kReport).pages, IsEmpty());
    EXPECT_THAT(Print(kReport, {{"pCodigoMoeda", "1"}}).pages, IsEmpty());
    EXPECT_THAT(Print(kReport, {{"pListaLctoDif", "1"}, {"pCodigoEstab", "1"}}).Texts({kLine}),
                ElementsAre("4|3.000,00|3.000,00", "6|800,00|800,00", "10|100,00|100,00"));
    // An empty value does not count as "off"; it fails to convert.
    EXPECT_THROW(Print(kReport, {{"pListaLctoDif", ""}}), EConversao);
}

// Entry 4 gets 10 too much, and entry 6 has 590 + 200 = 790 of its 800. Entry 8 has no share left,
// so its line has no managerial amount. Entry 10 now has accounts with centres on both sides: 2 x
// 100 are wanted and 100 are there, so (100,00) is short although the two printed amounts are
// equal.
TEST(EntriesVsMgmtEntries, AShortfallIsInParenthesesAndAnExcessIsNot) {
    const auto printout = Print(kReport, {}, R"(
        update LCTOGER set VALORLCTOGER = 3010 where CHAVELCTOCTB = 4;
        update LCTOGER set VALORLCTOGER = 590 where VALORLCTOGER = 600;
        delete from LCTOGER where CHAVELCTOCTB = 8;
        update LCTOCTB set CONTACTBCRED = 31 where CHAVELCTOCTB = 10;)");
    EXPECT_THAT(printout.Texts({kLine}), ElementsAre("4|3.000,00|3.010,00|10,00", "6|800,00|790,00|(10,00)", "8|200,00|(200,00)",
                                                     "10|100,00|100,00|(100,00)"));
}

TEST(EntriesVsMgmtEntries, EachCompanyTakesItsOwnWayIntoTheCurrency) {
    // The dollar stands at 5.00; the stored dollar amounts are a quarter of the reais.
    const std::string changes = kSecondCompany + R"(
        update LCTOCTB set VALORLCTOMOEDA = VALORLCTOCTB / 4;
        update LCTOGER set VALORLCTOGERMOEDA = VALORLCTOGER / 4;
        insert into OPCAOMOEDAFUNCIONAL (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, CODIGOMOEDA)
        select CODIGOEMPRESA, CODIGOESTAB, '2020-01-01', 1 from ESTAB where )";
    // The condition completes the open "where" at the end of the changes. Starting on 31/03/2024
    // leaves one entry for each company.
    const auto print = [&](const std::string& optedIn) {
        return Print(kReport,
                     {{"pCodigoEmpresa", ""}, {"pCodigoMoeda", "1"}, {"pListaLctoDif", "1"}, {"pDataInicial", "31/03/2024"}},
                     changes + optedIn);
    };
    // A company that opted in uses its stored amounts, the other divides by the quotation: 100 / 4
    // = 25,00 and 70 / 5 = 14,00, then the reverse, 100 / 5 = 20,00 and 70 / 4 = 17,50.
    EXPECT_THAT(print("CODIGOEMPRESA = 1").Texts({kLine}), ElementsAre("10|25,00|25,00", "1|14,00|(14,00)"));
    EXPECT_THAT(print("CODIGOEMPRESA = 2").Texts({kLine}), ElementsAre("10|20,00|20,00", "1|17,50|(17,50)"));

    // Only one of company 1's branches opted in, so the company is left out with a message;
    // company 2 still prints by quotation.
    const auto oneBranch = print("CODIGOESTAB = 2");
    EXPECT_THAT(oneBranch.Texts({kLine}), ElementsAre("1|14,00|(14,00)"));
    EXPECT_THAT(oneBranch.Messages(), ElementsAre(HasSubstr("parte das filiais")));
}

TEST(EntriesVsMgmtEntries, LeavesTheCompanyOutOnlyForAnEntryThatMayPrintWithoutAQuotation) {
    // Entry 3 of 10/01/2024 is on accounts without centres, so it never prints; entry 4 of 15/01/2024 is the first that may.
    const ParamValues params{{"pCodigoMoeda", "1"}, {"pListaLctoDif", "1"}, {"pCodigoEstab", "1"}};
    const auto quotedFrom = [&](const char* day) {
        return Print(kReport, params, std::string{"insert into COTACAO values (1, '"} + day + "', 5);");
    };
    const auto afterEntry3 = quotedFrom("2024-01-11");
    EXPECT_THAT(afterEntry3.Texts({kLine}), ElementsAre("4|600,00|600,00", "6|160,00|160,00", "10|20,00|20,00"));
    EXPECT_THAT(afterEntry3.Messages(), IsEmpty());

    // One entry without a quotation drops the whole company, even though entries 6 and 10 have one
    // by then.
    const auto afterEntry4 = quotedFrom("2024-01-16");
    EXPECT_THAT(afterEntry4.pages, IsEmpty());
    EXPECT_THAT(afterEntry4.Messages(),
                ElementsAre("Empresa: 0001 Comercial Aurora Ltda - A moeda 1 Dólares não tem cotação em ou antes de 15/01/2024."));
}

TEST(EntriesVsMgmtEntries, TheHostsFilterLeavesEntriesOutAndWarns) {
    const TFiltroLctoCtb march{{TData{2024, 3, 1}, TData{2024, 3, 31}}, "zz;ln"};
    const auto printout = support::Print(*Books("delete from LCTOGER;"), kReport, FirstCompanyQuarter({}), {.entryFilter = march});
    // With the shares deleted, entry 8 would be listed too, as it is above; here the filter keeps
    // it out.
    EXPECT_EQ(Column(printout, kLine), "4 5 6 10");
    EXPECT_THAT(printout.Messages(), ElementsAre(nCtbSRelatorioFiltrosAtivos));
}

}  // namespace
}  // namespace audit

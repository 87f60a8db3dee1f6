// The two entry verifications, from the database and from a caller's rows.
#include "host/format.h"
#include "host/sql.h"
#include "tests/reports/audit/audit_books.h"

namespace audit {
namespace {

// Band numbers: an entry or share, the figures of a total, and the label that opens a branch or
// names a total.
constexpr int kEntry = 8, kTotals = 9, kLabel = 10;
const std::string kAccounting = "rlEntryVerification", kManagerial = "rlEntryVerificationMgmt";

/// The labels, and the figures of each totals band without its captions.
Texts Outline(const Printout& printout) {
    Texts outline;
    // In a totals band the captions come first, so its second half is the figures. A band of one
    // cell is kept whole, since 1 / 2 is 0.
    for (const auto& line : printout.Lines({kTotals, kLabel}))
        outline.push_back(Juntar(std::span{line.cells}.subspan(line.cells.size() / 2), "|"));
    return outline;
}

// The figures are entries, debits, credits, the two sums, and credits less debits. Entry 8 has
// only a debit of 200 and entry 9 only a credit, set here to 150, so branch 2 counts 3 entries but
// 2 on each side and is off by -50,00. Beta's one branch goes straight to the company's total.
TEST(EntryVerification, ListsEntriesByBranchWithTotalsWhereBranchesCloseApart) {
    const auto printout =
        Print(kAccounting, {{"pCodigoEmpresa", "1;2"}},
              kSecondCompany + kClosingPerBranch + "update LCTOCTB set VALORLCTOCTB = 150 where CHAVELCTOCTB = 9;");
    EXPECT_EQ(Column(printout, kEntry), "3 4 6 7 10 5 8 9 1");
    EXPECT_EQ(printout.Find("a prazo").Text(), "4|15/01/2024|14|31|3.000,00|Venda a prazo");
    EXPECT_THAT(Outline(printout),
                ElementsAre("Filial: 0001 Comercial Aurora Ltda - Matriz", "Total da Filial: 0001 Comercial Aurora Ltda - Matriz",
                            "5|5|5|11.100,00|11.100,00|0,00", "Filial: 0002 Comercial Aurora Ltda - Filial - Filial",
                            "Total da Filial: 0002 Comercial Aurora Ltda - Filial - Filial", "3|2|2|700,50|650,50|-50,00",
                            "Total da Empresa: 0001 Comercial Aurora Ltda", "8|7|7|11.800,50|11.750,50|-50,00",
                            "Filial: 0001 Beta - Sede", "Total da Empresa: 0002 Beta", "1|1|1|70,00|70,00|0,00"));
    EXPECT_THAT(PageHeads(printout), ElementsAre("0001 Comercial Aurora Ltda|Página: 1", "0002 Beta|Página: 1"));
}

// The branch's last entry goes to the next page with the totals that close after it, the company's too, when they do not all fit
// below it: no page holds a total alone. Entries of the second branch move the end of the listing over every line of a page.
TEST(EntryVerification, TheLastEntryKeepsTheTotalsThatCloseAfterIt) {
    // With both branches the listing closes a branch in the middle as well; with branch 2 alone
    // its total and the company's follow directly on the last entry.
    for (const char* branches : {"1;2", "2"})
        for (int entries = 30; entries <= 75; ++entries) {
            // The recursive query numbers 1 to entries, and the keys start at 1001, clear of those
            // in the books.
            const std::string more =
                "with recursive N (I) as (select 1 union all select I + 1 from N where I < " + std::to_string(entries) + R"()
                insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB)
                select 1, 1000 + I, 2, '2024-02-01', 41, 11, 1 from N;)";
            const auto printout = Print(kAccounting, {{"pCodigoEstab", branches}}, kClosingPerBranch + more);
            const int page = printout.Find("Total da Empresa").page;
            // Counts the entries on the page that holds the company's total; zero means that the
            // total was carried over by itself.
            const auto entriesOnIt = std::ranges::count(printout.Lines({kEntry}), page, &support::Line::page);
            EXPECT_GT(entriesOnIt, 0) << branches << ", " << entries << " entries: page " << page << " holds the totals alone";
        }
}

// Here a line is a share, so entry 6 prints twice, 600 for one centre and 200 for another. Debits
// are 600 + 200 + 200 + 100 = 1.100,00 and credits 3.000,00 + 500,50.
TEST(EntryVerification, ManagerialListsEachShareOnItsSide) {
    const auto printout = Print(kManagerial);
    EXPECT_EQ(printout.Find("600,00").Text(), "6|31/01/2024|2|41|600,00|Pagamento de aluguel");
    EXPECT_EQ(Outline(printout).back(), "6|4|2|1.100,00|3.500,50");

    // A share of no known side prints among the credits, and so is totalled with them.
    const auto odd = Print(kManagerial, {}, "update LCTOGER set NATURLCTOCTB = 0 where CHAVELCTOCTB = 10;");
    EXPECT_EQ(Outline(odd).back(), "6|3|3|1.000,00|3.600,50");
}

// Users become 0 or 1 by odd or even key, and batches key / 5 in whole numbers: 0 for entries 3
// and 4, 1 for 5 to 9, 2 for 10. Entry 4 moves to 20/03 in both tables because each holds its own
// date. The managerial report filters by the share's account, so "11;41" drops entry 5, whose
// share is on 31. Its order 3 goes by centre: the shares of centre 3 follow the others within a
// branch.
TEST(EntryVerification, FiltersAndOrders) {
    const std::string changes = kSecondCompany + R"(
        update LCTOCTB set CODIGOUSUARIO = CHAVELCTOCTB % 2, CODIGOLOTECTB = CHAVELCTOCTB / 5;
        update LCTOCTB set DATALCTOCTB = '2024-03-20' where CHAVELCTOCTB = 4;
        update LCTOGER set DATALCTOCTB = '2024-03-20' where CHAVELCTOCTB = 4;
        update LCTOCTB set DATAHORALCTOCTB = case CHAVELCTOCTB when 1 then '2024-01-01 08:00:00' when 4 then '2024-01-01 07:59:59'
            when 5 then '2024-03-31 18:00:00' when 6 then '2024-03-31 18:00:01' end;)";
    // Period type 2 selects by the time of typing and needs pCodigoUsuario. Times are minutes of
    // the day, 480 being 08:00, and make one span from the first day's start to the last day's
    // end. With 1080 entry 5 at 18:00:00 is in, entry 6 a second later and entry 4 at 07:59:59 are
    // out. With 0 the span ends as 31/03 begins, yet entry 1 of 01/01 stays in.
    const auto typed = [](const char* lastMinute) {
        return ParamValues{{"pTipoPeriodo", "2"}, {"pHoraInicial", "480"}, {"pHoraFinal", lastMinute}, {"pCodigoUsuario", "0..1"}};
    };
    const struct {
        ParamValues params;
        std::string accounting;
        std::string managerial;
    } cases[] = {
        {{{"pCodigoEstab", "2"}}, "5 8 9", "5 8"},
        {{{"pContaCtb", "11;41"}}, "6 5 8 9", "6 6 8"},
        {{{"pChaveInicial", "6"}, {"pChaveFinal", "8"}}, "6 7 8", "6 6 8"},
        {{{"pCodigoHistCtb", "1"}}, "4 5", "4 5"},
        {{{"pCodigoUsuario", "1"}}, "3 7 5 9", "5"},
        {{{"pCodigoLoteCtb", "0"}}, "3 4", "4"},
        {{{"pCodigoOrigLctoCtb", "AI"}}, "10", "10"},
        {{{"pComplementoHist", " À VIS "}}, "5", "5"},
        {{{"pOrdem", "2"}}, "3 6 7 4 10 5 8 9", "6 6 4 10 5 8"},
        {{{"pOrdem", "3"}}, "3 6 7 4 10 5 8 9", "6 10 6 4 8 5"},
        {{{"pOrdem", "4"}}, "3 6 7 4 10 5 8 9", "4 6 6 10 5 8"},
        {typed("1080"), "1 5", "1 5"},
        {typed("1440"), "1 6 5", "1 6 6 5"},
        {typed("0"), "1", "1"},
        {{{"pTipoPeriodo", "3"}}, "3 4 6 7 10 5 8 9", "4 6 6 10 5 8"},
    };
    for (const auto& [params, accounting, managerial] : cases) {
        SCOPED_TRACE(testing::PrintToString(params));
        EXPECT_EQ(Column(Print(kAccounting, params, changes), kEntry), accounting);
        EXPECT_EQ(Column(Print(kManagerial, params, changes), kEntry), managerial);
    }
    // Both limits are inclusive: 500,50 is entry 5 and 1.200,00 is entry 7.
    EXPECT_EQ(Column(Print(kAccounting, {{"pValorMin", "500,50"}, {"pValorMax", "1200"}}), kEntry), "6 7 5");
    EXPECT_EQ(Column(Print(kAccounting, {{"pNumDocumento", "NF-1"}}), kEntry), "4");
    EXPECT_EQ(Column(Print(kManagerial, {{"pCodigoCentroCusto", "3"}}), kEntry), "4 6 5");
    EXPECT_THAT([] { Print(kAccounting, {{"pTipoPeriodo", "2"}}); }, testing::ThrowsMessage<EErro>(HasSubstr("pCodigoUsuario")));
}

TEST(EntryVerification, RowsLeftOutByTheComplementTakeNoPartInBlocksOrTotals) {
    // The last two rows of branch 1 and the first of branch 2 do not match.
    const auto outline = Outline(Print(kAccounting, {{"pComplementoHist", "aluguel"}}, kClosingPerBranch));
    ASSERT_EQ(outline.size(), 8);
    // The outline has a label for each branch, then a label and figures for each total, so the
    // figures are at 2, 5 and 7. Entries 8 and 9 match with one side each: 2 entries, 1 debit, 1
    // credit.
    EXPECT_THAT((Texts{outline[2], outline[5], outline[7]}),
                ElementsAre("1|1|1|800,00|800,00|0,00", "2|1|1|200,00|200,00|0,00", "3|2|2|1.000,00|1.000,00|0,00"));
    // "Pagamento" is in the printed history of entry 6 but finds nothing: the filter does not
    // search the whole printed text.
    EXPECT_THAT(Print(kAccounting, {{"pComplementoHist", "Pagamento"}}).pages, IsEmpty());
}

TEST(EntryVerification, ACancelEndsTheListingWithoutTotals) {
    // Returning true at row 3 stops before that row prints, so two entries remain.
    const auto printout = support::Print(
        *Books(), {.report = kAccounting, .params = FirstCompanyQuarter({}), .progress = [](int row, int) { return row == 3; }});
    EXPECT_EQ(Column(printout, kEntry), "3 4");
    EXPECT_THAT(printout.Lines({kTotals}), IsEmpty());
}

// The sums of the trial balances' first level give the expected ending, with -72,00 as credits
// less debits. The verification must reach it both from its own query and from rows that a caller
// supplies.
TEST(EntryVerification, TotalsEqualTheTrialBalancesFromEitherSource) {
    const ParamValues company{{"pCodigoEmpresa", "3"}};
    auto groups = support::Print(support::Sample(), "rlTrialBalances", {company[0], {"pImpNivel", "1"}}).outcome.mainDataSet;
    double debits = 0, credits = 0;
    for (groups.First(); !groups.Eof(); groups.Next()) {
        debits += groups["DEBITO"].AsFloat();
        credits += groups["CREDITO"].AsFloat();
    }
    const auto amounts = testing::EndsWith(FormatFloat("|#,##0.00", debits) + FormatFloat("|#,##0.00", credits) + "|-72,00");

    const auto own = support::Print(support::Sample(), kAccounting, company);
    EXPECT_THAT(Outline(own).back(), amounts);

    // The dataset takes the columns that the catalog declares for this report, and CopyDataCDS
    // fills them from the query.
    TnClientDataSet rows{support::Catalog().Find(kAccounting).rows->columns};
    {
        // The query runs within a session, which the block ends before the print begins.
        const standin::Session session{support::Sample()};
        CopyDataCDS(ExecutarSQL("select * from LCTOCTB where CODIGOEMPRESA = 3 and DATALCTOCTB >= '2025-01-01'"), rows);
    }
    EXPECT_THAT(Outline(support::Print(support::Sample(), {.report = kAccounting, .params = company, .rows = &rows})).back(),
                amounts);
}

// The rows are of 2020 and do not contain "nada", yet all four print, so neither the period nor
// the complement is applied to them. They are put in order by branch, then date, and entry 2's
// shares by centre. Entry 3 names both accounts and counts on both sides: debits 7,00 + 0,10 +
// 0,20 = 7,30, credits 7,00 + 5,00 = 12,00.
TEST(EntryVerification, ACallersRowsAreOrderedButNotSelectedAgain) {
    auto rows =
        Rows(kManagerial,
             "CODIGOESTAB,APELIDOESTAB,CHAVELCTOCTB,DATALCTOCTB,CODIGOCENTROCUSTO,CONTACTBDEB,CONTACTBCRED,VALORLCTOGER,HISTORICO\n"
             "2,Loja,1,2020-01-01,3,,31,5,Venda\n"
             "1,Sede,2,2020-01-03,3,41,,0.20,Aluguel\n"
             "1,Sede,2,2020-01-03,2,41,,0.10,Aluguel\n"
             "1,Sede,3,2020-01-02,2,41,31,7,Permuta\n");
    const auto printout = support::Print(
        *Books(), {.report = kManagerial, .params = FirstCompanyQuarter({{"pComplementoHist", "nada"}}), .rows = &rows});
    EXPECT_THAT(printout.Texts({kEntry}), ElementsAre("3|02/01/2020|2|41|31|7,00|Permuta", "2|03/01/2020|2|41|0,10|Aluguel",
                                                      "2|03/01/2020|3|41|0,20|Aluguel", "1|01/01/2020|3|31|5,00|Venda"));
    EXPECT_THAT(Outline(printout),
                ElementsAre("Filial: 0001 Comercial Aurora Ltda - Sede", "Filial: 0002 Comercial Aurora Ltda - Filial - Loja",
                            "Total da Empresa: 0001 Comercial Aurora Ltda", "4|3|2|7,30|12,00"));
}

// Both reports must answer with an EErro that names the parameter instead of printing.
TEST(EntryVerification, ANumberThatIsNoDatasetIsRefused) {
    for (const auto& report : {kAccounting, kManagerial})
        EXPECT_THAT(
            [&] {
                Print(report, {{"pClientRefer", "140737488355328"}});
            },
            testing::ThrowsMessage<EErro>(HasSubstr("pClientRefer")));
}

}  // namespace
}  // namespace audit

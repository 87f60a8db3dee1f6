// The cost-centre journal and ledger.
#include <algorithm>
#include <sstream>
#include <tuple>
#include <vector>

#include "standin/adapters/csv.h"
#include "tests/reports/books/books.h"

namespace books {
namespace {

// Both groupings read the same shares. The rent of 31/01/2024 is split 600,00 to centre 2 and
// 200,00 to centre 3, so the print by centre 3 shows the 200,00 alone, while the print by account
// 41 shows both shares under one date heading.
TEST(CostCentreJournal, GroupsByCentreOrByAccount) {
    // These are the band numbers that select what Texts returns. The selected bands come back in
    // print order, so the expected lists also fix which heading each entry stands under.
    constexpr int kGroup = 9, kDate = 10, kLine = 12;
    EXPECT_THAT(PrintQuarter("rlCostCenterJournal", {{"pCodigoCentroCusto", "3"}}).Texts({kGroup, kDate, kLine}),
                ElementsAre("Centro: 3 - 1.2 Comercial", "Data:  15/01/2024", "Conta: 31 - Vendas|3.1|Venda a prazo|3.000,00",
                            "Data:  20/01/2024", "Conta: 31 - Vendas|3.1|Venda à vista|500,50", "Data:  31/01/2024",
                            "Conta: 41 - Aluguéis|4.1|Pagamento de aluguel|200,00"));
    // With pTipoMesclarPlano at 2 the roles swap: the account becomes the heading and each line
    // names its centre. The date heading appears once for the two shares of 31/01/2024 and again
    // for the one of 10/03/2024.
    EXPECT_THAT(
        PrintQuarter("rlCostCenterJournal", {{"pTipoMesclarPlano", "2"}, {"pContaCtb", "41"}}).Texts({kGroup, kDate, kLine}),
        ElementsAre("Conta: 41 - 4.1 Aluguéis", "Data:  31/01/2024", "Centro: 2 - Administração|1.1|Pagamento de aluguel|600,00",
                    "Centro: 3 - Comercial|1.2|Pagamento de aluguel|200,00", "Data:  10/03/2024",
                    "Centro: 2 - Administração|1.1|Pagamento de aluguel|200,00"));
}

// Both the account's name and the narrative are made too long for one line, so the entry spreads
// over several printed lines. Each later line must carry the overflow of the long cells without
// printing the short ones again.
TEST(CostCentreJournal, AWrappedCellLeavesTheOthersOfItsLineBlank) {
    constexpr int kLine = 12;
    // The statement ends in a semicolon because another update is appended to it in the same
    // script.
    const auto longName = [](int account) {
        return "update PLANOESPEC set DESCRCONTA = 'Vendas de Mercadorias no Varejo em Dinheiro e Cartão de Crédito' where "
               "CONTACTB = " +
               std::to_string(account) + ";";
    };
    // Ending the period on 15/01/2024 leaves centre 3 with a single entry, so every line in the
    // result belongs to that sale and the counts below can be exact.
    const auto sale =
        PrintQuarter("rlCostCenterJournal", {{"pCodigoCentroCusto", "3"}, {"pDataFinal", "15/01/2024"}},
                     longName(31) + "update LCTOCTB set COMPLHIST = 'a prazo " + kLongText + "' where CHAVELCTOCTB = 4;")
            .Lines({kLine});
    // Unless the entry wraps, the counts of one would hold trivially. The check also guarantees
    // that front() below has a line to return.
    ASSERT_GT(sale.size(), 2u);
    int narratives = 0, amounts = 0;
    for (const auto& line : sale) {
        // The narrative is matched by its opening words, since the rest of it continues on the
        // following lines. A second match would mean that the cell had been printed afresh on a
        // continuation line.
        narratives += std::ranges::count_if(line.cells, [](const std::string& cell) { return cell.starts_with("Venda a prazo"); });
        amounts += std::ranges::count(line.cells, "3.000,00");
    }
    EXPECT_EQ(narratives, 1);
    EXPECT_EQ(amounts, 1);
    EXPECT_THAT(sale.front().Text(), HasSubstr("Conta: 31 - Vendas de"));
}

TEST(CostCentreJournal, EachCompanyHeadsItsFirstGroupUnlessItIsBlocked) {
    // The second company gets an entry of 5 and a share of the same amount for centre 3, the
    // centre that the first company uses too. The script ends in a semicolon so that more SQL can
    // follow it.
    const auto second = kSecondCompany + Entries("(1, '2024-02-01', 1, 11, 31, 5, 'x')", 2) + R"(
        insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CONTACTB, NATURLCTOCTB, CODIGOCENTROCUSTO, VALORLCTOGER)
        values (2, 1, '2024-02-01', 31, -1, 3, 5);)";
    // Both companies print the same centre, so the heading text is identical. It must still appear
    // twice: a change of company starts a new group even when the centre's code does not change.
    const ParamValues both{{"pCodigoEmpresa", "1;2"}, {"pCodigoCentroCusto", "3"}};
    EXPECT_THAT(PrintQuarter("rlCostCenterJournal", both, second).Texts({9}),
                ElementsAre("Centro: 3 - 1.2 Comercial", "Centro: 3 - 1.2 Comercial"));

    // Deleting one ledger entry makes the first company's books differ, which yields a message in
    // place of its lines. The second company still prints its 5,00, so one blocked company does
    // not stop the others.
    const auto blocked = PrintQuarter("rlCostCenterJournal", both, second + "delete from LCTOCTB where CHAVELCTOCTB = 9");
    EXPECT_THAT(blocked.Messages(), ElementsAre(HasSubstr("0001 Comercial Aurora Ltda - Possui diferenças")));
    EXPECT_THAT(blocked.Texts({12}), ElementsAre("Conta: 31 - Vendas|3.1|x|5,00"));
}

// A page ends only when the next line does not fit on it.
TEST(CostCentreJournal, AFullPageClosesItsFrameAndTheNextContinuesTheDay) {
    constexpr int kLine = 12, kClosingRule = 13, kContinuation = 16;
    for (const char* grafico : {"0", "1"}) {
        const auto printout =
            PrintQuarter("rlCostCenterJournal", {{"pContaCtb", "31"}, {"pImprimirModoGrafico", grafico}}, Sales(70) + R"(
            insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CONTACTB, NATURLCTOCTB, CODIGOCENTROCUSTO, VALORLCTOGER)
            select 1, CHAVELCTOCTB, DATALCTOCTB, 31, -1, 3, 1 from LCTOCTB where CHAVELCTOCTB >= 100)");
        // The 70 added sales join the two that account 31 has already, on 15/01 and 20/01, which
        // makes 72. A page break must neither lose nor repeat a line.
        EXPECT_THAT(printout.Lines({kLine}), SizeIs(72));
        // The closing rule is expected as the last band of page 1 just when pImprimirModoGrafico
        // is 1; the other mode is held to the remaining checks alone.
        if (*grafico == '1') {
            EXPECT_EQ(printout.Bands(1).back(), kClosingRule);
        }
        const auto& first = printout.pages.at(0);
        // Any entry line on the first page serves to give the height of one. The assertion must
        // come before the pointer is used, as the search returns end() if the page holds no such
        // band.
        const auto line = std::ranges::find(first.bands, kLine, &standin::PageBand::number);
        ASSERT_NE(line, first.bands.end());
        // Less room than one entry line shows that the page was filled before it ended. A page
        // broken too early would leave space for another line and fail here.
        EXPECT_LT(support::RoomLeft(first), line->height) << grafico;
        // The added sales share the date 01/02/2024, so the break falls inside that day and the
        // continuation names both centre and date. A single match also means that the entries run
        // over just one break.
        EXPECT_THAT(printout.Texts({kContinuation}), ElementsAre("Centro: 3 - 1.2 Comercial   Data:  01/02/2024   Continuação..."));
        EXPECT_EQ(printout.Find("Continuação...").page, 2);
    }
}

// Wherever the page ends, a centre's and a day's headings have the whole first entry under them on their page: on paper, where the
// report cuts the texts into bands, and in text, where a memo wraps them.
TEST(CostCentreJournal, AHeadingKeepsTheWholeEntryUnderItOnItsPage) {
    constexpr int kGroup = 9, kDate = 10, kLine = 12;
    // The shares copy their dates from LCTOCTB, so this script has to run after the sales have
    // been inserted and redated. The long narrative goes to entry 4, the sale of 15/01/2024 whose
    // heading is followed below.
    const std::string shares = R"(
        insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CONTACTB, NATURLCTOCTB, CODIGOCENTROCUSTO, VALORLCTOGER)
        select 1, CHAVELCTOCTB, DATALCTOCTB, 31, -1, 3, 1 from LCTOCTB where CHAVELCTOCTB >= 100;
        update LCTOCTB set COMPLHIST = ')" +
                               kLongText + "' where CHAVELCTOCTB = 4;";
    // Each extra sale pushes the heading of 15/01/2024 one entry further down, so the sweep from
    // 40 to 60 brings the end of the page to different points around the heading and its entry.
    for (const char* grafico : {"0", "1"})
        for (int sales = 40; sales <= 60; ++sales) {
            // Moving the added sales to 14/01/2024 puts them before the heading under test; on
            // their usual date they would follow it and not shift it at all.
            const auto printout =
                PrintQuarter("rlCostCenterJournal", {{"pCodigoCentroCusto", "3"}, {"pImprimirModoGrafico", grafico}},
                             Sales(sales) + "update LCTOCTB set DATALCTOCTB = '2024-01-14' where CHAVELCTOCTB >= 100;" + shares);
            const auto lines = printout.Lines({kGroup, kDate, kLine});
            const auto date = std::ranges::find(lines, std::string{"Data:  15/01/2024"}, &support::Line::Text);
            ASSERT_NE(date, lines.end());
            // This finds the end of the entry, not its start: the first line after the date
            // heading that is not an entry line. All lines between the two belong to the sale of
            // 15/01/2024.
            const auto entry =
                std::ranges::find_if(std::next(date), lines.end(), [](const auto& line) { return line.band != kLine; });
            // The entry has to take at least two lines, or the loop below could not tell a whole
            // entry kept with its heading from a first line kept alone.
            ASSERT_GT(std::distance(std::next(date), entry), 1) << grafico;
            for (auto line = std::next(date); line != entry; ++line)
                EXPECT_EQ(line->page, date->page) << grafico << ", " << sales << " sales: " << line->Text();
        }
}

TEST(CostCentreJournal, APageThatOpensOnAnotherDayStillNamesTheCentreItContinues) {
    constexpr int kContinuation = 16;
    std::string rows;
    // One sale a day from 01/01/2024, 70 in all, reaches 10/03/2024. With entries on different
    // days, a new page opens on a new date, unlike the test above where a whole page shares one.
    for (int day = 0; day < 70; ++day)
        rows += (day ? ", (" : "(") + std::to_string(200 + day) + ", date('2024-01-01', '+" + std::to_string(day) +
                " day'), 1, 11, 31, 1, 'Venda')";
    const auto printout = PrintQuarter("rlCostCenterJournal", {{"pContaCtb", "31"}}, Entries(rows) + R"(
        insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CONTACTB, NATURLCTOCTB, CODIGOCENTROCUSTO, VALORLCTOGER)
        select 1, CHAVELCTOCTB, DATALCTOCTB, 31, -1, 3, 1 from LCTOCTB where CHAVELCTOCTB >= 200)");
    ASSERT_GT(printout.Bands(2).size(), 0u);
    // Each accepts an empty list, so without this check a report that printed no continuation at
    // all would pass the next line.
    EXPECT_THAT(printout.Texts({kContinuation}), Not(IsEmpty()));
    // The continuation leaves the date out here, because the day before is finished and the new
    // one prints its own heading. Naming a date would repeat a day that has closed.
    EXPECT_THAT(printout.Texts({kContinuation}), Each(std::string{"Centro: 3 - 1.2 Comercial   Continuação..."}));
}

// Splitting by branch comes before the order of dates: branch 1 prints 15/01 and 31/01, and the
// sale of 20/01 follows on the pages of branch 2. The centre's heading is printed again for the
// second branch.
TEST(CostCentreJournal, PerBranchEachBranchHasItsOwnPages) {
    const auto printout = PrintQuarter("rlCostCenterJournal", {{"pCodigoCentroCusto", "3"}, {"pImpRelCadaFilial", "1"}});
    EXPECT_THAT(printout.Texts({15}), ElementsAre(HasSubstr("Filial: 1"), HasSubstr("Filial: 2")));
    EXPECT_THAT(printout.Texts({9, 10, 12}),
                ElementsAre("Centro: 3 - 1.2 Comercial", "Data:  15/01/2024", "Conta: 31 - Vendas|3.1|Venda a prazo|3.000,00",
                            "Data:  31/01/2024", "Conta: 41 - Aluguéis|4.1|Pagamento de aluguel|200,00",
                            "Centro: 3 - 1.2 Comercial", "Data:  20/01/2024", "Conta: 31 - Vendas|3.1|Venda à vista|500,50"));
}

// Band numbers belong to one report, so the same number can mean something else in the journal.
// The ledger's balance band also carries sub-group headings, which is why some tests below filter
// it by its text.
constexpr int kEntry = 8, kGroup = 9, kTotal = 11, kBalance = 13;

// Starting in February turns January's rent into opening balances: 600,00 and 200,00 by centre,
// 800,00 for the account. March adds 200,00 to centre 2, so the account closes at 1.000,00. Centre
// 3 has no entry in the period, yet it still gets a total line, without an amount, and a closing
// balance.
TEST(CostCentreLedger, ClosesEachBlockWithItsTotalAndBalance) {
    auto printout =
        PrintQuarter("rlCostCenterLedger", {{"pTipoMesclarPlano", "2"}, {"pContaCtb", "41"}, {"pDataInicial", "01/02/2024"}});
    EXPECT_THAT(printout.Texts({kGroup, kEntry, kTotal, kBalance}),
                ElementsAre("Conta: 41 - 4.1   Aluguéis", "31/01/2024|Saldo Anterior...|800,00|800,00D",
                            "Centro de Custo: 2 - 1.1   Administração", "31/01/2024|Saldo Anterior...|600,00|600,00D",
                            "10/03/2024|Pagamento de aluguel|8|2|2|200,00|800,00D", "***Total do Centro de Custo:|200,00",
                            "10/03/2024|Saldo Atual...|800,00|800,00D", "Centro de Custo: 3 - 1.2   Comercial",
                            "31/01/2024|Saldo Anterior...|200,00|200,00D", "***Total do Centro de Custo:",
                            "31/03/2024|Saldo Atual...|200,00|200,00D", "31/03/2024|Saldo Atual...|1.000,00|1.000,00D"));
    // The exported balance of the March entry is the account's, 800 + 200 = 1000, whereas the
    // printed line shows the centre's own 800,00D. Rows of the group itself leave the centre
    // empty.
    EXPECT_THAT(printout.Exported({"CONTACTB", "CODIOGOCENTROCUSTO", "DEBITO", "CREDITO", "SALDO", "TIPO"}),
                ElementsAre("41||800||800|D", "41|2|600||600|D", "41|2|200|0|1000|D", "41|2|800||800|D", "41|3|200||200|D",
                            "41|3|200||200|D", "41||1000||1000|D"));
}

// Added up one by one, the converted sales give 1.000,00 + 166,83 + 3 × 0,33 = 1.167,82, a cent
// below the trial balance. The adjustment line carries that cent, so the running balance and the
// closing balance agree.
TEST(CostCentreLedger, TheRoundingOfSharesConvertedOneByOneIsALineOfItsOwn) {
    // At 3,00 Comercial's sales are 1.000,00 and 166,83 and, in February, three of 0,33, while the trial balance converts the
    // 3.003,00 of the first branch to 1.001,00: the sheet closes at 1.167,83, after a line on the period's last day.
    const auto shares = R"(
        insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CONTACTB, NATURLCTOCTB, CODIGOCENTROCUSTO, VALORLCTOGER)
        select CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CONTACTBCRED, -1, 3, VALORLCTOCTB from LCTOCTB where CHAVELCTOCTB >= 100;
        update COTACAO set VALORCOTACAO = 3;)";
    const auto printout = PrintQuarter(
        "rlCostCenterLedger", {{"pContaCtb", "31"}, {"pCodigoCentroCusto", "3"}, {"pCodigoMoeda", "1"}, {"pListarSaldo", "2"}},
        Sales(3) + shares);
    const auto entries = printout.Texts({kEntry});
    // The adjustment has to come after the last real entry. It has no narrative code, branch or
    // sequence of a sale, just the account, the difference and the corrected balance.
    EXPECT_THAT(std::vector(entries.end() - 2, entries.end()),
                ElementsAre("01/02/2024|Venda|102|1|31|0,33|1.167,82C", "31/03/2024|Ajuste de conversão|31|0,01|1.167,83C"));
    EXPECT_EQ(printout.Texts({kBalance}).back(), "31/03/2024|Saldo Atual...|1.167,83|1.167,83C");
}

// Rows of the centre itself must have an empty account, while those of account 31 name it. The
// centre's closing is 3.500,50 - 200,00 = 3.300,50 on the credit side. The match is a subset
// because the export holds other rows too.
TEST(CostCentreLedger, AGroupsRowsExportNoSubGroup) {
    // Comercial, a debit centre, earns 3.500,50 and spends 200,00.
    EXPECT_THAT(
        PrintQuarter("rlCostCenterLedger").Exported({"CODIOGOCENTROCUSTO", "CONTACTB", "HISTORICO", "CREDITO", "SALDO", "TIPO"}),
        IsSupersetOf({"2||Saldo Atual...||900|D", "3||Saldo Anterior...||0|D", "3|31|Saldo Atual...|3500,5|3500,5|C",
                      "3||Saldo Atual...|3300,5|3300,5|C"}));
}

TEST(CostCentreLedger, AnEntryExportsTheGroupsBalanceAsItsBalanceLinesDo) {
    // Comercial, a debit centre, has 3.000,00 and 500,50 of sales on credit and then pays 200,00 of rent: it stands at 3.000,00C,
    // 3.500,50C and 3.300,50C, each the amount with its own side, while the rent's line shows the rent's own 200,00D.
    auto printout = PrintQuarter("rlCostCenterLedger", {{"pCodigoCentroCusto", "3"}});
    // A zero opening balance still has a side: D for the centre and for account 41, C for account
    // 31. The rent's entry exports the centre's 3300,5, and the closing row of account 41 after it
    // exports the account's own 200.
    EXPECT_THAT(
        printout.Exported({"CONTACTB", "SALDO", "TIPO"}),
        ElementsAre("|0|D", "31|0|C", "31|3000|C", "31|3500,5|C", "31|3500,5|C", "41|0|D", "41|3300,5|C", "41|200|D", "|3300,5|C"));
    EXPECT_EQ(printout.Texts({kBalance}).back(), "31/03/2024|Saldo Atual...|3.300,50|3.300,50C");
}

TEST(CostCentreLedger, TotalsEveryDayOfASubGroupOnce) {
    // With pTotalDebCred at 2 the totals close days instead of sub-groups. The 100,00 of account
    // 42 comes first because it belongs to a centre that precedes centre 3, and the two sales fall
    // on different days, so each gets its own total.
    const auto printout = PrintQuarter("rlCostCenterLedger", {{"pTotalDebCred", "2"}, {"pContaCtb", "31;42"}});
    EXPECT_THAT(printout.Texts({kTotal}),
                ElementsAre("***Total do Dia:|100,00", "***Total do Dia:|3.000,00", "***Total do Dia:|500,50"));
}

TEST(CostCentreLedger, ListsTheChosenBalancesAndAlwaysTheLastTwo) {
    // These are the closings of the last sub-group, dated by its last entry, and of the last
    // group, dated by the end of the period. They are expected under each option, even 0, which
    // adds no others.
    const Texts last{"31/01/2024|Saldo Atual...|200,00|200,00D", "31/03/2024|Saldo Atual...|200,00|200,00D"};
    // For centre 2, option 1 adds the balance of the group, dated 31/03/2024, and option 2 that of
    // the sub-group, dated 10/03/2024 by its last entry. Both amount to 800,00D, so the date tells
    // them apart.
    const std::pair<const char*, Texts> cases[] = {{"0", last},
                                                   {"1", {"31/03/2024|Saldo Atual...|800,00D", last[0], last[1]}},
                                                   {"2", {"10/03/2024|Saldo Atual...|800,00D", last[0], last[1]}}};
    for (const auto& [option, expected] : cases) {
        auto balances = PrintQuarter("rlCostCenterLedger", {{"pListarSaldo", option}, {"pContaCtb", "41"}}).Texts({kBalance});
        // The band also prints sub-group headings, so only the current balances are kept for the
        // comparison.
        std::erase_if(balances, [](const std::string& text) { return text.find("Atual") == text.npos; });
        EXPECT_EQ(balances, expected) << option;
    }
}

/// So many sales, all of Comercial.
std::string SharedSales(int count) {
    // The sales must be inserted first, since the shares are selected from them. The condition
    // takes in every entry numbered 100 or more, including one that a caller inserts before this
    // script, and gives it a share of 1.
    return Sales(count) + R"(
        insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CONTACTB, NATURLCTOCTB, CODIGOCENTROCUSTO, VALORLCTOGER)
        select 1, CHAVELCTOCTB, DATALCTOCTB, 31, -1, 3, 1 from LCTOCTB where CHAVELCTOCTB >= 100;)";
}

constexpr int kSpace = 12, kSubgroupGoesOn = 14;

// By centre or by account, the page names the group, marked as going on, and under it the sub-group whose entries follow.
TEST(CostCentreLedger, RepeatsTheGroupAndTheSubGroupOnAPageThatStartsAmongTheirEntries) {
    const std::string centre = "Centro de Custo: 3 - 1.2   Comercial", account = "Conta: 31 - 3.1   Vendas";
    // The two runs expect the same pair of headings with their roles swapped, so neither grouping
    // can pass by naming the wrong level.
    for (const auto& [agrupar, grupo, subgrupo] : {std::tuple{"1", centre, account}, std::tuple{"2", account, centre}}) {
        const auto printout =
            PrintQuarter("rlCostCenterLedger", {{"pContaCtb", "31"}, {"pTipoMesclarPlano", agrupar}}, SharedSales(70));
        EXPECT_THAT(printout.Texts({kGroup}), ElementsAre(grupo, grupo + "|Continuação...")) << agrupar;
        EXPECT_THAT(printout.Texts({kSubgroupGoesOn}), ElementsAre(subgrupo)) << agrupar;
        const auto second = printout.Bands(2);
        // The search wants the four bands next to each other and in this order on page 2. Finding
        // each of them somewhere on the page would not show that the names stand directly above
        // the entries.
        EXPECT_FALSE(std::ranges::search(second, std::vector{kGroup, kSpace, kSubgroupGoesOn, kEntry}).empty()) << agrupar;
        EXPECT_THAT(printout.Lines({kEntry}), SizeIs(72)) << agrupar;
    }

    // With 48 sales the signatures alone move to page 2. No entries follow there, so nothing is
    // continued and neither heading may be repeated.
    const auto signedApart =
        PrintQuarter("rlCostCenterLedger", {{"pContaCtb", "31"}, {"pAssinSocio", "1"}}, SharedSales(48) + kSigners);
    EXPECT_EQ(signedApart.Find("Bruno").page, 2);
    EXPECT_FALSE(signedApart.Has("Continuação..."));
}

// Wherever the page's end falls, a page with entries names their sub-group above the first of them, by its own heading or by the
// line that repeats it; a page that the heading starts does not repeat the one before.
TEST(CostCentreLedger, EveryPageNamesTheSubGroupOfItsFirstEntry) {
    int openedByHeading = 0;
    for (const char* agrupar : {"1", "2"})
        for (int sales = 40; sales < 110; ++sales) {
            const auto printout =
                PrintQuarter("rlCostCenterLedger", {{"pContaCtb", "31;41"}, {"pTipoMesclarPlano", agrupar}}, SharedSales(sales));
            const auto lines = printout.Lines({kEntry, kTotal, kBalance, kSubgroupGoesOn});
            // A sub-group is named either by the line that repeats it or by its own heading. The
            // latter shares a band with the balances, so its opening words have to decide.
            const auto heading = [](const support::Line& line) {
                return line.band == kSubgroupGoesOn ||
                       (line.band == kBalance && (line.Text().starts_with("Conta:") || line.Text().starts_with("Centro")));
            };
            const auto where = [&](const support::Line& line) {
                return std::string{agrupar} + ", " + std::to_string(sales) + " sales, page " + std::to_string(line.page);
            };
            for (auto line = lines.begin(); line != lines.end(); ++line) {
                // A repeated name directly followed by a heading has no entry of its own, so the
                // sub-group it names had already ended on the page before.
                if (line->band == kSubgroupGoesOn && std::next(line) != lines.end() && heading(*std::next(line)))
                    ADD_FAILURE() << where(*line) << " repeats a sub-group that closed";
                // Only the first line of each page after page 1 goes on from here. The test
                // against begin() keeps prev() from stepping before the first line.
                if (line->page == 1 || (line != lines.begin() && std::prev(line)->page == line->page)) continue;
                const auto end = std::find_if(line, lines.end(), [&](const auto& below) { return below.page != line->page; });
                const auto entry = std::find_if(line, end, [](const auto& below) { return below.band == kEntry; });
                // A page may hold just totals and balances, and then no name is required.
                // Otherwise one has to stand between the top of the page and its first entry.
                if (entry != end) {
                    EXPECT_TRUE(std::any_of(line, entry, heading)) << where(*line);
                }
                if (line->band == kBalance && heading(*line)) ++openedByHeading;
            }
        }
    // Without such a page in the sweep, the rule against repeating a closed sub-group would never
    // have been put to the test.
    EXPECT_GT(openedByHeading, 0);  // the page's end falls before a sub-group's heading, too
}

// A block's last entry keeps on its page, every line of it, the total and the balances that close the block after it, by
// sub-group or by day, on paper and in text. The sales before it move the page's end over it.
TEST(CostCentreLedger, ABlocksClosingTakesItsLastEntryAlong) {
    // Dated on the period's last day, this entry sorts after the added sales of 01/02/2024 and
    // ends the block. Its number, 900, also earns it a share from SharedSales, provided it is
    // inserted before that script runs.
    const std::string last = Entries("(900, '2024-02-29', 1, 11, 31, 5, '" + kLongText + "')");
    for (const char* grafico : {"0", "1"})
        for (const char* totais : {"1", "2"}) {
            int pages = 0;
            for (int sales = 40; sales < 110; ++sales) {
                const auto printout = PrintQuarter("rlCostCenterLedger",
                                                   {{"pContaCtb", "31"},
                                                    {"pGrafico", grafico},
                                                    {"pTotalDebCred", totais},
                                                    {"pDataInicial", "01/02/2024"},
                                                    {"pDataFinal", "29/02/2024"}},
                                                   last + SharedSales(sales));
                const auto lines = printout.Lines({kEntry, kTotal, kBalance});
                // Account 31 alone is printed, so the rents, whose narrative has the same word,
                // cannot match. The line found is where the long entry begins.
                const auto first = std::ranges::find_if(lines, [](const auto& line) {
                    return std::ranges::any_of(line.cells, [](const auto& cell) { return cell.find("Pagamento") != cell.npos; });
                });
                ASSERT_NE(first, lines.end());
                // The check runs from the entry's first line to the end of the report, so it
                // covers the wrapped lines, the total and the closing balances together.
                for (auto line = first; line != lines.end(); ++line)
                    EXPECT_EQ(line->page, first->page) << grafico << ", " << totais << ", " << sales << " sales: " << line->Text();
                pages = std::max(pages, lines.back().page);
            }
            // If no run reached a second page, all lines would share page 1 and the loop above
            // would prove nothing.
            EXPECT_GT(pages, 1);
        }
}

TEST(CostCentreLedger, IsSignedByTheAccountantChosen) {
    // Besides the signature, the test expects no messages, so choosing an accountant must not
    // raise a warning either.
    const auto printout = PrintQuarter("rlCostCenterLedger", {{"pAssinCont", "1"}, {"pCodigoCont", "1"}}, kSigners);
    EXPECT_TRUE(printout.Has("Contadora Clara"));
    EXPECT_THAT(printout.Messages(), IsEmpty());
}

// Ordem tells the rows apart: 1 and 2 head the group and the sub-group, 3 is an opening balance, 4
// is blank, and an entry leaves it empty. Balances such as 10,00D are quoted because their decimal
// comma would otherwise split the cell.
TEST(CostCentreBooks, PrintACallersRowsInPlaceOfTheProviders) {
    const auto print = [](const std::string& report) {
        std::istringstream csv{
            "Ordem,Data,Sequencia,Historico,ValorLctoCtb,ValorLctoGer,Filial,ContaCtb,ClassifConta,DescrConta,CodigoCentroCusto,"
            "ClassifCentroCusto,DescrCentroCusto,NaturezaLctoGer,Saldo,CodigoEstab\n"
            "1,,,Centro de Custo: 7,,,,,,,7,1.7,Obras,,,\n"
            "3,2023-12-31,,Saldo,,10,,,,,7,1.7,Obras,1,\"10,00D\",\n"
            "4,,,,,,,,,,,,,,,\n"
            "2,,,Conta: 41,,,,41,4.1,Aluguéis,7,1.7,Obras,,,\n"
            "3,2023-12-31,,Saldo,,10,,41,4.1,Aluguéis,7,1.7,Obras,1,\"10,00D\",\n"
            ",2024-02-02,55,Andaime,9,3,1,41,4.1,Aluguéis,7,1.7,Obras,1,\"13,00D\",1\n"};
        // The columns come from the report's own catalogue entry, so the same text is read for
        // either report. The rows are passed by pointer and have to live until Print returns.
        auto rows = standin::ReadCsv(csv, "rows", support::Catalog().Find(report).rows->columns);
        return support::Print(*support::SmallBooks(), {.report = report, .params = FirstCompanyQuarter({}), .rows = &rows});
    };
    // The journal shows the share, 3,00, and not the entry's full 9. The opening balance rows do
    // not become journal lines.
    EXPECT_THAT(print("rlCostCenterJournal").Texts({kGroup, 12}),
                ElementsAre("Centro: 7 - 1.7 Obras", "Conta: 41 - Aluguéis|4.1|Andaime|3,00"));
    const auto ledger = print("rlCostCenterLedger");
    EXPECT_THAT(ledger.Texts({kEntry}), ElementsAre("02/02/2024|Andaime|55|1|41|3,00|13,00D"));
    // The closing balance is not among the rows given: the ledger reaches it from the opening
    // 10,00D plus the entry's 3,00.
    EXPECT_THAT(ledger.Texts({kBalance}).back(), HasSubstr("Saldo Atual...|13,00|13,00D"));
}

}  // namespace
}  // namespace books

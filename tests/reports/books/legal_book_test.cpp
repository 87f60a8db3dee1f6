// What surrounds the lines of the journal and the ledger: periods, numbering, special pages, the term and the signatures.
#include "host/text.h"
#include "tests/reports/books/books.h"

namespace books {
namespace {

// Bands as Printout::Lines takes them. The journal and the ledger print their headers in different
// bands, so a test that runs over both has to carry the band along with the report's name.
constexpr int kStep = 17, kJournalHeader = 20, kLedgerHeader = 14;

// Rows for branch 1 of company 1 alone. A book of branch 2 is not front and back unless a test
// adds its own pair of rows.
const std::string kFrontAndBack = "insert into CONTROLELIVRO values (1, 1, 12, 1), (1, 1, 13, 1);";

/// From each page's header, the cell that starts so.
Texts InHeaders(const Printout& printout, int band, const std::string& start) {
    // A header without such a cell adds nothing, so the result also counts: {"1", "2", "1"} says
    // that three headers had the cell, and an empty list that none did.
    Texts texts;
    for (const auto& header : printout.Lines({band}))
        for (const auto& cell : header.cells)
            if (cell.starts_with(start)) texts.push_back(cell.substr(start.size()));
    return texts;
}

// The period asked for is cut to the days on which the owner was active: opened on 16/01, the book
// starts there; closed on 31/01, it ends there. Dates of branch 2 alone leave the company's book
// whole. An opening after the quarter leaves no common days, and then the journal still prints
// with the whole period while the ledger prints nothing.
TEST(LegalBooks, ABookCoversThePeriodInWhichItsOwnerWasActive) {
    const std::string whole = "01/01/2024 a 31/03/2024";
    // The condition chooses the branches: "0 = 0" closes all of them, and with them the company's
    // book.
    const auto closed = [](const char* date, const char* which) {
        return std::string{"update ESTAB set DATAENCERATIV = '"} + date + "' where " + which + ";";
    };
    // Without a condition the update reaches every branch; the history row gives branch 1 the same
    // date.
    const auto opened = [](const std::string& date) {
        return "update ESTAB set DATAINICIOATIV = '" + date + "'; insert into ESTABHISTORICO values (1, 1, '" + date + "');";
    };
    const struct {
        std::string changes;
        Texts journal, ledger;
    } cases[] = {
        {opened("2024-01-16"), {"16/01/2024 a 31/03/2024"}, {"16/01/2024 a 31/03/2024"}},
        {opened("2025-01-01"), {whole}, {}},
        {"update ESTAB set DATAINICIOATIV = case CODIGOESTAB when 2 then '2024-01-16' end", {whole}, {whole}},
        {closed("2024-01-31", "CODIGOESTAB = 2"), {whole}, {whole}},
        {closed("2024-01-31", "0 = 0"), {"01/01/2024 a 31/01/2024"}, {"01/01/2024 a 31/01/2024"}},
    };
    for (const auto& [changes, journal, ledger] : cases) {
        EXPECT_EQ(InHeaders(PrintQuarter("rlJournal", {}, changes), kJournalHeader, "Período de "), journal) << changes;
        EXPECT_EQ(InHeaders(PrintQuarter("rlLedger", {{"pContaCtb", "11"}}, changes), kLedgerHeader, "Período de "), ledger)
            << changes;
    }
}

TEST(LegalBooks, OneThatWasNotActiveGetsTheEmptyJournalAndNoLedger) {
    // The entry of branch 2 falls after its closing but inside the period printed, so its absence
    // from the journal comes from the closing and not from a lack of entries.
    const auto changes = Sales(2) + "update ESTAB set DATAENCERATIV = '2024-01-31' where CODIGOESTAB = 2;" +
                         Entries("(90, '2024-03-01', 2, 11, 31, 7, 'depois do encerramento')");
    // Whatever the name says, the period runs from 01/02, the day after branch 2 closed, to 31/03.
    // It shares no day with that branch's activity.
    const ParamValues march{{"pDataInicial", "01/02/2024"}, {"pImpRelCadaFilial", "1"}};
    const auto journal = PrintQuarter("rlJournal", march, changes);
    ASSERT_THAT(journal.pages, SizeIs(2));
    EXPECT_FALSE(journal.Has("depois do encerramento"));
    EXPECT_EQ(journal.Find("P E R Í O D O").page, 2);
    // With no active days to cut the period to, the second book's header shows the period as it
    // was asked for.
    EXPECT_THAT(InHeaders(journal, kJournalHeader, "Período de "),
                ElementsAre("01/02/2024 a 31/03/2024", "01/02/2024 a 31/03/2024"));
    // The single page is that of branch 1: a ledger without active days is left out, not printed
    // empty.
    EXPECT_THAT(PrintQuarter("rlLedger", Over(march, {{"pContaCtb", "11"}}), changes).pages, SizeIs(1));
}

// A book's pages are numbered from 1 like its sheets, whatever books the run printed before it.
TEST(LegalBooks, EachBookNumbersItsOwnPages) {
    // Two books: company 2, or branch 2, has its own.
    const std::pair<ParamValues, std::string> runs[] = {{{{"pCodigoEmpresa", "1;2"}}, kSecondCompany},
                                                        {{{"pImpRelCadaFilial", "1"}}, ""}};
    // So many sales fill two pages of the first book; the ledger's sheets start from 2.
    const struct {
        const char* report;
        ParamValues params;
        std::string sales;
        int header;
        Texts sheets;
    } books[] = {{"rlJournal", {}, Sales(20), kJournalHeader, {"1", "2", "1"}},
                 {"rlLedger", {{"pContaCtb", "11"}}, Sales(70), kLedgerHeader, {"2", "3", "2"}}};
    for (const auto& [params, changes] : runs) {
        for (const auto& book : books) {
            const auto printout = PrintQuarter(book.report, Over(book.params, params), book.sales + changes);
            const auto run = std::string{book.report} + " " + testing::PrintToString(params);
            // The first book has two pages and the second starts over, hence 1, 2, 1. The sheets
            // restart too, but from the first sheet of the book: the ledger, which starts from 2,
            // shows 2, 3, 2.
            EXPECT_THAT(InHeaders(printout, book.header, "Página: "), ElementsAre("1", "2", "1")) << run;
            EXPECT_EQ(InHeaders(printout, book.header, "Folha: "), book.sheets) << run;
        }
    }
}

TEST(LegalBooks, EachBranchTakesItsNumbersFromTheDialog) {
    for (const auto& [report, header] : {std::pair{"rlJournal", kJournalHeader}, {"rlLedger", kLedgerHeader}}) {
        const auto print = [&](std::vector<standin::BookRow> rows) {
            return support::Print(
                *support::SmallBooks(kFrontAndBack),
                {report, FirstCompanyQuarter({{"pImpRelCadaFilial", "1"}, {"pNumeroLivro", "4"}, {"pNumeroFolha", "2"}}),
                 std::move(rows)});
        };
        // The row gives branch 2 of company 1 the book 9 and the sheet 30. Branch 1 has no row and
        // falls back on the parameters, book 4 from sheet 2. It is also the one printed front and
        // back, so it takes two pages, 2 and 3, before branch 2 takes its one.
        const auto both = print({{1, 2, 9, 30}});
        EXPECT_THAT(InHeaders(both, header, "Livro: "), ElementsAre("4", "4", "9")) << report;
        EXPECT_THAT(InHeaders(both, header, "Folha: "), ElementsAre("2", "3", "30")) << report;
        // Switching branch 1 off drops its book. The one page left is that of branch 2, which now
        // has no numbers of its own and takes sheet 2 from the parameters; branch 1 would have
        // shown 2 and 3.
        EXPECT_THAT(InHeaders(print({{.company = 1, .branch = 1, .enabled = false}}), header, "Folha: "), ElementsAre("2"))
            << report;
    }
}

// The plain layout prints in fixed characters, whose blanks are wider: its steps are narrower, so that they keep inside the 126
// columns of its page.
TEST(LegalBooks, APeriodWithoutEntriesGetsAPageThatSaysSo) {
    const ParamValues empty{{"pDataInicial", "01/01/2020"}, {"pDataFinal", "31/12/2020"}};
    const struct {
        const char* report;
        std::size_t lines;
        int stepWidth;
        std::string text;
    } cases[] = {
        {"rlJournal", 54, 5, Espacos(100) + "P E R Í O D O    S E M    M O V I M E N T O"},
        {"rlJournal-text", 54, 2, Espacos(25 + 8) + "P E R Í O D O   S E M   M O V I M E N T O"},
        {"rlLedger", 55, 5, Espacos(100) + "P E R Í O D O   S E M   M O V I M E N T O"},
    };
    for (const auto& [report, lines, stepWidth, text] : cases) {
        const auto printout = PrintQuarter(report, empty);
        const auto steps = printout.Lines({kStep});
        EXPECT_THAT(printout.pages, SizeIs(1)) << report;
        // Fatal on a mismatch, because the checks below index into the steps.
        ASSERT_THAT(steps, SizeIs(lines)) << report;
        // Step n, counted from 0, is indented by n + 1 widths: the third has 15 blanks at width 5
        // and 6 at width 2. The last of the plain layout ends at 54 * 2 + 2 = 110 columns, inside
        // its 126; at width 5 it would need 272.
        EXPECT_EQ(steps[2].raw.front(), Espacos(3 * stepWidth) + "**") << report;
        // The notice takes the place of the asterisks on the 25th step. Its indent and the blanks
        // between its words differ by layout, so each case spells it out.
        EXPECT_EQ(steps[24].raw.front(), text) << report;
        EXPECT_EQ(steps.back().raw.front(), Espacos(static_cast<int>(lines) * stepWidth) + "**") << report;
    }
}

TEST(LegalBooks, ASpecialPageIsOnePageAndKeepsItsTextWhateverClosesIt) {
    const ParamValues empty{{"pDataInicial", "01/01/2020"}, {"pDataFinal", "31/12/2020"}, {"pAssinSocio", "1"}};
    // Twelve copies make a closing text far longer than the ordinary long one. Even then the page
    // must not spill over, nor lose its notice or the signature.
    std::string longTerm;
    for (int copy = 0; copy < 12; ++copy) longTerm += kLongText;
    for (const char* report : {"rlJournal", "rlLedger"}) {
        for (const auto& term : {kLongText, longTerm}) {
            const auto printout =
                PrintQuarter(report, Over(empty, {{"pImpReconhecimento", term}, {"pImpReconhecimentoTodasFolhas", "1"}}), kSigners);
            EXPECT_THAT(printout.pages, SizeIs(1)) << report;
            EXPECT_TRUE(printout.Has("P E R Í O D O") && printout.Has("Bruno")) << report;
        }
    }
    // Nothing closes an empty ledger, so no room is kept.
    EXPECT_THAT(PrintQuarter("rlLedger", empty, kSigners).Lines({kStep}), SizeIs(55));
}

TEST(LegalBooks, AFrontAndBackBookHasAnEvenNumberOfPagesWhereverItsLinesEnd) {
    const ParamValues signedTerm{
        {"pImpReconhecimento", kLongText + kLongText + kLongText}, {"pAssinSocio", "1"}, {"pAssinCont", "1"}};
    const ParamValues everySheet = Over(signedTerm, {{"pImpReconhecimentoTodasFolhas", "1"}});
    // Each round moves the end of the lines a little further down the sheet, so that books are met
    // which end by themselves on odd and on even pages. The same database serves all nine
    // printouts of a round.
    for (int sales = 0; sales < 66; sales += 3) {
        const auto books = support::SmallBooks(kFrontAndBack + kSigners + Sales(sales));
        for (const char* report : {"rlJournal", "rlJournal-text", "rlLedger"}) {
            for (const auto& params : {ParamValues{}, signedTerm, everySheet}) {
                const auto printout = support::Print(*books, report, FirstCompanyQuarter(params));
                EXPECT_EQ(printout.pages.size() % 2, 0u) << report << " with " << sales << " sales";
                // Both sets of parameters that are not empty ask for the accountant's signature,
                // so her name must show with them and be absent without them.
                EXPECT_EQ(printout.Has("Contadora Clara"), !params.empty());
            }
        }
    }
    // Branch 2 needs rows of its own to be front and back. Its short book is brought up to two
    // pages, and the accountant signs on the second of them.
    for (const char* report : {"rlJournal", "rlLedger"}) {
        const auto printout = PrintQuarter(report, Over(signedTerm, {{"pImpRelCadaFilial", "1"}, {"pCodigoEstab", "2"}}),
                                           kSigners + "insert into CONTROLELIVRO values (1, 2, 12, 1), (1, 2, 13, 1);");
        EXPECT_THAT(printout.pages, SizeIs(2)) << report;
        EXPECT_TRUE(printout.Find("B R A N C O").bold);
        EXPECT_EQ(printout.Find("Contadora Clara").page, 2);
    }
}

TEST(LegalBooks, TheTermClosesEverySheetOnceWhenAsked) {
    const ParamValues everySheet{
        {"pImpReconhecimento", "Confere."}, {"pImpReconhecimentoTodasFolhas", "1"}, {"pImpRelCadaFilial", "1"}};
    const std::pair<const char*, ParamValues> layouts[] = {
        {"rlJournal", {}}, {"rlJournal", {{"pModelo", "2"}, {"pIncSimplificado", "2"}}}, {"rlLedger", {}}};
    // Every count is tried, since a single line more can decide whether the term still fits on its
    // sheet.
    for (int sales = 10; sales < 70; ++sales) {
        const auto books = support::SmallBooks(kFrontAndBack + Sales(sales));
        for (const auto& [report, params] : layouts) {
            const auto printout = support::Print(*books, report, FirstCompanyQuarter(Over(everySheet, params)));
            // One counter for each page, with pages counted from 1. The comparison adds 1 for a
            // line that is the term and nothing else.
            std::vector<int> terms(printout.pages.size());
            for (const auto& line : printout.lines) terms[line.page - 1] += line.Text() == "Confere.";
            // This fails for a sheet with no term as well as for one with two, and it includes the
            // pages added to make the first branch's book even.
            EXPECT_THAT(terms, testing::Each(1)) << report << " with " << sales << " sales";
        }
    }
}

TEST(LegalBooks, EachJournalClosesWithItsOwnTermAndSignatures) {
    // Partners belong to a company, so company 2 needs a signer of its own before its journal can
    // be signed.
    const auto secondSigner =
        "insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, INSCRFEDERAL, RESPLEGAL, PERCENTCOTAS) "
        "values (2, 1, 'Carla', '333', 1, 100);";
    const ParamValues signedTerm{
        {"pImpReconhecimento", "Confere."}, {"pAssinSocio", "1"}, {"pAssinCont", "1"}, {"pCodigoCont", "1"}};
    const std::pair<ParamValues, std::string> runs[] = {{{{"pCodigoEmpresa", "1;2"}}, kSecondCompany + secondSigner},
                                                        {{{"pImpRelCadaFilial", "1"}}, ""}};
    for (const auto& [params, changes] : runs) {
        const auto printout = PrintQuarter("rlJournal", Over(signedTerm, params), kSigners + changes);
        std::vector<int> pages;
        for (const auto& line : printout.lines)
            if (line.Text() == "Confere.") pages.push_back(line.page);
        // One term for each book, and no more. It is fatal because both entries are indexed below.
        ASSERT_THAT(pages, SizeIs(2));
        // The accountant has to sign before the second book's term is reached, and the partner on
        // the very sheet of the first term. Signatures held back until the end of the run would
        // fail here.
        EXPECT_LT(printout.Find("Contadora Clara").page, pages[1]);
        EXPECT_EQ(printout.Find("Ana").page, pages[0]);
    }
    // Only the run over two companies has a different partner for each book, so only there can the
    // order of the names show which journal was signed first.
    const auto companies =
        PrintQuarter("rlJournal", Over(signedTerm, {{"pCodigoEmpresa", "1;2"}}), kSigners + kSecondCompany + secondSigner);
    EXPECT_GT(companies.Find("Carla").page, companies.Find("Ana").page);
}

TEST(LegalBooks, TheTermMovesOnWithItsSignaturesWhereverTheLinesEnd) {
    const ParamValues signedTerm{
        {"pImpReconhecimento", "Confere."}, {"pAssinSocio", "1"}, {"pAssinCont", "1"}, {"pCodigoCont", "1"}};
    // The ledger is kept to one account, so that the sales alone move the end of its lines.
    const std::pair<const char*, ParamValues> layouts[] = {
        {"rlJournal", {}}, {"rlJournal", {{"pModelo", "2"}}}, {"rlJournal-text", {}}, {"rlLedger", {{"pContaCtb", "11"}}}};
    for (int sales = 0; sales < 70; ++sales) {
        const auto books = support::SmallBooks(kSigners + Sales(sales));
        for (const auto& [report, params] : layouts) {
            const auto printout = support::Print(*books, report, FirstCompanyQuarter(Over(signedTerm, params)));
            // The term's sheet is the reference for both signers: a term left behind at the foot
            // of one sheet while its signatures go on to the next fails for that count of sales.
            const int term = printout.Find("Confere.").page;
            EXPECT_EQ(printout.Find("Contadora Clara").page, term) << report << " with " << sales << " sales";
            EXPECT_EQ(printout.Find("Bruno").page, term) << report << " with " << sales << " sales";
        }
    }
}

TEST(LegalBooks, TheJournalIsSignedAfterItsLastBookAlthoughALaterOneIsBlocked) {
    // The entry has a debit account and no credit account, which leaves company 2 with a
    // difference of 5 and blocks its journal. Company 1 is then the last one printed, though not
    // the last one asked for, and the closing must not wait for the blocked one.
    const auto printout =
        PrintQuarter("rlJournal", {{"pCodigoEmpresa", "1;2"}, {"pImpReconhecimento", "Confere."}, {"pAssinSocio", "1"}},
                     kSigners + kSecondCompany + Entries("(1, '2024-02-01', 1, 11, null, 5, 'só débito')", 2));
    EXPECT_THAT(printout.Messages(),
                ElementsAre("Empresa: 0002 Beta - Possui diferenças nos lançamentos! Relatório desta empresa foi bloqueado."));
    // The blocked book leaves only its message, not even an empty page.
    EXPECT_THAT(printout.pages, SizeIs(1));
    EXPECT_TRUE(printout.Has("Confere.") && printout.Has("Bruno"));
}

// Wherever the last lines end, the term stands on the sheet of the signatures that sign it.
TEST(LegalBooks, TheTermMovesOnWithItsSignatures) {
    // Here no accountant is named by pCodigoCont and the ledger is not narrowed by pContaCtb,
    // unlike in the similar test above.
    const ParamValues signedTerm{{"pImpReconhecimento", "Confere."}, {"pAssinSocio", "1"}, {"pAssinCont", "1"}};
    for (int sales = 0; sales < 60; ++sales) {
        const auto books = support::SmallBooks(kSigners + Sales(sales));
        for (const char* report : {"rlJournal", "rlJournal-text", "rlLedger"}) {
            const auto printout = support::Print(*books, report, FirstCompanyQuarter(signedTerm));
            EXPECT_EQ(printout.Find("Confere.").page, printout.Find("Contadora Clara").page)
                << report << " with " << sales << " sales";
        }
    }
}

// Four signers take two rows, which fit below the staircase on the sheet of the last lines.
TEST(LegalBooks, TheClosingKeepsTheRoomOfTheRowsThatWillSign) {
    const auto printout = support::Print(support::Sample(), "rlLedger",
                                         {{"pCodigoEmpresa", "1"},
                                          {"pCodigoEstab", "1"},
                                          {"pContaCtb", "103"},
                                          {"pDataInicial", "01/01/2025"},
                                          {"pDataFinal", "28/06/2025"},
                                          {"pImpReconhecimento", "Reconhecemos a exatidão do presente livro."},
                                          {"pAssinSocio", "1"},
                                          {"pAssinCont", "1"},
                                          {"pCodigoCont", "1"}});
    // A third page would mean that the closing moved on although it fits below the last lines.
    ASSERT_THAT(printout.pages, SizeIs(2));
    EXPECT_FALSE(printout.Lines({kStep}).empty());
    EXPECT_EQ(printout.Find("Reconhecemos").page, 2);
    EXPECT_EQ(printout.Find("Helena Brandão Siqueira").page, 2);
}

// Branch 1 closes on 31/01, so its book ends before partner 2 joins on 01/03, and Ana signs it.
// The book of branch 2 runs to 31/03, when Bruno is a partner too, and he signs on the last page.
TEST(LegalBooks, EachBookIsSignedByThePartnersOfItsOwnLastDay) {
    const auto changes = kSigners + R"(
        update ESTAB set DATAENCERATIV = '2024-01-31' where CODIGOESTAB = 1;
        update SOCIO set DATAINICIOSOCIO = '2024-03-01' where CODIGOSOCIO = 2;)";
    const ParamValues perBranch{{"pImpRelCadaFilial", "1"}, {"pAssinSocio", "1"}};
    for (const auto& printout : {PrintQuarter("rlLedger", Over(perBranch, {{"pContaCtb", "31"}}), changes),
                                 PrintQuarter("rlJournal", perBranch, changes)}) {
        EXPECT_EQ(printout.Find("Ana").page, 1);
        EXPECT_EQ(printout.Find("Bruno").page, printout.pages.size());
    }
}

/// Every printed line with its page and band.
Texts Everything(const Printout& printout) {
    // Page and band go into the text, so a line that only moves to another page or band also
    // counts as a difference.
    Texts texts;
    for (const auto& line : printout.lines)
        texts.push_back(std::to_string(line.page) + ":" + std::to_string(line.band) + ":" + line.Text());
    return texts;
}

// Nobody reads the export of a command-line run without an export file: the books then skip it, and print the same pages.
TEST(LegalBooks, PrintTheSameWhenNobodyReadsTheirExport) {
    const auto books = support::SmallBooks(Entries("(21, '2024-02-01', 1, 11, 31, 100, '" + kLongText + "')"));
    const std::pair<const char*, ParamValues> cases[] = {
        {"rlJournal", {}},          {"rlJournal", {{"pModelo", "2"}}},
        {"rlLedger", {}},           {"rlLedger", {{"pImprimirGrafico", "0"}}},
        {"rlCostCenterLedger", {}}, {"rlCostCenterLedger", {{"pTipoMesclarPlano", "2"}}}};
    for (const auto& [report, params] : cases) {
        // The check for empty parameters must come first, as front() on an empty list is
        // undefined.
        SCOPED_TRACE(std::string{report} + (params.empty() ? "" : " " + params.front().first));
        standin::Request request{.report = report, .params = FirstCompanyQuarter(params)};
        const auto read = support::Print(*books, request);
        // Nothing else in the request changes between the two runs, so a difference can only come
        // from skipping the export.
        request.exportRead = false;
        const auto unread = support::Print(*books, request);
        EXPECT_EQ(Everything(unread), Everything(read));
        // Without records in the first run the comparison would prove nothing: both runs might
        // have skipped the export.
        EXPECT_GT(read.outcome.mainDataSet.RecordCount(), 0);
        EXPECT_EQ(unread.outcome.mainDataSet.RecordCount(), 0);
    }
}

}  // namespace
}  // namespace books

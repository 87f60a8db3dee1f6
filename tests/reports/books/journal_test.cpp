// The lines of the journal, its carried balance and its export.
#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "tests/reports/books/books.h"

namespace books {
namespace {

// Lines, Texts and Bands identify a band by these numbers, in rlJournal and rlJournal-text alike.
// kAccount and kLine belong to the detailed model; kDay, kCodesLine and kDescribedLine appear
// where a test sets pModelo to 2; kDayTotal serves both models.
constexpr int kLine = 9, kAccount = 10, kDayTotal = 12, kCodesLine = 14, kDay = 15, kContinuation = 16, kDescribedLine = 22,
              kCarry = 25;

// Two sales, a deposit and a payment in cash.
const std::string kBusyDay = Entries(R"((21, '2024-02-01', 1, 11, 31, 100, 'a'), (22, '2024-02-01', 1, 12, 11, 30, 'b'),
                                        (23, '2024-02-01', 2, 11, 31, 50, 'c'))");
// The small books have no entries of their own in this month, so a test that prints it sees just
// the entries it adds. 2024 is a leap year, hence the 29th.
const ParamValues kFebruary{{"pDataInicial", "01/02/2024"}, {"pDataFinal", "29/02/2024"}};

/// The first cell of each heading and line.
Texts Outline(const Printout& printout) {
    // A heading's first cell is the account's name and a line's is its narrative, so the list
    // shows which narratives stand under which account, in print order. Front() needs each of
    // these bands to have a cell.
    Texts outline;
    for (const auto& line : printout.Lines({kAccount, kLine})) outline.push_back(line.cells.front());
    return outline;
}

// One entry, a debit to 14 and a credit to 31, gives two headings and two lines, and the day's
// total shows the same 3.000,00 on both sides.
TEST(Journal, PrintsEachSideUnderItsAccountAndTotalsTheDay) {
    auto printout =
        PrintQuarter("rlJournal", {{"pDataInicial", "15/01/2024"}, {"pDataFinal", "15/01/2024"}, {"pIncDetalhado", "2"}});
    // The two lines read alike here, because the joined text does not tell in which column an
    // amount stands. The export checked next does tell debit from credit.
    EXPECT_THAT(printout.Texts({kAccount, kLine, kDayTotal}),
                ElementsAre("Cliente Alfa|1.1.03|14", "Venda a prazo|1 - Matriz|15/01/2024|NF-1|3.000,00", "Vendas|3.1|31",
                            "Venda a prazo|1 - Matriz|15/01/2024|NF-1|3.000,00", "Totais do Dia|15/01/2024|3.000,00|3.000,00"));
    // A heading exports zeros as its amounts, while a line exports a single space on the side that
    // it does not use.
    EXPECT_THAT(printout.Exported({"Conta", "Historico", "Codigo", "Data", "Documento", "Debito", "Credito"}),
                ElementsAre("|Cliente Alfa|14|||0|0", "|Venda a prazo||15/01/2024|NF-1|3.000,00| ", "|Vendas|31|||0|0",
                            "|Venda a prazo||15/01/2024|NF-1| |3.000,00", "|Totais do Dia ||15/01/2024||3.000,00|3.000,00"));
}

// With pIncDetalhado at 3 the line loses the cell that holds NF-1 in the test above and keeps its
// date. Both sides of the entry must read so, hence the check on each line.
TEST(Journal, TheDateMayTakeThePlaceOfTheKey) {
    const ParamValues params{{"pDataInicial", "15/01/2024"}, {"pDataFinal", "15/01/2024"}, {"pIncDetalhado", "3"}};
    EXPECT_THAT(PrintQuarter("rlJournal", params).Texts({kLine}), testing::Each("Venda a prazo|1 - Matriz|15/01/2024|3.000,00"));
}

TEST(Journal, OrdersADayInThreeWays) {
    // Option 1 prints the day's debits in entry order and then its credits: a, b, c and again a,
    // b, c. Option 2 goes entry by entry, so b's credit and c's debit meet in Caixa and share one
    // heading. Option 3 gathers each account's lines under a single heading.
    const std::pair<const char*, Texts> cases[] = {
        {"1", {"Caixa", "a", "Bancos", "b", "Caixa", "c", "Vendas", "a", "Caixa", "b", "Vendas", "c"}},
        {"2", {"Caixa", "a", "Vendas", "a", "Bancos", "b", "Caixa", "b", "c", "Vendas", "c"}},
        {"3", {"Caixa", "a", "b", "c", "Bancos", "b", "Vendas", "a", "c"}}};
    for (const auto& [order, outline] : cases)
        EXPECT_EQ(Outline(PrintQuarter("rlJournal", Over(kFebruary, {{"pOrdenarDetalhado", order}}), kBusyDay)), outline) << order;

    // The last debit and the first credit meet in an account of credit nature, whose credits then come first.
    const auto meeting = Entries("(21, '2024-02-01', 1, 11, 31, 9, 'venda'), (22, '2024-02-01', 1, 31, 12, 4, 'estorno')");
    // No order is passed, and the result follows option 1: debits venda (Caixa) and estorno
    // (Vendas), then credits venda (Vendas) and estorno (Bancos). The middle two share the heading
    // Vendas, where the credit venda moves ahead of the debit estorno.
    EXPECT_THAT(Outline(PrintQuarter("rlJournal", kFebruary, meeting)),
                ElementsAre("Caixa", "venda", "Vendas", "venda", "estorno", "Bancos", "estorno"));
}

TEST(Journal, FoldsCashLinesWithoutBranchOrKey) {
    // Folding is switched on by SQL that runs after the entries are inserted. Order 3 puts all of
    // Caixa's lines together, so its two folded lines come first.
    const auto printout = PrintQuarter("rlJournal", Over(kFebruary, {{"pOrdenarDetalhado", "3"}}), kBusyDay + kFoldCash);
    // Caixa's debits of 100 and 50 become one line of 150,00 although they belong to branches 1
    // and 2, and the narratives a and c give way to "Venda". The lines of the other accounts keep
    // branch and key. The day still totals 100 + 30 + 50 = 180,00 on each side.
    EXPECT_THAT(printout.Texts({kLine, kDayTotal}),
                ElementsAre("Venda|01/02/2024|150,00", "Pagamento|01/02/2024|30,00", "b|1 - Matriz|01/02/2024|22|30,00",
                            "a|1 - Matriz|01/02/2024|21|100,00", "c|2 - Filial|01/02/2024|23|50,00",
                            "Totais do Dia|01/02/2024|180,00|180,00"));
}

/// Credits less debits of a line, told apart by the column in which the amount stands.
double CreditOf(const Printout& printout, int page, std::size_t band) {
    // An amount whose left edge lies from 620 up to 702 is a debit, and one from 702 on is a
    // credit. Text further left is skipped, so narratives and dates never reach Amount. If the
    // layout moves its columns, these limits must move too.
    constexpr int kDebitColumn = 620, kCreditColumn = 702;
    double credit = 0;
    // Here band is the position of a band on its page, not its number, and page counts from 0,
    // whereas Bands counts pages from 1. A day's total of 180,00 on both sides gives -180 + 180 =
    // 0.
    for (const auto& text : printout.pages[page].texts)
        if (text.band == static_cast<int>(band) && text.box.left >= kDebitColumn)
            credit += text.box.left >= kCreditColumn ? Amount(text.text) : -Amount(text.text);
    return credit;
}

// The long narratives let pages end in the middle of a line.
TEST(Journal, EveryDayBalancesAndEveryPageCarriesWhatItPrinted) {
    // Folding changes how many cash lines a day has, and the order changes which side is open when
    // a page ends, so all six combinations run.
    for (const char* fold : {"0", "1"}) {
        // Only every third entry gets the long narrative, which mixes lines of one band with lines
        // of several.
        const auto books = support::SampleWith("update LCTOCTB set COMPLHIST = '" + kLongText + "' where CHAVELCTOCTB % 3 = 0;" +
                                               "update CFGEMPRESACTB set CONSOLIDACONTACAIXA = " + fold);
        for (const char* order : {"1", "2", "3"}) {
            SCOPED_TRACE(std::string{"folding "} + fold + ", order " + order);
            const auto printout = support::Print(*books, "rlJournal", {{"pOrdenarDetalhado", order}, {"pDataFinal", "28/02/2025"}});
            // Credits less debits of the lines printed so far. It lives outside the page loop
            // because a day may run over several pages, and it is never reset: it has to come back
            // to zero by itself when a day closes.
            double open = 0;
            for (std::size_t page = 0; page < printout.pages.size(); ++page) {
                const auto bands = printout.Bands(page + 1);
                // Taken before the page's bands are read, since the loop below changes open. Half
                // a cent separates a real balance from the rounding noise of summed doubles.
                const bool carriedIn = std::abs(open) > 0.005;
                for (std::size_t band = 0; band < bands.size(); ++band) {
                    // Amounts are read from these three kinds of band only; for the others the
                    // credit is 0 and the checks below hold trivially.
                    const double credit = bands[band] == kLine || bands[band] == kCarry || bands[band] == kDayTotal
                                              ? CreditOf(printout, page, band)
                                              : 0;
                    // The line is added before the checks, so a carry band is compared with all
                    // that was printed above it, whether it stands at a page's top or at its foot.
                    if (bands[band] == kLine) open += credit;
                    EXPECT_NEAR(bands[band] == kCarry ? credit - open : 0, 0, 0.001);
                    // Absolute values keep two errors from cancelling out: the total's own sides
                    // must agree, and the lines before it must also have closed the day.
                    EXPECT_NEAR(bands[band] == kDayTotal ? std::abs(credit) + std::abs(open) : 0, 0, 0.001);
                }
                // The two conditions add up as 0 or 1 each: one carry band if the page began with
                // an open balance and one if it ends with one. A page in the middle of a day has
                // two, and a page that starts and ends between balanced days has none.
                EXPECT_EQ(std::ranges::count(bands, kCarry), carriedIn + (std::abs(open) > 0.005)) << "page " << page + 1;
            }
            // Without a single carried balance the checks on kCarry would have compared nothing.
            EXPECT_THAT(printout.Lines({kCarry}), Not(IsEmpty()));
        }
    }
}

// Seventy cash sales take three pages: the second goes on with the cash, the book's first account, and the third with the sales.
TEST(Journal, RepeatsTheAccountOnANewPage) {
    // Order 3 prints the seventy debits of Caixa as one block and the seventy credits of Vendas as
    // another, so both page breaks fall inside an account.
    const auto printout = PrintQuarter("rlJournal", Over(kFebruary, {{"pOrdenarDetalhado", "3"}}), Sales(70));
    EXPECT_THAT(printout.Texts({kContinuation}), ElementsAre("Caixa|1.1.01|11|Continuação...", "Vendas|3.1|31|Continuação..."));
}

// However many sales fill 1 February, and whether the term takes room at every sheet's foot, an account's heading never ends a page
// over the balance that it carries: it moves on with its first line.
TEST(Journal, AnAccountKeepsItsFirstLineOnItsPage) {
    // The second parameter asks for the term on every sheet, which leaves less room for lines and
    // moves the point where a page ends.
    const ParamValues everySheet{{"pImpReconhecimento", "Reconhecemos a exatidão"}, {"pImpReconhecimentoTodasFolhas", "1"}};
    int moved = 0;
    // Each further sale shifts the lines against the page's end, so across the range the break
    // lands at many places, among them right at a heading.
    for (int sales = 30; sales <= 110; ++sales) {
        const auto books = support::SmallBooks(Sales(sales));
        // The first element names std::pair because the type of the list is deduced from it; the
        // bare braces after it could not supply one.
        for (const auto& [report, params] :
             {std::pair{"rlJournal", ParamValues{}}, {"rlJournal", everySheet}, {"rlJournal-text", {}}}) {
            const auto printout = support::Print(*books, report, FirstCompanyQuarter(Over(kFebruary, params)));
            const auto lines = printout.Lines({kAccount, kLine});
            for (std::size_t at = 0; at < lines.size(); ++at) {
                if (lines[at].band != kAccount) continue;
                // Stops the test if a heading is the last band of all, which would itself break
                // the rule and would make the next access run past the end.
                ASSERT_LT(at + 1, lines.size());
                EXPECT_EQ(lines[at + 1].page, lines[at].page) << report << ", " << sales << " sales: " << lines[at].Text();
                // Counts headings that open a page after the first, with no other heading or line
                // above them on it. The final check needs at least one, or the page's end never
                // came near a heading.
                moved += lines[at].page > 1 && (at == 0 || lines[at - 1].page < lines[at].page);
            }
        }
    }
    EXPECT_GT(moved, 0);
}

TEST(Journal, ACancelledBookCarriesNothingIntoTheNext) {
    int calls = 0;
    // The callback lets the first call pass and returns true from the second on, which stops the
    // printing. The books are a temporary that lives until Print has returned.
    const auto printout = support::Print(*support::SmallBooks(), {.report = "rlJournal",
                                                                  .params = FirstCompanyQuarter({{"pImpRelCadaFilial", "1"}}),
                                                                  .progress = [&](int, int) { return ++calls > 1; }});
    // One line means that one side of an entry was printed and its counterpart was not, so a
    // balance is left open when the printing stops. There are still two pages, and the last check
    // shows that neither carries that balance nor totals a day.
    EXPECT_THAT(printout.Lines({kLine}), SizeIs(1));
    EXPECT_THAT(printout.pages, SizeIs(2));
    EXPECT_THAT(printout.Lines({kCarry, kDayTotal}), IsEmpty());
}

TEST(Journal, SimplifiedModelHasALinePerEntry) {
    // Starting on 06/03 leaves out the receipt of 05/03, so only the days 10/03 and 31/03 print.
    const ParamValues march{{"pModelo", "2"}, {"pDataInicial", "06/03/2024"}};
    auto graphic = PrintQuarter("rlJournal", march);
    // The rent is stored as two one-sided entries, debit 41 and credit 11, so it takes two lines
    // and its day totals 200 + 200 = 400,00. The depreciation has both accounts in one entry: one
    // line, and a total of 100,00.
    EXPECT_THAT(graphic.Texts({kDay, kCodesLine, kDayTotal}),
                ElementsAre("Data: 10/03/2024", "41|Pagamento de aluguel|2 - Filial|200,00",
                            "11|Pagamento de aluguel|2 - Filial|200,00", "Totais do Dia|10/03/2024|400,00", "Data: 31/03/2024",
                            "42|18|Depreciação|1 - Matriz|100,00", "Totais do Dia|31/03/2024|100,00"));
    // A one-sided entry leaves the other account's column empty. The day's total is exported in
    // the Credito column, not in ValorLancamento.
    EXPECT_THAT(graphic.Exported({"Data", "Debito", "Credito", "ValorLancamento"}),
                ElementsAre("Data: 10/03/2024|||", "|41||200,00", "||11|200,00", "10/03/2024||400,00|", "|42|18|100,00",
                            "31/03/2024||100,00|"));

    // Account 42 receives a description in another language and account 18 loses its row in the
    // chart of accounts, which covers both the replaced and the absent description in one line.
    auto text =
        PrintQuarter("rlJournal-text", Over(march, {{"pIncSimplificado", "2"}, {"pCodigoIdioma", "1"}}),
                     "insert into PLANOESPECIDIOMA values (1, 42, 1, 'Depreciation'); delete from PLANOESPEC where CONTACTB = 18");
    // The described line shows 42 with its translated text, and nothing at all for 18, yet it
    // still prints with its narrative and amount.
    EXPECT_THAT(text.Texts({kDescribedLine}), Contains("42  Depreciation|Depreciação|1 - Matriz|100,00"));
    EXPECT_THAT(text.Lines({kDayTotal}), IsEmpty());
    EXPECT_THAT(text.Exported({"Data"}), Contains("Data: 31/03/2024"));
}

TEST(Journal, ADayIsContinuedOnlyWhereItsEntriesGoOn) {
    constexpr int kDayContinued = 19;
    // A long term and two signatures make the closing tall enough to need a new page. Such a page
    // holds no entry, so it must not open with the day's heading.
    const ParamValues signedTerm{{"pModelo", "2"},
                                 {"pImpReconhecimento", kLongText + kLongText},
                                 {"pAssinSocio", "1"},
                                 {"pAssinCont", "1"},
                                 {"pCodigoCont", "1"}};
    int continued = 0;
    // The changing number of sales moves the end of the entries, so that the closing sometimes
    // fits under them and sometimes does not.
    for (int sales = 40; sales < 80; sales += 2) {
        const auto books = support::SmallBooks("insert into CONTROLELIVRO values (1, 1, 13, 1);" + kSigners + Sales(sales));
        for (const char* report : {"rlJournal", "rlJournal-text"}) {
            const auto printout = support::Print(*books, report, FirstCompanyQuarter(signedTerm));
            for (const auto& heading : printout.Lines({kDayContinued})) {
                ++continued;
                const auto entries = printout.Lines({kCodesLine});
                // A continued heading is right only if some entry stands on the same page; the
                // closing alone does not justify it.
                EXPECT_TRUE(std::ranges::any_of(entries, [&](const auto& line) { return line.page == heading.page; }))
                    << report << " with " << sales << " sales, page " << heading.page;
            }
        }
    }
    // At least one day must really have been continued, or the loop above had no heading to check.
    EXPECT_GT(continued, 0);
}

// In the text layout, an account's description that its memo wraps makes its line taller: a day's heading keeps every line of it.
TEST(Journal, ADayKeepsItsFirstEntryWhereTheAccountsDescriptionWraps) {
    // A deposit a day from 02/02 to 20/03.
    std::string days;
    // Only the days built below are checked; the first of February, which receives the sales, is
    // not among them.
    std::set<std::string> headings;
    for (int day = 0; day < 40; ++day) {
        // Day 0 gives 02/02, day 27 gives 29/02, day 28 gives 01/03 and day 39 gives 12/03.
        const int month = day < 28 ? 2 : 3, ofMonth = day < 28 ? day + 2 : day - 27;
        const auto dd = (ofMonth < 10 ? "0" : "") + std::to_string(ofMonth), mm = "0" + std::to_string(month);
        days += (day ? ", (" : "(") + std::to_string(500 + day) + ", '2024-" + mm + "-" + dd + "', 1, 12, 31, 1, 'Depósito')";
        headings.insert("Data: " + dd + "/" + mm + "/2024");
    }
    // The description ends in "Fim" so that the count further down can tell that it was printed to
    // its last word.
    const auto longAccount =
        "update PLANOESPEC set DESCRCONTA = 'Bancos Conta Movimento do Banco Cooperativo Regional Fim' "
        "where CONTACTB = 12;";
    const ParamValues described{{"pModelo", "2"}, {"pIncSimplificado", "2"}};
    // The page ends at another place for each count of sales on the first day.
    int wrapped = 0;
    for (int sales = 0; sales < 8; ++sales) {
        const auto printout = PrintQuarter("rlJournal-text", described, longAccount + Entries(days) + Sales(sales));
        const auto& lines = printout.lines;
        // Every band counts here, not just headings and entries, and the loop stops one short of
        // the end because line[1] looks at the band that follows.
        for (auto line = lines.begin(); line + 1 < lines.end(); ++line) {
            if (line->band != kDay || !headings.contains(line->Text())) continue;
            EXPECT_EQ(line[1].page, line->page) << line->Text() << " with " << sales << " sales";
        }
        // Counts described lines that show the description's last word. With none, the heading's
        // rule would never have met a line made taller by its description.
        wrapped +=
            std::ranges::count_if(printout.Texts({kDescribedLine}), [](const auto& text) { return text.find("Fim") != text.npos; });
    }
    EXPECT_GT(wrapped, 0);
}

TEST(Journal, WrapsALongNarrativeAndExportsItWhole) {
    const auto entry = Entries("(21, '2024-02-01', 1, 41, 12, 75, '" + kLongText + "')");
    auto detailed = PrintQuarter("rlJournal", kFebruary, entry);
    const auto lines = detailed.Texts({kLine});
    // The six bands cover both sides of the one entry, each side printing the whole narrative.
    ASSERT_THAT(lines, SizeIs(6));
    EXPECT_THAT(lines[0], testing::EndsWith("|01/02/2024|21|75,00"));    // the debit on the first band
    EXPECT_THAT(lines[5], testing::EndsWith("anual|1 - Matriz|75,00"));  // the credit on the last
    // In the export the narrative is one value in one row, next to the date, key and amount,
    // however many bands it took on paper.
    EXPECT_THAT(detailed.Exported({"Historico", "Data", "Documento", "Debito"}), Contains(kLongText + "|01/02/2024|21|75,00"));
    EXPECT_THAT(PrintQuarter("rlJournal", Over(kFebruary, {{"pModelo", "2"}}), entry).Exported({"Debito", "Credito", "Historico"}),
                Contains("41|12|" + kLongText));
}

// The day's total keeps the day's last line on its page, all of it: a narrative that takes several bands, or the folded cash line
// of an account that ends the day, in either model. The entries before it move the page's end over it.
TEST(Journal, TheDaysTotalTakesTheDaysLastLineAlong) {
    // Key 900 comes after the keys from 100 that the loop below hands out, so this entry is the
    // last of its day.
    const std::string longText = Entries("(900, '2024-02-01', 1, 12, 31, 5, '" + kLongText + "')");
    const struct {
        const char* what;
        ParamValues params;
        // The band in which the case's last line prints, as the two models use different ones.
        int line;
        std::string last;
    } cases[] = {{"a long narrative", {}, kLine, longText},
                 {"a folded cash line", {}, kLine, Entries("(900, '2024-02-01', 1, 12, 11, 5, 'x')") + kFoldCash},
                 {"the simplified model's long narrative", {{"pModelo", "2"}}, kCodesLine, longText},
                 {"the simplified model's short one",
                  {{"pModelo", "2"}},
                  kCodesLine,
                  Entries("(900, '2024-02-01', 1, 12, 31, 5, 'Pagamento')")}};
    for (const auto& [what, params, band, last] : cases) {
        for (int entries = 30; entries < 90; ++entries) {
            std::string rows;
            for (int entry = 0; entry < entries; ++entry)
                rows += (entry ? ", (" : "(") + std::to_string(100 + entry) + ", '2024-02-01', 1, 12, 31, 1, 'Depósito')";
            const auto printout = PrintQuarter("rlJournal", Over(kFebruary, params), Entries(rows) + last);
            const auto lines = printout.Lines({band, kDayTotal});
            // The last lines tell "Pagamento": the first of the narrative's bands, or the folded credit of Caixa.
            const auto first = std::ranges::find_if(lines | std::views::reverse, [](const auto& line) {
                return std::ranges::any_of(line.cells, [](const auto& cell) { return cell.starts_with("Pagamento"); });
            });
            // Also makes sure that the day's total is the last band found, so that the page
            // comparison really sets the last line against the total.
            ASSERT_TRUE(first != lines.rend() && lines.back().band == kDayTotal) << what;
            EXPECT_EQ(first->page, lines.back().page) << what << ", " << entries << " entries before";
        }
    }
}

TEST(Journal, EachBookHasItsOwnCurrencyChoice) {
    // Branch 1 keeps its books in dollars; branch 2 is converted at 5.00.
    const auto printout = PrintQuarter("rlJournal", {{"pModelo", "2"}, {"pImpRelCadaFilial", "1"}, {"pCodigoMoeda", "1"}}, R"(
        insert into OPCAOMOEDAFUNCIONAL (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, CODIGOMOEDA) values (1, 1, '2020-01-01', 1);
        update LCTOCTB set VALORLCTOMOEDA = 7 where CHAVELCTOCTB in (4, 5);
        insert into ZERAMENTOCTBMOEDA (CODIGOEMPRESA, CHAVEZERAMENTO, CODIGOESTAB, DATAZERAMENTO, CONTACTBDEB, CONTACTBCRED,
                                       VALORZERAMENTO, CODIGOHISTCTB) values (1, 1, 1, '2024-03-31', 31, 24, 7, 3),
                                                                             (1, 2, 2, '2024-03-31', 31, 24, 9, 3);)");
    EXPECT_THAT(printout.Texts({kCodesLine}),
                ElementsAre("14|31|Venda a prazo|1 - Matriz|7,00", "31|24|Encerramento|1 - Matriz|7,00",
                            "11|31|Venda à vista|2 - Filial|100,10", "41|Pagamento de aluguel|2 - Filial|40,00",
                            "11|Pagamento de aluguel|2 - Filial|40,00"));
}

TEST(Journal, ItsProgressEndsAtTheEntriesOfEachBook) {
    // Branch 1 keeps its books in dollars, with a closing entry of its own; branch 2 has two entries more.
    std::map<int, int> readOfTotal;
    const auto printout = support::Print(
        *support::SmallBooks(R"(
            insert into OPCAOMOEDAFUNCIONAL (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, CODIGOMOEDA) values (1, 1, '2020-01-01', 1);
            update LCTOCTB set VALORLCTOMOEDA = 7 where CODIGOESTAB = 1;
            insert into ZERAMENTOCTBMOEDA (CODIGOEMPRESA, CHAVEZERAMENTO, CODIGOESTAB, DATAZERAMENTO, CONTACTBDEB, CONTACTBCRED,
                                           VALORZERAMENTO, CODIGOHISTCTB) values (1, 1, 1, '2024-03-31', 31, 24, 7, 3);)" +
                             Entries("(21, '2024-02-01', 2, 11, 31, 5, 'a'), (22, '2024-02-02', 2, 12, 11, 3, 'b')")),
        {.report = "rlJournal",
         .params = FirstCompanyQuarter({{"pModelo", "2"}, {"pImpRelCadaFilial", "1"}, {"pCodigoMoeda", "1"}}),
         .progress = [&](int read, int total) {
             // A new total starts at 0, and the maximum keeps the furthest point reached, whatever
             // the order of the calls.
             readOfTotal[total] = std::max(readOfTotal[total], read);
             return false;
         }});
    int printed = 0;
    for (const auto& [total, read] : readOfTotal) {
        // Each book must count right up to its own total; a total that took in the other book's
        // entries would never be reached.
        EXPECT_EQ(read, total);
        printed += total;
    }
    EXPECT_EQ(readOfTotal.size(), 2);
    // The two totals together must equal the lines printed, so no entry is counted without being
    // printed or printed without being counted.
    EXPECT_EQ(printout.Lines({kCodesLine}).size(), printed);
}

}  // namespace
}  // namespace books

// The statement of changes in equity, in landscape and portrait, and with it the matrix.
#include "host/text.h"
#include "matrix_checks.h"
#include "tests/support/report_test.h"

namespace {

using namespace report_test;

constexpr char kLandscape[] = "rlEquityChanges", kPortrait[] = "rlEquityChangesPortrait";
// These are band numbers of the layout, used to pick lines out of a printout by the band that they
// stand in.
constexpr int kNotes = 9, kSignatures = 14, kTerm = 15, kHeader = 19, kFooter = 50;

// In 2024 branch 2 gets 500 of capital (an IFRS adjustment), and branch 1 pays out 300 of profits. "Vazia" has no account.
const std::string kEquity = R"(
    insert into CFGDMPL (CODIGOEMPRESA, TIPOITEM, SEQ, DESCRICAOITEM, DESCRICAOTIPOCONTA, CONTACTB, CODIGOHISTCTB) values
        (1, 1, 1, 'Subscrito', 'Capital', 23, null), (1, 1, 2, 'Vazia', 'Reservas', 99, null),
        (1, 1, 3, 'Lucros', 'Resultados', 24, null),
        (1, 2, 1, 'Resultado', null, null, 3), (1, 2, 2, 'Dividendos sobre saldo', null, null, 2);
    insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CODIGOESTAB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB,
                         CODIGOORIGLCTOCTB, CODIGOHISTCTB) values
        (1, 20, '2024-02-01', 2, 11, 23, 500, 'AI', null), (1, 21, '2024-03-01', 1, 24, 12, 300, 'LN', 2);
)";

// The changes run after the fixture's own statements, so they can update its rows as well as add
// new ones.
Printout Print(const ParamValues& params = {}, const std::string& changes = {}, const char* report = kLandscape) {
    return support::Print(*support::SmallBooks(kEquity + changes), report, params);
}

/// A query of the numbers from 1, as N.
std::string UpTo(int last) {
    // The recursion starts at 1 and adds 1 while N is below last, so UpTo(3) yields 1, 2 and 3.
    // The first select is outside that limit, so the result has the number 1 even for a last of 0.
    // The outer parentheses let the text stand directly after "from".
    return "(with recursive S(N) as (select 1 union all select N + 1 from S where N < " + std::to_string(last) +
           ") select N from S)";
}

/// Further equity accounts with a balance, each a column of the group "Reservas".
std::string Reserves(int count) {
    // Accounts, sequence numbers and posting keys start at 101, clear of those that the fixture
    // inserts. Each account is credited with 1 in January 2023, so it enters 2024 with a balance
    // and its column has something to show; a column without an account, like "Vazia", is left out
    // of the matrix.
    return "insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) "
           "select 1, 100 + N, '2.2.03', 'Reserva', 2, -1 from " +
           UpTo(count) + "; insert into CFGDMPL select 1, 1, 100 + N, 'Reserva', 'Reservas', 100 + N, null from " + UpTo(count) +
           "; insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CODIGOESTAB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB) "
           "select 1, 100 + N, '2023-01-01', 1, 11, 100 + N, 1 from " +
           UpTo(count) + ";";
}

/// The amounts of a row; the further lines of its text come after them.
std::vector<double> Amounts(const support::Line& row) {
    std::vector<double> amounts;
    // A cell counts as an amount when it has nothing but digits, points, commas and parentheses. A
    // date that wraps onto a line of its own, such as 31/12/2024, is kept out by its slashes.
    for (const auto& cell : row.cells)
        if (cell.find_first_not_of("0123456789.,()") == cell.npos) amounts.push_back(Amount(cell));
    return amounts;
}

TEST(EquityChanges, PrintsBalancesInBoldAndTheMovementsBetweenThem) {
    const auto printout = Print();
    // The 300.00 was posted with history code 2 and falls under "Dividendos sobre saldo"; the
    // 500.00 has no code and falls under "Outras movimentações". "Resultado" has no posting in
    // 2024 and gets no row. The columns close at 10,000.00 + 500.00 = 10,500.00 and 2,000.00 -
    // 300.00 = 1,700.00.
    EXPECT_THAT(printout.Texts({kGroups, kCaptions, kRow}),
                ElementsAre("Capital|Resultados", "Histórico|Subscrito|Lucros|Total",  //
                            "Saldo em 31/12/2023|10.000,00|2.000,00|12.000,00",        //
                            "Dividendos sobre saldo|0,00|(300,00)|(300,00)",           //
                            "Outras movimentações|500,00|0,00|500,00",                 //
                            "Saldo em 31/12/2024|10.500,00|1.700,00|12.200,00"));
    EXPECT_TRUE(printout.Find("Saldo em 31/12/2024").bold);
    EXPECT_FALSE(printout.Find("Dividendos").bold);
    EXPECT_TRUE(printout.Has("LÍQUIDO|Período de 01/01/2024 a 31/12/2024|DMPL - Societária"));
    EXPECT_THAT(printout.Messages(), IsEmpty());

    // The text has to be on the first page, because the iterator is dereferenced without a check.
    const auto placeOf = [&](const char* text) {
        return *std::ranges::find(printout.pages[0].texts, text, &standin::PageText::text);
    };
    const auto negative = placeOf("(300,00)"), positive = placeOf("2.000,00");
    // A negative amount ends more than 2 units further right than a positive one, so the digits of
    // both can line up with the closing parenthesis outside them.
    EXPECT_GT(negative.left + negative.width, positive.left + positive.width + 2) << "the parenthesis hangs";
}

TEST(EquityChanges, TheEarlierPeriodComesFirstAndGoesIntoTheTitle) {
    for (const char* logo : {"0", "1"}) {
        // The logo must change neither the title nor the rows, so the same checks run with and
        // without it.
        const auto printout = Print({{"pInclPeriodoAnt", "1"}, {"pIncluirLogo", logo}});
        EXPECT_TRUE(printout.Has("LÍQUIDO - 01/01/2023 a 31/12/2024|DMPL"));
        const auto rows = printout.Texts({kRow});
        // The four rows of the single period gain two in front: the opening balance at the end of
        // 2022 and the result of 2023. The size is asserted because the rows are then read by
        // index.
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(rows[0], "Saldo em 31/12/2022|10.000,00|0,00|10.000,00");
        // The 2,000.00 earned in 2023 is what lifts the total from 10,000.00 to the 12,000.00 with
        // which 2024 opens.
        EXPECT_EQ(rows[1], "Resultado|0,00|2.000,00|2.000,00");
    }
}

TEST(EquityChanges, RefusesPeriodsOutOfOrder) {
    // Each case moves one date and relies on the defaults for the rest. The main period runs from
    // 01/01/2024 to 31/12/2024 and the earlier one begins on 01/01/2023, so the last case has the
    // earlier period end on the very day the main one starts.
    const std::pair<ParamValues, const char*> cases[] = {
        // The report's own words, which the host says before any work.
        {{{"pDataInicial", "01/01/2025"}}, "A data inicial deve ser menor que a data final!"},
        {{{"pInclPeriodoAnt", "1"}, {"pDataFinalPerAnt", "31/12/2022"}},
         "A data Inicial Período Anterior deve ser menor que a Data Final Período Anterior!"},
        {{{"pInclPeriodoAnt", "1"}, {"pDataFinalPerAnt", "01/01/2024"}}, "O período Anteior deve ser inferior"},
    };
    for (const auto& refusal : cases)
        EXPECT_THAT([&] { Print(refusal.first); }, testing::ThrowsMessage<EErro>(StartsWith(refusal.second)));
    // A blank date is refused with another exception type than the wrong orders above, and the
    // message names the parameter.
    EXPECT_THAT(
        [] {
            Print({{"pInclPeriodoAnt", "1"}, {"pDataInicialPerAnt", ""}}, {}, kPortrait);
        },
        testing::ThrowsMessage<standin::UsageError>(HasSubstr("pDataInicialPerAnt")));
}

TEST(EquityChanges, BranchesBalanceTypeAndCurrencyReachTheFigures) {
    // The last cell of the last row is the total equity at the end of the period. It is returned
    // by value, because the printout that holds it is gone when the lambda returns.
    const auto closing = [](const ParamValues& params, const std::string& changes = {}) {
        return Print(params, changes).Lines({kRow}).back().cells.back();
    };
    // Branch 2 holds nothing but its capital of 500.00.
    EXPECT_EQ(closing({{"pCodigoEstab", "2"}}), "500,00");
    // The conversion divides by 5: 12,200.00 / 5 = 2,440.00.
    EXPECT_EQ(closing({{"pCodigoMoeda", "1"}}), "2.440,00");
    EXPECT_EQ(closing({{"pTipoSaldoCtb", "1"}}), "12.200,00");
    // The balance type alone changes nothing. Once the company has an IFRS option date, the
    // adjustment posted with origin 'AI' drops out: 12,200.00 - 500.00 = 11,700.00.
    EXPECT_EQ(
        closing({{"pTipoSaldoCtb", "1"}}, "insert into CFGEMPRESACTB (CODIGOEMPRESA, DATAOPCAOIFRS) values (1, '2020-01-01');"),
        "11.700,00");

    // The functional currency is set for branch 2 and not for branch 1, so the two cannot be put
    // in one matrix. The refusal is a message with no pages, not an exception.
    const auto mixed = Print({{"pCodigoMoeda", "1"}}, "insert into OPCAOMOEDAFUNCIONAL values (1, 2, '2020-01-01', null, 1);");
    EXPECT_THAT(mixed.pages, IsEmpty());
    EXPECT_THAT(mixed.Messages(), ElementsAre(HasSubstr("apenas parte das filiais")));
}

TEST(EquityChanges, EachBranchHasItsOwnColumnsBookAndSheet) {
    // The entry in books gives branch 2 its own book and first sheet. Branch 1 has no entry, and
    // its sheets are numbered from 1.
    standin::Request request{.report = kLandscape,
                             .params = {{"pImpRelCadaFilial", "1"}, {"pInclLivroFol", "1"}},
                             .books = {{.company = 1, .branch = 2, .book = 7, .sheet = 30}}};
    const auto books = support::SmallBooks(kEquity);
    const auto printout = support::Print(*books, request);
    // Branch 2 has no posting to the account of "Lucros", so its matrix leaves that column out
    // instead of showing zeros.
    EXPECT_THAT(printout.Texts({kCaptions}), ElementsAre("Histórico|Subscrito|Lucros|Total", "Histórico|Subscrito|Total"));
    EXPECT_THAT(printout.Texts({kHeader}),
                ElementsAre(HasSubstr("Folha: 1|"), testing::AllOf(HasSubstr("Livro: 7"), HasSubstr("Folha: 30"))));

    // Disabling its entry takes branch 2 out of the printout, which leaves the page of branch 1.
    request.books[0].enabled = false;
    EXPECT_EQ(support::Print(*books, request).pages.size(), 1u);
}

// A matrix that continues by columns shows every amount whole, so nothing is wrong with its pages: no warning, and no failure.
TEST(EquityChanges, ColumnsShareTheWidthAndACrowdedMatrixIsNoFault) {
    // Account 99 does not exist in the books, so with all columns pointed at it the matrix is down
    // to the narrative and the total.
    const std::string noAccounts = "update CFGDMPL set CONTACTB = 99;";
    // Three reserves join the narrative, the two columns of the fixture and the total, which makes
    // seven columns in 1,104 units. Six are 158 wide and the last takes the remaining 156.
    ExpectGrid(Print({}, Reserves(3)), {24, 182, 340, 498, 656, 814, 972, 1128});
    ExpectGrid(Print({}, noAccounts, kPortrait), {24, 412, 799});

    // The matrix has four columns besides the reserves, so these cases print 19, 32, 13 and 14
    // columns. The first entry spells out std::pair because the bare braces after it have no type
    // of their own.
    for (const auto& [reserves, report] : {std::pair{15, kLandscape}, {28, kLandscape}, {9, kPortrait}, {10, kPortrait}}) {
        const auto printout = Print({}, Reserves(reserves), report);
        EXPECT_THAT(printout.Messages(), IsEmpty()) << reserves << " " << report;
        ExpectWholeCells(printout);
    }
}

// 32 columns of 34.5 are too narrow for the totals even in 5 points.
TEST(EquityChanges, ACrowdedMatrixContinuesByColumnsInOneReadableType) {
    const auto crowded = Print({}, Reserves(28));
    const auto captions = crowded.Lines({kCaptions});
    // The checks below hold for a single part as well, so they say something about continuing only
    // if there is more than one.
    ASSERT_GT(captions.size(), 1u);
    // Each part repeats the narrative in front, without which its amounts could not be told apart.
    for (const auto& part : captions) EXPECT_EQ(part.cells.front(), "Histórico");
    EXPECT_EQ(captions.back().cells.back(), "Total");
    // The total belongs to the whole matrix, so it closes the last part and does not appear as a
    // subtotal in the others.
    EXPECT_EQ(std::ranges::count_if(captions, [](const support::Line& part) { return std::ranges::count(part.cells, "Total"); }),
              1);
    const auto rows = crowded.Lines({kRow});
    // The four rows are the opening balance, two movements and the closing balance. Counting them
    // by page also shows that no two parts share a page.
    for (const auto& part : captions)
        EXPECT_EQ(std::ranges::count(rows, part.page, &support::Line::page), 4) << "every row under every part";
    ExpectOneType(crowded);
    ExpectWholeCells(crowded);
    // The words are listed one by one because a narrative may wrap between words, but a narrow
    // column must not break it inside one.
    ExpectWholeWords(crowded, kRow,
                     {"Saldo", "em", "31/12/2023", "31/12/2024", "Dividendos", "sobre", "saldo", "Outras", "movimentações"});
    ExpectWholeWords(crowded, kCaptions, {"Histórico", "Subscrito", "Lucros", "Reserva", "Total"});
}

TEST(EquityChanges, ALongCaptionGrowsItsBandAndKeepsToItsBox) {
    const std::string caption = "Reserva legal constituída nos termos do artigo 193 da Lei 6.404 de 1976 sobre o lucro líquido";
    // The text goes into the statement as it is, so it must not contain an apostrophe.
    const auto captionOfSubscrito = [](const std::string& text) {
        return "update CFGDMPL set DESCRICAOITEM = '" + text + "' where TIPOITEM = 1 and SEQ = 1;";
    };
    // The lines of the first page's captions that stand in the box of one column, from the top.
    const auto linesOf = [](const support::Printout& printout, auto inBox) {
        std::vector<std::string> lines;
        for (const auto& text : printout.pages.at(0).texts)
            if (printout.pages[0].bands[text.band].number == kCaptions && inBox(text)) lines.push_back(text.text);
        return lines;
    };

    const auto printout = Print({}, Reserves(3) + captionOfSubscrito(caption));
    ExpectGrid(printout, {24, 182, 340, 498, 656, 814, 972, 1128});
    // The column of "Subscrito" lies between the rules at 182 and 340, and its text box starts 2
    // units inside the first.
    const auto lines = linesOf(printout, [](const standin::PageText& text) { return text.box.left == 184; });
    EXPECT_GT(lines.size(), 2u) << "more than the band of the layout holds";
    // Joining the lines with spaces gives back the caption exactly, so the wrapping loses no word
    // and breaks none.
    EXPECT_EQ(Juntar(lines, " "), caption);

    // Only a caption that no page could hold is cut, and it still keeps to its box.
    const auto endless = Juntar(TnStringArray(20, caption), " ");
    const auto cut = Print({}, captionOfSubscrito(endless));
    const auto shown = linesOf(cut, [](const standin::PageText& text) { return text.text != "Histórico"; });
    // The last line is read next, and back() on an empty vector is undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown.back().ends_with("…"));
    const auto whole = Juntar(shown, " ");
    EXPECT_TRUE(endless.starts_with(whole.substr(0, whole.size() - std::string{"…"}.size())));
    const auto& page = cut.pages[0];
    for (const auto& text : page.texts) {
        const auto& band = page.bands[text.band];
        if (band.number != kCaptions) continue;
        // The box must stay inside its band from top to bottom, or the caption would run into the
        // rows under it.
        EXPECT_TRUE(text.box.top >= band.top && text.box.top + text.box.height <= band.top + band.height) << text.text;
        // A vertical rule may touch the edge of a text but not fall inside it. The extent of the
        // text itself is tested here, not that of its box.
        for (const int rule : Verticals(page, band)) EXPECT_FALSE(text.left < rule && rule < text.left + text.width) << text.text;
    }
}

TEST(EquityChanges, RowsOfOneToFiveLinesKeepTheGridOverSeveralPages) {
    // Row N has N % 5 + 1 words, each of which fills a line.
    const std::string word(17, 'W');
    // Fifty narratives get the history codes 11 to 60, and one posting each uses them, so that
    // every narrative has an amount and prints its row.
    const auto printout =
        Print({{"pImpReconhecimento", "Reconhecemos\na exatidão."}, {"pImpReconhecimentoTodasFolhas", "1"}},
              "insert into CFGDMPL select 1, 2, 10 + N, substr('" + Juntar(TnStringArray(5, word), " ") +
                  "', 1, 18 * (N % 5) + 17), null, null, 10 + N from " + UpTo(50) +
                  "; insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CODIGOESTAB, CONTACTBDEB, CONTACTBCRED, "
                  "VALORLCTOCTB, CODIGOHISTCTB) select 1, 100 + N, '2024-06-01', 1, 11, 23, N, 10 + N from " +
                  UpTo(50),
              kPortrait);
    ASSERT_GT(printout.pages.size(), 1u);
    ExpectGrid(printout, {24, 218, 412, 606, 799});
    // The statement repeats in the footer of each page, and the line break inside the parameter
    // separates its two cells.
    EXPECT_EQ(printout.Texts({kFooter}), TnStringArray(printout.pages.size(), "Reconhecemos|a exatidão."));
    const auto rows = printout.Lines({kRow});
    // Besides the fifty there are the opening balance, the dividends, the other movements and the
    // closing balance.
    ASSERT_EQ(rows.size(), 54u);
    // The opening balance and the dividends take rows 0 and 1, so narrative n is in row n + 1.
    // Finding its n % 5 + 1 words there shows that a page break neither splits a row nor drops any
    // of its lines.
    for (int n = 1; n <= 50; ++n) EXPECT_EQ(std::ranges::count(rows[n + 1].cells, word), n % 5 + 1) << n;
}

TEST(EquityChanges, TheTermPrintsOnlyWithSignaturesAndNeitherAfterACancel) {
    // The signature is what brings the term out; the same text without pAssinCont prints nowhere.
    const ParamValues signedOff{{"pImpReconhecimento", "Reconhecemos."}, {"pAssinCont", "1"}, {"pCodigoEmpresa", "1;2"}};
    EXPECT_FALSE(Print({{"pImpReconhecimento", "Reconhecemos."}}).Has("Reconhecemos"));
    // The fixture has company 1 alone.
    const ParamValues signedOffAlone{{"pImpReconhecimento", "Reconhecemos."}, {"pAssinCont", "1"}, {"pCodigoEmpresa", "1"}};
    // Asking for the accountant's signature in the small books leads to one message for the
    // company.
    EXPECT_THAT(Print(signedOffAlone).Messages(), ElementsAre(StartsWith("Empresa: 0001 Comercial Aurora Ltda - Contador")));
    // Two companies with a term and a signature line each make four lines.
    EXPECT_EQ(support::Print(support::Sample(), kLandscape, signedOff).Lines({kTerm, kSignatures}).size(), 4u);

    // The callback returns true to cancel, and does so from its first call. The page already
    // printed stays, but a statement that was cut short must not carry a term or signatures.
    const auto cancelled =
        support::Print(support::Sample(), {.report = kLandscape, .params = signedOff, .progress = [](int, int) { return true; }});
    EXPECT_EQ(cancelled.pages.size(), 1u);
    EXPECT_THAT(cancelled.Lines({kTerm, kSignatures}), IsEmpty());
}

TEST(EquityChanges, ACompanyWithoutMatrixHasItsObservationsUnderItsOwnHeader) {
    // Company 2 is given a name and nothing else, so it has no matrix to print.
    const auto printout = Print({{"pCodigoEmpresa", "1;2"}, {"pObservacoes", "Ver notas."}},
                                "insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Beta');");
    // The notes follow the header directly, with no caption or row band between them.
    EXPECT_THAT(printout.Bands(2), ElementsAre(1, kHeader, kNotes, kFooter));
    EXPECT_EQ(printout.Find("0002 Beta").page, 2);
}

// In reais, in the functional currency (company 3 in dollars) and converted.
TEST(EquityChanges, SampleColumnsAddUpToTheEquityInBothOrientations) {
    for (const char* company : {"1", "2", "3"})
        for (const char* currency : {"0", "1", "2"}) {
            SCOPED_TRACE(std::string{company} + " in " + currency);
            const ParamValues params{{"pCodigoEmpresa", company}, {"pCodigoMoeda", currency}};
            const auto amountsOf = [&](const char* report) {
                std::vector<std::vector<double>> rows;
                for (const auto& row : support::Print(support::Sample(), report, params).Lines({kRow}))
                    rows.push_back(Amounts(row));
                return rows;
            };
            // Both orientations are parsed from their printed text, so they can be compared
            // exactly even though the portrait one wraps its narratives differently.
            const auto rows = amountsOf(kLandscape);
            // At least one movement must stand between the two balances, or the sums below would
            // prove nothing.
            ASSERT_GT(rows.size(), 2u);
            EXPECT_EQ(amountsOf(kPortrait), rows);
            for (std::size_t column = 0; column < rows[0].size(); ++column) {
                double balance = 0;
                // The opening balance and the movements are added up without the last row, which
                // is the closing balance that they have to reach.
                for (std::size_t row = 0; row + 1 < rows.size(); ++row) balance += rows[row][column];
                EXPECT_NEAR(balance, rows.back()[column], 0.005);
            }
            const auto trial = support::Print(support::Sample(), "rlTrialBalances-closing",
                                              {{"pCodigoEmpresa", company},
                                               {"pCodigoMoeda", currency},
                                               {"pDataInicial", "01/01/2024"},
                                               {"pDataFinal", "31/12/2024"}});
            // The statement's final total is also compared with the equity line of the trial
            // balance, which guards against columns that agree with each other but miss an
            // account.
            EXPECT_EQ(rows.back().back(), Amount(trial.Find("270|S|").cells.back()));
        }
}

// The sample's company 1 in euros, quoted by month: 5.4 from December 2023 and 5.8888 in December 2024. Capital 600,000.00, legal
// reserve 52,000.00, reserve for expansion 60,000.00 and retained profits 407,980.00 at the end of 2023 are 111,111.11, 9,629.63,
// 11,111.11 and 75,551.85 at the first quotation, and 101,888.33, 8,830.32, 10,188.83 and 69,280.67 at the second. In 2024 the
// year's movements are converted at the second, each sum of a narrative apart: 359,836.98 of profit, 15,000.00 of legal reserve
// and 180,000.00 of dividends are 61,105.31, 2,547.21 and 30,566.50, and 4,200.00 of fair value 713.22. The balances at the end of
// 2024 are the trial balance's: 67,000.00 of legal reserve and 572,816.98 of retained profits are 11,377.53 and 97,272.28, where
// the movements would leave 97,272.27.
TEST(EquityChanges, InAnotherCurrencyOneDateHasOneBalanceAndEachColumnClosesAtItsAccounts) {
    // The longer statement shows these figures at the end of 2022 and again at the end of 2023,
    // with no row between them.
    const std::string closing2023 = "111.111,11|9.629,63|11.111,11|0,00|75.551,85|207.403,70";
    // These rows do not depend on whether the earlier period is included, so both expectations
    // below end with them.
    const std::vector<std::string> movements2024 = {
        "Ajustes a valor justo|0,00|0,00|0,00|713,22|0,00|713,22",
        "Resultado líquido do exercício|0,00|0,00|0,00|0,00|61.105,31|61.105,31",
        "Constituição de reservas|0,00|2.547,21|0,00|0,00|(2.547,21)|0,00",
        "Lucros distribuídos|0,00|0,00|0,00|0,00|(30.566,50)|(30.566,50)",
        "Saldo em 31/12/2024|101.888,33|11.377,53|10.188,83|713,22|97.272,28|221.440,19"};
    // The rows that come before are taken by value, because the copy is extended and returned.
    const auto withBefore = [&](std::vector<std::string> before) {
        before.insert(before.end(), movements2024.begin(), movements2024.end());
        return before;
    };
    const auto print = [](const ParamValues& params, const char* report = kLandscape) {
        ParamValues all{{"pCodigoMoeda", "2"}};
        all.insert(all.end(), params.begin(), params.end());
        return support::Print(support::Sample(), report, all);
    };
    // 101,888.33 - 111,111.11 and so on; the retained profits also take the cent of rounding: 97,272.28 - 97,272.27.
    EXPECT_THAT(print({{"pInclPeriodoAnt", "1"}}).Texts({kRow}),
                ElementsAreArray(withBefore({"Saldo em 31/12/2022|" + closing2023, "Saldo em 31/12/2023|" + closing2023,
                                             "Ajuste de conversão|(9.222,78)|(799,31)|(922,28)|0,00|(6.271,17)|(17.215,54)"})));
    // Here 2023 closes directly at the second quotation, so no currency difference is left to
    // show. The adjustment is the cent of rounding alone: 69,280.67 + 61,105.31 - 2,547.21 -
    // 30,566.50 = 97,272.27, against the 97,272.28 of the accounts.
    EXPECT_THAT(print({}).Texts({kRow}),
                ElementsAreArray(withBefore({"Saldo em 31/12/2023|101.888,33|8.830,32|10.188,83|0,00|69.280,67|190.188,15",
                                             "Ajuste de conversão|0,00|0,00|0,00|0,00|0,01|0,01"})));
    // The portrait layout wraps captions, and has the same figures.
    for (const ParamValues& params : {ParamValues{{"pInclPeriodoAnt", "1"}}, ParamValues{}}) {
        // The amounts are compared without the narratives, whose line breaks depend on the width
        // of the layout.
        const auto amounts = [&](const char* report) {
            std::vector<std::vector<double>> rows;
            for (const auto& row : print(params, report).Lines({kRow})) rows.push_back(Amounts(row));
            return rows;
        };
        EXPECT_EQ(amounts(kPortrait), amounts(kLandscape));
    }
}

TEST(EquityChanges, ACompanyWithOtherColumnsPrintsAfterAnotherAsItDoesAlone) {
    for (const char* report : {kLandscape, kPortrait}) {
        const auto lastPage = [&](const char* companies) {
            // The page is copied out, since the printout that it comes from is a temporary.
            const auto page = support::Print(support::Sample(), report, {{"pCodigoEmpresa", companies}}).pages.back();
            // A page is reduced to its texts and rules with their boxes, which makes a shift of
            // one unit or a leftover column show up as a difference. Page numbers are skipped,
            // because the same page has a higher one when another company comes first.
            std::vector<std::tuple<std::string, int, int, int, int>> drawn;
            for (const auto& text : page.texts)
                if (!text.text.starts_with("Página"))
                    drawn.emplace_back(text.text, text.box.left, text.box.top, text.box.width, text.box.height);
            // A rule is stored with an empty text, and its colour is not compared.
            for (const auto& [box, color] : page.lines) drawn.emplace_back("", box.left, box.top, box.width, box.height);
            return drawn;
        };
        // Company 1 has other columns than company 3, so any width, position or caption carried
        // over from its matrix would make the two pages differ.
        EXPECT_EQ(lastPage("1;3"), lastPage("3")) << report;
    }
}

}  // namespace

// The statement of retained earnings, on books small enough to add up by hand.
#include "host/text.h"
#include "tests/support/report_test.h"

namespace {

using namespace report_test;

// Band numbers of this report's layout, to be changed along with it. They hold for this report
// alone: 13 is the signatures here, but the captions in matrix_checks.h.
constexpr int kLine = 8, kSignatures = 13, kTerm = 14, kTwoCaptions = 16, kClosingRule = 19;

// The caller's text starts with "values" and has eight values to a row, in the order of the
// columns below; the semicolon is added here, so the result can be joined to other statements. In
// a row the debit account comes before the credit account: (1, 20, '2024-04-10', 1, 24, 12, 300,
// 'Dividendos') takes 300 out of account 24 and out of Bancos (12).
std::string Entries(const std::string& rows) {
    return "insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CODIGOESTAB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB, "
           "COMPLHIST) " +
           rows + ";";
}

// Lucros Acumulados (24) got 2,000 from Vendas in 2023. In 2024 it pays out 300 through Bancos and gets 50 of that back, and it
// absorbs 40 of Prejuízos (25), which lost 100 to Bancos in branch 2.
const std::string kRetained =
    R"(
    insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO)
    values (1, 25, '2.2.03', 'Prejuízos', 2, 1);
    insert into DEFPLANOESPEC (CODIGOEMPRESA, TIPOCONTA, CONTACTB) values (1, 4, 24), (1, 5, 25);)" +
    Entries(R"(values (1, 20, '2024-04-10', 1, 24, 12, 300, 'Dividendos'), (1, 21, '2024-05-10', 1, 12, 24, 50, 'Estorno'),
                      (1, 22, '2024-04-01', 2, 25, 12, 100, 'Perda'), (1, 23, '2024-12-31', 1, 24, 25, 40, 'Absorção'))");

// Either option leaves a single column of amounts and puts the dates into the opening and closing
// captions. kDetailed also lists the entries under their account.
const ParamValues::value_type kAlone{"pInclPeriodoAnt", "0"}, kDetailed{"pModeloDLPA", "1"};

// The changes run after kRetained, so an update or delete in them reaches its rows too: "update
// DEFPLANOESPEC set CONTACTB = 24" turns both of its roles to account 24.
Printout Print(const ParamValues& params = {}, const std::string& changes = {}) {
    return support::Print(*support::SmallBooks(kRetained + changes), "rlRetainedEarnings", params);
}

TEST(RetainedEarnings, TheOptionsChooseLinesAndAmounts) {
    // The script comes last so that a case on the unchanged books can leave it out.
    struct Case {
        ParamValues params;
        std::vector<std::string> lines;
        std::string changes;
    };
    // 2,000 - 300 + 50 - 100 = 1,650. The 40 that passes from account 24 to 25 stays within the
    // two accounts and cancels out, so it gets a line of its own just where pImpLctoLucPrej asks
    // for it, as 40 and (40).
    const std::string opening = "SALDO INICIAL EM 01/01/2024|2.000,00", closing = "SALDO FINAL EM 31/12/2024|1.650,00";
    // With one account in both roles the loss in 25 drops out and the 40 becomes a movement: 2,000
    // - 250 - 40 = 1,710. The entry of -5 gives Caixa a line but moves nothing, so the closing
    // balance stays at 1,650. In the functional currency the halves are 1,000 and 175, and the
    // closing entry of 8 makes 1,000 - 175 + 8 = 833.
    const Case cases[] = {
        {{}, {"SALDO INICIAL|2.000,00", "Bancos|(350,00)|0,00", "Vendas|0,00|2.000,00", "SALDO FINAL|1.650,00|2.000,00"}},
        {{kAlone}, {opening, "Bancos|(350,00)", closing}},
        {{kAlone, {"pImpContaSint", "1"}}, {opening, "Ativo Circulante", "Bancos|(350,00)", closing}},
        {{kAlone, {"pImpContaSint", "1"}, {"pImpLctoLucPrej", "1"}, {"pCodigoIdioma", "1"}},
         {opening, "Ativo Circulante", "Banks|(350,00)", "Equity", "Lucros Acumulados|40,00", "Prejuízos|(40,00)", closing},
         "insert into PLANOESPECIDIOMA values (1, 12, 1, 'Banks'), (1, 22, 1, 'Equity'), (1, 10, 2, 'Actif');"},
        {{kDetailed},
         {opening, "Bancos|(350,00)", "10/04/2024   Dividendos|(300,00)", "10/05/2024   Estorno|50,00",
          "01/04/2024   Perda|(100,00)", closing}},
        {{kAlone, {"pCodigoEstab", "2"}}, {"SALDO INICIAL EM 01/01/2024", "Bancos|(100,00)", "SALDO FINAL EM 31/12/2024|(100,00)"}},
        // One account in both roles is read once.
        {{kAlone},
         {opening, "Bancos|(250,00)", "Prejuízos|(40,00)", "SALDO FINAL EM 31/12/2024|1.710,00"},
         "update DEFPLANOESPEC set CONTACTB = 24;"},
        // In a debit group every sign turns.
        {{kAlone},
         {"SALDO INICIAL EM 01/01/2024|(2.000,00)", "Bancos|350,00", "SALDO FINAL EM 31/12/2024|(1.650,00)"},
         "update CFGPLANOESPEC set NATURGRUPO2 = 1;"},
        {{kAlone},
         {opening, "Caixa|0,00", "Bancos|(350,00)", closing},
         Entries("values (1, 30, '2024-06-01', 1, 24, 11, -5, null)")},
        // An initial load within the period is part of the opening balance.
        {{kAlone},
         {"SALDO INICIAL EM 01/01/2024|2.007,00", "Bancos|(350,00)", "SALDO FINAL EM 31/12/2024|1.657,00"},
         "insert into IMPLSALDOCTB values (1, 1, 24, 0, '2024-01-01', 7, -1);"},
        // Each entry at its day's quotation, 5 and then 10; the balances at the last: 2,000 / 10 and 1,650 / 10. The entries
        // would be 350 / 10 = 35 at the balances' quotation rather than 60 + 20 - 5 = 75, and the 40 between is a line of its own.
        {{kAlone, {"pCodigoMoeda", "1"}},
         {"SALDO INICIAL EM 01/01/2024|200,00", "Bancos|(75,00)", "Ajuste de conversão|40,00", "SALDO FINAL EM 31/12/2024|165,00"},
         "insert into COTACAO values (1, '2024-05-01', 10);"},
        // The functional currency has amounts and closing entries of its own.
        {{kAlone, {"pCodigoMoeda", "1"}},
         {"SALDO INICIAL EM 01/01/2024|1.000,00", "Bancos|(175,00)", "Vendas|8,00", "SALDO FINAL EM 31/12/2024|833,00"},
         R"(insert into OPCAOMOEDAFUNCIONAL values (1, 1, '2020-01-01', null, 1), (1, 2, '2020-01-01', null, 1);
            update LCTOCTB set VALORLCTOMOEDA = VALORLCTOCTB / 2;
            insert into ZERAMENTOCTBMOEDA (CODIGOEMPRESA, CHAVEZERAMENTO, CODIGOESTAB, DATAZERAMENTO, CONTACTBDEB, CONTACTBCRED,
                                           VALORZERAMENTO) values (1, 1, 1, '2024-12-31', 31, 24, 8);)"},
        // Before the option began, the entries are converted at the quotation, like that period's balances.
        {{{"pCodigoMoeda", "1"}},
         {"SALDO INICIAL", "Bancos|(175,00)|0,00", "Vendas|0,00|500,00", "SALDO FINAL|(175,00)|500,00"},
         R"(insert into OPCAOMOEDAFUNCIONAL values (1, 1, '2024-01-01', null, 1), (1, 2, '2024-01-01', null, 1);
            update LCTOCTB set VALORLCTOMOEDA = VALORLCTOCTB / 2 where DATALCTOCTB >= '2024-01-01';
            insert into COTACAO values (1, '2023-01-01', 4);)"},
    };
    // Print gets the case's own script, so no change carries over to the next case. The match is
    // on the whole list in its order: a line too many fails as well as a missing one.
    for (const auto& [params, lines, changes] : cases)
        EXPECT_THAT(Print(params, changes).Texts({kLine}), ElementsAreArray(lines)) << testing::PrintToString(params) << changes;
}

// The narrative must be too long for one line but have blanks to break at. It replaces that of
// entry 20 alone, so the other entries keep one line each.
TEST(RetainedEarnings, ALongNarrativeIsSetInAndHasItsAmountOnTheLastLine) {
    const std::string narrative = Juntar(TnStringArray(20, "palavra"), " ");
    const auto lines =
        Print({kDetailed}, "update LCTOCTB set COMPLHIST = '" + narrative + "' where CHAVELCTOCTB = 20;").Lines({kLine});
    // Opening, Bancos, two lines for the long narrative, Estorno, Perda and closing make seven.
    // The assertion stops the test here, since the indexes below reach up to 6.
    ASSERT_EQ(lines.size(), 7u);
    // The break takes the place of one blank, so the two lines joined by a blank give back the
    // whole narrative. The amount's "|" may come just at the very end, which proves that the first
    // of the two lines has no amount.
    EXPECT_EQ(lines[2].Text() + " " + lines[3].Text(), "10/04/2024   " + narrative + "|(300,00)");
    // The indent has to be looked for in the raw cell, because the comparison above passes without
    // a trace of it.
    EXPECT_THAT(lines[3].raw[0], testing::StartsWith("   palavra"));
    // Opening and closing are bold, the account's line between them is not.
    EXPECT_TRUE(lines[0].bold && !lines[1].bold && lines[6].bold);
}

// Each account gets a debit and a credit of the same size, so a net amount would be 0. The
// messages give the sums instead: 1000 + 1000 = 2.000,00 for account 24 in 2024, and 3 + 3 = 6,00
// for account 25 in 2023.
TEST(RetainedEarnings, EntriesWithoutCounterpartAreReportedAndLeftOut) {
    const auto printout =
        Print({}, Entries(R"(values (1, 30, '2024-06-01', 1, 24, null, 1000, null), (1, 31, '2024-06-01', 1, null, 24, 1000, null),
        (1, 32, '2023-06-01', 1, 25, null, 3, null), (1, 33, '2023-06-01', 1, null, 25, 3, null))"));
    EXPECT_EQ(printout.Find("SALDO FINAL").Text(), "SALDO FINAL|1.650,00|2.000,00");
    // The order counts: the current period's message comes before that of the previous one.
    EXPECT_THAT(
        printout.Messages(),
        ElementsAre(
            "Empresa: 0001 Comercial Aurora Ltda - O período apresenta R$ 2.000,00 correspondentes a lançamentos para a conta 24 "
            "sem contrapartida!",
            EndsWith("O período anterior apresenta R$ 6,00 correspondentes a lançamentos para a conta 25 sem contrapartida!")));
}

TEST(RetainedEarnings, TheEntryFilterIsWarnedAboutButNotApplied) {
    standin::Settings settings;
    // The dates span both columns of the statement, 2023 and 2024.
    settings.entryFilter = {{TData{2023, 1, 1}, TData{2024, 12, 31}}, "ZZ"};
    const auto printout = support::Print(*support::SmallBooks(kRetained), "rlRetainedEarnings", {}, settings);
    // The same closing line as in the first case of the options test, which has no filter.
    EXPECT_EQ(printout.Find("SALDO FINAL").Text(), "SALDO FINAL|1.650,00|2.000,00");
    EXPECT_THAT(printout.Messages(), ElementsAre(testing::HasSubstr("filtros de lançamentos ativos")));
}

TEST(RetainedEarnings, SkipsWhatItCannotPrint) {
    // Both roles are gone, so there are two messages, profit before loss, and no line at all.
    const auto unconfigured = Print({}, "delete from DEFPLANOESPEC;");
    EXPECT_THAT(unconfigured.lines, IsEmpty());
    EXPECT_THAT(unconfigured.Messages(), ElementsAre(EndsWith("Conta Contábil Lucro!"), EndsWith("Conta Contábil Prejuízo!")));

    // The scripts run after kRetained and so delete its entries as well.
    const ParamValues withTerm{{"pImpReconhecimento", "Reconhecemos."}};
    // Without movements it has no line, and so no term: an opening balance alone does not give it one.
    for (const char* script : {"delete from LCTOCTB; delete from IMPLSALDOCTB;", "delete from LCTOCTB;"})
        EXPECT_THAT(Print(withTerm, script).lines, IsEmpty()) << script;

    // ThrowsMessage calls what it is given, so the printing has to stand inside a lambda.
    EXPECT_THAT(
        [] {
            // The period starts on 01/01/2024 itself: an equal date is already refused, the
            // previous period must end earlier.
            Print({{"pDataFinalPerAnt", "01/01/2024"}});
        },
        testing::ThrowsMessage<EErro>(testing::StrEq("O período Anterior deve ser inferior à Data Inicial!")));
    // The detailed model has no column for the previous period, so the same date does not stop it.
    EXPECT_TRUE(Print({kDetailed, {"pDataFinalPerAnt", "01/01/2024"}}).Has("SALDO FINAL EM"));
}

// Company 1 closes at 1,650 and company 2 has no balance before its single entry of 9. An opening
// amount left over from company 1 would show in the bare "SALDO INICIAL" and be added to the 9,00
// at the end.
TEST(RetainedEarnings, ACompanyThatOpensAtZeroDoesNotCarryOnFromTheOneBefore) {
    const auto printout = Print({{"pCodigoEmpresa", "1;2"}}, R"(
        insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Beta');
        insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB) values (2, 1);
        insert into CFGPLANOESPEC (CODIGOEMPRESA, NATURGRUPO1, NATURGRUPO2) values (2, 1, -1);
        insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO)
        values (2, 1, '1', 'Caixa', 2, 1), (2, 2, '2', 'Acumulados', 2, -1);
        insert into DEFPLANOESPEC (CODIGOEMPRESA, TIPOCONTA, CONTACTB) values (2, 4, 2), (2, 5, 2);)" +
                                                                 Entries("values (2, 1, '2024-06-01', 1, 1, 2, 9, null)"));
    const auto lines = printout.Texts({kLine});
    // Four lines of company 1, as in the first case of the options test, and three of company 2.
    // With fewer than three, last(3) below would be out of range.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_THAT(std::span{lines}.last(3), ElementsAre("SALDO INICIAL", "Caixa|9,00|0,00", "SALDO FINAL|9,00|0,00"));
    // Company 1 has no line for Caixa here, so the one found is company 2's, and it stands on a
    // new page.
    EXPECT_EQ(printout.Find("Caixa").page, 2);
}

// Each pass adds one entry and so one line, which moves the end of the statement down step by step
// and over the page break. Whatever the position, a page must have lines, term and signatures, and
// end with the closing rule.
TEST(RetainedEarnings, EverySheetIsFramedAndSignedWhereverTheLastLineFalls) {
    const ParamValues params{
        kDetailed, {"pImpReconhecimento", "Reconhecemos."}, {"pImpReconhecimentoTodasFolhas", "1"}, {"pAssinCont", "1"}};
    // These books are made once, outside the loop, so that the entries pile up from pass to pass.
    const auto books = support::SmallBooks(kRetained + "insert into CONTADOR (CODIGOCONT, NOMECONT) values (1, 'Ana');");
    int pages = 0;
    for (int added = 1; added <= 50; ++added) {
        // The keys run from 101 to 150, clear of 20 to 23 in kRetained.
        books->Execute(Entries("values (1, " + std::to_string(100 + added) + ", '2024-06-01', 1, 12, 24, 1, null)"));
        const auto printout = support::Print(*books, "rlRetainedEarnings", params);
        // The six are opening, Bancos, Dividendos, Estorno, Perda and closing. An added entry has
        // no narrative and takes one line.
        EXPECT_EQ(printout.Lines({kLine}).size(), 6u + added);
        pages = printout.outcome.pages;
        for (int page = 1; page <= pages; ++page) {
            // Asking for kLine too rules out a last page that holds nothing but the term and the
            // signatures.
            EXPECT_THAT(printout.Bands(page), testing::IsSupersetOf({kLine, kTerm, kSignatures})) << added;
            EXPECT_EQ(printout.Bands(page).back(), kClosingRule) << added;
        }
    }
    // Proves that the loop did cross a page break; on one page alone the checks above would say
    // little.
    EXPECT_EQ(pages, 2);
}

// The sample's company 1 in euros, quoted by month: 5.4 from December 2023, 5.5612 in April 2024 and 5.8888 in December. The load
// of 407,980.00 on 31/12/2023 is 75,551.85; 180,000.00 of dividends in April are 32,367.12, 15,000.00 of legal reserve and
// 359,836.98 of profit in December are 2,547.21 and 61,105.31; the balance of 572,816.98 at the end of 2024 is 97,272.28.
TEST(RetainedEarnings, InAnotherCurrencyEachColumnClosesAtTheBalanceAndTheNextOpensThere) {
    // The previous year has no movement, so its column opens and closes at the 75,551.85 of the
    // load.
    const auto texts = [](const ParamValues& params) {
        return support::Print(support::Sample(), "rlRetainedEarnings", params).Texts({kLine});
    };
    // 97,272.28 - 75,551.85 - (61,105.31 - 32,367.12 - 2,547.21) = -4,470.55
    EXPECT_THAT(
        texts({{"pCodigoMoeda", "2"}}),
        ElementsAre("SALDO INICIAL|75.551,85|75.551,85", "Lucros a Distribuir|(32.367,12)|0,00", "Reserva Legal|(2.547,21)|0,00",
                    "Lucro do Exercício|61.105,31|0,00", "Ajuste de conversão|(4.470,55)|0,00", "SALDO FINAL|97.272,28|75.551,85"));
    // Alone, the year opens at the trial balance's 407,980.00 / 5.8888 = 69,280.67, and 97,272.28 - 69,280.67 - 26,190.98 is left.
    EXPECT_THAT(texts({{"pCodigoMoeda", "2"}, kAlone}),
                ElementsAre("SALDO INICIAL EM 01/01/2024|69.280,67", "Lucros a Distribuir|(32.367,12)", "Reserva Legal|(2.547,21)",
                            "Lucro do Exercício|61.105,31", "Ajuste de conversão|1.800,63", "SALDO FINAL EM 31/12/2024|97.272,28"));
}

// The trial balance is a second way to the same figures: it is run for each year, and its balances
// of accounts 291 and 292 must add up to what this statement closes with.
TEST(RetainedEarnings, SampleCompaniesCloseAtTheBalanceOfTheirAccounts) {
    // The dates are added to a copy of the parameters, so the statement itself runs on its default
    // periods.
    const auto trialClosing = [](const ParamValues& params, const char* year) {
        ParamValues trialParams = params;
        trialParams.insert(trialParams.end(),
                           {{"pDataInicial", std::string{"01/01/"} + year}, {"pDataFinal", std::string{"31/12/"} + year}});
        auto trial = support::Print(support::Sample(), "rlTrialBalances", trialParams).outcome.mainDataSet;
        double closing = 0;
        // The filter is set before the first Eof, so the sum takes in the two accounts and no
        // others.
        for (trial.SetFilter("CONTACTB in (291, 292)"); !trial.Eof(); trial.Next()) closing += trial["SALDOATUAL"].AsFloat();
        return closing;
    };
    // Reais, the functional currency, and both currencies converted.
    const std::pair<const char*, const char*> cases[] = {{"1", "0"}, {"2", "0"}, {"3", "0"}, {"3", "1"}, {"1", "1"}, {"1", "2"}};
    for (const auto& [company, currency] : cases) {
        const ParamValues params{{"pCodigoEmpresa", company}, {"pCodigoMoeda", currency}};
        const auto printout = support::Print(support::Sample(), "rlRetainedEarnings", params);
        // Pins the default periods: the years handed to trialClosing below have to be those of the
        // two columns.
        EXPECT_THAT(printout.Texts({kTwoCaptions}), ElementsAre("Descrição|01/01/2024 a 31/12/2024|01/01/2023 a 31/12/2023"));

        // Cell 0 is the caption, 1 the current year and 2 the previous one.
        const auto closing = printout.Find("SALDO FINAL").cells;
        // The printed amount is rounded to cents and the trial balance's sum is not, so they may
        // differ by half a cent.
        EXPECT_NEAR(Amount(closing.at(1)), trialClosing(params, "2024"), 0.005) << company << " " << currency;
        EXPECT_NEAR(Amount(closing.at(2)), trialClosing(params, "2023"), 0.005) << company << " " << currency;
        // One date, one balance.
        const auto opening = printout.Find("SALDO INICIAL").cells;
        // The end of 2023 and the start of 2024 are printed in different columns but must show one
        // amount, in a converted currency too.
        EXPECT_NEAR(Amount(opening.at(1)), Amount(closing.at(2)), 0.005) << company << " " << currency;
    }
}

}  // namespace

// The income statements of one period and of a quarter beside the year to date.
#include "tests/reports/statements/statement_books.h"

namespace statements {
namespace {

constexpr int kLine = 11, kTerm = 12, kSignatures = 14, kMoreSignatures = 15, kBlank = 16, kClosingRule = 17;
const std::string kYear = "rlIncomeFiscalYear", kQuarter = "rlIncomeQuarterToDate";

TEST(Income, TotalsEachGroupBelowItsAccounts) {
    const auto printout = Print(kYear, {{"pPularLinha", "0"}});
    // A group opens with its name and closes with its total, inner groups first. LUCRO has no
    // accounts of its own; its total is 3.500,50 - 1.100,00 = 2.400,50.
    EXPECT_THAT(printout.Texts({kLine, kBlank}),
                ElementsAre("RECEITAS", "Vendas|3.500,50", "*** Total RECEITAS|3.500,50",                    //
                            "DESPESAS", "Ocupação", "Aluguéis|(1.000,00)", "*** Total Ocupação|(1.000,00)",  //
                            "Desgaste", "Depreciação|(100,00)", "*** Total Desgaste|(100,00)", "",           //
                            "*** Total DESPESAS|(1.100,00)", "LUCRO", "*** Total LUCRO|2.400,50"));
    // The raw text keeps the indentation, eight spaces at the second level, which the compared
    // texts drop.
    EXPECT_EQ(printout.Find("Ocupação").raw[0], "        Ocupação");
    EXPECT_TRUE(printout.Find("Total Ocupação").bold);
    EXPECT_FALSE(printout.Find("Ocupação").bold);
    EXPECT_EQ(printout.Bands(1).back(), kClosingRule);
    EXPECT_THAT(printout.Messages(), IsEmpty());
}

TEST(Income, OptionsChangeTheLines) {
    struct Case {
        ParamValues params;
        std::string present;
        std::string absent = "nothing";
        std::string changes;
    };
    const Case cases[] = {
        {{{"pDataInicial", "15/03/2024"}, {"pDataFinal", "15/03/2024"}}, "Total LUCRO|(300,00)", "Vendas"},
        {{{"pDataInicial", "15/03/2024"}}, "Período de Março / 2024 a Março / 2024"},
        {{{"pImpSintetica", "1"}}, "Total Ocupação|(1.000,00)", "Aluguéis"},
        {{{"pCodigoEstab", "2"}}, "Total LUCRO|300,50", "Desgaste"},
        {{{"pFiltroOrigemLcto", "AI"}}, "Total LUCRO|2.500,50"},
        {{{"pCodigoMoeda", "1"}}, "Total LUCRO|480,10", "em Reais"},
        {{{"pInclLivroFol", "1"}}, "*** Total  L U C R O|2.400,50", "Folha: 1"},
        {{{"pIndiceNotaExplica", "1"}},
         "Vendas (3)(7)|",
         "RECEITAS (",
         "insert into RELACNOTAEXPLINDICEPLESPEC values (1, 1, 31, 7), (1, 1, 31, 3), (1, 2, 31, 9), (1, 1, 10, 1);"},
        {{}, "Aluguéis|(1.000,00)", "Ocupação", "update DRE set IMPRIMIRCONTADRE = 5 where CONTADRE = 21;"},
        {{}, "Total DESPESAS|(1.100,00)", "Aluguéis", "update DRE set IMPCONTADREREGIME = 2 where CONTADRE = 21;"},
        // A credit on a debit line prints plain.
        {{}, "Total Desgaste|100,00", "-100", "update LCTOCTB set CONTACTBDEB = 18, CONTACTBCRED = 42 where CHAVELCTOCTB = 10;"},
    };
    for (const auto& [params, present, absent, changes] : cases) {
        const auto printout = Print(kYear, params, changes);
        EXPECT_TRUE(printout.Has(present)) << present;
        EXPECT_FALSE(printout.Has(absent)) << present << " with " << absent;
    }
}

TEST(Income, NamesTheUserWhenAskedTo) {
    const auto print = [](const char* asked) {
        return support::Print(support::Sample(), kYear, {{"pDemonstrarUsuario", asked}}, {.user = 2});
    };
    EXPECT_TRUE(print("1").Has("Usuário: Otávio Lins"));
    EXPECT_FALSE(print("0").Has("Usuário"));
}

TEST(Income, WarnsOfFiltersAndTightSpacingAndSkipsACompanyWithoutLayout) {
    // The spacing warning comes before the one about filters.
    EXPECT_THAT(Print(kYear, {{"pFiltroOrigemLcto", "AI"}, {"pTamanhoBanda", "12"}}).Messages(),
                ElementsAre(HasSubstr("abaixo de 16"), nCtbSRelatorioFiltrosAtivos));
    // Signatures are requested here to show that they do not bring out a sheet of their own,
    // neither without a layout nor, as below, when the regime excludes every line.
    EXPECT_THAT(Print(kYear, {{"pAssinCont", "1"}}, "update CFGPLANOESPEC set CODIGODRE = null;").pages, IsEmpty());
    EXPECT_THAT(Print(kYear, {{"pAssinCont", "1"}}, "update DRE set IMPCONTADREREGIME = 2;").pages, IsEmpty());
}

TEST(Income, EachBranchHasItsOwnStatementAndNumbers) {
    standin::Request request{kYear, FirstQuarter({{"pImpRelCadaFilial", "1"}, {"pInclLivroFol", "1"}, {"pAssinCont", "1"}})};
    // Branch 1 has no row and begins at sheet 2; branch 2 begins at the given 40. Their results
    // add up to the company's: 2.100,00 + 300,50 = 2.400,50.
    request.books = {{.company = 1, .branch = 2, .book = 7, .sheet = 40}};
    const auto both = support::Print(*Books(), request);
    EXPECT_EQ(both.Find("L U C R O|2.100,00").page, 1);
    EXPECT_EQ(both.Find("L U C R O|300,50").page, 2);
    EXPECT_EQ(both.Find("Folha: 2").page, 1);
    EXPECT_EQ(both.Find("Folha: 40").page, 2);
    EXPECT_THAT(CountPerPage(both, kSignatures), ElementsAre(1, 1));

    // The new list replaces the old one. Disabling branch 1 moves branch 2 to the first page, and
    // branch 2 prints without a row of its own.
    request.books = {{.company = 1, .branch = 1, .enabled = false}};
    EXPECT_EQ(support::Print(*Books(), request).Find("L U C R O|300,50").page, 1);
}

TEST(Income, EverySheetIsSignedByItsOwnCompany) {
    // Six signers for company 1. The spacings move the page breaks over all lines, the last totals included.
    const auto books =
        support::SampleWith("insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO) values (1, 4, 'Quarta'), (1, 5, 'Quinta');");
    for (const auto& report : {kYear, kQuarter}) {
        // Starts at 16, the lowest spacing that draws no warning.
        for (int spacing = 16; spacing <= 28; ++spacing) {
            SCOPED_TRACE(report + " " + std::to_string(spacing));
            const auto printout = support::Print(*books, report,
                                                 {{"pCodigoEmpresa", "1;2"},
                                                  {"pTamanhoBanda", std::to_string(spacing)},
                                                  {"pImpReconhecimento", "Reconhecemos."},
                                                  {"pImpReconhecimentoTodasFolhas", "1"},
                                                  {"pAssinSocio", "1"},
                                                  {"pAssinCont", "1"}});
            EXPECT_THAT(CountPerPage(printout, kTerm), Each(1));
            EXPECT_THAT(CountPerPage(printout, kSignatures), Each(1));
            // The page where company 2 begins. Sheets before it must carry Marina's signature, and
            // those from it on Anselmo's, so a signature printed after the company changes would
            // be caught.
            const int second = printout.Find("0002 Anselmo").page;
            for (const auto& line : printout.Lines({kSignatures}))
                EXPECT_THAT(line.Text(), HasSubstr(line.page < second ? "Marina" : "Anselmo"));
            // Together with the one signature band, two further bands hold the six signers.
            EXPECT_EQ(CountPerPage(printout, kMoreSignatures).front(), 2);
        }
    }
}

TEST(Income, WideSpacingLeavesNoSheetWithoutItsTerm) {
    // The two reports need different spacings, 32 and 70. The page count below makes sure that the
    // statement really breaks over several sheets.
    for (const auto& [report, spacing] : {std::pair{kQuarter, "32"}, {kYear, "70"}}) {
        const auto printout = support::Print(
            support::Sample(), report,
            {{"pTamanhoBanda", spacing}, {"pImpReconhecimento", "Reconhecemos."}, {"pImpReconhecimentoTodasFolhas", "1"}});
        EXPECT_GT(printout.pages.size(), 2u);
        EXPECT_THAT(CountPerPage(printout, kTerm), Each(1)) << report;
    }
}

TEST(Income, TheSamplesResultIsTheMovementOfItsResultGroups) {
    // Cut to the first level, the trial balance lists whole groups; its fifth cell is taken as the
    // movement. Revenue less costs must equal the income statement's final total.
    const auto trial = support::Print(support::Sample(), "rlTrialBalances-summary", {{"pImpNivel", "1"}});
    const auto movement = [&](const char* group) { return Amount(trial.Find(group).cells.at(4)); };
    const auto income = support::Print(support::Sample(), kYear);
    EXPECT_NEAR(Amount(income.Find("Total RESULTADO LÍQUIDO").cells[1]), movement("3   RECEITAS") - movement("4   CUSTOS"), 0.001);
}

TEST(IncomeByQuarter, ShowsTheQuarterBesideTheCumulativeValue) {
    // As in the statement of one period, the day is ignored: 10/03 to 10/03 stands for March, as
    // the column title shows. Rent is 200,00 in March and 1.000,00 since January.
    const auto printout = Print(kQuarter, {{"pDataInicialPer", "10/03/2024"}, {"pDataFinalPer", "10/03/2024"}});
    EXPECT_TRUE(printout.Has("03/2024 a 03/2024|01/2024 a 03/2024"));
    EXPECT_TRUE(printout.Has("Vendas|0,00|3.500,50"));
    EXPECT_TRUE(printout.Has("Aluguéis|(200,00)|(1.000,00)"));
    EXPECT_TRUE(printout.Has("Total LUCRO|(300,00)|2.400,50"));
}

TEST(IncomeByQuarter, OneCumulativePlusTheNextQuarterIsTheNextCumulative) {
    const auto print = [](const char* start, const char* end) {
        return support::Print(support::Sample(), kQuarter,
                              {{"pDataFinal", end}, {"pDataInicialPer", start}, {"pDataFinalPer", end}});
    };
    // Neither run sets pDataInicial, so both cumulative columns start from its default.
    const auto first = print("01/01/2025", "31/03/2025"), second = print("01/04/2025", "30/06/2025");
    int checked = 0;
    for (const auto& line : second.Lines({kLine})) {
        // Group headings have a name without amounts, so there is nothing to add up.
        if (line.cells.size() != 3) continue;
        // The bar ends the name, so that it cannot match a longer name that begins with it.
        const auto name = line.cells[0] + "|";
        // An account that first moves in the second quarter is missing from the first run and
        // counts as 0 before it.
        const double before = first.Has(name) ? Amount(first.Find(name).cells[2]) : 0;
        EXPECT_NEAR(before + Amount(line.cells[1]), Amount(line.cells[2]), 0.001) << name;
        ++checked;
    }
    // Makes sure that the loop did not skip its way to success.
    EXPECT_GT(checked, 40);
}

TEST(Income, AHiddenLineClosesTheGroupsThatItDoesNotLieUnder) {
    // Line 22 is hidden, and its account is not.
    const std::string hidden = "update DRE set IMPRIMIRCONTADRE = 5 where CONTADRE = 22;";
    const auto order = [&](const std::string& report) {
        Texts names;
        for (const auto& line : Print(report, {}, hidden).Lines({kLine})) names.push_back(line.cells[0]);
        // Skips RECEITAS, Vendas, its total, DESPESAS and Ocupação; the report must have at least
        // these five lines.
        return Texts{names.begin() + 5, names.end()};
    };
    for (const auto& report : {kQuarter, kYear}) {
        EXPECT_THAT(order(report),
                    ElementsAre("Aluguéis", "*** Total Ocupação", "Depreciação", "*** Total DESPESAS", "LUCRO", "*** Total LUCRO"))
            << report;
    }
}

}  // namespace
}  // namespace statements

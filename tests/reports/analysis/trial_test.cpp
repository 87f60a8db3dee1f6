// The analysis of the trial balance.
#include "tests/reports/analysis/analysis_books.h"

namespace analysis {
namespace {

// Prints the trial balance review and checks its shares and indexes, branch lines, account
// selection, page breaks and messages. The tests run on the shared small books, apart from the
// customer detail check, which needs the sample books. Lines are picked by band number, and the
// first cell of a line is its account number, which is how the selection tests compare accounts.
constexpr char kReport[] = "rlTrialTrendReview";
constexpr int kLine = 10, kBlank = 11, kRule = 16;

// Nothing moves in February, so that month has no shares.
TEST(TrialTrendReview, VerticalMovementIsOfTheGroups) {
    // A share keeps the sign of its movement and is taken of the group's size: ATIVO falls by
    // 300,00 in March and reads (100,00), and Imobilizado's fall of 100,00 reads (33,33). The
    // excluded 1.1 still counts in the base, since its fall of 200,00 makes up the rest of the
    // 300,00.
    const auto printout = Print("rlTrialTrendReview-vertical", {{"pTipoBalancete", "2"}, {"pClassifContaExc", "1.1;2;3"}});
    EXPECT_THAT(printout.Texts({kLine}), ElementsAre("1|S|1   ATIVO|8.700,50|100,00|0,00|(300,00)|(100,00)",
                                                     "16|S|1.2   Imobilizado|6.000,00|68,96|0,00|(100,00)|(33,33)",
                                                     "17|1.2.01   Veículos|6.000,00|68,96|0,00|0,00|0,00",
                                                     "18|1.2.02   Depreciação Acumulada|0,00|0,00|0,00|(100,00)|(33,33)",
                                                     "4|S|4   DESPESAS|800,00|100,00|0,00|300,00|100,00",
                                                     "41|4.1   Aluguéis|800,00|100,00|0,00|200,00|66,67",
                                                     "42|4.2   Depreciação|0,00|0,00|0,00|100,00|33,33"));
    EXPECT_TRUE(printout.Has("Movimento Mensal"));
}

// ATIVO is not listed when 1.2 is selected, so Imobilizado becomes the base and stands at 100,00
// in all three columns. The header has to say so, because the percentages no longer refer to the
// group.
TEST(TrialTrendReview, TheHeaderNamesTheVerticalBaseOfASelection) {
    const auto printout = Print("rlTrialTrendReview-vertical", {{"pClassifConta", "1.2"}});
    EXPECT_TRUE(printout.Has("Imobilizado|6.000,00|100,00|6.000,00|100,00|5.900,00|100,00"));
    EXPECT_TRUE(printout.Has("% da conta listada de nível mais alto"));
}

// Aluguéis has values in both branches only from March on, and Depreciação only ever in one. A line without a January has no
// indexes.
TEST(TrialTrendReview, BranchLinesAddUpToTheCompanyLineInEveryColumn) {
    // In March the branches' 800,00 and 200,00 make the 1.000,00 of ALUGUÉIS, and 1.000,00 /
    // 800,00 gives its index of 125,00.
    const std::string group = "4|S|4   DESPESAS|800,00|100,00|800,00|100,00|1.100,00|137,50",
                      rent = "41|S|4.1   ALUGUÉIS|800,00|100,00|800,00|100,00|1.000,00|125,00",
                      rent1 = "41|4.1   Aluguéis Matriz|800,00|100,00|800,00|100,00|800,00|100,00",
                      rent2 = "41|4.1   Aluguéis Filial|0,00|0,00|200,00", wear = "42|S|4.2   DEPRECIAÇÃO|0,00|0,00|100,00",
                      wear1 = "42|4.2   Depreciação Matriz|0,00|0,00|100,00", blank;
    // Mode 1 lists branch lines alone; mode 2 puts a company line over an account with values in
    // two branches; mode 3 also sets blank lines. DEPRECIAÇÃO, with one branch, gets its company
    // line in the case that prints zero balances.
    const struct {
        const char *mode, *zeros;
        Texts lines;
    } cases[] = {{"1", "0", {group, rent1, rent2, wear1, blank}},
                 {"2", "0", {group, rent, rent1, rent2, wear1, blank}},
                 {"3", "0", {group, rent, rent1, rent2, blank, wear1, blank}},
                 {"3", "1", {group, rent, rent1, rent2, wear, wear1, blank}}};
    for (const auto& [mode, zeros, lines] : cases) {
        auto texts =
            Print(kReport, {{"pClassifConta", "4"}, {"pRelacionarFiliais", mode}, {"pImpSaldoZero", zeros}}).Texts({kLine, kBlank});
        // Lines after the expected ones are not compared.
        texts.resize(lines.size());
        EXPECT_EQ(texts, lines) << mode << zeros;
    }
}

TEST(TrialTrendReview, OptionsChooseTheAccounts) {
    // Level 1 leaves the four groups, and pImpSintetica leaves accounts that have sub-accounts, so
    // 11, 12, 17 and 18 drop out. Branch 2 lists just the accounts it has values in.
    const std::pair<ParamValues, Texts> cases[] = {
        {{{"pImpNivel", "1"}}, {"1", "2", "3", "4"}},
        {{{"pImpSintetica", "1"}, {"pClassifConta", "1"}}, {"1", "10", "13", "16"}},
        {{{"pImpSaldoZero", "1"}, {"pClassifConta", "1.1"}}, {"10", "11", "12", "13", "14"}},
        {{{"pCodigoEstab", "2"}}, {"1", "10", "11", "3", "31", "4", "41"}},
    };
    for (const auto& [params, accounts] : cases) EXPECT_EQ(Cells(Print(kReport, params), kLine), accounts) << params.front().first;

    const auto customers = [](const char* detailed) {
        return Cells(support::Print(support::Sample(), kReport, {{"pDetCliFornec", detailed}}), kLine);
    };
    EXPECT_THAT(customers("1"), Contains("1001"));
    EXPECT_THAT(customers("0"), Not(Contains("1001")));
}

// Four groups make four pages, with RECEITAS on the third. Graphic mode closes a page with the
// rule and prints the group in bold; text mode ends it with a blank line and has no bold.
TEST(TrialTrendReview, EachGroupMayHaveItsPageClosedByTheRuleInGraphicMode) {
    for (const bool graphic : {true, false}) {
        const auto printout = Print(kReport, {{"pQuebraGrupo", "1"}, {"pImprimirGrafico", graphic ? "1" : "0"}});
        ASSERT_EQ(printout.pages.size(), 4u);
        EXPECT_EQ(printout.Find("3   RECEITAS").page, 3);
        EXPECT_EQ(printout.Find("3   RECEITAS").bold, graphic);
        for (int page = 1; page <= 4; ++page) EXPECT_EQ(printout.Bands(page).back(), graphic ? kRule : kBlank);
    }
}

TEST(TrialTrendReview, TheTermFollowsTheFilledPageAndIsDatedWithTheLastColumn) {
    const auto printout = Print(kReport, {{"pImpReconhecimento", "Conferido."}});
    // The expected page is worked out from the last account line, so the check holds if the books
    // grow by a page.
    EXPECT_EQ(printout.Find("Conferido.").page, printout.Lines({kLine}).back().page + 1);
    EXPECT_TRUE(printout.Has("31 de março de 2024"));
}

TEST(TrialTrendReview, AnEntryDifferenceIsToldOncePerCompany) {
    // The debit of 50,00 has no credit side. It is still in the balances of March, yet one message
    // is expected, not one per column.
    const auto printout = Print(kReport, {}, Entries("(20, 1, '2024-02-10', 41, null, 50)"));
    EXPECT_THAT(printout.Messages(), ElementsAre(HasSubstr("Existe diferença entre os débitos e os créditos")));
}

// Company 0 comes first and has no rows. It must neither stop company 1 from printing nor use up a
// page number.
TEST(TrialTrendReview, ACompanyWithoutRowsDoesNotEndTheRun) {
    const auto printout =
        Print(kReport, {{"pCodigoEmpresa", "0;1"}}, "insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (0, 'Vazia')");
    EXPECT_EQ(printout.Find("1   ATIVO").page, 1);
    EXPECT_FALSE(printout.Has("Vazia"));
}

}  // namespace
}  // namespace analysis

// The analysis of the monthly follow-up.
#include "tests/reports/analysis/analysis_books.h"

namespace analysis {
namespace {

constexpr char kReport[] = "rlMonthlyTrendReview";
constexpr int kLine = 8, kTitles = 11;

// From October 2023 by quarters, Caixa opens with 3000, takes 500.50 in January and pays 200 in March.
TEST(MonthlyTrendReview, MonthsAddUpButForClosingBalances) {
    const std::string titles = "Conta|S|Classificação|10/2023 a 12/2023|%|01/2024 a 03/2024|%|04/2024 a 06/2024|%";
    const std::pair<const char*, Texts> cases[] = {
        {"1", {titles, "11|1.1.01 Caixa|3.000,00|100,00|3.300,50|110,02|3.300,50|110,02"}},
        // Nothing moved in the first quarter, so there is no base for an index.
        {"2", {titles + "|Total", "11|1.1.01 Caixa|0,00|500,50|0,00|500,50"}},
        {"3", {titles + "|Total", "11|1.1.01 Caixa|0,00|200,00|0,00|200,00"}},
        {"4", {titles + "|Total", "11|1.1.01 Caixa|0,00|300,50|0,00|300,50"}},
    };
    for (const auto& [value, lines] : cases) {
        const auto printout =
            Print(kReport, {{"pDataBase", "01/10/2023"}, {"pPeriodo", "3"}, {"pListar", value}, {"pContaCtb", "11"}});
        EXPECT_EQ(printout.Texts({kTitles, kLine}), lines) << value;
    }
}

// No expense was paid in February, so that month has no shares.
TEST(MonthlyTrendReview, VerticalAnalysisIsOfTheGroups) {
    EXPECT_THAT(Print(kReport, {{"pTipoAnalise", "1"}, {"pListar", "2"}, {"pClassifContaInc", "4"}}).Texts({kLine}),
                ElementsAre("4|S|4 DESPESAS|800,00|100,00|0,00|300,00|100,00|1.100,00",
                            "41|4.1 Aluguéis|800,00|100,00|0,00|200,00|66,67|1.000,00",
                            "42|4.2 Depreciação|0,00|0,00|0,00|100,00|33,33|100,00"));
}

TEST(MonthlyTrendReview, OptionsChooseTheAccounts) {
    const std::pair<ParamValues, Texts> cases[] = {
        {{{"pImpNivel", "1"}}, {"1", "2", "3", "4"}},
        {{{"pImpSintetica", "1"}, {"pClassifContaInc", "1"}}, {"1", "10", "13", "16"}},
        {{{"pContaCtb", "12..21"}, {"pClassifContaInc", "1"}, {"pClassifContaExc", "1.2"}}, {"12", "13", "14"}},
        {{{"pCodigoEstab", "2"}}, {"1", "10", "11", "3", "31", "4", "41"}},
    };
    for (const auto& [params, accounts] : cases) EXPECT_EQ(Cells(Print(kReport, params), kLine), accounts) << params.front().first;
}

// Fornecedores gives Veículos back in March: the account's months, +6000, 0 and -6000, add up to 0, yet each title over it
// counts them. Only a line whose every month is 0 is left out, and such lines still end their group's page.
TEST(MonthlyTrendReview, ALineIsLeftOutOnlyWhenEveryColumnIsZero) {
    const auto printout = Print(kReport, {{"pListar", "4"}, {"pQuebraGrupo", "1"}}, Entries("(20, 1, '2024-03-20', 21, 17, 6000)"));
    const auto months = [&](const std::string& account) {
        const auto& cells = printout.Find(account).cells;
        return Texts{cells[cells.size() - 7], cells[cells.size() - 5], cells[cells.size() - 3], cells.back()};
    };
    EXPECT_THAT(months("Veículos"), ElementsAre("6.000,00", "0,00", "(6.000,00)", "0,00"));
    EXPECT_THAT(months("Imobilizado"), ElementsAre("6.000,00", "0,00", "(6.100,00)", "(100,00)"));
    // With nothing in January it has no base, and so no indexes.
    EXPECT_TRUE(printout.Find("Depreciação Acumulada").Text().ends_with("Acumulada|0,00|0,00|(100,00)|(100,00)"));
    EXPECT_THAT(months("Fornecedores"), ElementsAre("6.000,00", "0,00", "(6.000,00)", "0,00"));
    EXPECT_THAT(months("PASSIVO"), ElementsAre("6.000,00", "0,00", "(6.000,00)", "0,00"));
    EXPECT_FALSE(printout.Has("Patrimônio") || printout.Has("Capital Social") || printout.Has("Cliente Beta"));

    EXPECT_EQ(printout.Find("PASSIVO").page, 2);
    EXPECT_EQ(printout.Find("RECEITAS").page, 3);
    EXPECT_EQ(printout.pages.size(), 4u);
}

}  // namespace
}  // namespace analysis

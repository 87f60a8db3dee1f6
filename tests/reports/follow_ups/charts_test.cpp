// The charted monthly follow-up and the comparison across branches.
#include <cmath>

#include "host/format.h"
#include "tests/reports/follow_ups/first_quarter.h"

namespace follow_ups {
namespace {

/// For each chart, its title if it has one, then every series that shows as "title: label=value ...".
std::vector<Texts> Charts(const Printout& printout) {
    std::vector<Texts> charts;
    for (const auto& page : printout.pages) {
        for (const auto& chart : page.charts) {
            // The reference holds until the next emplace_back and is not used beyond this pass.
            auto& texts = charts.emplace_back(chart.title.empty() ? Texts{} : Texts{chart.title});
            for (const auto& series : chart.series) {
                // A chart with nothing but such series, and no title, gives an empty list. It
                // still counts as a chart, which the test of the company without accounts relies
                // on.
                if (series.titulo.empty() && series.pontos.empty()) continue;
                texts.push_back(series.titulo + ":");
                // The points are added to the series' own text, with a decimal comma: "2 Loja:
                // 2=300,5".
                for (const auto& point : series.pontos) texts.back() += " " + point.rotulo + "=" + FloatToStr(point.valor);
            }
        }
    }
    return charts;
}

TEST(MonthlyChart, DrawsWholeMonthsOfTheChosenValue) {
    // pListar picks debits, credits, movement or closing balance. For Bancos the movement is 0 -
    // 800 = -800 in January and 1200 in March, and the balance goes from 8200 to 9400. The third
    // case ends on 01/03/2024 yet shows the 1200 of 5 March, since a month counts in full. The
    // legend is the code, the name or, by default, both.
    const std::pair<ParamValues, const char*> cases[] = {
        {{{"pListar", "1"}, {"pLegenda", "1"}}, "12: 01/2024=0 02/2024=0 03/2024=1200"},
        {{{"pListar", "2"}, {"pLegenda", "2"}}, "Bancos: 01/2024=800 02/2024=0 03/2024=0"},
        {{{"pListar", "3"}, {"pDataFinal", "01/03/2024"}}, "12 Bancos: 01/2024=-800 02/2024=0 03/2024=1200"},
        {{{"pListar", "4"}}, "12 Bancos: 01/2024=8200 02/2024=8200 03/2024=9400"},
    };
    // The nested match asks for exactly one chart, without a title and with a single series.
    for (const auto& [params, series] : cases)
        EXPECT_THAT(Charts(PrintQuarter("rlMonthlyTrackingChart", Over(params, {{"pContaCtb", "12"}}))),
                    ElementsAre(ElementsAre(series)));
    // The start lies after the quarter's end, so there is no month to draw.
    EXPECT_THROW(PrintQuarter("rlMonthlyTrackingChart", {{"pDataInicial", "01/06/2024"}}), standin::UsageError);
}

// Account 18 is asked for but has no debit in the quarter, so it is in none of the charts. The
// others keep their order of appearance, 12 and 42 last, whatever the number of series to a page;
// 0 puts each on its own.
TEST(MonthlyChart, EachAccountIsInOneChartInOrderOfFirstAppearance) {
    // Bancos and Depreciação have their first debit in March.
    const std::pair<const char*, std::vector<Texts>> cases[] = {
        {"3", {{"11", "17", "41"}, {"12", "42"}}},
        {"5", {{"11", "17", "41", "12", "42"}}},
        {"0", {{"11"}, {"17"}, {"41"}, {"12"}, {"42"}}},
    };
    for (const auto& [perPage, accounts] : cases) {
        const auto printout =
            PrintQuarter("rlMonthlyTrackingChart",
                         {{"pListar", "1"}, {"pLegenda", "1"}, {"pContaCtb", "11;12;17;18;41;42"}, {"pQtdSeriesPag", perPage}});
        auto charts = Charts(printout);
        // Cuts "12: 01/2024=..." down to "12". This needs a colon in every text, so the charts
        // must have no title.
        for (auto& chart : charts)
            for (auto& series : chart) series.resize(series.find(':'));
        EXPECT_EQ(charts, accounts);
        // One page for each chart.
        EXPECT_EQ(printout.pages.size(), accounts.size());
    }
}

TEST(MonthlyChart, ACompanyWithoutAccountsGetsAnEmptyChartOnItsOwnFirstPage) {
    const auto printout =
        PrintQuarter("rlMonthlyTrackingChart", {{"pCodigoEmpresa", "1;2"}, {"pContaCtb", "11;12"}, {"pQtdSeriesPag", "1"}},
                     "insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Beta');");
    // Company 1 fills two pages with one account each, then the numbering starts again at 1 for
    // company 2.
    EXPECT_THAT(PageNumbers(printout), ElementsAre(1, 2, 1));
    // The list exists but is empty: a chart was drawn, with neither title nor series.
    EXPECT_THAT(Charts(printout).back(), IsEmpty());
}

// The same empty book number is refused both ways, for opposite reasons: without numbering the
// parameter may not be given at all, with it the parameter must have a value.
TEST(MonthlyChart, AsksForTheBookOnlyWhenItIsNumbered) {
    const auto print = [](const char* numbered) {
        return PrintQuarter("rlMonthlyTrackingChart", {{"pInclLivroFol", numbered}, {"pNumeroLivro", ""}});
    };
    EXPECT_THAT([&] { print("0"); }, testing::ThrowsMessage<standin::UsageError>(
                                         testing::HasSubstr("pNumeroLivro does not apply with pInclLivroFol = 0.")));
    EXPECT_THAT([&] { print("1"); }, testing::ThrowsMessage<standin::UsageError>(testing::HasSubstr("needs a value")));
}

TEST(BranchComparison, DrawsABarForEachBranchThatHasTheValue) {
    // The numbers of pListar differ from those of the monthly chart: 2 gives the debits here and 3
    // the credits, and without it the closing balance is drawn. The head office has no debit in
    // Caixa and so no bar for it; with pImpSaldoZero its credit of 0 does get one. A bar's label
    // is the branch's code.
    const std::pair<ParamValues, Texts> cases[] = {
        {{{"pContaCtb", "11"}}, {"11   1.1.01   Caixa", "1 Sede: 1=3000", "2 Loja: 2=300,5"}},
        {{{"pContaCtb", "11"}, {"pListar", "2"}, {"pIncluiClassif", "0"}}, {"11      Caixa", "2 Loja: 2=500,5"}},
        {{{"pContaCtb", "11"}, {"pListar", "3"}, {"pImpSaldoZero", "1"}}, {"11   1.1.01   Caixa", "1 Sede: 1=0", "2 Loja: 2=200"}},
        {{{"pContaCtb", "4"}, {"pListar", "4"}, {"pCodigoEstab", "1"}}, {"4   4   DESPESAS", "1 Sede: 1=900"}},
        {{{"pContaCtb", "15"}, {"pImpSaldoZero", "1"}}, {"15   1.1.03   Cliente Beta", "1 Sede: 1=0", "2 Loja: 2=0"}},
    };
    // Short names for the branches, which show in the titles of the series.
    const std::string names = "update ESTAB set NOMEESTAB = case CODIGOESTAB when 1 then 'Sede' else 'Loja' end;";
    for (const auto& [params, chart] : cases)
        EXPECT_THAT(Charts(PrintQuarter("rlBranchAccountComparison", params, names)), ElementsAre(ElementsAreArray(chart)));
    // No branch moves Cliente Beta, and none has a balance in a period without entries: no chart stands empty.
    EXPECT_THAT(Charts(PrintQuarter("rlBranchAccountComparison", {{"pContaCtb", "15"}}, names)), IsEmpty());
    EXPECT_THAT(Charts(PrintQuarter("rlBranchAccountComparison",
                                    {{"pDataInicial", "01/01/2030"}, {"pDataFinal", "31/01/2030"}, {"pListar", "2"}}, names)),
                IsEmpty());
}

// Each chart's bars add up to the account's closing balance in the trial balance, and every account with a balance has its chart.
TEST(BranchComparison, TheBranchesAddUpToTheCompany) {
    // The band of the account lines in the trial balance, another report with a layout of its own.
    constexpr int kTrialLine = 10;
    const ParamValues companies{{"pCodigoEmpresa", "1;2"}};
    std::vector<std::pair<std::string, double>> sums;
    for (const auto& page : support::Print(support::Sample(), "rlBranchAccountComparison", companies).pages) {
        for (const auto& chart : page.charts) {
            double sum = 0;
            for (const auto& series : chart.series)
                for (const auto& point : series.pontos) sum += point.valor;
            // The title starts with the account's code, so the text up to the first blank is the
            // key to compare.
            sums.emplace_back(chart.title.substr(0, chart.title.find(' ')), sum);
        }
    }
    std::vector<std::pair<std::string, double>> closing;
    // The trial balance is asked for zero balances too, and those under half a cent are dropped
    // here, which leaves the accounts that must have a chart.
    for (const auto& line :
         support::Print(support::Sample(), "rlTrialBalances", Over(companies, {{"pImpSaldoZero", "1"}})).Lines({kTrialLine}))
        if (const double amount = support::Amount(line.cells.back()); std::abs(amount) >= 0.005)
            closing.emplace_back(line.cells.front(), amount);
    // The loop below reads both lists by one index, so a difference in length has to end the test.
    ASSERT_EQ(sums.size(), closing.size());
    for (std::size_t chart = 0; chart < sums.size(); ++chart) {
        // Compared by position: both reports must list companies and accounts in the same order,
        // and a code that both companies use is told apart by its place.
        EXPECT_EQ(sums[chart].first, closing[chart].first);
        EXPECT_NEAR(sums[chart].second, closing[chart].second, 0.005) << sums[chart].first;
    }
}

}  // namespace
}  // namespace follow_ups

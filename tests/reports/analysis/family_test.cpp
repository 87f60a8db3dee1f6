// What holds for all the analyses: their columns are the reports that they analyse, and their pages end.
#include <functional>
#include <regex>

#include "host/format.h"
#include "tests/reports/analysis/analysis_books.h"

namespace analysis {
namespace {

/// Which cell of a line holds the amount wanted; none for a line without it.
using Picker = std::function<const std::string*(const support::Line&)>;

/// "first cell: amount" for the band's lines whose amount is not zero, whether a report spaces its titles or gives their totals
/// below them. The balance sheets word their groups' totals differently, so those are left out.
Texts Amounts(const Printout& printout, int band, const Picker& pick) {
    Texts texts;
    for (const auto& line : printout.Lines({band})) {
        if (line.cells.size() < 2) continue;
        const auto* amount = pick(line);
        const auto name = StringReplace(StringReplace(line.cells.front(), "*** Total", ""), " ", "");
        if (amount && *amount != "0,00" && !name.starts_with("TOTALDO")) texts.push_back(name + ": " + *amount);
    }
    std::ranges::sort(texts);
    return texts;
}

/// The amount that many cells before the last.
Texts Amounts(const Printout& printout, int band, std::size_t fromLast) {
    return Amounts(printout, band, [&](const support::Line& line) { return &line.cells.at(line.cells.size() - 1 - fromLast); });
}

bool IsFigure(const std::string& cell) { return std::regex_match(cell, std::regex{R"(\(?[\d.]+,\d\d\)?)"}); }

/// The value of an analysis's column, from 0. A line ends with a value and an index for each column, or with the values alone
/// where the first column, the base of the indexes, is nothing.
Texts ColumnAmounts(const Printout& printout, int band, std::size_t column) {
    return Amounts(printout, band, [&](const support::Line& line) -> const std::string* {
        const auto figures = std::find_if_not(line.cells.rbegin(), line.cells.rend(), IsFigure) - line.cells.rbegin();
        if (figures < 3) return nullptr;
        const bool indexed = figures >= 6;
        return &line.cells.at(line.cells.size() - (indexed ? 6 : 3) + column * (indexed ? 2 : 1));
    });
}

Printout Sample(const std::string& report, const ParamValues& params) { return support::Print(support::Sample(), report, params); }

TEST(Analyses, EachColumnIsTheReportOfItsPeriod) {
    for (const int months : {1, 3, 6, 12}) {
        const ParamValues periods{{"pDataBase", "01/01/2024"}, {"pPeriodo", std::to_string(months)}};
        const auto position = Sample("rlPositionReview", periods), income = Sample("rlIncomeTrendReview", periods);
        const auto balances = Sample("rlTrialTrendReview", periods), monthly = Sample("rlMonthlyTrendReview", periods);
        const auto movement = Sample("rlTrialTrendReview", Over(periods, {{"pTipoBalancete", "2"}}));

        for (int column = 0; column < 3; ++column) {
            const TData start = TData{2024, 1, 1}.IncMonth(column * months);
            const auto end = DateToStr(start.IncMonth(months) - 1);
            SCOPED_TRACE(DateToStr(start) + " to " + end);
            const ParamValues period{{"pDataInicial", DateToStr(start)}, {"pDataFinal", end}};
            const auto trial = Sample("rlTrialBalances-summary", period);
            EXPECT_EQ(ColumnAmounts(balances, 10, column), Amounts(trial, 10, 0));
            EXPECT_EQ(ColumnAmounts(monthly, 8, column), Amounts(trial, 10, 0));
            EXPECT_EQ(ColumnAmounts(movement, 10, column), Amounts(trial, 10, 1));
            EXPECT_EQ(ColumnAmounts(income, 8, column), Amounts(Sample("rlIncomeFiscalYear", period), 11, 0));

            // An account that is zero in the last column does not print.
            const auto sheet = Amounts(Sample("rlFinancialPosition", {{"pDataFinal", end}}), 8, 0);
            EXPECT_THAT(ColumnAmounts(position, 8, column), testing::IsSubsetOf(sheet));
            if (column == 2) {
                EXPECT_EQ(ColumnAmounts(position, 8, column), sheet);
            }
        }
    }
}

// In dollars each column converts at the quotation of its own end, as the trial balance of its month does.
TEST(Analyses, InAnotherCurrencyEachMonthIsTheTrialBalanceOfItsMonth) {
    const ParamValues dollars{{"pCodigoMoeda", "1"}};
    const ParamValues months = Over(dollars, {{"pDataBase", "01/01/2025"}, {"pPeriodo", "1"}});
    const auto balances = Sample("rlTrialTrendReview", months), monthly = Sample("rlMonthlyTrendReview", months);
    for (int column = 0; column < 3; ++column) {
        const TData start = TData{2025, 1, 1}.IncMonth(column);
        SCOPED_TRACE(DateToStr(start));
        const auto trial = Sample("rlTrialBalances-summary",
                                  Over(dollars, {{"pDataInicial", DateToStr(start)}, {"pDataFinal", DateToStr(start.FimDoMes())}}));
        EXPECT_EQ(ColumnAmounts(monthly, 8, column), Amounts(trial, 10, 0));
        EXPECT_EQ(ColumnAmounts(balances, 10, column), Amounts(trial, 10, 0));
    }
}

// Depreciação Acumulada takes a credit of 100 in January and a debit of 300 in March, on top of the 100 credited on 31 March: its
// balance goes from -100 to +100. Depreciação, the expense, moves 100, 0 and -200.
TEST(Analyses, AnIndexIsOfTheGrowthWhateverTheSignOfTheBase) {
    const auto changes = Entries("(20, 1, '2024-01-25', 42, 18, 100), (21, 1, '2024-03-25', 18, 42, 300)");
    const struct {
        const char* report;
        ParamValues params;
        int band;
        std::string line;
    } cases[] = {
        {"rlPositionReview", {}, 8, "Depreciação Acumulada|(100,00)|100,00|(100,00)|100,00|100,00|(100,00)"},
        {"rlTrialTrendReview", {}, 10, "18|1.2.02   Depreciação Acumulada|(100,00)|100,00|(100,00)|100,00|100,00|(100,00)"},
        {"rlTrialTrendReview",
         {{"pTipoBalancete", "2"}},
         10,
         "18|1.2.02   Depreciação Acumulada|(100,00)|100,00|0,00|0,00|200,00|(200,00)"},
        {"rlMonthlyTrendReview", {}, 8, "18|1.2.02 Depreciação Acumulada|(100,00)|100,00|(100,00)|100,00|100,00|(100,00)"},
        // A net debit of the expense prints in parentheses, its index does not; the net credit of March turns it.
        {"rlIncomeTrendReview", {}, 8, "Depreciação|(100,00)|100,00|0,00|0,00|200,00|(200,00)"},
    };
    for (const auto& [report, params, band, line] : cases)
        EXPECT_THAT(Print(report, params, changes).Texts({band}), Contains(line)) << report;
}

TEST(Analyses, ASecondCompanyPrintsAsItDoesAlone) {
    using trial_balances::ExpectCompaniesApart;
    ExpectCompaniesApart("rlPositionReview-vertical", 8, {{"pImpRelCadaFilial", "1"}});
    ExpectCompaniesApart("rlIncomeTrendReview", 8, {});  // the vertical one hides the company
    ExpectCompaniesApart("rlTrialTrendReview", 10, {{"pRelacionarFiliais", "3"}});
    ExpectCompaniesApart("rlMonthlyTrendReview", 8, {});
}

TEST(Analyses, AFillEndsOnItsOwnPageWhateverTheSpacing) {
    for (const auto& [report, line] : {std::pair{"rlIncomeTrendReview", 8}, {"rlTrialTrendReview", 10}}) {
        const auto lines = Print(report).Texts({line});
        for (const int spacing : {-5, 0, 10, 40, 64, 90}) {
            SCOPED_TRACE(report + (" " + std::to_string(spacing)));
            const auto printout = Print(report, {{"pTamanhoBanda", std::to_string(spacing)}, {"pPularLinha", "0"}});
            EXPECT_EQ(printout.Texts({line}), lines);
            EXPECT_EQ(printout.Lines({line}).back().page, std::ssize(printout.pages));
            EXPECT_EQ(printout.Messages().size(), spacing < 16 ? 1u : 0u);
        }
    }
}

TEST(Analyses, BookNumbersTakeThePlaceOfAStatementsLogo) {
    for (const auto* report : {"rlPositionReview", "rlIncomeTrendReview"}) {
        EXPECT_EQ(Sample(report, {}).pages.at(0).images.size(), 1u) << report;
        EXPECT_THAT(Sample(report, {{"pInclLivroFol", "1"}}).pages.at(0).images, IsEmpty()) << report;
    }
}

TEST(Analyses, NothingPrintsWithoutABaseDate) {
    for (const auto* report : {"rlPositionReview", "rlIncomeTrendReview", "rlTrialTrendReview", "rlMonthlyTrendReview"})
        EXPECT_THAT(support::PrintUnchecked(*Books(), report, {{"pDataBase", "x"}}).pages, IsEmpty()) << report;
}

TEST(Analyses, OptionsThatMustBeNumbersStopTheRun) {
    const std::pair<const char*, ParamValues> cases[] = {{"rlIncomeTrendReview", {{"pFrenteVerso", "x"}}},
                                                         {"rlMonthlyTrendReview", {{"pQuebraGrupo", "x"}}},
                                                         {"rlMonthlyTrendReview", {{"pListar", "5"}}}};
    for (const auto& [report, params] : cases) EXPECT_THROW(support::PrintUnchecked(*Books(), report, params), EErro) << report;
}

}  // namespace
}  // namespace analysis

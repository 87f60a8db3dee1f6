// Every report whose titles head the accounts under them keeps a title on the page of its first line, and a line's figures on
// the page of its account.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <regex>

#include "tests/support/books.h"
#include "tests/support/fixture.h"
#include "tests/support/printout.h"

namespace all_definitions {
namespace {

bool Describes(const support::Line& line) {
    static const std::regex words{"[A-Za-z]{2}"};
    return std::ranges::any_of(line.cells, [](const std::string& cell) { return std::regex_search(cell, words); });
}

/// Marked "S", or, where no column marks them, in bold.
enum class Marked { ByS, InBold };

bool IsHeading(const support::Line& line, Marked marked) {
    return marked == Marked::InBold ? line.bold : std::ranges::count(line.cells, "S") > 0;
}

/// A sentence for each page but the last that ends with a heading, and for each page that opens with figures whose account is
/// on the page before.
std::vector<std::string> PartedLines(const support::Printout& printout, Marked marked) {
    const auto IsHeading = [marked](const support::Line& line) { return all_definitions::IsHeading(line, marked); };
    std::vector<const support::Line*> last(printout.pages.size()), first(printout.pages.size());
    int lineBand = 0;
    for (const auto& line : printout.lines) {
        if (IsHeading(line)) lineBand = line.band;
        if (Describes(line)) last[line.page - 1] = &line;
    }
    for (const auto& line : printout.lines)
        if (line.band == lineBand && !first[line.page - 1]) first[line.page - 1] = &line;
    std::vector<std::string> faults;
    for (std::size_t page = 0; page + 1 < printout.pages.size(); ++page)
        if (last[page] && IsHeading(*last[page]))
            faults.push_back("page " + std::to_string(page + 1) + " ends with " + last[page]->Text());
    for (std::size_t page = 1; page < printout.pages.size(); ++page)
        if (first[page] && !Describes(*first[page]))
            faults.push_back("page " + std::to_string(page + 1) + " opens with " + first[page]->Text());
    return faults;
}

TEST(Headings, KeepTheirFirstLineOnTheirPageInEveryReport) {
    struct Case {
        const char* report;
        standin::ParamValues params;
        Marked marked = Marked::ByS;
    };
    const Case cases[] = {
        {"rlTrialBalances", {}},
        {"rlTrialBalances", {{"pRelacionarFiliais", "2"}}},
        {"rlTrialBalances-percent", {}},
        {"rlTrialBalanceCashFlow", {}},
        {"rlPreClosingTrialPeriod", {{"pPularLinha", "1"}}},
        {"rlPreClosingTrialToDate", {{"pPularLinha", "1"}}},
        {"rrTrialMovements", {{"pTotalEmBaixo", "1"}}},
        {"rlMonthlyTracking", {}},
        {"rlMonthlyTracking-landscape", {{"pListar", "1"}}},
        {"rlYearlyTracking", {{"pListar", "2"}}},
        {"rlBudgetActualCompare", {{"pRelacionarFiliais", "2"}}},
        {"rlBudgetActualCompareMgmt", {{"pRelacionarFiliais", "2"}, {"pPularLinha", "1"}}},
        {"rlMonthlyTracking", {{"pPularLinha", "1"}}},
        {"rlBudgetActualPeriod", {{"pRelacionarFiliais", "3"}}},
        {"rlBudgetActualPeriodMgmt", {{"pRelacionarFiliais", "3"}}},
        {"rlPreClosingTrialPeriod", {{"pTotalEmBaixo", "1"}, {"pImpNivel", "3"}}},
        {"rlTrialTrendReview", {{"pPularLinha", "1"}}},
        {"rlTrialTrendReview-vertical", {{"pPularLinha", "1"}}},
        {"rlMonthlyTrendReview", {}},
        {"rlPositionReview", {}},
        {"rlIncomeTrendReview", {}},
        {"rlChartBalances", {{"pPularLinha", "1"}}},
        {"rlChartBalancesMovements", {{"pPularLinha", "1"}}},
        {"rlStandardChartPlain", {{"pPularLinha", "1"}}},
        {"rlCustomChartPlain", {{"pPularLinha", "1"}}},
        {"rlTrialCostCenterChartMgmt", {{"pQuebraCentro", "0"}}, Marked::InBold},
        {"rlTrialCostCenterChartMgmt", {{"pQuebraCentro", "0"}, {"pPularLinha", "1"}}, Marked::InBold},
        {"rlTrialCostCenterChartMgmt", {{"pQuebraCentro", "2"}, {"pPularLinha", "1"}}, Marked::InBold},
    };
    for (const auto& [report, params, marked] : cases)
        EXPECT_THAT(PartedLines(support::Print(support::Sample(), report, params), marked), testing::IsEmpty())
            << report << " " << testing::PrintToString(params);
}

// With one level and totals below, every title is followed by its own total. However many accounts come before them, none is
// left at a page's foot with its total on the next page, not even the company's last.
TEST(Headings, KeepTheirTotalBelowOnTheirPage) {
    const std::pair<const char*, standin::ParamValues> cases[] = {
        {"rlTrialBalances", {}},
        {"rlMonthlyTracking", {}},
    };
    for (const auto& [report, params] : cases) {
        for (int accounts = 0; accounts < 120; ++accounts) {
            standin::ParamValues all{
                {"pDataInicial", "01/01/2024"}, {"pDataFinal", "31/03/2024"}, {"pTotalEmBaixo", "1"}, {"pImpNivel", "1"}};
            all.insert(all.end(), params.begin(), params.end());
            const auto printout = support::Print(*support::SmallBooks(support::AccountsBefore(accounts)), report, all);
            // The titles' band is the one with most lines marked "S": the column captions have one too.
            std::map<int, int> marked;
            for (const auto& line : printout.lines)
                if (IsHeading(line, Marked::ByS)) ++marked[line.band];
            ASSERT_FALSE(marked.empty()) << report;
            const int lineBand = std::ranges::max_element(marked, {}, &std::pair<const int, int>::second)->first;
            const auto lines = printout.Lines({lineBand});
            for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
                if (IsHeading(lines[line], Marked::ByS)) {
                    EXPECT_EQ(lines[line + 1].page, lines[line].page)
                        << report << ", " << accounts << " accounts: " << lines[line].Text();
                }
            }
        }
    }
}

}  // namespace
}  // namespace all_definitions

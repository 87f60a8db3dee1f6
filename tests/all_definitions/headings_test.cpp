// Every report whose titles head the accounts under them keeps a title on the page of its first line, and a line's figures on
// the page of its account.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "tests/all_definitions/grown_books.h"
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

/// A band whose every label is empty has no cells.
std::string_view FirstCell(const support::Line& line) { return line.cells.empty() ? std::string_view{} : line.cells.front(); }

/// What a line is to the page that holds it.
enum class Role { Other, Heading, Figures, GoesOn };
using Roles = std::function<Role(const support::Line&)>;

Roles ByBand(std::set<int> headings, std::set<int> figures, std::set<int> goesOn = {}) {
    return [=](const support::Line& line) {
        if (headings.contains(line.band)) return Role::Heading;
        if (figures.contains(line.band)) return Role::Figures;
        return goesOn.contains(line.band) ? Role::GoesOn : Role::Other;
    };
}

/// A sentence for each page but the last that ends with a heading, and for each page that opens a block's figures without
/// naming whose they are: by a heading, by a line that says it goes on with one, or, where `selfNamed`, by a figure line that
/// describes itself.
std::vector<std::string> PartedBlocks(const support::Printout& printout, const Roles& roles, bool selfNamed = false) {
    std::vector<const support::Line*> last(printout.pages.size()), first(printout.pages.size());
    for (const auto& line : printout.lines) {
        const Role role = roles(line);
        if (role == Role::Other) continue;
        if (role != Role::GoesOn) last[line.page - 1] = &line;
        if (!first[line.page - 1]) first[line.page - 1] = &line;
    }
    std::vector<std::string> faults;
    for (std::size_t page = 0; page < printout.pages.size(); ++page) {
        const auto* ends = last[page];
        const auto* opens = first[page];
        if (page + 1 < printout.pages.size() && ends && roles(*ends) == Role::Heading)
            faults.push_back("page " + std::to_string(page + 1) + " ends with " + ends->Text());
        if (page > 0 && opens && roles(*opens) == Role::Figures && !(selfNamed && Describes(*opens)))
            faults.push_back("page " + std::to_string(page + 1) + " opens with " + opens->Text());
    }
    return faults;
}

// The books and the reports whose headings are bands of their own: on the sample and on a book three times as long, no heading
// ends a page, and a page that goes on with a day, an account or a centre says which.
TEST(Headings, KeepTheirBlocksAndAreRepeatedWhereTheyGoOn) {
    // A centre's heading, with its totals or without, and then its accounts.
    const auto centreChart = [](const support::Line& line) {
        if (line.band == 20) return Role::GoesOn;
        if (line.band == 10 || (line.band == 8 && FirstCell(line).starts_with("Centro de Custo"))) return Role::Heading;
        return line.band == 8 ? Role::Figures : Role::Other;
    };
    // A group's heading, or its continuation, and then its subgroups' headings, entries and balances.
    const auto centreLedger = [](const support::Line& line) {
        const std::string_view first = FirstCell(line);
        if (line.band == 9) return !line.cells.empty() && line.cells.back() == "Continuação..." ? Role::GoesOn : Role::Heading;
        if (line.band == 13 && (first.starts_with("Conta:") || first.starts_with("Centro de Custo:"))) return Role::Heading;
        return line.band == 8 || line.band == 11 || line.band == 13 ? Role::Figures : Role::Other;
    };
    const auto cashBook = ByBand({9, 12}, {8}, {15});
    const auto journal = ByBand({10}, {9}, {16});
    struct Case {
        const char* report;
        standin::ParamValues params;
        Roles roles;
        bool selfNamed = false;
    };
    const Case cases[] = {
        {"rlCashBook", {}, cashBook},
        {"rlCashBook", {{"pEmiteContraPart", "1"}}, cashBook},
        // The month's trial balance has bands of its own numbers.
        {"rlRuralCashBook", {{"pTotalizacaoMensal", "0"}}, cashBook},
        {"rlRuralCashBook", {{"pTotalizacaoMensal", "0"}, {"pBasePerc", "2"}, {"pEmiteContraPart", "1"}}, cashBook},
        {"rlJournal", {}, journal},
        {"rlJournal", {{"pOrdenarDetalhado", "3"}}, journal},
        {"rlJournal-text", {}, journal},
        {"rlCostCenterTracking", {}, ByBand({8}, {9}), true},
        {"rlLedger", {}, ByBand({10, 13}, {8}, {12})},
        {"rlLedger", {{"pContaTitulo", "0"}}, ByBand({10, 13}, {8}, {12})},
        {"rlCostCenterJournal", {}, ByBand({9, 10}, {12}, {16})},
        {"rlCostCenterLedger", {}, centreLedger},
        {"rlCostCenterLedger", {{"pTipoMesclarPlano", "2"}, {"pGrafico", "0"}}, centreLedger},
        {"rlBankEntryStatement", {}, ByBand({8}, {9}, {11})},
        {"rlBankEntryStatement", {{"pTipoValores", "2"}}, ByBand({8}, {9}, {11})},
        {"rlJournal", {{"pModelo", "2"}}, ByBand({15}, {14}, {19})},
        {"rlJournal-text", {{"pModelo", "2"}}, ByBand({15}, {14}, {19})},
        {"rlTrialCostCenterChartMgmt", {{"pQuebraCentro", "0"}}, centreChart},
        {"rlTrialCostCenterChartMgmt", {{"pQuebraCentro", "2"}, {"pImprimirModoGrafico", "0"}}, centreChart},
        {"rlTrialCostCenterChartMgmt", {{"pQuebraCentro", "0"}, {"pTotalizarCentroCusto", "0"}}, centreChart},
    };
    standin::Database* const grown = &EntriesThreefold();
    for (standin::Database* books : {&support::Sample(), grown})
        for (const auto& [report, params, roles, selfNamed] : cases)
            EXPECT_THAT(PartedBlocks(support::Print(*books, report, params), roles, selfNamed), testing::IsEmpty())
                << report << " " << testing::PrintToString(params) << (books == grown ? ", threefold" : "");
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

// Every report that prints totals below their groups closes a title's total before an account that follows the title as its
// sibling, and never starts a page with it.
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>

#include "tests/all_definitions/every.h"
#include "tests/all_definitions/page_faults.h"
#include "tests/support/books.h"
#include "tests/support/fixture.h"
#include "tests/support/printout.h"

namespace all_definitions {
namespace {

using testing::HasSubstr;

// In the sample, Cartões de Crédito a Receber follows Clientes as its sibling. Two expense titles here give way to their only
// accounts, which so follow Despesas Administrativas.
constexpr char kSiblings[] = R"(
    delete from PLANOESPEC where CODIGOEMPRESA = 1 and CONTACTB in (440, 445);
    update PLANOESPEC set CLASSIFCONTA = '4.2.04' where CODIGOEMPRESA = 1 and CONTACTB = 441;
    update PLANOESPEC set CLASSIFCONTA = '4.2.05' where CODIGOEMPRESA = 1 and CONTACTB = 446;)";

constexpr char kCustomers[] = "Clientes", kCards[] = "Cartões de Crédito a Receber";
constexpr char kAdministration[] = "Despesas Administrativas", kTaxes[] = "IPTU, IPVA e Taxas",
               kDepreciation[] = "Depreciação do Imobilizado";

/// The first text after the total of the title that is more than figures or a title's mark: the line that follows the total, past
/// figures that continue it on a line of their own.
std::string AfterTotalOf(const support::Printout& printout, const std::string& title) {
    const std::regex total{R"(\*+ Total (de )?)" + title};
    const std::regex words{"[A-Za-z]{2}"};
    bool found = false;
    for (const auto& line : printout.lines) {
        for (const auto& cell : line.cells) {
            if (!found) {
                found = std::regex_match(cell, total);
                if (found) break;
            } else if (std::regex_search(cell, words)) {
                return cell;
            }
        }
    }
    return found ? "(nothing)" : "(no total)";
}

TEST(TotalsBelow, CloseBeforeTheTitlesSiblingInEveryReport) {
    const struct {
        const char* report;
        standin::ParamValues params;
        const char* title;
        const char* sibling;
    } cases[] = {
        {"rlTrialBalances", {{"pTotalEmBaixo", "1"}}, kCustomers, kCards},
        {"rlTrialBalances", {{"pTotalEmBaixo", "1"}}, kAdministration, kTaxes},
        {"rlTrialBalances", {{"pTotalEmBaixo", "1"}, {"pRelacionarFiliais", "2"}}, kCustomers, "CARTÕES DE CRÉDITO A RECEBER"},
        {"rlTrialBalances-closing", {{"pTotalEmBaixo", "1"}}, kCustomers, kCards},
        {"rlTrialBalances-currency", {{"pTotalEmBaixo", "1"}}, kCustomers, kCards},
        {"rlTrialBalances-movement", {{"pTotalEmBaixo", "1"}}, kCustomers, kCards},
        {"rlTrialBalances-percent", {{"pTotalEmBaixo", "1"}}, kCustomers, kCards},
        {"rlTrialBalances-summary", {{"pTotalEmBaixo", "1"}}, kCustomers, kCards},
        {"rrTrialMovements", {{"pTotalEmBaixo", "1"}, {"pCodigoEmpresa", "1"}}, kCustomers, kCards},
        {"rlTrialBalanceCashFlow", {{"pTotalEmBaixo", "1"}, {"pClassifConta", ""}}, kCustomers, kCards},
        {"rlPreClosingTrialPeriod", {{"pTotalEmBaixo", "1"}}, kCustomers, kCards},
        {"rlPreClosingTrialToDate", {{"pTotalEmBaixo", "1"}}, kCustomers, kCards},
        {"rlFinancialPosition", {{"pModeloBalanco", "3"}}, kCustomers, kCards},
        {"rlFinancialPosition", {{"pModeloBalanco", "6"}, {"pInclPeriodoAnt", "1"}}, kCustomers, kCards},
        {"rlFinancialPosition", {{"pModeloBalanco", "9"}}, kCustomers, kCards},
        {"rlMonthlyTracking", {{"pTotalEmBaixo", "1"}}, kCustomers, kCards},
        {"rlMonthlyTracking-landscape", {{"pTotalEmBaixo", "1"}, {"pListar", "4"}}, kCustomers, kCards},
        {"rlYearlyTracking", {{"pTotalEmBaixo", "1"}}, kCustomers, kCards},
        {"rlExpenses", {{"pTotalEmBaixo", "1"}}, kAdministration, kTaxes},
        {"rlBudgetActualCompare", {{"pTotalEmBaixo", "1"}, {"pListaCtaOrcZero", "1"}}, kCustomers, kCards},
        {"rlBudgetActualCompareMgmt", {{"pTotalEmBaixo", "1"}}, kAdministration, kDepreciation},
        {"rlBudgetActualPeriod", {{"pTotalEmBaixo", "1"}, {"pListaCtaOrcZero", "1"}}, kCustomers, kCards},
        {"rlBudgetActualPeriodMgmt", {{"pTotalEmBaixo", "1"}}, kAdministration, kDepreciation},
    };
    const auto books = support::SampleWith(kSiblings);
    for (const auto& [report, params, title, sibling] : cases)
        EXPECT_THAT(AfterTotalOf(support::Print(*books, report, params), title), HasSubstr(sibling))
            << report << " " << testing::PrintToString(params);
}

bool IsTotal(const support::Line& line) {
    static const std::regex total{R"(\*+ Total )"};
    return std::ranges::any_of(line.cells, [](const std::string& cell) { return std::regex_search(cell, total); });
}

/// A sentence for each page that opens with a total: the line above it, which it closes, is on the page before.
std::vector<std::string> PagesOpenedByATotal(const support::Printout& printout) {
    std::set<int> bands;
    for (const auto& line : printout.lines)
        if (IsTotal(line)) bands.insert(line.band);
    std::vector<std::string> faults;
    int page = 1;
    for (const auto& line : printout.lines) {
        if (line.page == page || !bands.contains(line.band)) continue;
        page = line.page;
        if (IsTotal(line)) faults.push_back("page " + std::to_string(page) + " opens with " + line.Text());
    }
    return faults;
}

// Wherever the page ends, a run of totals takes the last line that it closes along: with totals below, the small books end an
// asset title and its group at once after Depreciação Acumulada, and Clientes and Ativo Circulante after Cliente Beta. The lines
// before them move the page's end over each of these places in turn.
TEST(TotalsBelow, TakeTheLineAboveThemAlongToTheNextPage) {
    const standin::ParamValues quarter{{"pDataInicial", "01/01/2024"}, {"pDataFinal", "31/03/2024"}};
    const struct {
        const char* report;
        standin::ParamValues params;
    } cases[] = {
        {"rlTrialBalances", quarter},
        {"rlTrialBalances", {quarter[0], quarter[1], {"pPularLinha", "1"}}},
        {"rlTrialBalances", {quarter[0], quarter[1], {"pImprimirGrafico", "0"}}},
        {"rlMonthlyTracking", quarter},
        {"rlYearlyTracking", {{"pAnoInicial", "01/01/2023"}, {"pAnoFinal", "31/12/2024"}}},
    };
    for (const auto& [report, params] : cases) {
        for (int accounts = 0; accounts < 90; ++accounts) {
            standin::ParamValues all{{"pTotalEmBaixo", "1"}};
            all.insert(all.end(), params.begin(), params.end());
            const auto books = support::SmallBooks(support::AccountsBefore(accounts));
            EXPECT_THAT(PagesOpenedByATotal(support::Print(*books, report, all)), testing::IsEmpty())
                << report << " " << testing::PrintToString(params) << ", " << accounts << " accounts before";
        }
    }
}

/// The sample with three more of each of company 1's accounts, each moved by 1 in the middle of 2024: a trial balance takes about
/// twice its pages, and the page ends fall at other lines.
standin::Database& GrownBooks() {
    static const auto books = support::SampleWith(R"(
        insert into PLANOESPEC
        select CODIGOEMPRESA, CONTACTB + 100000 * N, CLASSIFCONTA, DESCRCONTA || ' ' || N, TIPOCONTA, NATURSALDO, CTRLSALDO,
               EMITIRBALANCO
          from PLANOESPEC, (select 1 N union select 2 union select 3)
         where CODIGOEMPRESA = 1 and TIPOCONTA = 2;
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB)
        select 1, 900000 + CONTACTB, 1, '2024-06-30', CONTACTB, CONTACTB % 100000, 1
          from PLANOESPEC where CODIGOEMPRESA = 1 and CONTACTB > 100000;)");
    return *books;
}

}  // namespace

// The pages of the sample are judged by FaultsOf; these are longer, and have their totals below where the report can. No page
// holds only totals, nor opens with one.
TEST_P(Every, HoldsNoPageOfTotalsAloneInAGrownBook) {
    const auto offers = [&](std::string_view name) {
        return std::ranges::any_of(Definition().params, [&](const auto& param) { return param.name == name && !param.hidden; });
    };
    std::vector<Trial> trials = PlainTrials();
    if (offers("pTotalEmBaixo")) trials.push_back({GetParam(), {{"pTotalEmBaixo", "1"}}});
    if (offers("pModeloBalanco"))
        for (const char* model : {"3", "6"}) trials.push_back({GetParam(), {{"pModeloBalanco", model}}});
    ExpectNoFaults(trials, [](const Trial& trial) {
        const Result result = Try(trial, GrownBooks());
        TnStringArray faults = result.faults;
        for (std::size_t page = 0; page < result.pages.size(); ++page)
            if (HoldsOnlyTotals(result.pages[page]) || OpensWithATotal(result.pages[page]))
                faults.push_back("page " + std::to_string(page + 1) + " opens with a total or holds only totals");
        return faults;
    });
}

}  // namespace all_definitions

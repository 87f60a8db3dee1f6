// Every report that prints totals below their groups closes a title's total before an account that follows the title as its
// sibling.
#include <gmock/gmock.h>

#include <regex>

#include "tests/support/books.h"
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

}  // namespace
}  // namespace all_definitions

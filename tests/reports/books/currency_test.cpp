// The books in another currency, on the sample: each closes where the trial balance in that currency does, for a company in reais
// and for one that keeps its books in the currency.
#include <cmath>
#include <map>

#include "tests/reports/books/books.h"

namespace books {
namespace {

constexpr int kLine = 8;

std::vector<std::string> Split(const std::string& row, char separator) {
    std::vector<std::string> cells{{}};
    for (const char c : row)
        if (c == separator)
            cells.emplace_back();
        else
            cells.back().push_back(c);
    return cells;
}

struct Book {
    const char* report;
    const char* company;
    const char* account;
};

/// The closing balance of each of the trial balance's accounts.
std::map<std::string, double> TrialClosings(const std::string& company, const std::string& currency) {
    auto trial = support::Print(support::Sample(), "rlTrialBalances", {{"pCodigoEmpresa", company}, {"pCodigoMoeda", currency}});
    std::map<std::string, double> closings;
    auto& rows = trial.outcome.mainDataSet;
    for (rows.First(); !rows.Eof(); rows.Next()) closings[rows["CONTACTB"].AsString()] = rows["SALDOATUAL"].AsFloat();
    return closings;
}

/// The balance that the cash book's last day, or the cash movement's last line, closes with.
double CashClosing(const Book& book, const Printout& printout) {
    double closing = NAN;
    for (const auto& line : printout.Lines({kLine}))
        if (std::string{book.report} == "rlCashActivity" || line.cells.front() == "Saldo atual")
            closing = Amount(line.cells.back());
    return closing;
}

TEST(BooksInAnotherCurrency, CloseAtTheTrialBalancesFigures) {
    const Book cashBooks[] = {{"rlCashBook", "1", "103"},     {"rlCashBook", "3", "103"},      {"rlCashActivity", "1", "103"},
                              {"rlCashActivity", "3", "103"}, {"rlRuralCashBook", "2", "102"}, {"rlRuralCashBook", "3", "102"}};
    for (const char* currency : {"1", "2"}) {
        for (const auto& book : cashBooks) {
            const auto printout =
                support::Print(support::Sample(), book.report,
                               {{"pCodigoEmpresa", book.company}, {"pContaCtb", book.account}, {"pCodigoMoeda", currency}}, {});
            EXPECT_NEAR(CashClosing(book, printout), TrialClosings(book.company, currency).at(book.account), 0.001)
                << book.report << " " << book.company << " " << currency;
        }
    }
}

/// By centre and account, the closing of each of the trial balance's sheets, and of the ledger's.
using Sheets = std::map<std::pair<std::string, std::string>, double>;

TEST(BooksInAnotherCurrency, TheCostCentreLedgerClosesEachSheetAtTheTrialBalancesFigure) {
    for (const char* company : {"1", "3"}) {
        for (const char* currency : {"1", "2"}) {
            const ParamValues params{{"pCodigoEmpresa", company}, {"pCodigoMoeda", currency}};
            Sheets trial, ledger;
            for (const auto& row : support::Print(support::Sample(), "rlTrialAccountCostCenterMgmt", params)
                                       .Exported({"CENTROCUSTO", "CONTACONTABIL", "SALDOATUAL"})) {
                const auto cells = Split(row, '|');
                if (!cells[0].empty()) trial[{cells[0], cells[1]}] = std::abs(Amount(cells[2]));
            }
            for (const auto& row : support::Print(support::Sample(), "rlCostCenterLedger", params)
                                       .Exported({"CODIOGOCENTROCUSTO", "CONTACTB", "HISTORICO", "SALDO"})) {
                const auto cells = Split(row, '|');
                if (!cells[1].empty() && cells[2] == "Saldo Atual...") ledger[{cells[0], cells[1]}] = Amount(cells[3]);
            }
            ASSERT_GT(ledger.size(), 20u) << company << " " << currency;
            for (const auto& [sheet, closing] : ledger)
                EXPECT_NEAR(closing, trial.at(sheet), 0.001)
                    << company << " " << currency << " " << sheet.first << " " << sheet.second;
        }
    }
}

}  // namespace
}  // namespace books

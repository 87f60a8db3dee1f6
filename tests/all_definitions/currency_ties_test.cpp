// In another currency a report that prints an opening and a closing balance adds up as it does in reais: within each column
// opening + printed movements = closing, and the closing is the trial balance's for the same accounts in the same currency at the
// same date. The sample's company 1 keeps its books in reais and is converted into euros and dollars; company 3 keeps its books
// in dollars.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "tests/support/books.h"
#include "tests/support/printout.h"

namespace all_definitions {
namespace {

using standin::ParamValues;
using support::Amount;

/// One column of one period, as printed, and the balance of the trial balance that it must close at.
struct Column {
    std::string name;
    double opening = 0;
    double movements = 0;
    double closing = 0;
    double trial = 0;
};

using Reader = std::function<std::vector<Column>(const ParamValues& company)>;

ParamValues With(ParamValues params, const ParamValues& more) {
    params.insert(params.end(), more.begin(), more.end());
    return params;
}

/// The sum of the closing balances of the rows that the filter keeps, in the trial balance of a year.
double TrialClosing(const ParamValues& company, int year, const std::string& filter) {
    const auto period = "/" + std::to_string(year);
    auto trial = support::Print(support::Sample(), "rlTrialBalances",
                                With(company, {{"pDataInicial", "01/01" + period}, {"pDataFinal", "31/12" + period}}))
                     .outcome.mainDataSet;
    double closing = 0;
    for (trial.SetFilter(filter); !trial.Eof(); trial.Next()) closing += trial["SALDOATUAL"].AsFloat();
    return closing;
}

/// The amounts of a row; the further lines of a wrapped text come after them.
std::vector<double> AmountsOf(const support::Line& row) {
    std::vector<double> amounts;
    for (const auto& cell : row.cells)
        if (cell.find_first_not_of("0123456789.,()") == cell.npos) amounts.push_back(Amount(cell));
    return amounts;
}

/// Its two columns, 2024 and 2023, against the accounts of retained profits and losses.
std::vector<Column> RetainedEarnings(const ParamValues& company) {
    constexpr int kLine = 8;
    const auto lines = support::Print(support::Sample(), "rlRetainedEarnings", company).Lines({kLine});
    std::vector<Column> columns{{.name = "2024"}, {.name = "2023"}};
    for (const auto& line : lines) {
        const auto amounts = AmountsOf(line);
        const bool opening = line.cells.front() == "SALDO INICIAL", closing = line.cells.front() == "SALDO FINAL";
        if (!opening && amounts.empty()) continue;  // a title, or a blank opening balance
        EXPECT_EQ(amounts.size(), columns.size()) << line.Text();
        for (std::size_t column = 0; column < std::min(amounts.size(), columns.size()); ++column)
            (opening ? columns[column].opening : closing ? columns[column].closing : columns[column].movements) += amounts[column];
    }
    columns[0].trial = TrialClosing(company, 2024, "CONTACTB in (291, 292)");
    columns[1].trial = TrialClosing(company, 2023, "CONTACTB in (291, 292)");
    return columns;
}

/// Each period between two balances, column by column; the total closes at the equity group of the trial balance.
Reader EquityChanges(const char* report) {
    return [report](const ParamValues& company) {
        constexpr int kRow = 11;
        const auto rows = support::Print(support::Sample(), report, With(company, {{"pInclPeriodoAnt", "1"}})).Lines({kRow});
        std::vector<Column> columns;
        std::vector<double> opening, movements;
        int year = 2023;
        for (const auto& row : rows) {
            const auto amounts = AmountsOf(row);
            if (!row.cells.front().starts_with("Saldo em ")) {
                for (std::size_t cell = 0; cell < std::min(amounts.size(), movements.size()); ++cell)
                    movements[cell] += amounts[cell];
                continue;
            }
            if (!opening.empty()) {
                for (std::size_t cell = 0; cell < amounts.size(); ++cell)
                    columns.push_back({.name = std::to_string(year) + " column " + std::to_string(cell + 1),
                                       .opening = opening.at(cell),
                                       .movements = movements.at(cell),
                                       .closing = amounts[cell],
                                       .trial = amounts[cell]});
                // The total of the columns is the equity of the trial balance.
                const double equity = TrialClosing(company, year, "CONTACTB = 270");
                columns.back().trial = equity;
                ++year;
            }
            opening = amounts;
            movements.assign(amounts.size(), 0);
        }
        EXPECT_EQ(year, 2025) << "two periods";
        return columns;
    };
}

/// A layout of the trial balance opens and closes each account where the trial balance does, and its movement, where it prints
/// one, takes the one to the other.
Reader TrialLayout(const char* report) {
    return [report](const ParamValues& company) {
        struct Balances {
            double opening, movement, closing;
        };
        const ParamValues year{{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/12/2025"}};
        const auto balances = [&](const char* name) {
            auto rows = support::Print(support::Sample(), name, With(company, year)).outcome.mainDataSet;
            const auto movement = rows.FindField("MOVIMENTO");
            std::map<std::string, Balances> byAccount;
            for (rows.First(); !rows.Eof(); rows.Next()) {
                const double opening = rows["SALDOANTERIOR"].AsFloat(), closing = rows["SALDOATUAL"].AsFloat();
                byAccount[rows["CLASSIFCONTA"].AsString()] = {opening, movement.Existe() ? movement.AsFloat() : closing - opening,
                                                              closing};
            }
            return byAccount;
        };
        const auto trial = balances("rlTrialBalances");
        std::vector<Column> columns;
        for (const auto& [account, amounts] : balances(report)) {
            if (!trial.contains(account)) continue;  // a layout may list fewer accounts, never other balances
            EXPECT_NEAR(amounts.opening, trial.at(account).opening, 0.005) << account;
            columns.push_back({.name = account,
                               .opening = amounts.opening,
                               .movements = amounts.movement,
                               .closing = amounts.closing,
                               .trial = trial.at(account).closing});
        }
        EXPECT_FALSE(columns.empty());
        return columns;
    };
}

/// Caixa Geral from the first day's opening, day by day, to the last day's closing; the balances are debit ones.
std::vector<Column> CashBook(const ParamValues& company) {
    constexpr int kLine = 8;
    Column column{.name = "103"};
    bool opened = false;
    for (const auto& line : support::Print(support::Sample(), "rlCashBook", company).Lines({kLine})) {
        const auto amounts = AmountsOf(line);
        if (line.cells.front() == "Saldo anterior" && !opened) column.opening = amounts.at(0), opened = true;
        if (line.cells.front().starts_with("Totais do dia ")) column.movements += amounts.at(0) - amounts.at(1);
        if (line.cells.front() == "Saldo atual") column.closing = amounts.at(0);
    }
    EXPECT_TRUE(opened);
    column.trial = TrialClosing(company, 2025, "CONTACTB = 103");
    return {column};
}

TEST(Currencies, AReportTiesInAnotherCurrencyAsInReais) {
    const std::map<std::string, Reader> readers{
        {"rlRetainedEarnings", RetainedEarnings},
        {"rlCashBook", CashBook},
        {"rlEquityChanges", EquityChanges("rlEquityChanges")},
        {"rlEquityChangesPortrait", EquityChanges("rlEquityChangesPortrait")},
        {"rlTrialBalances-currency", TrialLayout("rlTrialBalances-currency")},
        {"rlTrialBalances-movement", TrialLayout("rlTrialBalances-movement")},
        {"rlTrialBalances-percent", TrialLayout("rlTrialBalances-percent")},
        {"rlTrialBalances-summary", TrialLayout("rlTrialBalances-summary")},
        {"rrTrialMovements", TrialLayout("rrTrialMovements")},
    };
    // Company 1 converted into euros and into dollars, and company 3 in the dollars in which it keeps its books.
    const ParamValues companies[] = {{{"pCodigoEmpresa", "1"}, {"pCodigoMoeda", "2"}},
                                     {{"pCodigoEmpresa", "1"}, {"pCodigoMoeda", "1"}},
                                     {{"pCodigoEmpresa", "3"}, {"pCodigoMoeda", "1"}}};
    for (const auto& [report, read] : readers) {
        for (const auto& company : companies) {
            SCOPED_TRACE(report + " " + testing::PrintToString(company));
            for (const auto& column : read(company)) {
                EXPECT_NEAR(column.opening + column.movements, column.closing, 0.005) << column.name;
                EXPECT_NEAR(column.closing, column.trial, 0.005) << column.name;
            }
        }
    }
}

// The sample's euro is quoted by month: 5.8888 from December 2024 and 6.3432 from December 2025. Company 3 keeps its books in
// dollars, and nothing of it is converted.
TEST(Currencies, AReportConvertedAtOneQuotationShowsItOnEveryPage) {
    const std::pair<const char*, const char*> reports[] = {
        {"rlTrialBalances", "01/12/2025 - Valor: 6,3432"},
        {"rlTrialBalances-currency", "01/12/2025 - Valor: 6,3432"},
        {"rrTrialMovements", "01/12/2025 - Valor: 6,3432"},
        {"rlPreClosingTrialPeriod", "01/12/2025 - Valor: 6,3432"},
        {"rlTrialBalanceCashFlow", "01/12/2025 - Valor: 6,3432"},
        {"rlTrialCostCenterChartMgmt", "01/12/2025 - Valor: 6,3432"},
        {"rlLedger", "01/12/2025 - Valor: 6,3432"},
        {"rlJournal", "01/12/2025 - Valor: 6,3432"},
        {"rlCostCenterLedger", "01/12/2025 - Valor: 6,3432"},
        {"rlCashBook", "01/12/2025 - Valor: 6,3432"},
        {"rlCashActivity", "01/12/2025 - Valor: 6,3432"},
        {"rlCostCenterTracking", "01/12/2025 - Valor: 6,3432"},
        {"rlExpenses", "01/12/2025 - Valor: 6,3432"},
        {"rlAccountBalances", "01/12/2025 - Valor: 6,3432"},
        {"rlAccountBalancesMgmt", "01/12/2025 - Valor: 6,3432"},
        {"rlRevenue", "01/12/2025 - Valor: 6,3432"},
        {"rlEquityChanges", "01/12/2024 - Valor: 5,8888"},
        {"rlEquityChangesPortrait", "01/12/2024 - Valor: 5,8888"},
    };
    const auto captions = [](const char* report, const ParamValues& params) {
        std::vector<std::set<std::string>> pages;
        for (const auto& page : support::Print(support::Sample(), report, params).pages) {
            auto& shown = pages.emplace_back();
            for (const auto& text : page.texts) {
                if (!text.text.starts_with("Cotação em ") && !text.text.starts_with("Valores expressos em ")) continue;
                shown.insert(text.text);
                EXPECT_GE(text.shown, text.text.size()) << "cut: " << text.text;
            }
        }
        return pages;
    };
    for (const auto& [report, quotation] : reports) {
        SCOPED_TRACE(report);
        const auto converted = captions(report, {{"pCodigoEmpresa", "1"}, {"pCodigoMoeda", "2"}});
        EXPECT_FALSE(converted.empty());
        for (const auto& page : converted)
            EXPECT_EQ(page, std::set<std::string>{std::string{"Cotação em Euro - Data: "} + quotation});
        if (std::string_view{report} == "rlJournal") continue;  // it leaves out company 3, whose entries do not balance
        const auto functional = captions(report, {{"pCodigoEmpresa", "3"}, {"pCodigoMoeda", "1"}});
        EXPECT_FALSE(functional.empty());
        for (const auto& page : functional) EXPECT_EQ(page, std::set<std::string>{"Valores expressos em Dólar Americano"});
    }
}

}  // namespace
}  // namespace all_definitions

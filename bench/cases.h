// What the benchmark measures. A report joins with one line.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Case {
    std::string title;
    /// A definition to print, or the class of a provider to run alone.
    std::string name;
    /// NAME=VALUE, besides company 1 and the period.
    std::vector<std::string> params;
    /// The aims; 0 for none.
    double scans = 0;
    int megabytes = 0;
    std::string from = "01/01/2024";
    std::string to = "31/12/2024";
    /// Of a report's output file.
    std::string extension = ".pdf";
};

inline const std::vector<Case> reports{
    {"Trial balance, the year", "rlTrialBalances", {}, 1.5, 100},
    {"Trial balance, December", "rlTrialBalances", {}, 1.5, 100, "01/12/2024"},
    {.title = "Entry verification, as text", .name = "rlEntryVerification", .scans = 20, .megabytes = 1024, .extension = ".txt"},
    {"Debit and credit differences", "rlEntryImbalance", {"pTipoDetalhe=1"}, 5},
    {"Monthly follow-up, twelve months", "rlMonthlyTracking", {}, 3, 200},
    {.title = "Journal as text, a tenth", .name = "rlJournal", .to = "06/02/2024", .extension = ".txt"},
    {.title = "Journal as text", .name = "rlJournal", .scans = 20, .megabytes = 1024, .extension = ".txt"},
    {.title = "Ledger as text, a tenth", .name = "rlLedger", .to = "06/02/2024", .extension = ".txt"},
    {.title = "Ledger as text", .name = "rlLedger", .scans = 20, .megabytes = 1024, .extension = ".txt"},
};

inline const std::vector<Case> providers{
    {"Balances", "TnCtbDPGerarSaldoCtbIndividual", {}},
    {"Balances by month", "TnCtbDPGerarSaldoCtbIndividual", {"pTipoAgruparData=2"}, 3},
    {"Balances by month, branches 1..2", "TnCtbDPGerarSaldoCtbIndividual", {"pTipoAgruparData=2", "pCodigoEstab=1..2"}, 3},
    {"Ledger lines", "TnCtbDPConsultaContaCtb", {}, 8},
};

}  // namespace bench

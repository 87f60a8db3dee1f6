// Budgets small enough to add up by hand, the same in the accounting and the managerial books. January 2025 of company 1:
//
//     classif.                  type 1 "Original"      type 2 "Revisado"    actual
//                               Matriz     Loja        Matriz               Matriz     Loja
//     3       T  Receitas
//     3.1     T  Vendas
//     3.1.01     Balcão            500      500                                600      300
//     3.1.02     Site               80                                         100
//     4       T  Despesas
//     4.1        Luz                40                     60                   50
//     4.2     T  Pessoal
//     4.2        Salários                   500                                         400
//     4.2        Prêmios                                                                 30
//
// In February Balcão has a budget of 250 (type 1) and sells 200, both at Matriz. Luz belongs to centre 2, the rest to centre 1.
// Company 2 has the same chart and only a budget of 7 for Luz, under its type 1, "Anual".
#pragma once

#include "tests/support/report_test.h"

namespace budget {

using namespace report_test;

inline const std::string kCompare = "rlBudgetActualCompare", kCompareMgmt = "rlBudgetActualCompareMgmt",
                         kPeriod = "rlBudgetActualPeriod", kPeriodMgmt = "rlBudgetActualPeriodMgmt";
inline const Texts kMonthly{kCompare, kCompareMgmt, kPeriodMgmt};
inline const Texts kComparisons{kCompare, kCompareMgmt, kPeriodMgmt, kPeriod};

constexpr int kLine = 8;

std::unique_ptr<standin::Database> Books(const std::string& changes = {});

/// All result accounts in January, in plain lines without classifications, unless the parameters say otherwise.
ParamValues January(const std::string& report, const ParamValues& params = {});
Printout Print(const std::string& report, const ParamValues& params = {}, const std::string& changes = {});

/// The body of the pages in one text: each line's description, "=" and its actual if it shows one; "_" for a blank line, a type's
/// heading in brackets and "/" between pages.
std::string Outline(const Printout& printout);

}  // namespace budget

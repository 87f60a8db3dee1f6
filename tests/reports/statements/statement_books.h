// The small books with what the statements need besides. From 01/01/2024 to 31/03/2024 every layout reads:
//
//     10  1    RECEITAS   credit  3500.50   Vendas
//     20  2    DESPESAS   debit   1100.00
//     21  2.1  Ocupação   debit   1000.00   Aluguéis; prints when not 0
//     22  2.2  Desgaste   debit    100.00   Depreciação; prints when not 0
//     30  3    LUCRO      credit  2400.50   [10] - [20]
#pragma once

#include "tests/support/report_test.h"

namespace statements {

using namespace report_test;

/// Company 1 with the layout, as income and as funds statement, two partners and an accountant; changed by the script.
std::unique_ptr<standin::Database> Books(const std::string& changes = {});

Printout Print(const std::string& report, const ParamValues& params = {}, const std::string& changes = {});

/// How many of each page's bands have that number.
std::vector<int> CountPerPage(const Printout& printout, int band);

}  // namespace statements

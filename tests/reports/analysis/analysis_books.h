// Analysing January, February and March 2024 of the small books, which get this income statement:
//
//                                 January   February     March
//     10  1    RECEITAS   credit  3500.50          0         0   Vendas
//     20  2    DESPESAS   debit    800.00          0    300.00
//     21  2.1  Ocupação   debit    800.00          0    200.00   Aluguéis; prints when not 0
//     22  2.2  Desgaste   debit         0          0    100.00   Depreciação; prints when not 0
//     30  3    LUCRO      credit  2700.50          0   -300.00   [10] - [20]
#pragma once

#include "tests/reports/trial_balances/small_books.h"

namespace analysis {

using namespace report_test;
using trial_balances::Entries;

inline std::unique_ptr<standin::Database> Books(const std::string& changes = {}) {
    return support::SmallBooks(R"(
        update CFGPLANOESPEC set CODIGODRE = 1;
        insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE, TIPOCONTADRE, IMPRIMIRCONTADRE,
                         FORMULACONTADRE) values
            (1, 10, '1', 'RECEITAS', -1, 1, 1, null), (1, 20, '2', 'DESPESAS', 1, 1, 1, null),
            (1, 21, '2.1', 'Ocupação', 1, 1, 2, null), (1, 22, '2.2', 'Desgaste', 1, 1, 2, null),
            (1, 30, '3', 'LUCRO', -1, 3, 1, '[10] - [20]');
        insert into CONTADREPLESP (CODIGOEMPRESA, CODIGODRE, CONTADRE, CONTACTB) values
            (1, 1, 10, 31), (1, 1, 21, 41), (1, 1, 22, 42);
    )" + changes);
}

inline ParamValues ThreeMonths(const ParamValues& params) { return Over({{"pDataBase", "15/01/2024"}, {"pPeriodo", "1"}}, params); }

inline Printout Print(const std::string& report, const ParamValues& params = {}, const std::string& changes = {}) {
    return support::Print(*Books(changes), report, ThreeMonths(params));
}

/// One cell of each line of the band, and nothing for a line without it.
inline Texts Cells(const Printout& printout, int band, std::size_t cell = 0) {
    Texts texts;
    for (const auto& line : printout.Lines({band}))
        if (cell < line.cells.size()) texts.push_back(line.cells[cell]);
    return texts;
}

}  // namespace analysis

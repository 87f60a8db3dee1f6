/*
 * Lays a statement layout, partners and an accountant over the small books, prints reports from
 * them and counts their bands. A test's own script runs after the fixed inserts, so it can change
 * or add to the rows they made. Each call to Print builds its own books, so one printing's changes
 * do not reach the next.
 */
#include "tests/reports/statements/statement_books.h"

#include <algorithm>

namespace statements {

std::unique_ptr<standin::Database> Books(const std::string& changes) {
    return support::SmallBooks(R"(
        update CFGPLANOESPEC set CODIGODRE = 1, CODIGODOAR = 1;
        insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE, TIPOCONTADRE, IMPRIMIRCONTADRE,
                         FORMULACONTADRE) values
            (1, 10, '1', 'RECEITAS', -1, 1, 1, null), (1, 20, '2', 'DESPESAS', 1, 1, 1, null),
            (1, 21, '2.1', 'Ocupação', 1, 1, 2, null), (1, 22, '2.2', 'Desgaste', 1, 1, 2, null),
            (1, 30, '3', 'LUCRO', -1, 3, 1, '[10] - [20]');
        insert into CONTADREPLESP (CODIGOEMPRESA, CODIGODRE, CONTADRE, CONTACTB) values (1, 1, 10, 31), (1, 1, 21, 41), (1, 1, 22, 42);
        insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, INSCRFEDERAL, TIPOSOCIO, RESPLEGAL, QUANTCOTAS) values
            (1, 1, 'Ana', '111', 2, 1, 6000), (1, 2, 'Beto', '222', 1, 0, 4000);
        insert into CONTADOR (CODIGOCONT, NOMECONT, NUMEROREG) values (1, 'Clara', 'SC-1');
    )" + changes);
}

Printout Print(const std::string& report, const ParamValues& params, const std::string& changes) {
    // The temporary books last until the end of this statement, so they outlive the printing.
    return support::Print(*Books(changes), report, FirstQuarter(params));
}

std::vector<int> CountPerPage(const Printout& printout, int band) {
    std::vector<int> counts(printout.pages.size());
    // Pages count from 1 and the vector from 0. A page without the band keeps its 0, so the result
    // always has one entry per page.
    for (const auto& line : printout.Lines({band})) ++counts[line.page - 1];
    return counts;
}

}  // namespace statements

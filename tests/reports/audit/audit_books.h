// The small books of tests/support/fixture.h as the audit reports need them, and how their tests print.
#pragma once

#include <sstream>

#include "standin/adapters/csv.h"
#include "tests/support/report_test.h"

namespace audit {

using namespace report_test;

/// Company 2, "Beta", with a copy of the chart and one entry of 70.00 from Aluguéis to Caixa, on 31/03/2024 and without shares.
inline const std::string kSecondCompany = R"(
    insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Beta');
    insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB) values (2, 1, 'Beta', 'Sede');
    insert into CFGEMPRESACTB (CODIGOEMPRESA) values (2);
    insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO)
    select 2, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO from PLANOESPEC;
    insert into PLESPECCENCUS (CODIGOEMPRESA, CONTACTB) values (2, 4);
    insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB)
    values (2, 1, 1, '2024-03-31', 41, 11, 70);
)";

inline const std::string kClosingPerBranch = "update CFGEMPRESACTB set CONTROLAFECHAM = 2 where CODIGOEMPRESA = 1;";

inline std::unique_ptr<standin::Database> Books(const std::string& changes = {}) {
    return support::SmallBooks("insert into CFGEMPRESACTB (CODIGOEMPRESA, DATAINICIALEXERC) values (1, '2024-01-01');" + changes);
}

/// Also with values that the definition does not offer.
inline Printout Print(const std::string& report, const ParamValues& params = {}, const std::string& changes = {}) {
    return support::PrintUnchecked(*Books(changes), report, FirstCompanyQuarter(params));
}

/// A caller's dataset for the report.
inline TnClientDataSet Rows(const std::string& report, const std::string& csv) {
    std::istringstream text{csv};
    return standin::ReadCsv(text, "rows", support::Catalog().Find(report).rows->columns);
}

/// One cell of each line of the band, joined by blanks.
inline std::string Column(const Printout& printout, int band, std::size_t cell = 0) {
    Texts cells;
    for (const auto& line : printout.Lines({band})) cells.push_back(line.cells.at(cell));
    return Juntar(cells, " ");
}

/// "company|page number" of each page.
inline Texts PageHeads(const Printout& printout) {
    Texts heads;
    for (const auto& header : printout.Lines({SectionCabecalhoPagina})) heads.push_back(header.cells[0] + "|" + header.cells[1]);
    return heads;
}

}  // namespace audit

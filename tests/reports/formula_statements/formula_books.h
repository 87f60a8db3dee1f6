// What these tests add to the books of tests/support/fixture.h: signers, an idle third branch and a second company.
#pragma once

#include "tests/support/report_test.h"

namespace formulas {

using namespace report_test;

inline const std::string kSigners = R"(
    insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, APELIDOESTAB) values (1, 3, 'Depósito');
    insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, RESPLEGAL) values (1, 1, 'Ana', 1), (1, 2, 'Rui', 0);
    insert into CONTADOR (CODIGOCONT, NOMECONT) values (1, 'Lia');
)";

/// Company 2, "Beta", has the chart of company 1, only a head office, and twice the entries of that branch.
inline const std::string kSecondCompany = R"(
    insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Beta');
    insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, APELIDOESTAB) values (2, 1, 'Sede');
    insert into CFGPLANOESPEC (CODIGOEMPRESA, NATURGRUPO1, NATURGRUPO2, NATURGRUPO3, NATURGRUPO4) values (2, 1, -1, -1, 1);
    insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO)
    select 2, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO from PLANOESPEC;
    insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CODIGOESTAB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB)
    select 2, CHAVELCTOCTB, DATALCTOCTB, 1, CONTACTBDEB, CONTACTBCRED, 2 * VALORLCTOCTB from LCTOCTB where CODIGOESTAB = 1;
)";

}  // namespace formulas

// The small books with their first quarter of 2024 closed, for the statements and budgets that must see through a closing.
#pragma once

#include "tests/standin/accounting/provider_test.h"

/// Sales 3500.50, returns 50.50, rent 1000 and depreciation 100 leave a profit of 2350. Capital grows by 500 in March, and 200 are
/// paid out in April.
class ClosedQuarter : public FirstQuarter {
protected:
    ClosedQuarter() {
        Change(R"(
            insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
                (1, 25, '2.2.03', 'Reservas', 2, -1), (1, 32, '3.2', 'Devoluções', 2, 1);
            insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB,
                                 CODIGOORIGLCTOCTB, CODIGOHISTCTB) values
                (1, 11, 1, '2024-02-05', 32, 11,   50.50, 'LN', null),
                (1, 12, 1, '2024-03-15', 12, 23,  500.00, 'LN', 7),
                (1, 13, 1, '2024-03-31', 31, 24, 3500.50, 'ZZ', 3),
                (1, 14, 1, '2024-03-31', 24, 32,   50.50, 'ZZ', 3),
                (1, 15, 1, '2024-03-31', 24, 41, 1000.00, 'ZZ', 3),
                (1, 16, 1, '2024-03-31', 24, 42,  100.00, 'ZZ', 3),
                (1, 17, 1, '2024-04-15', 24, 12,  200.00, 'LN', null);
        )");
    }
};

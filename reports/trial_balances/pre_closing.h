// The run of the two trial balances that print the books as if they had been closed.
#pragma once

#include "host/report.h"

enum class TEncerrar {
    /// The result accounts print closed, and the printed accounts are left in the main dataset.
    Periodo,
    /// The result accounts print open, beside the result that they make.
    Acumulado,
};

void ImprimirBalanceteSimulado(TnrwReport& report, TEncerrar modo);

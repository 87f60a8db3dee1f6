// The revenues of a chart, each with the account balances that it sums.
#pragma once

#include "formula_listing.h"

void ImprimirReceitas(TnrwReport& report, const TPlano& plano);

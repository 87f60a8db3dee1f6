// How the figures of consecutive periods make the figure of all of them. A balance is what stands at a date, so that of several
// periods is the one at the end of the last, and the opening balance the one at the start of the first; debits, credits and
// movement happen within each period and add up.
#pragma once

#include <span>

#include "frame/balances.h"
#include "frame/listed_value.h"

/// The periods come in their order, a period without a row as 0. None gives 0.
double TotalDosPeriodos(const TValorListado& valor, std::span<const double> valores);

/// Carries the figures of the periods up to now on into the next one's, which must follow them.
void AcrescentarPeriodo(TMontantes& total, const TMontantes& seguinte);

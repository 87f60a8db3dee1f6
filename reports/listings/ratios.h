// The ratios of a chart, each as a fraction: the lines of its numerator over those of its denominator.
#pragma once

#include "formula_listing.h"

void ImprimirIndices(TnrwReport& report, const TPlano& plano);

// The periods that a report's parameters bound, such as pDataInicial and pDataFinal.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "standin/engine/report.h"

namespace standin {

struct PeriodParams {
    /// How finely the two dates are compared: a parameter that takes "any day" of its month or year compares months or years.
    enum class Unit { Day, Month, Year };

    const ParamDefinition* start = nullptr;
    const ParamDefinition* end = nullptr;
    Unit unit = Unit::Day;
};

/// Two date parameters bound a period when their names differ only in "Inicial" and "Final" (pDataInicialPerAnt and
/// pDataFinalPerAnt), or their captions only in "inicial" and "final", or "Primeiro" and "Último".
std::vector<PeriodParams> PeriodsOf(const Definition& definition);

/// Raises UsageError for a period that ends before it starts, as the form holds it after the user's values. A date left empty
/// leaves its period open, and a control that the form switched off does not count.
void RefuseReversedPeriods(Report& report);

/// The dates of the first period that the form leaves the user to set, as dd/mm/yyyy; empty when it has none.
std::optional<std::pair<std::string, std::string>> AskedPeriod(Report& report);

}  // namespace standin

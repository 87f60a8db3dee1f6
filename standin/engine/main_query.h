// A definition's main query, with the run's parameters put in.
#pragma once

#include "standin/engine/definition.h"

namespace standin {

/// What the user typed enters the statement only as a placeholder's value or as a parsed selection.
TnClientDataSet RunMainQuery(const Definition& definition, const TnpqPowerParam& params);

}  // namespace standin

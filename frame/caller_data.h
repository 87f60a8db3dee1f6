// The dataset that a caller of the host hands to a report through a parameter.
#pragma once

#include <string_view>

#include "host/report.h"

/// Null when the parameter is 0, empty or no number. Any other number must refer to a live dataset, or it raises.
TnClientDataSet* DataSetDoChamador(TnrwReport& report, std::string_view parametro);

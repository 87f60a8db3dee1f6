// The options that a report converts strictly: a text that is no whole number, or an empty one, stops the run.
#pragma once

#include "host/format.h"
#include "host/params.h"

inline int InteiroEstrito(const TnpqPowerParam& params, std::string_view nome) {
    return static_cast<int>(StrToInt(params.GetValues(nome)));
}

/// On when the parameter is 1.
inline bool FlagEstrito(const TnpqPowerParam& params, std::string_view nome) { return StrToInt(params.GetValues(nome)) == 1; }

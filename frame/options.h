// The options that a report converts strictly: a text that does not convert, or an empty one, stops the run.
#pragma once

#include <initializer_list>
#include <string_view>

#include "host/date.h"
#include "host/format.h"
#include "host/params.h"

inline int InteiroEstrito(const TnpqPowerParam& params, std::string_view nome) {
    return static_cast<int>(StrToInt(params.GetValues(nome)));
}

/// On when the parameter is 1.
inline bool FlagEstrito(const TnpqPowerParam& params, std::string_view nome) { return StrToInt(params.GetValues(nome)) == 1; }

inline TData DataEstrita(const TnpqPowerParam& params, std::string_view nome) { return StrToDate(params.GetValues(nome)); }

/// pDataInicial to pDataFinal.
inline TPeriodo PeriodoEstrito(const TnpqPowerParam& params) {
    return {DataEstrita(params, "pDataInicial"), DataEstrita(params, "pDataFinal")};
}

/// Raises for the first of these options that is no whole number.
inline void ExigirInteiros(const TnpqPowerParam& params, std::initializer_list<std::string_view> nomes) {
    for (const auto nome : nomes) InteiroEstrito(params, nome);
}

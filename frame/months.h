// The calendar months of a period.
#pragma once

#include <string>
#include <vector>

#include "host/date.h"
#include "host/format.h"

/// The whole months that the period touches; none when it ends in a month before its start.
inline std::vector<TPeriodo> MesesDoPeriodo(TPeriodo periodo) {
    std::vector<TPeriodo> meses;
    for (int n = 0; n < MonthsBetween(periodo.inicial, periodo.final); ++n) {
        const TData inicio = periodo.inicial.InicioDoMes().IncMonth(n);
        meses.push_back({inicio, inicio.FimDoMes()});
    }
    return meses;
}

/// "03/2025"
inline std::string MesAno(TData data) { return FormatDateTime("mm/yyyy", data); }

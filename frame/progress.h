// Showing how far a run is. The answer is true once the user has cancelled; a report that cannot be cancelled ignores it.
#pragma once

#include <cstddef>

#include "host/report.h"

/// For a walk through a dataset, at its current row.
inline bool InformarProgresso(TnrwReport& report, const TnClientDataSet& linhas) {
    return report.CSLShowProgress(linhas.RecNo(), linhas.RecordCount());
}

/// For a walk through a list of that many items.
class TProgresso {
public:
    TProgresso(TnrwReport& report, std::size_t total) : FReport{report}, FTotal{static_cast<int>(total)} {}

    /// Counts one more item.
    bool Avancar() { return FReport.CSLShowProgress(++FAtual, FTotal); }

private:
    TnrwReport& FReport;
    int FTotal;
    int FAtual = 0;
};

// The rows that mirror the printed lines, for the host to find in the main dataset after the run.
#pragma once

#include "host/report.h"

/// Collects the rows apart, since the main dataset may still be in use, and hands them over however the run ends.
class TExportacao {
public:
    TExportacao(TnrwReport& report, TFieldDefs campos) : FReport{report}, cdsDados{std::move(campos)} {}
    TExportacao(const TExportacao&) = delete;
    TExportacao& operator=(const TExportacao&) = delete;
    ~TExportacao() { FReport.MainDataSet() = std::move(cdsDados); }

    TnClientDataSet& Dados() { return cdsDados; }

private:
    TnrwReport& FReport;
    TnClientDataSet cdsDados;
};

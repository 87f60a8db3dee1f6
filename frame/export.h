// The rows that mirror the printed lines, for the host to find in the main dataset after the run.
#pragma once

#include <initializer_list>
#include <string_view>

#include "host/report.h"

/// Collects the rows apart, since the main dataset may still be in use, and hands them over however the run ends.
class TExportacao {
public:
    TExportacao(TnrwReport& report, TFieldDefs campos)
        : FReport{report}, cdsDados{std::move(campos)}, FLida{report.ExportacaoLida()} {}
    TExportacao(const TExportacao&) = delete;
    TExportacao& operator=(const TExportacao&) = delete;
    ~TExportacao() { FReport.MainDataSet() = std::move(cdsDados); }

    TnClientDataSet& Dados() { return cdsDados; }
    /// When nobody reads the rows, AppendRecord and AppendTexts add none, and a book may skip what it would make only for them.
    bool Lida() const { return FLida; }

    // A book adds its rows through these, and posts each before the next, so that the host may take them as they come.
    void Append() {
        Entregar();
        cdsDados.Append();
    }
    void AppendRecord(const TValores& valores) {
        if (!FLida) return;
        Entregar();
        cdsDados.AppendRecord(valores);
    }
    void AppendTexts(std::initializer_list<std::string_view> textos) {
        if (!FLida) return;
        Entregar();
        cdsDados.AppendTexts(textos);
    }

private:
    /// In batches, since each hand-over costs more than a row.
    void Entregar() {
        constexpr int LinhasPorEntrega = 1000;
        if (cdsDados.RecordCount() >= LinhasPorEntrega) FReport.EntregarExportacao(cdsDados);
    }

    TnrwReport& FReport;
    TnClientDataSet cdsDados;
    const bool FLida;
};

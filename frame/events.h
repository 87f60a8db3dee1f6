// Guards for what a run sets on the report and must take back on every path.
#pragma once

#include <functional>

#include "host/header_block.h"
#include "host/report.h"

/// Fills the report's handler slots for as long as it lives. Declare it after the objects that the handlers use.
class TEventos {
public:
    struct THandlers {
        /// The page event, for band 1 only.
        std::function<void()> inicioPagina;
        std::function<void(int section)> antesSection;
        /// The page event, for every band; it runs after `inicioPagina`.
        std::function<void(int section)> aposSection;
        std::function<void()> aposPagina;
    };

    TEventos(TnrwReport& report, THandlers handlers);
    /// The common case: the header block prints when a page starts.
    TEventos(TnrwReport& report, TnCabecalhoRelatorio& cabecalho, std::function<void(int section)> antesSection = {});
    TEventos(const TEventos&) = delete;
    TEventos& operator=(const TEventos&) = delete;
    ~TEventos();

private:
    TnrwReport& FReport;
};

/// Keeps a flag true for as long as it lives.
class TSinalizador {
public:
    explicit TSinalizador(bool& flag) : FFlag{flag}, FAnterior{flag} { flag = true; }
    TSinalizador(const TSinalizador&) = delete;
    TSinalizador& operator=(const TSinalizador&) = delete;
    ~TSinalizador() { FFlag = FAnterior; }

private:
    bool& FFlag;
    bool FAnterior;
};

/*
 * Moves the caller's handlers into three slots of the report and empties those slots at the end.
 * Earlier handlers are not put back, so two guards on one report must not overlap.
 */
#include "frame/events.h"

TEventos::TEventos(TnrwReport& report, THandlers handlers) : FReport{report} {
    if (handlers.inicioPagina) {
        // Both handlers share one slot. The second may be missing and is tested, since calling an
        // empty std::function throws.
        report.OnAfterSection = [inicio = std::move(handlers.inicioPagina), apos = std::move(handlers.aposSection)](int section) {
            if (section == SectionCabecalhoPagina) inicio();
            if (apos) apos(section);
        };
    } else {
        report.OnAfterSection = std::move(handlers.aposSection);
    }
    report.OnBeforeSection = std::move(handlers.antesSection);
    report.OnAfterPage = std::move(handlers.aposPagina);
}

TEventos::TEventos(TnrwReport& report, TnCabecalhoRelatorio& cabecalho, std::function<void(int)> antesSection)
    : TEventos{report,
               {.inicioPagina = [&cabecalho] { cabecalho.ImpressaoCabecalho(); }, .antesSection = std::move(antesSection)}} {}

TEventos::~TEventos() {
    FReport.OnAfterSection = nullptr;
    FReport.OnBeforeSection = nullptr;
    FReport.OnAfterPage = nullptr;
}

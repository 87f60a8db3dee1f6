/*
 * Lays out the analysis pages by reacting to the report's own events: a page that starts prints
 * its header, and a section about to print goes through the fit test and the striping. While blank
 * lines fill a page, a flag shared with that handler leaves only the striping, so a fill cannot
 * start another fill.
 */
#include "analysis_pages.h"

// Every part is built from the arguments, none from another member.
TPaginasAnalise::TPaginasAnalise(TnrwReport& report, const TOpcoesPaginasAnalise& opcoes)
    : FReport{report},
      FOpcoes{opcoes},
      FEntrelinhas{report, opcoes.entrelinhas},
      FCabecalho{report, opcoes.cabecalho},
      FPaginacao{report, opcoes.paginacao},
      FEventos{report,
               {.inicioPagina = [this] { DoCabecalhoPagina(); },
                .antesSection = [this](int section) { DoAntesImprimirSection(section); }}} {}

void TPaginasAnalise::ImprimirLinha(TFontStyle estilo) {
    if (FOpcoes.paginacao.grafico) AplicarEstiloSection(FReport, FOpcoes.sectionLinha, estilo);
    FReport.RepPrintSection(FOpcoes.sectionLinha);
}

void TPaginasAnalise::ImprimirTermo(TData data) {
    FCabecalho.ImprimeReconhecimento(FReport.GetParams().Texto("pImpReconhecimento"), data, FOpcoes.termo);
}

// The blank lines skip the fit test and must fit themselves, or the fill would go on over new pages without end.
void TPaginasAnalise::CompletarPagina() {
    const TSinalizador preenchendo{FPreenchendo};
    // Asks room for one more blank line together with the closing section, so the frame can still
    // be closed on this page after the last blank line.
    const TEspaco linhaEFecho{{FOpcoes.paginacao.sectionEspaco}, {FOpcoes.paginacao.sectionFecho}};
    while (FReport.CanPrintSection(FOpcoes.espacoPreenchimento) && FReport.CanPrintSection(linhaEFecho)) ImprimirLinhaEmBranco();
}

void TPaginasAnalise::CompletarEFecharPagina() {
    CompletarPagina();
    FecharPagina();
}

void TPaginasAnalise::DoCabecalhoPagina() {
    if (FOpcoes.cabecalho.sections.empty())
        FReport.RepPrintSection(FOpcoes.cabecalho.sectionTitulos);
    else
        FCabecalho.ImpressaoCabecalho();
}

void TPaginasAnalise::DoAntesImprimirSection(int section) {
    if (FPreenchendo) return FPaginacao.Zebrar(section);
    // Must come before AntesDaSection, so that the blank lines land on the page that is ending and
    // not on the next.
    if (FOpcoes.preencherNaQuebra && !FPaginacao.Cabe(section)) CompletarPagina();
    FPaginacao.AntesDaSection(section);
}

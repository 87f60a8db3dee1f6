#include "analysis_pages.h"

#include "frame/captions.h"

TPaginasAnalise::TPaginasAnalise(TnrwReport& report, TOpcoesPaginasAnalise opcoes)
    : FReport{report},
      FOpcoes{std::move(opcoes)},
      FEventos{report,
               {.inicioPagina = [this] { DoCabecalhoPagina(); },
                .antesSection = [this](int section) { DoAntesImprimirSection(section); }}} {
    ExibirUsuario(report.GetParams());
    ExibirMoeda(report.GetParams());
}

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
    const TEspaco linhaEFecho{{FOpcoes.paginacao.sectionEspaco}, {FOpcoes.paginacao.sectionFecho}};
    while (FReport.CanPrintSection(FOpcoes.espacoPreenchimento) && FReport.CanPrintSection(linhaEFecho)) ImprimirLinhaEmBranco();
}

void TPaginasAnalise::FecharPagina() {
    FPaginacao.FecharMoldura();
    FReport.SetCSLIsPageEnd();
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
    if (FOpcoes.zebrarAntesDaQuebra) FPaginacao.Zebrar(section);
    VerificarQuebraPagina(section);
    if (!FOpcoes.zebrarAntesDaQuebra) FPaginacao.Zebrar(section);
}

void TPaginasAnalise::VerificarQuebraPagina(int section) {
    if (FPreenchendo || FPaginacao.Cabe(section)) return;
    if (FOpcoes.preencherNaQuebra) CompletarPagina();
    FPaginacao.FinalizarPagina();
}

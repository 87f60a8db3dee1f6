/*
 * Ties the page parts to the report's events, so that each new page prints the header and then the
 * heading of the open block, and the paging hears of each section. A run calls IniciarEmpresa for
 * a company, sends its lines through ImprimirLinha, and ends it with EncerrarEmpresa or
 * FecharPaginaGrafica.
 */
#include "trial_pages.h"

TOpcoesEncerramento OpcoesEncerramento(TOpcoesEncerramento encerramento, bool grafico) {
    if (grafico) return encerramento;
    encerramento.espacoTermo = {};
    encerramento.medirAssinaturas = false;
    return encerramento;
}

TPaginasBalancete::TPaginasBalancete(TnrwReport& report, const TOpcoesPaginas& opcoes)
    : FReport{report},
      FOpcoes{opcoes},
      FContinuacao{report, {opcoes.continuacao}},
      FEntrelinhas{report, opcoes.entrelinhas},
      FCabecalho{report, opcoes.cabecalho},
      FPaginacao{report, opcoes.paginacao},
      FEncerramento{report, FCabecalho, FPaginacao, OpcoesEncerramento(opcoes.encerramento, opcoes.paginacao.grafico)},
      FEventos{report,
               {.inicioPagina = [this] { IniciarPagina(); },
                .antesSection = [this](int section) { FPaginacao.AntesDaSection(section); }}} {}

void TPaginasBalancete::IniciarPagina() {
    FCabecalho.ImpressaoCabecalho();
    FContinuacao.Repetir();
}

void TPaginasBalancete::IniciarEmpresa(const TEmpresa& empresa) {
    FCabecalho.Executar(empresa.codigo);
    FEncerramento.IniciarEmpresa(empresa);
}

void TPaginasBalancete::ImprimirLinha(int section, TFontStyle estilo) {
    // The style must be set before the section prints; text mode leaves the band as it is.
    if (Grafico()) AplicarEstiloSection(FReport, section, estilo);
    FReport.RepPrintSection(section);
}

void TPaginasBalancete::QuebrarPagina() {
    if (FOpcoes.quebraReiniciaZebra) return FPaginacao.FinalizarPagina();
    FPaginacao.FecharPagina();
}

void TPaginasBalancete::EncerrarEmpresa() {
    // The term and the signatures go out first, while the frame is still open around them.
    ImprimirEncerramento();
    FPaginacao.FecharMoldura();
}

void TPaginasBalancete::FecharPaginaGrafica() {
    FPaginacao.PreencherFimPagina();
    FReport.SetCSLIsPageEnd();
}

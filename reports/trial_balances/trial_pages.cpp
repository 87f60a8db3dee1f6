#include "trial_pages.h"

TPaginasBalancete::TPaginasBalancete(TnrwReport& report, TOpcoesPaginas opcoes) : FReport{report}, FOpcoes{std::move(opcoes)} {}

TOpcoesEncerramento OpcoesEncerramento(const TOpcoesPaginas& paginas) {
    auto opcoes = paginas.encerramento;
    if (paginas.paginacao.grafico) return opcoes;
    opcoes.espacoTermo = {};
    opcoes.medirAssinaturas = false;
    return opcoes;
}

void TPaginasBalancete::IniciarPagina() {
    FCabecalho.ImpressaoCabecalho();
    if (FContinuacao != SemSection) FReport.RepPrintSection(FContinuacao);
}

void TPaginasBalancete::IniciarEmpresa(const TEmpresa& empresa) {
    FCabecalho.Executar(empresa.codigo);
    FEncerramento.IniciarEmpresa(empresa);
}

void TPaginasBalancete::ImprimirLinha(int section, TFontStyle estilo) {
    if (Grafico()) AplicarEstiloSection(FReport, section, estilo);
    FReport.RepPrintSection(section);
}

void TPaginasBalancete::QuebrarPagina() {
    if (FOpcoes.quebraReiniciaZebra) return FPaginacao.FinalizarPagina();
    FPaginacao.FecharPagina();
}

void TPaginasBalancete::EncerrarEmpresa() {
    ImprimirEncerramento();
    FPaginacao.FecharMoldura();
}

void TPaginasBalancete::FecharPaginaGrafica() {
    FPaginacao.PreencherFimPagina();
    FReport.SetCSLIsPageEnd();
}

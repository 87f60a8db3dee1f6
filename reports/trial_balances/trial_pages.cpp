#include "trial_pages.h"

namespace {

TOpcoesPaginacao OpcoesPaginacao(const TnpqPowerParam& params, bool grafico) {
    const TEspaco linha{{scLinha, LinhasComFecho(LerTamanhoBanda(params))}};
    return {
        .grafico = grafico,
        .sectionFecho = scFecho,
        .espaco = {{scLinha, linha}, {scLinhaEmBranco, linha}, {scTermo, {{scLinha, 4}}}, {scAssinaturas, {{scAssinaturas, 2}}}},
        .espacoPadrao = {{scLinha, 2}},
        .zebradas = {scLinha, scLinhaEmBranco},
        .brancas = {scTermo, scDataTermo, scAssinaturas, scMaisAssinaturas},
        .sectionEspaco = scLinhaEmBranco};
}

}  // namespace

TPaginasBalancete::TPaginasBalancete(TnrwReport& report, const TRecParams& assinaturas)
    : FReport{report},
      FGrafico{report.GetParams().Flag("pImprimirGrafico")},
      FEntrelinhas{report,
                   {.sections = {scLinha, scLinhaEmBranco}, .aplicar = report.GetParams().Flag("ReportFor"), .grafico = FGrafico}},
      FCabecalho{report, LerOpcoesCabecalho(report.GetParams(), "pImpLogotipo", {scCabecalho, scCabecalho}, scTitulos)},
      FPaginacao{report, OpcoesPaginacao(report.GetParams(), FGrafico)},
      FEncerramento{report,
                    FCabecalho,
                    {.termo = {.espaco = scLinhaEmBranco, .memo = scTermo, .data = scDataTermo},
                     .assinaturas = assinaturas,
                     .espacoAssinaturas = FGrafico ? TEspaco{{scAssinaturas}, {scMaisAssinaturas}} : TEspaco{},
                     .finalizarPagina = [this] { FPaginacao.FinalizarPagina(); }}},
      FEventos{report, FCabecalho, [this](int section) { FPaginacao.AntesDaSection(section); }} {}

void TPaginasBalancete::IniciarEmpresa(const TEmpresa& empresa) {
    FImprimeRec = false;
    FCabecalho.Executar(empresa.codigo);
    FEncerramento.IniciarEmpresa(empresa);
}

void TPaginasBalancete::ImprimirLinha(TFontStyle estilo) {
    if (FGrafico) AplicarEstiloSection(FReport, scLinha, estilo);
    FImprimeRec = true;
    FReport.RepPrintSection(scLinha);
}

void TPaginasBalancete::QuebrarPagina() {
    FPaginacao.FecharMoldura();
    FReport.SetCSLIsPageEnd();
}

void TPaginasBalancete::EncerrarEmpresa() {
    if (!FImprimeRec) return;
    FEncerramento.Imprimir();
    FPaginacao.FecharMoldura();
}

/*
 * Surrounds each company's figures with header, entry check and signatures. IniciarEmpresa must
 * run before the company's lines, since it fills the header that the page event prints, and
 * EncerrarEmpresa after them.
 */
#include "follow_up_pages.h"

#include "frame/captions.h"
#include "host/accounting.h"

namespace {

/// Closes a page on which the signatures do not fit.
constexpr int scFecho = 16;

TOpcoesCabecalho OpcoesCabecalho(const TnpqPowerParam& params, const TOpcoesPaginas& opcoes) {
    auto cabecalho = LerOpcoesCabecalho(params, {}, {opcoes.sectionCabecalho, opcoes.sectionCabecalho});
    // Only ever switches the individual printing on; when false, the choice read from the
    // parameters stands.
    if (opcoes.sempreIndividual) cabecalho.impressaoIndividual = true;
    return cabecalho;
}

TOpcoesEncerramento OpcoesEncerramento(TnrwReport& report, TSectionsAssinaturas sections) {
    const auto finalizarPagina = [&report] {
        // The closing band is for a page that is still open; the page is marked as ended in both
        // cases.
        if (!report.CSLIsPageEnd()) report.RepPrintSection(scFecho);
        report.SetCSLIsPageEnd();
    };
    return {.assinaturas = LerAssinaturas(report.GetParams(), sections), .finalizarPagina = finalizarPagina};
}

}  // namespace

TPaginasAcompanhamento::TPaginasAcompanhamento(TnrwReport& report, TOpcoesPaginas opcoes, TData dataFinal)
    : FReport{report},
      FCabecalho{report, OpcoesCabecalho(report.GetParams(), opcoes)},
      FEncerramento{report, FCabecalho, OpcoesEncerramento(report, opcoes.assinaturas)} {
    FEncerramento.SetDataFinal(dataFinal);
    ExibirUsuario(report.GetParams());
    AvisarFiltrosAtivos(report, dataFinal, report.GetParams().Texto("pCodigoOrigLctoCtb"));
}

void TPaginasAcompanhamento::IniciarEmpresa(const TEmpresa& empresa) {
    // Repeats the check only when the company changes: companies 1, 1, 2 in a row are checked
    // twice, not three times.
    if (FEmpresaVerificada != empresa.codigo) VerificarDiferencasLcto(empresa.codigo, FReport);
    FEmpresaVerificada = empresa.codigo;
    FCabecalho.Executar(empresa.codigo);
    FEncerramento.IniciarEmpresa(empresa);
}

void TPaginasAcompanhamento::EncerrarEmpresa() {
    FEncerramento.ImprimirAssinaturas();
    FReport.SetCSLIsPageEnd();
}

/*
 * Sets up pages, line spacing and the note printer for one run, and takes the caller through the
 * companies. The caller supplies a callback that prints the texts of one company, usually by
 * calling back into ImprimirNotas and QuebrarPagina. Each callback runs between the opening and
 * the closing of the company's pages, so the term and signatures follow its texts.
 */
#include "notes_report.h"

#include "frame/captions.h"
#include "frame/progress.h"

namespace {

/// Unlike the statements, the notes keep the normal height when ReportFor is 1.
bool ComEntrelinhas(const TnpqPowerParam& params) { return !params.Flag("ReportFor"); }

/// The signatures' band stands in for the term's spacers and date, which a wide line spacing makes higher than it.
TEspaco EspacoDoTermoNoRodape(const TnpqPowerParam& params) {
    // The test is strict: a band of exactly twice AlturaLinha still uses the signatures' band.
    if (ComEntrelinhas(params) && LerTamanhoBanda(params) > 2 * AlturaLinha) return {{scSeparador, 2}, {scDataTermo}, {scTexto}};
    return {{scAssinaturas}, {scTexto}};
}

TOpcoesPaginas OpcoesPaginas(const TnpqPowerParam& params) {
    constexpr int LimiteCorpoPagina = 256;
    auto cabecalho = LerOpcoesCabecalho(params, "pIncluirLogo", SemEComLogo(scCabecalho, scCabecalhoComLogo), scTitulos);
    cabecalho.folhaInicial = params.Flag("pImpFolhaInicial");
    return {.cabecalho = cabecalho,
            .encerramento = {.termo = {.espaco = scSeparador, .memo = scTermo, .data = scDataTermo},
                             .assinaturas = LerAssinaturasComData(params, {scAssinaturas, scMaisAssinaturas, scFimAssinaturas}),
                             .espacoTermoRodape = EspacoDoTermoNoRodape(params)},
            .limiteCorpoPagina = LimiteCorpoPagina};
}

}  // namespace

TRelatorioNotas::TRelatorioNotas(TnrwReport& report)
    : FReport{report},
      FModoRich{report.ModoRich},
      FPaginas{report, OpcoesPaginas(report.GetParams())},
      FEntrelinhas{report,
                   {.sections = {scTexto, scSeparador}, .aplicar = ComEntrelinhas(report.GetParams()), .avisarSeVazio = true}},
      FImpressora{report} {
    AvisarFiltrosAtivos(report, report.GetParams().Data("pDataFinal"));
}

void TRelatorioNotas::ImprimirEmpresas(const TConfiguracaoLivroFolha& livroFolha, const std::function<void(TCodigo)>& imprimir) {
    const auto empresas = EmpresasOuFiliais(FReport, livroFolha);
    TProgresso progresso{FReport, empresas.size()};
    for (const auto& empresa : empresas) {
        // Must come before the callback, whose texts print on the pages opened here. Progress
        // advances only once the company is closed.
        FPaginas.IniciarEmpresa(empresa);
        imprimir(empresa.codigo);
        FPaginas.Encerrar();
        progresso.Avancar();
    }
}

TnStringArray LerCorpos(TnClientDataSet& notas) {
    TnStringArray corpos;
    // The query must put the text in its first column. The loop rewinds first, so the cursor may
    // stand anywhere, and a query without rows gives an empty list, for which ImprimirNotas prints
    // nothing.
    for (notas.First(); !notas.Eof(); notas.Next()) corpos.push_back(notas.Fields(0).AsString());
    return corpos;
}

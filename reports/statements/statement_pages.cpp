/*
 * Ties the header, the paging and the closing of a statement together through one handler that
 * runs before each band. IniciarEmpresa prepares them for a company, and the handler then makes
 * room for the closing and the frame as bands print.
 */
#include "statement_pages.h"

#include "frame/options.h"
#include "host/format.h"

// Every part is built from the arguments, none from another member.
TPaginasDemonstrativo::TPaginasDemonstrativo(TnrwReport& report, const TOpcoesPaginas& opcoes)
    : FReport{report},
      FOpcoes{opcoes},
      FCabecalho{report, opcoes.cabecalho},
      FPaginacao{report, opcoes.paginacao},
      FEncerramento{report, FCabecalho, FPaginacao, opcoes.encerramento},
      FEventos{report, FCabecalho, [this](int section) { DoAntesImprimirSection(section); }} {}

void TPaginasDemonstrativo::IniciarEmpresa(const TEmpresa& empresa) {
    PosicionarCabecalho(FCabecalho, FOpcoes.cabecalho, empresa);
    FEncerramento.IniciarEmpresa(empresa);
    FVerificacao.Verificar(FReport, empresa.codigo);
}

void TPaginasDemonstrativo::QuebrarPagina() {
    // The closing has to print before the page is finished, or it would land on the next one.
    if (FEncerramento.TodasFolhas()) Encerrar();
    FPaginacao.FinalizarPagina();
}

void TPaginasDemonstrativo::DoAntesImprimirSection(int section) {
    if (FOpcoes.limiteCorpoPagina) LimitarCorpo(FReport, section, *FOpcoes.limiteCorpoPagina);
    const bool daMoldura = section == FOpcoes.paginacao.sectionFecho || section == FOpcoes.paginacao.sectionPreenchimento;
    // Bands of the frame and of the closing skip the steps below, which themselves may lead to
    // printing such bands.
    if (daMoldura || FEncerramento.Imprimindo()) return;
    FEncerramento.AnteciparRodape(FPaginacao, section);
    FPaginacao.AntesDaSection(section);
    FEncerramento.VerificarRodape();
}

TRecParams LerAssinaturasComData(const TnpqPowerParam& params, TSectionsAssinaturas sections) {
    auto assinaturas = MontarParamsAssinaturas(params, sections);
    assinaturas.dataFinal = DataEstrita(params, "pDataFinal");
    return assinaturas;
}

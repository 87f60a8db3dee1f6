#include "statement_pages.h"

#include "frame/options.h"
#include "host/format.h"

TPaginasDemonstrativo::TPaginasDemonstrativo(TnrwReport& report, TOpcoesPaginas opcoes)
    : FReport{report}, FOpcoes{std::move(opcoes)} {}

TOpcoesEncerramento TPaginasDemonstrativo::OpcoesEncerramento() {
    auto opcoes = FOpcoes.encerramento;
    opcoes.finalizarPagina = [this] { FPaginacao.FinalizarPagina(); };
    return opcoes;
}

void TPaginasDemonstrativo::IniciarEmpresa(const TEmpresa& empresa) {
    PosicionarCabecalho(FCabecalho, FOpcoes.cabecalho, empresa);
    FEncerramento.IniciarEmpresa(empresa);
    FVerificacao.Verificar(FReport, empresa.codigo);
}

void TPaginasDemonstrativo::Encerrar() {
    // The fit tests ask for more than the foot keeps, and would leave this sheet without its term or its signatures.
    if (FEncerramento.TodasFolhas())
        FEncerramento.ImprimirNoEspacoReservado();
    else
        FEncerramento.Imprimir();
}

void TPaginasDemonstrativo::QuebrarPagina() {
    if (FEncerramento.TodasFolhas()) Encerrar();
    FPaginacao.FinalizarPagina();
}

void TPaginasDemonstrativo::DoAntesImprimirSection(int section) {
    if (FOpcoes.limiteCorpoPagina) LimitarCorpo(FReport, section, *FOpcoes.limiteCorpoPagina);
    const bool daMoldura = section == FOpcoes.paginacao.sectionFecho || section == FOpcoes.paginacao.sectionPreenchimento;
    if (daMoldura || FEncerramento.Imprimindo()) return;
    // With wide line spacing the frame asks for more room than the foot, and would end the sheet without its term.
    if (FEncerramento.TodasFolhas() && !FPaginacao.Cabe(section)) FEncerramento.ImprimirRodape();
    FPaginacao.AntesDaSection(section);
    FEncerramento.VerificarRodape();
}

TRecParams LerAssinaturasComData(const TnpqPowerParam& params, TSectionsAssinaturas sections) {
    auto assinaturas = MontarParamsAssinaturas(params, sections);
    assinaturas.dataFinal = DataEstrita(params, "pDataFinal");
    return assinaturas;
}

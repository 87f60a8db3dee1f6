#include "statement_pages.h"

#include "frame/options.h"
#include "host/format.h"

TPaginasDemonstrativo::TPaginasDemonstrativo(TnrwReport& report, TOpcoesPaginas opcoes)
    : FReport{report}, FOpcoes{std::move(opcoes)} {}

void TPaginasDemonstrativo::IniciarEmpresa(const TEmpresa& empresa) {
    PosicionarCabecalho(FCabecalho, FOpcoes.cabecalho, empresa);
    FEncerramento.IniciarEmpresa(empresa);
    FVerificacao.Verificar(FReport, empresa.codigo);
}

void TPaginasDemonstrativo::QuebrarPagina() {
    if (FEncerramento.TodasFolhas()) Encerrar();
    FPaginacao.FinalizarPagina();
}

void TPaginasDemonstrativo::DoAntesImprimirSection(int section) {
    if (FOpcoes.limiteCorpoPagina) LimitarCorpo(FReport, section, *FOpcoes.limiteCorpoPagina);
    const bool daMoldura = section == FOpcoes.paginacao.sectionFecho || section == FOpcoes.paginacao.sectionPreenchimento;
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

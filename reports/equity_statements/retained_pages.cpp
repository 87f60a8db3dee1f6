#include "retained_pages.h"

namespace {

enum TSectionDLPA : int {
    slLinha = 8,
    slLinhaEmBranco = 9,
    slCabecalho = 10,
    slCabecalhoComLogo = 11,
    slAposCabecalho = 12,
    slAssinaturas = 13,
    slTermo = 14,
    slDataTermo = 15,
    slTitulosDoisPeriodos = 16,
    slTitulos = 17,
    slMaisAssinaturas = 18,
    slFecho = 19,
    slPreenchimento = 20,
};

/// Where the description ends and the current period's amount stands.
struct TPosicoes {
    int larguraDescricao, valor, parentese;
};
constexpr TPosicoes ComUmPeriodo{606, 642, 780};
constexpr TPosicoes ComDoisPeriodos{456, 492, 630};

int LimiteCorpoPagina(bool comLogotipo, bool comPeriodoAnterior) {
    constexpr int Simples = 130, Logotipo = 32;
    return Simples + (comLogotipo ? Logotipo : 0) + (comPeriodoAnterior ? AlturaLinha : 0);
}

TOpcoesCabecalho OpcoesCabecalho(const TnpqPowerParam& params) {
    auto opcoes = LerOpcoesCabecalho(params, "pIncluirLogo", SemEComLogo(slCabecalho, slCabecalhoComLogo), slAposCabecalho);
    opcoes.impressaoIndividual = params.Flag("pImpressaoIndividual", true);
    opcoes.numeroFolha = params.Inteiro("pNumeroFolha", FolhaAposTermo);
    return opcoes;
}

TOpcoesPaginacao OpcoesPaginacao(const TnpqPowerParam& params, bool grafico) {
    return {.grafico = grafico,
            .sectionFecho = slFecho,
            .sectionPreenchimento = slPreenchimento,
            .espacoPadrao = {{slLinha, LinhasComFecho(LerTamanhoBanda(params))}},
            .zebradas = {slLinha, slLinhaEmBranco},
            .corInicial = clCinzaZebra};
}

}  // namespace

TPaginasDLPA::TPaginasDLPA(TnrwReport& report, bool comPeriodoAnterior)
    : FReport{report},
      FInclPerAnt{comPeriodoAnterior},
      FGrafico{report.GetParams().Flag("pImprimirModoGrafico")},
      FEntrelinhas{report,
                   {.sections = {slLinha, slLinhaEmBranco},
                    .aplicar = FGrafico || report.GetParams().Flag("ReportFor"),
                    .grafico = FGrafico}},
      FCabecalho{report, OpcoesCabecalho(report.GetParams())},
      FPaginacao{report, OpcoesPaginacao(report.GetParams(), FGrafico)},
      FEncerramento{report,
                    FCabecalho,
                    {.termo = {.espaco = slLinhaEmBranco, .memo = slTermo, .data = slDataTermo},
                     .assinaturas = MontarParamsAssinaturas(report.GetParams(), {slAssinaturas, slMaisAssinaturas, slFecho}),
                     .espacoTermo = {{slLinhaEmBranco, 4}, {slDataTermo, 2}},
                     .espacoAssinaturas = {{slAssinaturas}, {slMaisAssinaturas, 2}},
                     .espacoAssinaturasRodape = {{slAssinaturas}, {slMaisAssinaturas}},
                     .finalizarPagina = [this] { FPaginacao.FinalizarPagina(); }}},
      FEventos{report,
               {.inicioPagina = [this] { DoCabecalhoPagina(); },
                .antesSection = [this](int section) { DoAntesImprimirSection(section); }}} {
    PosicionarColunas();
}

void TPaginasDLPA::PosicionarColunas() {
    MostrarObjetos(FReport, {"Etiqueta4"}, true);
    MostrarObjetos(FReport, {"pPeriodo", "pPeriodoLogo"}, !FInclPerAnt);
    MostrarObjetos(FReport, {"pMovimentoAnt", "pP2", "Etiqueta20", "Etiqueta21", "Etiqueta22", "Etiqueta23"}, FInclPerAnt);
    const auto& posicoes = FInclPerAnt ? ComDoisPeriodos : ComUmPeriodo;
    AlargarObjetos(FReport, {"pDescrConta"}, posicoes.larguraDescricao);
    PosicionarObjetos(FReport, {"pMovimento"}, posicoes.valor);
    PosicionarObjetos(FReport, {"pP1"}, posicoes.parentese);
}

void TPaginasDLPA::DoCabecalhoPagina() {
    FCabecalho.ImpressaoCabecalho();
    FReport.RepPrintSection(FInclPerAnt ? slTitulosDoisPeriodos : slTitulos);
}

void TPaginasDLPA::DoAntesImprimirSection(int section) {
    LimitarCorpo(FReport, section, LimiteCorpoPagina(FReport.GetParams().Flag("pIncluirLogo"), FInclPerAnt));
    if (FEncerramento.Imprimindo() || (section != slLinha && section != slLinhaEmBranco)) return;
    // With wide line spacing the frame asks for more room than the foot, and would end the sheet without its term.
    if (FEncerramento.TodasFolhas() && !FPaginacao.Cabe(section)) FEncerramento.ImprimirRodape();
    FEncerramento.VerificarRodape();
    if (FImprimiuReg) FPaginacao.VerificarQuebraPagina(section);
    FPaginacao.Zebrar(section);
}

void TPaginasDLPA::IniciarEmpresa(const TEmpresa& empresa) {
    FImprimiuReg = false;
    FCabecalho.Executar(empresa.codigo);
    FEncerramento.IniciarEmpresa(empresa);
}

void TPaginasDLPA::ImprimirLinha(TFontStyle estilo) {
    if (FGrafico) AplicarEstiloSection(FReport, slLinha, estilo);
    FReport.RepPrintSection(slLinha);
    FImprimiuReg = true;
}

void TPaginasDLPA::ImprimirLinhaEmBranco() { FReport.RepPrintSection(slLinhaEmBranco); }

void TPaginasDLPA::EncerrarEmpresa() {
    // Asking for more room than was kept could leave this sheet without its term.
    if (FEncerramento.TodasFolhas())
        FEncerramento.ImprimirNoEspacoReservado();
    else
        FEncerramento.Imprimir();
    if (FImprimiuReg) FPaginacao.PreencherFimPagina();
    FPaginacao.FinalizarPagina();
}

/*
 * Prints the statement as numbered sections of the report and steps in before each one. The
 * constructor arranges the columns once for the run. For each company the caller then goes through
 * IniciarEmpresa, its lines and EncerrarEmpresa, in that order. Printing a line raises the
 * before-section event, where DoAntesImprimirSection lets the closing and the paging act on the
 * page before the line lands on it. A new page raises the other event, which prints the header and
 * the column titles.
 */
#include "retained_pages.h"

namespace {

enum TSection : int {
    scLinha = 8,
    scLinhaEmBranco = 9,
    scCabecalho = 10,
    scCabecalhoComLogo = 11,
    scAposCabecalho = 12,
    scAssinaturas = 13,
    scTermo = 14,
    scDataTermo = 15,
    scTitulosDoisPeriodos = 16,
    scTitulos = 17,
    scMaisAssinaturas = 18,
    scFecho = 19,
    scPreenchimento = 20,
};

/// Where the description ends and the current period's amount stands.
struct TPosicoes {
    int larguraDescricao, valor, parentese;
};
// The earlier period's column is paid for on the left: all three values drop by 150 (606 to 456,
// 642 to 492, 780 to 630), so the gap of 36 between description and amount stays the same.
constexpr TPosicoes ComUmPeriodo{606, 642, 780};
constexpr TPosicoes ComDoisPeriodos{456, 492, 630};

// With a logo and one period this gives 130 + 32 = 162; the second period adds one AlturaLinha to
// either header.
int LimiteCorpoPagina(bool comLogotipo, bool comPeriodoAnterior) {
    constexpr int Simples = 130, Logotipo = 32;
    return Simples + (comLogotipo ? Logotipo : 0) + (comPeriodoAnterior ? AlturaLinha : 0);
}

TOpcoesCabecalho OpcoesCabecalho(const TnpqPowerParam& params) {
    auto opcoes = LerOpcoesCabecalho(params, "pIncluirLogo", SemEComLogo(scCabecalho, scCabecalhoComLogo), scAposCabecalho);
    opcoes.impressaoIndividual = params.Flag("pImpressaoIndividual", true);
    opcoes.numeroFolha = params.Inteiro("pNumeroFolha", FolhaAposTermo);
    return opcoes;
}

// The striped sections are the same two that DoAntesImprimirSection passes to Zebrar; a new kind
// of body line has to be added in both places.
TOpcoesPaginacao OpcoesPaginacao(const TnpqPowerParam& params, bool grafico) {
    return {.grafico = grafico,
            .sectionFecho = scFecho,
            .sectionPreenchimento = scPreenchimento,
            .espacoPadrao = {{scLinha, LinhasComFecho(LerTamanhoBanda(params))}},
            .zebradas = {scLinha, scLinhaEmBranco},
            .corInicial = clCinzaZebra};
}

}  // namespace

// Reads the graphic mode once, so that line spacing, paging and font styles cannot disagree about
// it.
TPaginasDLPA::TPaginasDLPA(TnrwReport& report, bool comPeriodoAnterior)
    : TPaginasDLPA{report, comPeriodoAnterior, report.GetParams().Flag("pImprimirModoGrafico")} {}

// Every part is built from the arguments, none from another member; the closing only keeps the header and the paging by
// reference.
TPaginasDLPA::TPaginasDLPA(TnrwReport& report, bool comPeriodoAnterior, bool grafico)
    : FReport{report},
      FInclPerAnt{comPeriodoAnterior},
      FGrafico{grafico},
      FEntrelinhas{
          report,
          {.sections = {scLinha, scLinhaEmBranco}, .aplicar = grafico || report.GetParams().Flag("ReportFor"), .grafico = grafico}},
      FCabecalho{report, OpcoesCabecalho(report.GetParams())},
      FPaginacao{report, OpcoesPaginacao(report.GetParams(), grafico)},
      FEncerramento{report,
                    FCabecalho,
                    FPaginacao,
                    {.termo = {.espaco = scLinhaEmBranco, .memo = scTermo, .data = scDataTermo},
                     .assinaturas = MontarParamsAssinaturas(report.GetParams(), {scAssinaturas, scMaisAssinaturas, scFecho}),
                     .espacoTermo = {{scLinhaEmBranco, 4}, {scDataTermo, 2}}}},
      FEventos{report,
               {.inicioPagina = [this] { DoCabecalhoPagina(); },
                .antesSection = [this](int section) { DoAntesImprimirSection(section); }}} {
    PosicionarColunas();
}

// Each group of period captions is given the condition or its opposite, so one set is shown and
// the other hidden whichever way the report was left.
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
    FReport.RepPrintSection(FInclPerAnt ? scTitulosDoisPeriodos : scTitulos);
}

void TPaginasDLPA::DoAntesImprimirSection(int section) {
    LimitarCorpo(FReport, section, LimiteCorpoPagina(FReport.GetParams().Flag("pIncluirLogo"), FInclPerAnt));
    // The closing prints scLinhaEmBranco as its own spacing. Without the Imprimindo test those
    // blanks would start the footer and the stripes again from inside the closing.
    if (FEncerramento.Imprimindo() || (section != scLinha && section != scLinhaEmBranco)) return;
    FEncerramento.AnteciparRodape(FPaginacao, section);
    FEncerramento.VerificarRodape();
    if (FEncerramento.ComLinhas()) FPaginacao.VerificarQuebraPagina(section);
    // Shading comes last, once the checks above have settled which page the line falls on.
    FPaginacao.Zebrar(section);
}

void TPaginasDLPA::IniciarEmpresa(const TEmpresa& empresa) {
    FCabecalho.Executar(empresa.codigo);
    FEncerramento.IniciarEmpresa(empresa);
}

void TPaginasDLPA::ImprimirLinha(TFontStyle estilo) {
    // Set before each line, fsNormal included, since the style belongs to the section and a bold
    // balance would otherwise leave the next line bold.
    if (FGrafico) AplicarEstiloSection(FReport, scLinha, estilo);
    FReport.RepPrintSection(scLinha);
}

void TPaginasDLPA::ImprimirLinhaEmBranco() { FReport.RepPrintSection(scLinhaEmBranco); }

// The filling takes what the term and the signatures leave of the page, so it has to follow them.
void TPaginasDLPA::EncerrarEmpresa() {
    FEncerramento.ImprimirAoFinal();
    FPaginacao.PreencherFimPagina();
    FPaginacao.FinalizarPagina();
}

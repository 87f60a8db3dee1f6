/*
 * Prints the pages of a comparison, one company at a time, through a single line band that
 * accounts, titles and totals share. After IniciarEmpresa, the caller takes each line through
 * QuebrarAntesDe, AbrirTipo and then a print method. FTipoAberto and FCodTipoOrcamento carry the
 * state between these calls, and the page-start handler reads the first to decide whether a
 * heading is repeated. The print methods fill the parameters of the band and then print it, so
 * what one line leaves there must be cleared before the next.
 */
#include "budget_pages.h"

#include "frame/account_text.h"
#include "frame/amounts.h"
#include "frame/layout.h"
#include "frame/paging.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

enum TSection : int { scLinha = 8, scCabecalho = 12, scTitulos = 13 };

/// The amounts go to R3 and the next three.
constexpr int PrimeiroValor = 3;

std::string NomeDoTipo(TCodigo empresa, TCodigo tipo) {
    const auto descricao = PegarValorCampo("TIPOORCAMENTO", "DESCRTIPOORCAM",
                                           "CODIGOEMPRESA = :pCodigoEmpresa and CODIGOTIPOORCAM = :pTipo", {empresa, tipo});
    // Type 7 shows as "0007", a blank and its description.
    return FormatFloat("0000", static_cast<double>(tipo)) + " " + descricao.AsString();
}

}  // namespace

// Every part is built from the arguments, none from another member.
TPaginasOrcamento::TPaginasOrcamento(TnrwReport& report, const TOpcoesOrcamento& opcoes, const TLayoutOrcamento& layout)
    : FReport{report},
      FParams{report.GetParams()},
      FOpcoes{opcoes},
      FLayout{layout},
      FMarcaTitulo{report.GetParams()["R1"]},
      FTexto{report.GetParams()["R2"]},
      FOrcado{Coluna(report.GetParams(), layout.primeiroParentese, 0)},
      FRealizado{Coluna(report.GetParams(), layout.primeiroParentese, 1)},
      FSaldo{Coluna(report.GetParams(), layout.primeiroParentese, 2)},
      FPercentual{Coluna(report.GetParams(), layout.primeiroParentese, 3)},
      FCabecalho{report,
                 {.impressaoIndividual = opcoes.impressaoIndividual,
                  .folhaInicial = opcoes.folhaInicial,
                  .sections = {scCabecalho, scCabecalho},
                  .sectionTitulos = scTitulos,
                  .codigoEstab = report.GetParams().Texto("pCodigoEstab")}},
      FEventos{report, {.inicioPagina = [this] { DoInicioPagina(); }}} {
    FParams.SetValues("pDescrClassif", opcoes.incluiClassif ? "Classificação" : "Descrição");
}

TColunaValor TPaginasOrcamento::Coluna(TnpqPowerParam& params, int primeiroParentese, int posicao) {
    // With primeiroParentese 3, posicao 2 gives R5 and P5; with 7 it would give R5 and P9.
    return {params, Numerado("R", PrimeiroValor + posicao), Numerado("P", primeiroParentese + posicao)};
}

void TPaginasOrcamento::IniciarEmpresa(TCodigo empresa) {
    FCabecalho.Executar(empresa);
    VerificarEmpresa(FReport, empresa);
    FEmpresa = empresa;
    // With no type open, the company's first line is no change of type, and no blank line or page
    // end comes before it on that account.
    FTipoAberto = FTeveImpressao = false;
    // Without the reset, a first line with the same code gets no heading from AbrirTipo; the type
    // only opens, and the next page start prints the heading.
    if (FLayout.mesmoTipo == TMesmoTipo::Abrir) FCodTipoOrcamento.reset();
}

bool TPaginasOrcamento::QuebrarAntesDe(const TLinhaOrcamento& linha, bool trocouGrupo) {
    const bool trocouTipo = FTipoAberto && linha.tipoOrcamento != FCodTipoOrcamento;
    // Closed before the page can end, so that the new page does not repeat the heading of the type
    // just left.
    if (trocouTipo) FTipoAberto = false;

    if ((FOpcoes.quebraGrupo && trocouGrupo) || (FOpcoes.quebraTipoOrc && trocouTipo)) FReport.SetCSLIsPageEnd();
    // When the type itself ends the page no blank line is due. When the group ended it,
    // brancoAposQuebra decides.
    if (trocouTipo && !FOpcoes.quebraTipoOrc && (FLayout.brancoAposQuebra || !FReport.CSLIsPageEnd())) ImprimirLinhaEmBranco();
    return !FTipoAberto && linha.tipoOrcamento != FCodTipoOrcamento;
}

// The name is written even for the code that the previous company ended with: each company names its own types.
void TPaginasOrcamento::AbrirTipo(const TLinhaOrcamento& linha, TLinhasJuntas juntas) {
    if (FTipoAberto) return;
    FParams.SetValues("pTipoOrcamento", NomeDoTipo(FEmpresa, linha.tipoOrcamento));
    if (linha.tipoOrcamento != FCodTipoOrcamento) {
        // Bound by position: the heading's section comes first in TSectionsOrcamento, the blank
        // line's second.
        const auto& [titulo, branco] = FLayout.sections;
        ManterJuntas(FReport, {{titulo}, {scLinha, juntas.linhas}, {branco, juntas.brancas}});
        FReport.RepPrintSection(titulo);
    }
    // Set only after the heading has printed: a page that starts with it finds the type still
    // closed, and the heading is not printed twice.
    FCodTipoOrcamento = linha.tipoOrcamento;
    FTipoAberto = true;
}

void TPaginasOrcamento::ManterLinhasJuntas(TLinhasJuntas juntas) {
    ManterJuntas(FReport, {{scLinha, juntas.linhas}, {FLayout.sections.linhaEmBranco, juntas.brancas}});
}

void TPaginasOrcamento::DoInicioPagina() {
    FCabecalho.ImpressaoCabecalho();
    if (FTipoAberto) {
        // A company's first page continues nothing, even under the type that the company before ended with.
        RepObjCaption(FReport, "pContinua", FTeveImpressao ? "Continuação..." : "");
        FReport.RepPrintSection(FLayout.sections.tipoOrcamento);
        ImprimirLinhaEmBranco();
    }
    // Emptied again, or the next heading that AbrirTipo prints would also say that it continues.
    RepObjCaption(FReport, "pContinua", "");
}

std::string TPaginasOrcamento::MontarDescricaoConta(const TLinhaOrcamento& linha, const std::string& descricao) const {
    return ClassifOuRecuo(linha.classif, FOpcoes.incluiClassif) + descricao;
}

std::string TPaginasOrcamento::RecuoDaDescricao(const TLinhaOrcamento& linha) const {
    // An empty description leaves just the classification or the indent, whose length is then
    // given in blanks.
    return Espacos(Length(MontarDescricaoConta(linha, "")));
}

void TPaginasOrcamento::ImprimirConta(const std::string& texto, const TLinhaOrcamento& valores, TLinhasJuntas juntas) {
    LimparVariaveisLinha();
    ManterLinhasJuntas(juntas);
    ImprimirLinha(texto, &valores, fsNormal);
}

void TPaginasOrcamento::ImprimirTitulo(const std::string& texto, const TLinhaOrcamento* valores, TLinhasJuntas juntas) {
    LimparVariaveisLinha();
    // Marked after the clearing, which would wipe it; accounts and totals stay unmarked.
    FMarcaTitulo.SetValue("S");
    ManterLinhasJuntas(juntas);
    ImprimirLinha(texto, valores, fsNegrito);
}

// Asks for no room of its own: the lines above have already counted the totals in their
// TLinhasJuntas.
void TPaginasOrcamento::ImprimirTotal(const std::string& texto, const TLinhaOrcamento& valores) {
    LimparVariaveisLinha();
    ImprimirLinha(texto, &valores, fsNegrito);
}

// A title without values writes no amounts, and would otherwise show those of the line before it.
void TPaginasOrcamento::LimparVariaveisLinha() {
    FMarcaTitulo.Clear();
    FTexto.Clear();
    for (const auto& coluna : {FOrcado, FRealizado, FSaldo, FPercentual}) coluna.Limpar();
}

void TPaginasOrcamento::ImprimirLinha(const std::string& texto, const TLinhaOrcamento* valores, TFontStyle estilo) {
    FTexto.SetValue(texto);
    if (valores) {
        FOrcado.Escrever(valores->orcado);
        FRealizado.Escrever(valores->realizado);
        FSaldo.Escrever(valores->saldo);
        FPercentual.Escrever(valores->percentual);
    }
    // Set for each line, since bold titles and plain accounts share the band and the last style
    // would stay on it.
    AplicarEstiloSection(FReport, scLinha, estilo);
    FReport.RepPrintSection(scLinha);
    // From here on, a page that repeats the heading of this company's type says "Continuação...".
    FTeveImpressao = true;
}

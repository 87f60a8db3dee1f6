/*
 * Sets up the journal's pages and carries the unfinished day's balance from one to the next. The
 * constructor describes the book from the parameters and gives it three handlers, through which
 * titles, balances and continued headings are printed whenever a page starts or fills. Abrir
 * clears the carried state for each book; after that the models feed in amounts as lines print,
 * and the handlers read the sums at the page breaks.
 */
#include "journal_pages.h"

#include <utility>

#include "frame/amounts.h"
#include "frame/captions.h"
#include "frame/options.h"
#include "frame/paging.h"
#include "host/errors.h"
#include "journal_columns.h"

namespace {

/// The host prints some outputs in fixed characters, whose blanks are wider (ReportFor).
TFolhaEspecial FolhaEspecial(bool proporcional) {
    return {.linhas = 54,
            .espacosPorDegrau = proporcional ? 5 : 2,
            .semMovimento = proporcional ? Espacos(100) + "P E R Í O D O    S E M    M O V I M E N T O"
                                         : Espacos(25 + 8) + "P E R Í O D O   S E M   M O V I M E N T O",
            .emBranco = Espacos(proporcional ? 100 : 25 + 18) + "E M     B R A N C O",
            .etiqueta = "Etiqueta26"};
}

TFormaLivro FormaDoDiario(const TnpqPowerParam& params, const TOpcoesDiario& opcoes) {
    const TEspaco semTransporte{{scLinhaDetalhada, 4}, {scDataTermo, 2}};
    const TEspaco rodape{{scLinhaDetalhada, 4}, {scDataTermo, 2}, {scTransporte}};
    // The every-sheet flag counts only when pImpReconhecimento has text.
    const bool todasFolhas = !params.Texto("pImpReconhecimento").empty() && params.Flag("pImpReconhecimentoTodasFolhas");
    // Read first: a partner option that is no number raises.
    auto encerramento = EncerramentoDoLivro(params, {.espaco = scEspaco, .memo = scTermo, .data = scDataTermo},
                                            {scAssinaturas, scMaisAssinaturas, scFimAssinaturas});
    return {.tipo = tlDiario,
            .grafico = opcoes.grafico,
            .cabecalho = LerOpcoesCabecalho(params, {}, {scCabecalho}),
            .limiteCorpoPagina = opcoes.modelo == mdDetalhado ? 176 : 224,
            .zebradas = {scLinhaDetalhada, scConta, scTotalDia, scLinhaCodigos, scDia, scContinuacaoConta, scContinuacaoDia,
                         scLinhaDescricoes, scEspaco, scTransporte},
            .encerramento = std::move(encerramento),
            .espacoMinimo = {{scTransporte, 3}},
            // A special page must stop before the every-sheet term would end it, or its lines would run onto another.
            .folgas = {.rodape = rodape,
                       .escada = {{scLinhaDetalhada, 5}, {scDataTermo, 2}, {scTransporte}},
                       .folhaEspecial = todasFolhas ? rodape : semTransporte},
            .variavelEscada = "R1",
            .folhaEspecial = FolhaEspecial(params.Flag("ReportFor", true))};
}

// The fields stand in the order in which the models pass their texts. In the detailed model the
// fifth is Data and the last two are Debito and Credito, so a change here must be made in each
// exported row as well.
TFieldDefs CamposExportacao(int modelo) {
    const auto texto = [](const char* nome, int tamanho = 20) { return TFieldDef{nome, TFieldType::Texto, tamanho}; };
    if (modelo == mdSimplificado)
        return {texto("Data"), texto("Debito"), texto("Credito"), texto("Historico", 200), texto("ValorLancamento")};
    return {texto("Conta"), texto("Historico", 100), texto("Classificacao"), texto("Codigo"),
            texto("Data"),  texto("Documento"),      texto("Debito", 30),    texto("Credito", 30)};
}

}  // namespace

// pIncSimplificado defaults to 1, which shows codes; any other value shows descriptions.
TOpcoesDiario::TOpcoesDiario(const TnpqPowerParam& params)
    : modelo{InteiroEstrito(params, "pModelo")},
      grafico{params.Flag("pGrafico")},
      incDetalhado{params.Inteiro("pIncDetalhado", idSequencia)},
      comDescricoes{params.Inteiro("pIncSimplificado", 1) != 1},
      idioma{params.Codigo("pCodigoIdioma")} {}

TPaginasDiario::TPaginasDiario(TnrwReport& report) : TPaginasDiario{report, TOpcoesDiario{report.GetParams()}} {}

// Every part is built from the arguments, none from another member. The book's handlers run from its first page on, and reach only
// the members above it.
TPaginasDiario::TPaginasDiario(TnrwReport& report, const TOpcoesDiario& opcoes)
    : FReport{report},
      FOpcoes{opcoes},
      // The account's band shows what its heading left in C1 to C3, which every heading sets.
      FContinuacao{report,
                   {opcoes.modelo == mdDetalhado ? TContinuacao::TNivel{scContinuacaoConta}
                                                 : TContinuacao::TNivel{scContinuacaoDia, {"C1"}}}},
      FLivro{report,
             FormaDoDiario(report.GetParams(), opcoes),
             {.aposCabecalho = [this] { AposCabecalho(); },
              .aposSection = [this](int section) { AposSection(section); },
              .paginaCheia = [this](int section) { PaginaCheia(section); }}},
      FExportacao{report, CamposExportacao(opcoes.modelo)} {
    ExibirUsuario(report.GetParams());
    ExibirMoeda(report.GetParams());
}

void TPaginasDiario::Abrir(const TLivroDiario& livro) {
    // The continuation and the balance are cleared before the book opens, because AposCabecalho
    // would otherwise repeat those of the previous book on a page of this one.
    FContinuacao.Fechar();
    ZerarTransporte();
    FLivro.SetDataAssinaturas(livro.periodo.final);
    ExibirMoeda(FReport.GetParams(), livro.empresa.codigo, livro.empresa.filiais, livro.periodo);
    FLivro.Abrir(livro.empresa, livro.periodo);
    AjustarEtiquetas(FReport, FOpcoes, livro.empresa.codigo);
}

// Asks, when the line's section comes to print, for room for the line and the day's total
// together, so the total does not start a page alone.
void TPaginasDiario::ManterComOTotalDoDia(TSectionQtd linha) { FLivro.ManterJuntas(linha.section, {linha, {scTotalDia}}); }

void TPaginasDiario::ExportarLinha(std::initializer_list<std::string_view> textos) {
    try {
        FExportacao.AppendTexts(textos);
    } catch (const EErro&) {
        // Replaces the host error's own text with this message; exceptions of other types pass
        // through unchanged.
        throw EErro{"Problema ao carregar Dados para Exportação."};
    }
}

// The calls follow the order down the page: column titles, the text output's separator, the
// balance brought forward, then the heading of the account or day still open.
void TPaginasDiario::AposCabecalho() {
    const bool detalhado = FOpcoes.modelo == mdDetalhado;
    FReport.RepPrintSection(detalhado ? scTitulosDetalhado : FOpcoes.comDescricoes ? scTitulosDescricoes : scTitulosCodigos);
    if (!FOpcoes.grafico) FReport.RepPrintSection(scSeparador);
    ImprimirTransporte("Saldo Transportado:");
    FContinuacao.Repetir();
}

void TPaginasDiario::AposSection(int section) {
    // The exchange empties the pending debit, so a narrative that wraps counts once: a debit of
    // 100 printed in three bands is added after the first, and the other two add zero.
    if (section == scLinhaDetalhada) FTransporte.debito += std::exchange(FDebitoPorImprimir, 0);
    // Printed only if it fits, so the separator does not start a page by itself.
    if (section == scTotalDia) ImprimirSeCouber(FReport, scSeparador);
}

void TPaginasDiario::PaginaCheia(int section) {
    // A page that fills at a separator or at the day's total gets no balance line.
    if (section != scSeparador && section != scTotalDia) ImprimirTransporte("Saldo a Transportar:");
}

void TPaginasDiario::ImprimirTransporte(std::string_view legenda) {
    // Credits less debits: 180 credited and 300 debited carry -120.
    const double saldo = FTransporte.credito - FTransporte.debito;
    // A balanced day carries nothing, and neither does one just cleared by ZerarTransporte. The
    // text output has no balance lines at all.
    if (!FOpcoes.grafico || EhZero(saldo)) return;
    // This may run while a detailed line is printing. Such lines use R1 to R5 and R10, so R8 and
    // R9 leave their values alone.
    FReport.GetParams().SetValues("R8", legenda);
    FReport.GetParams().SetValues("R9", FormatarValor(saldo));
    FReport.RepPrintSection(scTransporte);
}

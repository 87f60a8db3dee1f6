/*
 * Prints the ledger's headings, lines and totals on the pages of a legal book and copies the
 * headings' balances and the lines to an export. The previous balance, the entries and the totals
 * share the R variables and the band scLinha, so each printing method refills or clears what the
 * last one left there. A book takes Abrir, then PrepararLinhas, then MudarConta before the heading
 * and lines of each account, since MudarConta uses the export and the chart that PrepararLinhas
 * makes. FContinuacao decides whether a page that starts meanwhile repeats the account under its
 * column titles.
 */
#include "ledger_pages.h"

#include <utility>

#include "frame/paging.h"
#include "host/classification.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

/// The bands of the ledger's layout.
enum TSection : int {
    // Serves the entries, the previous balance and the totals alike, so a change to this band
    // shows in all three.
    scLinha = 8,
    scEspaco = 9,
    scConta = 10,
    scSeparador = 11,
    scContinuacao = 12,
    scContaComTitulo = 13,
    scCabecalho = 14,
    scTitulos = 15,
    scDegrau = 17,
    scEntreDegraus = 18,
    scTermo = 20,
    scDataTermo = 21,
    scAssinaturas = 22,
    scMaisAssinaturas = 23,
    scFimAssinaturas = 24,
};

// The room that the narrative shares with the optional columns to its right, not the narrative's
// own width.
constexpr int LarguraHistoricoGrafico = 450;
constexpr int LarguraHistoricoTexto = 385;
constexpr int EntreColunas = 5;
// Used in the graphic layout, or where the layout has no DataLcto to measure.
constexpr int AsteriscosDoTotal = 11;
constexpr int LarguraCaractere = 6;

/// Unlike other reports, the ledger numbers its sheets and prints a book per branch unless told otherwise.
TOpcoesCabecalho CabecalhoDoRazao(const TnpqPowerParam& params) {
    auto cabecalho = LerOpcoesCabecalho(params, {}, {scCabecalho}, scTitulos);
    // These settings replace what LerOpcoesCabecalho has just read, so they have to come after it.
    cabecalho.livroFolha = params.Flag("pInclLivroFol", true);
    cabecalho.impressaoIndividual = params.Flag("pImpressaoIndividual", true);
    cabecalho.frenteVerso = params.Flag("pFrenteVerso", true);
    cabecalho.porFilial = params.Flag("pImpRelCadaFilial", true);
    cabecalho.numeroFolha = params.Inteiro("pNumeroFolha", FolhaAposTermo);
    return cabecalho;
}

TFormaLivro FormaDoRazao(const TnpqPowerParam& params, const TOpcoesCabecalho& cabecalho, bool grafico) {
    // Read first: a partner option that is no number raises.
    auto encerramento = EncerramentoDoLivro(params, {.espaco = scEspaco, .memo = scTermo, .data = scDataTermo},
                                            {scAssinaturas, scMaisAssinaturas, scFimAssinaturas});
    // Serves both the footer and the special page below, so a change here moves both.
    const TEspaco rodape{{scEspaco, 4}, {scDataTermo, 2}};
    return {.tipo = tlRazao,
            .grafico = grafico,
            .cabecalho = cabecalho,
            .limiteCorpoPagina = 144,
            .zebradas = {scLinha, scConta, scContinuacao, scContaComTitulo, scDegrau, scEntreDegraus},
            .encerramento = std::move(encerramento),
            // The term and the signatures follow a special page's lines, and must not make another page of it.
            .folgas = {.rodape = rodape,
                       .escada = grafico ? TEspaco{{scEspaco, 5}, {scDataTermo, 2}} : TEspaco{{scEspaco, 4}, {scDataTermo, 3}},
                       .folhaEspecial = rodape},
            .variavelEscada = "R9",
            .folhaEspecial = {.linhas = 55,
                              .espacosPorDegrau = 5,
                              .semMovimento = Espacos(100) + "P E R Í O D O   S E M   M O V I M E N T O",
                              .emBranco = Espacos(100) + "   E M   B R A N C O",
                              .etiqueta = "Etiqueta6"}};
}

/// The places of the export's columns that change from line to line.
enum TColunaExportada { ceData = 2, ceHistorico = 6, ceDocumento, ceContrapartida, ceSequencia, ceDebito, ceCredito, ceSaldo };

// The order is a contract: MudarConta fills the first six places by position, and TColunaExportada
// indexes the others and the date. A field inserted here shifts both.
TFieldDefs CamposExportacao() {
    using enum TFieldType;
    return {{"CODIGOEMPRESA", Inteiro}, {"CODIGOESTAB", Inteiro},    {"DATALCTO", Data},        {"CONTACTB", Real},
            {"DESCRCONTA", Texto, 50},  {"CLASSIFCONTA", Texto, 30}, {"HISTORICO", Texto, 150}, {"DOCUMENTO", Texto, 20},
            {"CONTRAPARTIDA", Real},    {"SEQUENCIA", Real},         {"DEBITO", Real},          {"CREDITO", Real},
            {"SALDO", Texto, 20}};
}

bool UsaNumeroDocumento(TCodigo empresa) {
    const auto opcao = PegarValorCampo("CFGEMPRESACTB", "NUMERODCTO", "CODIGOEMPRESA = :pCodigoEmpresa", {empresa});
    // A null option counts as yes; any other value than "1" hides the document numbers.
    return opcao.IsNull() || opcao.AsString() == "1";
}

// An absent amount is exported as null, but a zero that is present stays a zero.
TValor ValorOuNulo(std::optional<double> valor) { return valor ? TValor{RoundValor(*valor)} : TValor{}; }
// Empty text and text of spaces alone become null; other text keeps its outer spaces.
TValor TextoOuNulo(const std::string& texto) { return texto.find_first_not_of(' ') == texto.npos ? TValor{} : TValor{texto}; }

/// The texts that a total shows in bold: found once, since every account closes with totals.
std::vector<TnpqText*> TextosDoTotal(TnrwReport& report) {
    std::vector<TnpqText*> textos;
    // A name may belong to several objects, and those that are not texts are passed over. The
    // pointers are kept as long as the pages, so the report must keep the same objects meanwhile.
    for (const auto nome : {"DataLcto", "ValorHistorico", "Etiqueta12", "Etiqueta3", "Etiqueta21"})
        for (auto* objeto : report.ObjectsByName(nome))
            if (auto* texto = dynamic_cast<TnpqText*>(objeto)) textos.push_back(texto);
    return textos;
}

}  // namespace

// Delegates so that the heading options are read once and serve both the book's form and
// FCabecalho.
TPaginasRazao::TPaginasRazao(TnrwReport& report)
    : TPaginasRazao{report, report.GetParams().Flag("pImprimirGrafico"), CabecalhoDoRazao(report.GetParams())} {}

// Every part is built from the arguments, none from another member. The book's handler runs from its first page on, and reaches
// only the members above it.
TPaginasRazao::TPaginasRazao(TnrwReport& report, bool grafico, const TOpcoesCabecalho& cabecalho)
    : FReport{report},
      FParams{report.GetParams()},
      FGrafico{grafico},
      FContaTitulo{report.GetParams().Flag("pContaTitulo", true)},
      FContraPartida{report.GetParams().Flag("pContraPartida", true)},
      FChaveLcto{report.GetParams().Flag("pChaveLcto", true)},
      FCabecalho{cabecalho},
      R1{report.GetParams()["R1"]},
      R2{report.GetParams()["R2"]},
      R3{report.GetParams()["R3"]},
      R4{report.GetParams()["R4"]},
      R5{report.GetParams()["R5"]},
      R6{report.GetParams()["R6"]},
      R7{report.GetParams()["R7"]},
      R8{report.GetParams()["R8"]},
      R10{report.GetParams()["R10"]},
      FVariaveis{report.GetParams(), {{"R", 10}}},
      FTextosDoTotal{TextosDoTotal(report)},
      FLinha{report,
             {.grafico = grafico,
              .section = scLinha,
              .colunas = {{.variavel = "R2", .objeto = "ValorHistorico", .limite = 50}},
              .soNaPrimeira = {"R1", "R3", "R4", "R5", "R6", "R7", "R8", "R10"},
              // Asked only while the book prints.
              .manterJuntas = [this](int section, int bandas) { FLivro.ManterBandasJuntas(section, bandas); }}},
      FLivro{report, FormaDoRazao(report.GetParams(), cabecalho, grafico), {.aposCabecalho = [this] {
                 if (FContinuacao) FReport.RepPrintSection(scContinuacao);
             }}} {
    // These two columns depend on the report's options alone, so they are set once; the document
    // and branch columns depend on the company and are set by Abrir.
    MostrarObjetos(report, {"Contrapartida", "ValorContrapartida"}, FContraPartida);
    MostrarObjetos(report, {"Chave", "ValorChave"}, FChaveLcto);
}

void TPaginasRazao::Abrir(const TEmpresa& empresa, TPeriodo periodo) {
    FEmpresa = empresa;
    // Cleared before the book opens, so that its first page does not name the last account of the
    // book before.
    FContinuacao = false;
    FLivro.SetDataAssinaturas(periodo.final);
    FLivro.Abrir(empresa, periodo);

    // The company's setting is looked up only when the report's own option asks for the numbers.
    FComDocumento = FParams.Flag("pImpNumDocumento", true) && UsaNumeroDocumento(empresa.codigo);
    MostrarObjetos(FReport, {"Documento", "ValorDocumento"}, FComDocumento);
    MostrarObjetos(FReport, {"LblFilial", "EtqFilial"}, ContarFiliais(empresa.codigo) != 1);
    // Comes after the columns are shown or hidden, because hidden ones give their room to the
    // narrative.
    AjustarColunasHistorico();
}

void TPaginasRazao::PrepararLinhas() {
    // Made for the first book and kept, so that all books add to one export; the chart below is
    // made anew for each company.
    if (!FExportacao) FExportacao.emplace(FReport, CamposExportacao());
    if (FContaTitulo) FPlano.emplace(FEmpresa.codigo, FParams.Codigo("pCodigoIdioma"));
}

// The optional columns that are shown line up at the end of the narrative's room, and it keeps the rest.
void TPaginasRazao::AjustarColunasHistorico() {
    constexpr std::pair<const char*, const char*> DaDireitaParaEsquerda[]{{"LblFilial", "EtqFilial"},
                                                                          {"Documento", "ValorDocumento"},
                                                                          {"Chave", "ValorChave"},
                                                                          {"Contrapartida", "ValorContrapartida"}};
    const auto* historico = FReport.ObjectByName("Historico");
    if (!historico) return;

    // With the narrative at 100 in the graphic layout, the room ends at 550. A single visible
    // column 60 wide goes to 490, the end moves to 485, and the narrative is left 385 wide.
    int fim = historico->left + (FGrafico ? LarguraHistoricoGrafico : LarguraHistoricoTexto);
    for (const auto& [nomeTitulo, nomeValor] : DaDireitaParaEsquerda) {
        const auto* titulo = FReport.ObjectByName(nomeTitulo);
        // A column hidden or not in the layout takes neither width nor gap.
        if (!titulo || !titulo->visible) continue;
        PosicionarObjetos(FReport, {nomeTitulo, nomeValor}, fim - titulo->width);
        fim -= titulo->width + EntreColunas;
    }
    PosicionarObjetos(FReport, {"Historico", "ValorHistorico"}, historico->left, fim - historico->left);
}

void TPaginasRazao::MudarConta(const TConta& conta) {
    // The separator belongs to the account before, if that one printed. After a printed account A
    // and a B that prints nothing, it comes on the change to B and not again on the change to C.
    if (FContaImpressa) ImprimirSeCouber(FReport, scSeparador);
    FContaImpressa = false;
    FLinhaExportada = {FEmpresa.codigo, FEmpresa.estab, TValor{}, conta.codigo, conta.descricao, conta.classif};
    // Adds empty places up to the last field, which IncluirLinhaExportacao then sets by index.
    FLinhaExportada.resize(FExportacao->Dados().FieldCount());
    FParams.SetValues("pCabContaCtb", "Conta: " + std::to_string(conta.codigo));
    FParams.SetValues("pCabClassifConta", conta.classif);
    FParams.SetValues("pCabDescrConta", conta.descricao);
    if (FContaTitulo) NomearTitulo(conta.classif);
}

// An account may share its title's classification.
void TPaginasRazao::NomearTitulo(const std::string& classif) {
    const auto* titulo = FPlano->ProcurarTitulo(classif);
    if (!titulo) titulo = FPlano->ProcurarTitulo(RetirarUltimoNivelClassificacao(Trim(classif)));
    // Without a title both variables are emptied, or the heading would show the title of an
    // account before.
    FParams.SetValues("pCabTitulo", titulo ? "Título: " + titulo->classif : "");
    FParams.SetValues("pCabContaTitulo", titulo ? titulo->descricao : "");
}

// The previous balance, the first line and its totals are all bands of the line.
void TPaginasRazao::ImprimirAbertura(const TLinhaRazao& saldoAnterior, const TLinhaRazao* primeira, int totais) {
    const int cabecalho = FContaTitulo ? scContaComTitulo : scConta;
    // The previous balance is one band: with a first line of three bands and two totals, 1 + 3 + 2
    // = 6 are kept with the heading. Without a first line it is 1.
    const int linhas = 1 + (primeira ? ComOsTotais(*primeira, totais) : 0);
    // A page that the heading starts repeats no account above it.
    const bool continuacao = std::exchange(FContinuacao, false);
    FLivro.ManterJuntas(cabecalho, {{cabecalho}, {scLinha, linhas}});
    FReport.RepPrintSection(cabecalho);
    FContinuacao = true;  // the term of every sheet may still end the page here
    Preencher(saldoAnterior);
    // Preencher leaves R2 alone, since FLinha fills it for ordinary lines; this band is printed
    // without FLinha.
    R2.SetValue(saldoAnterior.historico);
    ImprimirEmNegrito();
    FContinuacao = continuacao;
    IncluirLinhaExportacao(saldoAnterior);
    // Lets the next MudarConta print a separator.
    FContaImpressa = true;
}

void TPaginasRazao::ImprimirLinha(const TLinhaRazao& linha) {
    // The variables must hold this line before its first band prints, the one that shows them.
    Preencher(linha);
    FLinha.Imprimir(linha.historico);
    IncluirLinhaExportacao(linha);
}

void TPaginasRazao::ManterComOsTotais(const TLinhaRazao& linha, int totais) {
    // A line without totals needs no request here: FLinha asks for its own bands to stay together.
    if (totais > 0) FLivro.ManterJuntas(scLinha, {{scLinha, ComOsTotais(linha, totais)}});
}

int TPaginasRazao::ComOsTotais(const TLinhaRazao& linha, int totais) const {
    // A narrative that wraps to three bands, followed by two totals, gives 5.
    return static_cast<int>(FLinha.Bandas({linha.historico})) + totais;
}

// Stars take the place of the date.
void TPaginasRazao::ImprimirTotal(std::string_view legenda, std::optional<double> debito, std::optional<double> credito) {
    // In the text layout the stars fill the date's width: 60 wide at 6 a character gives 10.
    const auto* data = FGrafico ? nullptr : FReport.ObjectByName("DataLcto");
    // Must come before the values are set; otherwise the total would repeat the branch, key or
    // balance of the line above.
    FVariaveis.Limpar();
    R1.SetValue(RepeatChar('*', data ? data->width / LarguraCaractere : AsteriscosDoTotal));
    R2.SetValue(legenda);
    PreencherValores(debito, credito);
    ImprimirEmNegrito();
}

void TPaginasRazao::ImprimirEspaco() { FReport.RepPrintSection(scEspaco); }

void TPaginasRazao::ImprimirEmNegrito() {
    const auto estilo = [&](TFontStyle emTodos) {
        if (FGrafico)
            for (auto* texto : FTextosDoTotal) texto->font.style = emTodos;
    };
    estilo(fsNegrito);
    FReport.RepPrintSection(scLinha);
    // The same objects print the ordinary lines, which would turn bold if the style were not put
    // back.
    estilo(fsNormal);
}

void TPaginasRazao::Preencher(const TLinhaRazao& linha) {
    R1.SetValue(linha.data.IsZero() ? "" : DateToStr(linha.data));
    R3.SetValue(FContraPartida ? linha.contrapartida.AsString() : "");
    R4.SetValue(FChaveLcto ? linha.chave.AsString() : "");
    R5.SetValue(linha.filial);
    PreencherValores(linha.debito, linha.credito);
    R8.SetValue(linha.saldo);
    R10.SetValue(FComDocumento && linha.mostrarDocumento ? linha.documento : "");
}

void TPaginasRazao::PreencherValores(std::optional<double> debito, std::optional<double> credito) {
    // Only an absent amount is left blank; a zero that is passed is formatted, so a caller that
    // wants no zeros passes nullopt.
    R6.SetValue(debito ? FormatarValor(*debito) : "");
    R7.SetValue(credito ? FormatarValor(*credito) : "");
}

// The columns of the book and of the account are already in the row, which serves all of an account's lines.
void TPaginasRazao::IncluirLinhaExportacao(const TLinhaRazao& linha) {
    if (!FExportacao->Lida()) return;
    FLinhaExportada[ceData] = linha.data.IsZero() ? TValor{} : linha.data;
    FLinhaExportada[ceHistorico] = TextoOuNulo(linha.historico);
    // Exported even where R10 is left blank, as on the previous balance, whose mostrarDocumento is
    // not set.
    FLinhaExportada[ceDocumento] = linha.documento;
    FLinhaExportada[ceContrapartida] = FContraPartida ? linha.contrapartida : TValor{};
    FLinhaExportada[ceSequencia] = FChaveLcto ? linha.chave : TValor{};
    FLinhaExportada[ceDebito] = ValorOuNulo(linha.debito);
    FLinhaExportada[ceCredito] = ValorOuNulo(linha.credito);
    FLinhaExportada[ceSaldo] = TextoOuNulo(linha.saldo);
    // Each place that changes from line to line has been set above, so nothing of the line before
    // remains in the shared row.
    FExportacao->AppendRecord(FLinhaExportada);
}

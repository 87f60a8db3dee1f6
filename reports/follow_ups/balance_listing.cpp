/*
 * Prints the balance lines of one company at a time, while the derived listing decides which rows
 * print and what headings precede them. ImprimirEmpresa loads, filters and sorts the rows, then
 * ImprimirLinhas reads one printable row ahead, so that a line knows its successor. Headings and
 * lines pass their texts through the same parameters, from R1 on, so these are set anew before a
 * section prints. FContinuacao holds the headings now open, and the page event repeats them under
 * the page header.
 */
#include "balance_listing.h"

#include "frame/account_text.h"
#include "frame/amounts.h"
#include "frame/caller_data.h"
#include "frame/captions.h"
#include "frame/layout.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

enum TSection : int {
    scTitulo = 8,
    scValores = 9,
    scContinuacao = 13,
    scContinuacaoSubtitulo = 14,
};

// The start is tested first, so when both dates are missing the message names the initial one.
TPeriodo LerPeriodoValido(const TnpqPowerParam& params) {
    const auto periodo = LerPeriodo(params);
    if (periodo.inicial.IsZero()) throw EErro{"Data inicial incorreta!"};
    if (periodo.final.IsZero()) throw EErro{"Data final incorreta!"};
    return periodo;
}

/// A row whose line prints, and where it stands.
struct TLinhaListada {
    TSaldo saldo;
    TData data;
    // Taken while the cursor is still on the row, because the reader moves on before the line
    // prints.
    TnClientDataSet::TSavePoint ponto;
};

/// The balance map reads a missing column as zero, which must not pass for a figure.
void ExigirMontantes(const TnClientDataSet& saldos) {
    // The field found is dropped; the lookup matters for its failure when the column is absent.
    for (const auto* coluna : {"SALDOANTERIOR", "DEBITO", "CREDITO", "MOVIMENTO", "SALDOATUAL"}) saldos.FieldByName(coluna);
}

}  // namespace

// Every part is built from the arguments, none from another member. A date that is missing raises before the events are
// taken.
TListagemSaldos::TListagemSaldos(TnrwReport& report, TOpcoesListagem opcoes)
    : FReport{report},
      FParams{report.GetParams()},
      FTipoCons{report.GetParams().Inteiro("pTipoCons")},
      FImpSaldoZero{report.GetParams().Flag("pImpSaldoZero", true)},
      FRelacionarFiliais{report.GetParams().Flag("pRelacionarFiliais")},
      FOpcoes{opcoes},
      FPeriodo{LerPeriodoValido(report.GetParams())},
      FDoChamador{DataSetDoChamador(report, "pClientRefer")},
      FCabecalho{report,
                 {.impressaoIndividual = report.GetParams().Flag("pImpressaoIndividual", true),
                  .sections = {opcoes.sectionCabecalho, opcoes.sectionCabecalho},
                  .sectionTitulos = opcoes.sectionTitulos,
                  .codigoEstab = report.GetParams().Texto("pCodigoEstab")}},
      FContinuacao{report, {{scContinuacao, {"C1", "C2", "C3"}}, {scContinuacaoSubtitulo, {"C4"}}}},
      FEventos{report, {.inicioPagina = [this] {
                   // Header first, then the open headings, so that the lines which go on to a new
                   // page stand under both.
                   FCabecalho.ImpressaoCabecalho();
                   FContinuacao.Repetir();
               }}} {
    if (FDoChamador) ExigirMontantes(*FDoChamador);
    MostrarObjetos(report, {"EtqFilial"}, FRelacionarFiliais);
    EscreverTitulo();
    AvisarFiltrosAtivos(report, FPeriodo.final);
}

void TListagemSaldos::EscreverTitulo() {
    // Without a currency name the title stands alone; a title "Saldos" with the name "Dólar"
    // becomes "Saldos em Dólar".
    const auto nome = NomeDaMoeda(FParams).value_or("");
    FParams.SetValues(FOpcoes.paramTitulo, FOpcoes.titulo + (nome.empty() ? "" : " em " + nome));
}

void TListagemSaldos::ImprimirEmpresa(const TEmpresa& empresa) {
    TnClientDataSet* lidos = nullptr;
    // The callback hands the dataset out through `lidos`, which is null until then; it is
    // dereferenced only once LerEmMoeda has returned true.
    if (!LerEmMoeda(FReport, empresa, [&] { lidos = &CarregarSaldos(empresa); })) return;
    auto& saldos = *lidos;
    Filtrar(saldos);
    if (saldos.IsEmpty()) return;

    // Must come before any line prints, since ImprimirValores chooses D or C from these natures.
    CarregarNaturezas(empresa.codigo);
    VerificarDiferencasLcto(empresa.codigo, FReport);
    // In reais the title alone names the currency, as it always has.
    if (!FDoChamador && FParams.Codigo("pCodigoMoeda") != 0) ExibirMoeda(FParams, empresa.codigo, empresa.filiais, FPeriodo);
    FCabecalho.Executar(empresa.codigo);
    if (FRelacionarFiliais) FApelidoEstab.Refresh(empresa.codigo);
    // With an `ordem` of "CONTACTB" and branches listed, the index is
    // "CONTACTB;CODIGOESTAB;DATASALDO": a heading's rows stay together, branch by branch, with
    // their dates ascending.
    saldos.SetIndexFieldNames(FOpcoes.ordem + (FRelacionarFiliais ? ";CODIGOESTAB" : "") + ";DATASALDO");
    IniciarEmpresa(saldos);

    ImprimirLinhas(saldos);
    EncerrarEmpresa();
    // Otherwise the first page of the next company would repeat this one's last heading.
    FContinuacao.Fechar();
}

void TListagemSaldos::ImprimirLinhas(TnClientDataSet& saldos) {
    // Each row is judged once, in order. A line prints once the next one is known, so that it knows whether its block's total
    // follows it, and the cursor goes back to its row while it prints.
    const TMapSaldo linha{saldos};
    // Gives the next row to print and leaves the cursor one past it, or nothing at the end.
    // `anterior` stays the same while rows are skipped, so Imprime compares with the last accepted
    // row and not with the last one read.
    const auto proxima = [&](const TSaldo* anterior) -> std::optional<TLinhaListada> {
        for (; !saldos.Eof(); saldos.Next()) {
            InformarProgresso(FReport, saldos);
            auto saldo = linha.Ler();
            const TData data = linha.DATASALDO.AsDate();
            // With branches listed, the rows that DaEmpresa() marks are dropped before Imprime
            // sees them, so a listing that keeps state there does not count them.
            if ((FRelacionarFiliais && saldo.DaEmpresa()) || !Imprime(saldo, data, anterior)) continue;
            TLinhaListada lida{std::move(saldo), data, saldos.SavePoint()};
            saldos.Next();
            return lida;
        }
        return std::nullopt;
    };
    saldos.First();
    for (auto atual = proxima(nullptr); atual;) {
        // Imprime judges a row before the previous line prints. For rows A, B and C the calls run
        // Imprime(A), Imprime(B), AntesDaLinha(A), line A, Imprime(C), AntesDaLinha(B), line B.
        // State that a listing sets in Imprime may therefore already belong to the following row
        // when AntesDaLinha runs.
        auto seguinte = proxima(&atual->saldo);
        // Marks where the look-ahead stopped; without the return to it, the loop would read the
        // same rows again.
        const auto adiante = saldos.SavePoint();
        saldos.RestoreSavePoint(atual->ponto);
        const auto& [saldo, data, ponto] = *atual;
        // Set before AntesDaLinha, because the headings printed there reserve room through
        // LinhasSeguintes.
        FTotalApos = FechaComTotal(saldo, seguinte ? &seguinte->saldo : nullptr);
        AntesDaLinha(saldo);
        // The block's last line goes to the page of its total.
        if (FTotalApos) ManterJuntas(FReport, {LinhasSeguintes()});
        // A monthly balance shows the last day of its month: a row dated 1 April 2024 prints as 30
        // April 2024.
        ImprimirValores(DateToStr(FTipoCons == agPorMes ? data.FimDoMes() : data), saldo,
                        FApelidoEstab.PegarApelidoEstab(saldo.estab));
        FTotalApos = false;
        saldos.RestoreSavePoint(adiante);
        atual = std::move(seguinte);
    }
}

// The caller's rows print for every company, and keep the order and the filter that they are given here.
TnClientDataSet& TListagemSaldos::CarregarSaldos(const TEmpresa& empresa) {
    if (FDoChamador) return *FDoChamador;
    // Built for the first company and reused after that: period, options and passed-on inputs
    // stay, and only the company changes from one run to the next.
    if (!FProvedor) {
        FProvedor.emplace(FOpcoes.provedor);
        FProvedor->DefinirPeriodo(FPeriodo);
        FProvedor->Definir({{"pRelacionarEstab", FRelacionarFiliais}, {"pTipoAgruparData", FTipoCons}});
        FProvedor->Repassar(FParams, {"pCodigoEstab", "pContaCtb", "pCodigoMoeda"});
        PrepararProvedor(*FProvedor);
    }
    FProvedor->Processar({{"pCodigoEmpresa", empresa.codigo}});
    FProvedor->AvisarMoeda(FReport, empresa);
    return FProvedor->Resultado();
}

void TListagemSaldos::CarregarNaturezas(TCodigo empresa) {
    // Natureza picks a value by its position, so the names must stay in the order of the groups.
    FNaturezas = PegarValorCampos(
        FOpcoes.naturezas,
        "NATURGRUPO1, NATURGRUPO2, NATURGRUPO3, NATURGRUPO4, NATURGRUPO5, NATURGRUPO6, NATURGRUPO7, NATURGRUPO8, NATURGRUPO9",
        "CODIGOEMPRESA = :pCodigoEmpresa", {empresa});
}

// Debit, unless the group is known to be of credit nature.
int TListagemSaldos::Natureza(const std::string& classif) const {
    const auto grupo = IndiceDoGrupo(classif);
    return grupo && FNaturezas[*grupo].AsInteger() == ntCredora ? ntCredora : ntDevedora;
}

void TListagemSaldos::ImprimirTitulo(const std::string& codigo, const TSaldo& saldo, bool comSubtitulo) {
    const std::vector<std::string> valores{codigo, saldo.Sintetica() ? "S" : "",
                                           saldo.classif + AposClassificacao + saldo.descricao};
    // Closes both levels before room is reserved: if that starts a new page, the previous
    // account's headings must not reappear on it.
    FContinuacao.Fechar();
    FParams.SetValues("R1", valores[0]);
    FParams.SetValues("R2", valores[1]);
    FParams.SetValues("R3", valores[2]);
    // A title with a subtitle, whose line is followed by a total, reserves four bands: title, two
    // of values, subtitle.
    TEspaco juntas{{scTitulo}, LinhasSeguintes()};
    if (comSubtitulo) juntas.push_back({FOpcoes.sectionSubtitulo});
    ManterJuntas(FReport, juntas);
    FReport.RepPrintSection(scTitulo);
    // Opened after printing, so that a page break just before the title does not show it twice.
    FContinuacao.Abrir(0, valores);
}

void TListagemSaldos::ImprimirSubtitulo(const std::string& texto) {
    // Closes just the subtitle's level; the title stays open and is repeated if the subtitle moves
    // to a new page.
    FContinuacao.Fechar(1);
    FParams.SetValues("R1", texto);
    ManterJuntas(FReport, {{FOpcoes.sectionSubtitulo}, LinhasSeguintes()});
    FReport.RepPrintSection(FOpcoes.sectionSubtitulo);
    FContinuacao.Abrir(1, {texto});
}

// The total is counted as a second band of values.
TSectionQtd TListagemSaldos::LinhasSeguintes() const { return {scValores, FTotalApos ? 2 : 1}; }

// The two balances and the movement are formatted by nature; debit and credit are plain amounts.
void TListagemSaldos::ImprimirValores(const std::string& data, const TSaldo& saldo, const std::string& filial) {
    const int natureza = Natureza(saldo.classif);
    FParams.SetValues("R1", data);
    FParams.SetValues("R2", FormatarValorNatureza(saldo.saldoAnterior, natureza));
    FParams.SetValues("R3", FormatarValor(saldo.debito));
    FParams.SetValues("R4", FormatarValor(saldo.credito));
    FParams.SetValues("R5", FormatarValorNatureza(saldo.movimento, natureza));
    FParams.SetValues("R6", FormatarValorNatureza(saldo.saldoAtual, natureza));
    FParams.SetValues("R7", filial);
    FReport.RepPrintSection(scValores);
}

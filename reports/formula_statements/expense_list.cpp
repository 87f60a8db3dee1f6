/*
 * Prints the expense accounts as indented lines, with titles, branch lines and totals, and closes
 * them with the movement of the expenses account. Each row is first classified by Como, then
 * measured for the page fit, then printed. The measuring methods predict what the printing methods
 * will do, so a line added to one side has to be counted on the other. Two pieces of state pass
 * from row to row: the totals still waiting to print below, and what the last line closed, which
 * decides the blank lines.
 */
#include "expense_list.h"

#include <algorithm>
#include <span>

#include "frame/account_text.h"
#include "frame/options.h"
#include "frame/paging.h"

namespace {

constexpr int RecuoPorNivel = 4;
constexpr char TotalDe[] = "*** Total de ";

}  // namespace

// The cast is made only between rfSoFiliais and rfTotalSeVarias, so a new mode must lie within
// these bounds or the test must change with it.
TRelacionarFiliais LerRelacionarFiliais(const TnpqPowerParam& params) {
    const int modo = params.Inteiro("pRelacionarFiliais");
    return modo >= rfSoFiliais && modo <= rfTotalSeVarias ? static_cast<TRelacionarFiliais>(modo) : rfNao;
}

bool OmiteSemMovimento(const TnpqPowerParam& params) { return InteiroEstrito(params, "pImpSaldoZero") == szOmitirSemMovimento; }

// Every part is built from the arguments, none from another member.
TListaDespesas::TListaDespesas(TPaginasFormulas& paginas, const TSaldosFiliais& filiais, TCodigo contaDespesa)
    : FPaginas{paginas},
      FFiliais{filiais},
      FContaDespesa{contaDespesa},
      FReport{paginas.Report()},
      FParams{paginas.Report().GetParams()},
      FRelFilial{LerRelacionarFiliais(paginas.Report().GetParams())},
      FOmitirSemMovimento{OmiteSemMovimento(paginas.Report().GetParams())},
      FImpSintetica{paginas.Report().GetParams().Flag("pImpSintetica")},
      FTotalEmBaixo{paginas.Report().GetParams().Flag("pTotalEmBaixo")},
      FPularLinha{paginas.Report().GetParams().Flag("pPularLinha")},
      FLinha{paginas.Report(), scLinha, NomesLinhaDespesa} {}

// Without a row to show, nothing is printed at all: no total, and no term or signatures either.
void TListaDespesas::Imprimir() {
    if (!ImprimirContas()) return;
    FReport.RepPrintSection(scLinhaEmBranco);
    FLinha.Imprimir("*** TOTAL DAS DESPESAS OPERACIONAIS: ", Movimento(FContaDespesa));
    FPaginas.Encerrar();
}

// Whether any row had something to show. The expenses account's own row counts, although only the closing total shows it.
bool TListaDespesas::ImprimirContas() {
    // A copy, since the filter below erases from it. The rows are those of the last result, while
    // their amounts are looked up in all the results by account code.
    auto contas = FFiliais.back().Linhas();
    if (FImpSintetica) std::erase_if(contas, [](const TSaldo& conta) { return !conta.Sintetica(); });
    const auto imprimirTotal = [&](const TDespesa& total, bool /*primeiro*/) { ImprimirTotalAbaixo(total); };

    // Searched from the end, since the rows after the last printed line may print nothing. The
    // result is a pointer into `contas` that is compared by address, so the vector must not change
    // from here on.
    const auto ultima =
        std::ranges::find_if(contas.rbegin(), contas.rend(), [&](const TSaldo& conta) { return ImprimeLinha(conta); });
    const TSaldo* ultimaLinha = ultima == contas.rend() ? nullptr : &*ultima;
    int impressas = 0;
    for (std::size_t indice = 0; indice < contas.size(); ++indice) {
        const auto& conta = contas[indice];
        if (!Imprime(conta)) continue;
        // Done before the expenses account is skipped, so that its row also closes the totals of
        // titles it is not under.
        FListaSomaAbaixo.FecharAntesDe(conta.classif, imprimirTotal);
        ++impressas;
        if (conta.conta == FContaDespesa) continue;
        // The room is asked for before the row prints anything, its blank line included.
        if (&conta == ultimaLinha) ManterComOFecho(conta);
        if (conta.Sintetica())
            ImprimirTitulo(conta, JuntasDoTitulo(std::span<const TSaldo>{contas}.subspan(indice), ultimaLinha));
        else
            ImprimirAnalitica(conta);
        // A cancel leaves at once, so the totals still held are not printed, and the true makes
        // Imprimir go on to the closing.
        if (FReport.CSLShowProgress(impressas, static_cast<int>(contas.size()))) return true;
    }
    FListaSomaAbaixo.FecharTodos(imprimirTotal);
    return impressas > 0;
}

// Passing Imprime is not enough: with branches listed, an account that no branch shows has the
// form Nada and prints no line.
bool TListaDespesas::ImprimeLinha(const TSaldo& conta) const {
    return Imprime(conta) && conta.conta != FContaDespesa && Como(conta).forma != TForma::Nada;
}

// The last line goes along with the totals below that close after it, and with the expenses' total after a blank line.
void TListaDespesas::ManterComOFecho(const TSaldo& conta) {
    const auto como = Como(conta);
    // A title is counted apart because its own total is held only after it prints. With totals
    // below, two held and a title as last line, the closing has 1 + 2 + 1 = 4 lines and one blank.
    const auto fecho = Fecho(conta.Sintetica() ? 1 : 0);
    ManterJuntas(FReport, {{scLinha, Juntas(como) + fecho.linhas},
                           {scLinhaEmBranco, fecho.brancas + (Separada(conta, como.forma, FUltimaLinha) ? 1 : 0)}});
}

// The title's lines, each with what it keeps with it; when the last line is among them, it takes the closing along, and the
// totals of the titles among them.
TLinhasJuntas TListaDespesas::JuntasDoTitulo(std::span<const TSaldo> linhas, const TSaldo* ultima) const {
    const auto imprime = [&](const TSaldo& conta) { return ImprimeLinha(conta); };
    // The row above is a title, whose total, when it prints below, closes before a row outside it.
    const auto separada = [&](const TSaldo& conta, const TSaldo* acima) {
        // Under title 1.2, a row 1.2.01 follows directly, but a row 1.3 comes after the total of
        // 1.2, and that changes whether a blank line precedes it.
        const bool fechou = FTotalEmBaixo && acima && !EstaSob(conta.classif, acima->classif);
        return Separada(conta, Como(conta).forma, fechou ? TUltimaLinha::TotalDeTitulo : TUltimaLinha::Conta);
    };
    // First how many rows stay together, then, through `entre`, what those rows amount to: their
    // bands, whether the last line is among them, and how many are titles.
    const auto juntas = LinhasEBrancasDoTitulo(linhas, imprime, separada);
    const auto entre = [&](auto&& contar) { return BandasDasLinhas(linhas, juntas.linhas, imprime, contar); };
    TLinhasJuntas titulo{.linhas = entre([&](const TSaldo& linha) { return Juntas(Como(linha)); }), .brancas = juntas.brancas};
    // When the title is itself the last line, ManterComOFecho has already asked for the closing,
    // so it is not added again.
    if (&linhas.front() == ultima || entre([&](const TSaldo& linha) { return &linha == ultima ? 1 : 0; }) == 0) return titulo;
    // The titles among these rows are not held yet, so they are added to the totals that Fecho
    // finds held.
    const auto fecho = Fecho(entre([](const TSaldo& linha) { return linha.Sintetica() ? 1 : 0; }));
    return {.linhas = titulo.linhas + fecho.linhas, .brancas = titulo.brancas + fecho.brancas};
}

// Movement in a single branch is enough to keep the account for the whole list.
bool TListaDespesas::Imprime(const TSaldo& conta) const {
    return !FOmitirSemMovimento ||
           std::ranges::any_of(FFiliais, [&](const TSaldosFilial& filial) { return filial.TemMovimento(conta.conta); });
}

// Titles are never split by branch. Under rfTotalSeVarias, an account shown by three branches gets
// its own line over them, while one shown by a single branch prints just that branch's line.
TListaDespesas::TComo TListaDespesas::Como(const TSaldo& conta) const {
    if (conta.Sintetica() || FRelFilial == rfNao) return {};
    const int parcelas = QuantasParcelas(conta);
    if (parcelas == 0) return {TForma::Nada};
    if (FRelFilial == rfTotalEFiliais || (FRelFilial == rfTotalSeVarias && parcelas > 1)) return {TForma::ComTotal, parcelas};
    return {TForma::Filiais, parcelas};
}

// A title is separated unless a title's total was just printed. An account with its own line over
// the branches is always separated, plain branch lines only after such an account, and an unsplit
// account never.
bool TListaDespesas::Separada(const TSaldo& conta, TForma forma, TUltimaLinha ultima) const {
    if (!FPularLinha) return false;
    if (conta.Sintetica()) return ultima != TUltimaLinha::TotalDeTitulo;
    return forma == TForma::ComTotal || (forma == TForma::Filiais && ultima == TUltimaLinha::ContaComFiliais);
}

// The totals below that close at the end, the titles' among them, and the expenses' total after a blank line.
TLinhasJuntas TListaDespesas::Fecho(int titulos) const {
    // The 1 is the expenses' total; the others exist only when totals print below.
    return {.linhas = 1 + (FTotalEmBaixo ? FListaSomaAbaixo.Quantos() + titulos : 0), .brancas = 1};
}

// With three branches and the total below, ComTotal keeps 1 + 3 + 1 = 5 lines. Plain branch lines
// count as one, so they may run over to the next page.
int TListaDespesas::Juntas(TComo como) const {
    switch (como.forma) {
        case TForma::Nada: return 0;
        case TForma::ComTotal: return 1 + como.parcelas + (FTotalEmBaixo ? 1 : 0);
        case TForma::Linha:
        case TForma::Filiais: return 1;
    }
    return 1;
}

void TListaDespesas::ImprimirTitulo(const TSaldo& titulo, TLinhasJuntas juntas) {
    const TDespesa despesa{titulo.classif, titulo.descricao, Movimento(titulo.conta)};
    // Printed before the title's line, which resets the state that this test reads.
    PularLinhaAntes(titulo, TForma::Linha);
    ManterJuntas(FReport, {{scLinha, juntas.linhas}, {scLinhaEmBranco, juntas.brancas}});
    // With totals below, the title prints without an amount, and the amount is held until the rows
    // under the title end.
    ImprimirDespesa(despesa, !FTotalEmBaixo);
    if (FTotalEmBaixo) FListaSomaAbaixo.Guardar(despesa);
}

void TListaDespesas::ImprimirAnalitica(const TSaldo& conta) {
    // Branches are not listed here, so there is a single result and the row's own movement is
    // already the whole amount.
    if (FRelFilial == rfNao) return ImprimirDespesa({conta.classif, conta.descricao, conta.movimento});

    const auto parcelas = Parcelas(conta);
    const auto como = Como(conta);
    PularLinhaAntes(conta, como.forma);
    if (como.forma == TForma::ComTotal) return ImprimirComTotal(conta, parcelas, como);
    // For the form Nada the list is empty and nothing prints.
    for (const auto& parcela : parcelas) ImprimirDespesa(parcela);
}

// The account's own line in upper case, then its branches.
void TListaDespesas::ImprimirComTotal(const TSaldo& conta, const std::vector<TDespesa>& parcelas, TComo como) {
    const TDespesa total{conta.classif, AnsiUpperCase(conta.descricao), Movimento(conta.conta)};
    // The account heads its branches' lines, and with its total below it closes them: they stay on one page.
    ManterJuntas(FReport, {{scLinha, Juntas(como)}});
    ImprimirDespesa(total, !FTotalEmBaixo);
    for (const auto& parcela : parcelas) ImprimirDespesa(parcela);
    if (FTotalEmBaixo) FLinha.Imprimir(RecuoDaClassif(total.classif) + TotalDe + total.descricao, total.movimento);
    // Set last, because each ImprimirDespesa above leaves the state at Conta.
    FUltimaLinha = TUltimaLinha::ContaComFiliais;
}

void TListaDespesas::ImprimirTotalAbaixo(const TDespesa& total) {
    ImprimirDespesa({total.classif, TotalDe + total.descricao, total.movimento});
    // Has to follow ImprimirDespesa, which would overwrite it.
    FUltimaLinha = TUltimaLinha::TotalDeTitulo;
}

void TListaDespesas::ImprimirDespesa(const TDespesa& despesa, bool comValor) {
    // Four spaces for each level: a classification of three levels is indented by 12.
    FLinha.Imprimir(Espacos(RecuoPorNivel * QtdNiveis(despesa.classif)) + despesa.descricao,
                    comValor ? std::optional{despesa.movimento} : std::nullopt);
    FUltimaLinha = TUltimaLinha::Conta;
}

void TListaDespesas::PularLinhaAntes(const TSaldo& conta, TForma forma) {
    if (Separada(conta, forma, FUltimaLinha)) FReport.RepPrintSection(scLinhaEmBranco);
}

// A line for each branch that shows the account.
std::vector<TListaDespesas::TDespesa> TListaDespesas::Parcelas(const TSaldo& conta) const {
    std::vector<TDespesa> parcelas;
    for (const auto& filial : FFiliais)
        if (const auto* saldo = Parcela(filial, conta))
            parcelas.push_back({conta.classif, filial.Apelido() + " - " + conta.descricao, saldo->movimento});
    return parcelas;
}

// Counts the entries that Parcelas would build, without building their texts. Both go through
// Parcela, so the lines reserved match the lines printed.
int TListaDespesas::QuantasParcelas(const TSaldo& conta) const {
    return static_cast<int>(
        std::ranges::count_if(FFiliais, [&](const TSaldosFilial& filial) { return Parcela(filial, conta) != nullptr; }));
}

// The pointer belongs to the branch's own result. With zeros omitted, branches with 150 and 0 give
// one line; otherwise they give two, the second showing zero.
const TSaldo* TListaDespesas::Parcela(const TSaldosFilial& filial, const TSaldo& conta) const {
    const auto* saldo = filial.Contas().Procurar(conta.conta);
    return saldo && !(FOmitirSemMovimento && EhZero(saldo->movimento)) ? saldo : nullptr;
}

// Sums over all the branches, including those whose line is left out; a branch without the account
// adds nothing.
double TListaDespesas::Movimento(TCodigo conta) const {
    double soma = 0;
    for (const auto& filial : FFiliais)
        if (const auto* saldo = filial.Contas().Procurar(conta)) soma += saldo->movimento;
    return soma;
}

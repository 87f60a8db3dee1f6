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

void TListaDespesas::Imprimir() {
    if (!ImprimirContas()) return;
    FReport.RepPrintSection(scLinhaEmBranco);
    FLinha.Imprimir("*** TOTAL DAS DESPESAS OPERACIONAIS: ", Movimento(FContaDespesa));
    FPaginas.Encerrar();
}

// Whether any row had something to show. The expenses account's own row counts, although only the closing total shows it.
bool TListaDespesas::ImprimirContas() {
    auto contas = FFiliais.back().Linhas();
    if (FImpSintetica) std::erase_if(contas, [](const TSaldo& conta) { return !conta.Sintetica(); });
    const auto imprimirTotal = [&](const TDespesa& total, bool /*primeiro*/) { ImprimirTotalAbaixo(total); };

    const auto imprime = [&](const TSaldo& conta) { return Imprime(conta) && conta.conta != FContaDespesa; };
    const auto ultima = std::ranges::find_if(contas.rbegin(), contas.rend(), imprime);
    int impressas = 0;
    for (std::size_t indice = 0; indice < contas.size(); ++indice) {
        const auto& conta = contas[indice];
        if (!Imprime(conta)) continue;
        FListaSomaAbaixo.FecharAntesDe(conta.classif, imprimirTotal);
        ++impressas;
        if (conta.conta == FContaDespesa) continue;
        // The last line goes along with the totals below that close after it, and with the expenses' total after a blank line.
        if (ultima != contas.rend() && &conta == &*ultima) {
            const int totais = FTotalEmBaixo ? FListaSomaAbaixo.Quantos() + (conta.Sintetica() ? 1 : 0) : 0;
            ManterJuntas(FReport, {{scLinha, 2 + totais}, {scLinhaEmBranco}});
        }
        if (conta.Sintetica())
            ImprimirTitulo(conta, LinhasDoTitulo(std::span<const TSaldo>{contas}.subspan(indice), imprime));
        else
            ImprimirAnalitica(conta);
        if (FReport.CSLShowProgress(impressas, static_cast<int>(contas.size()))) return true;
    }
    FListaSomaAbaixo.FecharTodos(imprimirTotal);
    return impressas > 0;
}

bool TListaDespesas::Imprime(const TSaldo& conta) const {
    return !FOmitirSemMovimento ||
           std::ranges::any_of(FFiliais, [&](const TSaldosFilial& filial) { return filial.TemMovimento(conta.conta); });
}

void TListaDespesas::ImprimirTitulo(const TSaldo& titulo, int juntas) {
    const TDespesa despesa{titulo.classif, titulo.descricao, Movimento(titulo.conta)};
    if (FUltimaLinha != TUltimaLinha::TotalDeTitulo) PularLinha();
    ManterJuntas(FReport, {{scLinha, juntas}, {scLinhaEmBranco, FPularLinha ? juntas - 1 : 0}});
    ImprimirDespesa(despesa, !FTotalEmBaixo);
    if (FTotalEmBaixo) FListaSomaAbaixo.Guardar(despesa);
}

void TListaDespesas::ImprimirAnalitica(const TSaldo& conta) {
    if (FRelFilial == rfNao) return ImprimirDespesa({conta.classif, conta.descricao, conta.movimento});

    const auto parcelas = Parcelas(conta);
    if (parcelas.empty()) return;
    if (FRelFilial == rfTotalEFiliais || (FRelFilial == rfTotalSeVarias && parcelas.size() > 1))
        return ImprimirComTotal(conta, parcelas);

    if (FUltimaLinha == TUltimaLinha::ContaComFiliais) PularLinha();
    for (const auto& parcela : parcelas) ImprimirDespesa(parcela);
}

// The account's own line in upper case, then its branches.
void TListaDespesas::ImprimirComTotal(const TSaldo& conta, const std::vector<TDespesa>& parcelas) {
    const TDespesa total{conta.classif, AnsiUpperCase(conta.descricao), Movimento(conta.conta)};
    PularLinha();
    // The account heads its branches' lines, and with its total below it closes them: they stay on one page.
    ManterJuntas(FReport, {{scLinha, 1 + static_cast<int>(parcelas.size()) + (FTotalEmBaixo ? 1 : 0)}});
    ImprimirDespesa(total, !FTotalEmBaixo);
    for (const auto& parcela : parcelas) ImprimirDespesa(parcela);
    if (FTotalEmBaixo) FLinha.Imprimir(RecuoDaClassif(total.classif) + TotalDe + total.descricao, total.movimento);
    FUltimaLinha = TUltimaLinha::ContaComFiliais;
}

void TListaDespesas::ImprimirTotalAbaixo(const TDespesa& total) {
    ImprimirDespesa({total.classif, TotalDe + total.descricao, total.movimento});
    FUltimaLinha = TUltimaLinha::TotalDeTitulo;
}

void TListaDespesas::ImprimirDespesa(const TDespesa& despesa, bool comValor) {
    FLinha.Imprimir(Espacos(RecuoPorNivel * QtdNiveis(despesa.classif)) + despesa.descricao,
                    comValor ? std::optional{despesa.movimento} : std::nullopt);
    FUltimaLinha = TUltimaLinha::Conta;
}

void TListaDespesas::PularLinha() {
    if (FPularLinha) FReport.RepPrintSection(scLinhaEmBranco);
}

// A line for each branch that shows the account.
std::vector<TListaDespesas::TDespesa> TListaDespesas::Parcelas(const TSaldo& conta) const {
    std::vector<TDespesa> parcelas;
    for (const auto& filial : FFiliais) {
        const auto* saldo = filial.Contas().Procurar(conta.conta);
        if (!saldo || (FOmitirSemMovimento && EhZero(saldo->movimento))) continue;
        parcelas.push_back({conta.classif, filial.Apelido() + " - " + conta.descricao, saldo->movimento});
    }
    return parcelas;
}

double TListaDespesas::Movimento(TCodigo conta) const {
    double soma = 0;
    for (const auto& filial : FFiliais)
        if (const auto* saldo = filial.Contas().Procurar(conta)) soma += saldo->movimento;
    return soma;
}

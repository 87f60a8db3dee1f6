/*
 * Filters and prints a classified tree, one line per row of the main dataset. FiltrarArvore
 * narrows the rows and has to run before ImprimirArvore, which copies their classifications and
 * kinds once at the start. That copy lets a title look ahead while the cursor stays on the row
 * being printed, where the caller's callback reads its fields. ImprimirContas is the same walk
 * with a callback that fills the account columns.
 */
#include "plain_chart.h"

#include <span>
#include <string>
#include <vector>

#include "frame/options.h"
#include "frame/progress.h"
#include "host/classification.h"
#include "host/format.h"
#include "host/sql.h"
#include "listing.h"

namespace {

enum TSection : int { scLinha = 8, scLinhaEmBranco = 9 };

// Empty or non-numeric text counts as 0 and so reads "Não"; only the number 1 gives "Sim".
const char* DescricaoSimNao(std::string_view texto) { return StrToIntDef(texto, 0) == 1 ? "Sim" : "Não"; }

}  // namespace

// Both conditions are optional and are joined with "and": a prefix of 1.1 asks for classifications
// like 1.1%, and pImpSintetica adds a test on the type column. With neither, the text set as
// filter is empty.
void FiltrarArvore(TnrwReport& report, const TArvore& arvore) {
    const auto& params = report.GetParams();
    TnStringArray condicoes;
    if (const auto prefixo = params.Texto(arvore.paramPrefixo); !prefixo.empty())
        condicoes.push_back(std::string{"("} + arvore.colunaClassif + " like " + ValorParaFiltro(prefixo + "%") + ")");
    if (FlagEstrito(params, "pImpSintetica"))
        condicoes.push_back(std::string{"("} + arvore.colunaTipo + " = " + ValorParaFiltro(int{tcSintetica}) + ")");
    report.MainDataSet().SetFilter(Juntar(condicoes, " and "));
}

namespace {

// Carries the member Sintetica() because BrancaAntesDosTitulos calls it on the row it is given.
struct TLinhaArvore {
    std::string classif;
    bool sintetica = false;

    bool Sintetica() const { return sintetica; }
};

}  // namespace

void ImprimirArvore(TnrwReport& report, const TArvore& arvore, const std::function<void()>& prepararLinha) {
    auto& params = report.GetParams();
    const bool quebraGrupo = FlagEstrito(params, "pQuebraGrupo");
    const bool pularLinha = FlagEstrito(params, "pPularLinha");
    auto& dados = report.MainDataSet();
    const auto classif = dados[arvore.colunaClassif], tipo = dados[arvore.colunaTipo];
    std::vector<TLinhaArvore> linhas;
    for (dados.First(); !dados.Eof(); dados.Next()) linhas.push_back({classif.AsString(), tipo.AsInteger() == tcSintetica});

    const auto separada = BrancaAntesDosTitulos(pularLinha);
    TMudanca grupo;
    dados.First();
    // The index and the cursor must advance together. A callback that moved the cursor would print
    // one row's text with another row's title mark and group.
    for (std::size_t indice = 0; indice < linhas.size(); ++indice, dados.Next()) {
        const auto& linha = linhas[indice];
        if (quebraGrupo && grupo.Mudou(Trim(PegarGrupoClassif(linha.classif)))) report.SetCSLIsPageEnd();
        // It runs before R1 is written, so a value that the callback puts in R1 is lost.
        prepararLinha();
        params.SetValues("R1", linha.sintetica ? "S" : "");
        if (separada(linha, nullptr)) report.RepPrintSection(scLinhaEmBranco);
        // All rows print here, so the look-ahead leaves none out. The span starts at the current
        // row because the count includes the title itself.
        const auto juntas = LinhasEBrancasDoTitulo(
            std::span<const TLinhaArvore>{linhas}.subspan(indice), [](const auto&) { return true; }, separada);
        ManterTituloJunto(report, {scLinha, scLinhaEmBranco}, juntas);
        report.RepPrintSection(scLinha);
        if (InformarProgresso(report, dados)) return;
    }
}

void ImprimirContas(TnrwReport& report, const std::function<void()>& prepararLinha) {
    auto& params = report.GetParams();
    const bool emitirBalanco = FlagEstrito(params, "pEmitirBalanco");
    params.SetValues("C1", emitirBalanco ? "Entra no Balanço" : "");

    const auto& dados = report.MainDataSet();
    const auto CLASSIFCONTA = dados["CLASSIFCONTA"], DESCRCONTA = dados["DESCRCONTA"], EMITIRBALANCO = dados["EMITIRBALANCO"];
    ImprimirArvore(report, ArvoreDeContas, [&] {
        // The default argument is an empty function, and calling that would throw. The caller's
        // part runs first, so R2 and R3 always end up with the values set below.
        if (prepararLinha) prepararLinha();
        params.SetValues("R2", CLASSIFCONTA.AsString() + "     " + DESCRCONTA.AsString());
        params.SetValues("R3", emitirBalanco ? DescricaoSimNao(EMITIRBALANCO.AsString()) : "");
    });
}

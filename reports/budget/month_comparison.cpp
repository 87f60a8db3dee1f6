/*
 * Prints a budget comparison company by company: reads the rows, drops those that the options
 * hide, and walks the rest once. Each line passes through the page breaks, the type's heading, its
 * own printing and the totals that close after it. FTotais holds the titles and accounts whose
 * totals print below, while FPaginas owns the page and the state of the open type. Room is counted
 * ahead by the same rules that later print the blank lines and totals, so a change to one of these
 * rules must reach both. Totals go below only when accounts are printed too.
 */
#include "month_comparison.h"

#include <map>
#include <optional>
#include <utility>

#include "frame/account_text.h"
#include "frame/breaks.h"
#include "frame/paging.h"

// Every part is built from the arguments, none from another member.
TComparativoMensal::TComparativoMensal(TnrwReport& report, const TOpcoesOrcamento& opcoes, const TVarianteComparativo& variante)
    : FReport{report},
      FOpcoes{opcoes},
      FVariante{variante},
      FTotalEmBaixo{opcoes.totalEmBaixo && !opcoes.soSinteticas},
      FPaginas{report, opcoes, variante.layout},
      FContaDetalhada{opcoes.relacionarFiliais} {}

void TComparativoMensal::Imprimir(const TEmpresas& empresas, TProvedorOrcamento& provedor) {
    bool primeira = true;
    for (const auto& empresa : empresas) {
        TLinhasOrcamento linhas;
        // A company whose reading reports failure is skipped before the first-company flag is
        // spent, so that the first one to print does not restart the pages.
        if (!LerEmMoeda(FReport, empresa, [&] { linhas = provedor.LerEmpresa(empresa.codigo); })) continue;
        if (!std::exchange(primeira, false)) ReiniciarPaginas(FReport);
        FPaginas.IniciarEmpresa(empresa.codigo);
        provedor.AvisarMoeda(FReport, empresa);
        ImprimirLinhas(Selecionar(std::move(linhas)));
    }
}

// Only lines are hidden: a title keeps the amounts of the accounts that do not print.
TLinhasOrcamento TComparativoMensal::Selecionar(TLinhasOrcamento linhas) const {
    std::erase_if(linhas, [&](const TLinhaOrcamento& linha) {
        // Tested ahead of everything else, so a title without a budget goes too, even when it has
        // actual amounts.
        if (!FOpcoes.listaOrcZero && EhZero(linha.orcado)) return true;
        // When accounts print by branch, a title keeps its company row alone; its rows per branch
        // are dropped.
        if (linha.Sintetica()) return FOpcoes.PorFilial() && !linha.DaEmpresa();
        if (FOpcoes.soSinteticas) return true;
        if (!Consolidada(linha)) return false;
        // The provider counts the branches within the budget type, also one whose line is left out for want of a budget, or its
        // amounts would show under no line.
        return FOpcoes.relacionarFiliais == rfTotalSeVarias ? !linha.sintFilial : !FOpcoes.ComTotalDasFiliais();
    });
    return linhas;
}

void TComparativoMensal::ImprimirLinhas(const TLinhasOrcamento& linhas) {
    // A cancelled company returns before its totals close, and what it left must not print under
    // the next one.
    FTotais.Descartar();
    TMudanca grupo;
    const int total = static_cast<int>(linhas.size());
    for (int i = 0; i < total; ++i) {
        const auto aPartir = std::span{linhas}.subspan(i);
        const auto& linha = aPartir.front();
        // Null after the last line, which is how the closing of totals learns that nothing
        // follows.
        const auto* proxima = i + 1 < total ? &linhas[i + 1] : nullptr;

        // Held before LinhasJuntas runs, so that the room it counts can include the total of this
        // very line.
        if (GuardaTotal(aPartir)) FTotais.Guardar(linha);
        FPaginas.QuebrarAntesDe(linha, grupo.Mudou(PegarGrupoClassif(linha.classif)));
        // Worked out once and used for both the room and the printing, which must agree on the
        // blank line.
        const bool separada = Separada(linha, FContaDetalhada.TerminaAntesDe(linha.conta, Consolidada(linha)));
        // A heading keeps its first line on its page, and the totals below the last line above them.
        const auto juntas = LinhasJuntas(aPartir);
        // The heading also makes room for the blank line above the first line: 2 lines with 1
        // blank among them, and separada, ask for 2 lines and 2 blanks.
        FPaginas.AbrirTipo(linha, {.linhas = juntas.linhas, .brancas = juntas.brancas + (separada ? 1 : 0)});
        ImprimirLinhaConta(linha, separada, juntas);
        // The progress call stands on the left of the test, so it runs for every line even where
        // the variant cannot be cancelled.
        if (FReport.CSLShowProgress(i + 1, total) && FVariante.cancelavel) return;
        ImprimirTotaisBaixo(linha, proxima);
    }
}

TLinhasJuntas TComparativoMensal::LinhasJuntas(std::span<const TLinhaOrcamento> aPartir) const {
    // Every line but the last that a heading keeps is a title or a company row, and a line prints just under each.
    const auto separada = [&](const TLinhaOrcamento& linha, const TLinhaOrcamento* acima) {
        return Separada(linha, FContaDetalhada.TerminaAbaixoDe(acima->conta, Consolidada(*acima), linha.conta));
    };
    const auto totalSeparado = [&](const TLinhaOrcamento& total, const TLinhaOrcamento* anterior, const TLinhaOrcamento& ultima,
                                   const TLinhaOrcamento* proxima) { return TotalSeparado(total, anterior, ultima, proxima); };
    const auto [juntas, totais, brancas] = FTotais.Juntas(
        aPartir, FTotalEmBaixo, [](const TLinhaOrcamento&) { return true; },
        [&](const TLinhaOrcamento& linha) { return Totalizadora(linha); },
        [](const TLinhaOrcamento& linha, const TLinhaOrcamento& total) { return total.Abrange(linha); }, separada, totalSeparado);
    // Totals print in the same band as lines and count as such: 2 lines, 1 total and 2 blanks give
    // 3 and 2.
    return {.linhas = juntas + totais, .brancas = brancas};
}

bool TComparativoMensal::Separada(const TLinhaOrcamento& linha, bool outraConta) const {
    return FOpcoes.pularLinha && (Totalizadora(linha) || (Compacto() && outraConta));
}

void TComparativoMensal::ImprimirLinhaConta(const TLinhaOrcamento& linha, bool separada, TLinhasJuntas juntas) {
    // Printed before the line asks for its room, so juntas does not count it.
    if (separada) FPaginas.ImprimirLinhaEmBranco();

    const auto texto = FPaginas.MontarDescricaoConta(linha, linha.descricao);
    // With totals below, the title prints without amounts, which its total shows instead.
    if (Totalizadora(linha))
        FPaginas.ImprimirTitulo(Consolidada(linha) ? AnsiUpperCase(texto) : texto, FTotalEmBaixo ? nullptr : &linha, juntas);
    else
        FPaginas.ImprimirConta(FOpcoes.PorFilial() ? ComApelidoEstab(texto, linha.apelidoEstab) : texto, linha, juntas);
}

bool TComparativoMensal::GuardaTotal(std::span<const TLinhaOrcamento> aPartir) const {
    const auto& linha = aPartir.front();
    // A title is empty when the next row is not one that it sums, or when there is none; the size
    // is tested first because aPartir[1] may not exist. The compact style holds no total for such
    // a title.
    const bool tituloVazio = linha.Sintetica() && !(aPartir.size() > 1 && linha.Abrange(aPartir[1]));
    return FTotalEmBaixo && Totalizadora(linha) && !(Compacto() && tituloVazio);
}

// Takes the total printed just before, if any, and the last line above them all. In the compact
// style, after an account, the first title's total has no blank line above it, but the total of
// the title around it does, since the one before was a title's.
bool TComparativoMensal::TotalSeparado(const TLinhaOrcamento& total, const TLinhaOrcamento* anterior, const TLinhaOrcamento& ultima,
                                       const TLinhaOrcamento* proxima) const {
    if (anterior && FechaComBranco(*anterior, proxima)) return true;
    // In the compact style the first title's total follows the accounts directly.
    const bool segueContas = Compacto() && !ultima.Sintetica() && !(anterior && anterior->Sintetica());
    return total.Sintetica() && !segueContas;
}

bool TComparativoMensal::FechaComBranco(const TLinhaOrcamento& total, const TLinhaOrcamento* proxima) const {
    // An account's total is followed by a blank line when a title comes next, but not at the end
    // of the list.
    return Compacto() && !total.Sintetica() && proxima && proxima->Sintetica();
}

void TComparativoMensal::ImprimirTotaisBaixo(const TLinhaOrcamento& ultima, const TLinhaOrcamento* proxima) {
    std::optional<TLinhaOrcamento> anterior;
    // A total stays open while the next row is one that it sums. With no next row, none does, and
    // all of them close.
    const auto contem = [&](const TLinhaOrcamento& total) { return proxima && total.Abrange(*proxima); };
    FTotais.FecharForaDe(contem, [&](const TLinhaOrcamento& total, bool) {
        if (TotalSeparado(total, anterior ? &*anterior : nullptr, ultima, proxima)) FPaginas.ImprimirLinhaEmBranco();
        const auto recuo = Compacto() && total.Sintetica() ? FPaginas.RecuoDaDescricao(total) : RecuoDaClassif(total.classif);
        FPaginas.ImprimirTotal(recuo + "* Total de " + total.descricao, total);
        anterior = total;
    });
    // Inside the loop this rule is applied ahead of the following total; the last total has none
    // after it, so it is asked once more here.
    if (anterior && FechaComBranco(*anterior, proxima)) FPaginas.ImprimirLinhaEmBranco();
}

/*
 * Prints one company's rows as account lines, with the periods cut into blocks and one band
 * printed for each block. Imprimir walks the rows in order: it closes the totals that end before a
 * row, breaks the page between groups and then prints the row. Texts reach a band through the
 * report's parameters, so they must be set before RepPrintSection and cleared after it. Titles
 * whose figures print below wait in FTotais until a later row, or the end of the rows, closes
 * them.
 */
#include "follow_up_lines.h"

#include <algorithm>
#include <string>
#include <utility>

#include "frame/account_text.h"
#include "frame/amounts.h"
#include "frame/paging.h"
#include "frame/request_limits.h"

void RecusarPeriodosDemais(TnrwReport& report, int periodos, const TOpcoesLinhas& opcoes, std::string_view nome) {
    const int porLinha = LerMaxColunas(report.GetParams());
    // Each line of periods costs a pair of bands, one for its titles and one for the account's
    // figures. With room for 10 pairs and 6 columns on a line, the limit is 60 periods.
    const int linhas =
        LinhasNaPagina(report, {PaginasDoQuadro.sectionCabecalho, opcoes.sectionFimTitulos}, {opcoes.sectionTitulos, scLinha});
    RecusarAlemDe(periodos, static_cast<long long>(linhas) * porLinha, nome,
                  std::to_string(linhas) + " linhas de " + std::to_string(porLinha) + " colunas");
}

// Reads the column count once, so that the blocks and the title loop share the same number.
TLinhasAcompanhamento::TLinhasAcompanhamento(TnrwReport& report, TColunasAcompanhamento& colunas, const TOpcoesLinhas& opcoes)
    : TLinhasAcompanhamento{report, colunas, opcoes, LerMaxColunas(report.GetParams())} {}

// Every part is built from the arguments, none from another member.
TLinhasAcompanhamento::TLinhasAcompanhamento(TnrwReport& report, TColunasAcompanhamento& colunas, const TOpcoesLinhas& opcoes,
                                             int maxColunas)
    : FReport{report},
      FParams{report.GetParams()},
      FColunas{colunas},
      FOpcoes{opcoes},
      FMax_Col{maxColunas},
      FBlocos{DividirEmBlocos(static_cast<int>(opcoes.titulos.size()), maxColunas)},
      FNivel{report.GetParams().Inteiro("pImpNivel")},
      FQuebraGrupo{report.GetParams().Flag("pQuebraGrupo")},
      FPularLinha{report.GetParams().Flag("pPularLinha")},
      FImpClassif{report.GetParams().Flag("pIncluiClassif")},
      FTotalEmBaixo{report.GetParams().Flag("pTotalEmBaixo")},
      FConta{report.GetParams()["pConta"]},
      FTipoConta{report.GetParams()["pTipoConta"]},
      FDescrConta{report.GetParams()["pDescrConta"]} {}

void TLinhasAcompanhamento::IniciarPagina(TnCabecalhoRelatorio& cabecalho) {
    cabecalho.ImpressaoCabecalho();
    for (const auto& bloco : FBlocos) {
        // Only the first block names the account columns. The others set them to empty, because a
        // parameter keeps its text from one band to the next.
        const auto daConta = [&](const char* titulo) { return bloco.Primeiro() ? titulo : ""; };
        FParams.SetValues("pCabContaCtb", daConta("Conta"));
        FParams.SetValues("pCabTipoConta", daConta("S"));
        FParams.SetValues("pCabDescrConta", daConta(FImpClassif ? "Classificação" : "Descrição"));
        // Runs to FMax_Col and not to the block's own width, so that a short last block empties
        // what the block before it left. With 8 periods and 6 columns, the second block fills C1
        // and C2 and blanks C3 to C6.
        for (int coluna = 1; coluna <= FMax_Col; ++coluna)
            FParams.SetValues(Numerado("C", coluna), coluna <= bloco.colunas ? FOpcoes.titulos[bloco.Periodo(coluna)] : "");
        FColunas.CompletarTitulos(bloco);
        FReport.RepPrintSection(FOpcoes.sectionTitulos);
    }
    FReport.RepPrintSection(FOpcoes.sectionFimTitulos);
}

void TLinhasAcompanhamento::Imprimir(std::span<const TLinhaPivo> linhas) {
    const int quantidade = static_cast<int>(linhas.size());
    const auto imprimirTotal = [&](const TLinhaPivo& titulo, bool primeiro) { ImprimirTotal(titulo, primeiro); };
    std::string anterior;
    for (int indice = 0; indice < quantidade; ++indice) {
        FReport.CSLShowProgress(indice + 1, quantidade);
        const auto& linha = linhas[indice];
        const bool oculta = PassaDoNivel(linha.classif, FNivel);
        // A hidden row closes no total; the next row that prints does, or the end of the list.
        if (!oculta) FTotais.FecharAntesDe(linha.classif, imprimirTotal);
        // Comes after the totals, so that those of the old group print before its page ends.
        if (indice > 0) QuebrarGrupo(linha, anterior);
        if (!oculta) ImprimirConta(linhas.subspan(indice));
        // Chooses the row that the next group comparison looks back to: the last one printed, or
        // simply the last one when contarOcultas is set.
        if (!oculta || FOpcoes.contarOcultas) anterior = linha.classif;
    }
    // The last open titles have no later row to close them.
    FTotais.FecharTodos(imprimirTotal);
}

TLinhasJuntas TLinhasAcompanhamento::LinhasJuntas(std::span<const TLinhaPivo> aPartir) const {
    const auto imprime = [&](const TLinhaPivo& linha) { return !PassaDoNivel(linha.classif, FNivel); };
    const auto juntas = FTotais.Juntas(
        aPartir, FTotalEmBaixo, imprime, [](const TLinhaPivo& linha) { return linha.Sintetica(); },
        [](const TLinhaPivo& linha, const TLinhaPivo& total) { return EstaSob(linha.classif, total.classif); },
        [&](const TLinhaPivo& linha, const TLinhaPivo* /*acima*/) { return Separada(linha); });
    // Each line with the bands that it prints, and a total with a band for each block.
    const int bandas = static_cast<int>(FBlocos.size());
    // With two blocks, a title that waits for its total takes 1 band, an account under it 2 and
    // the total 2, so keeping these three together asks for 5.
    return {.linhas = BandasDasLinhas(aPartir, juntas.linhas, imprime, [&](const TLinhaPivo& linha) { return Bandas(linha); }) +
                      juntas.totais * bandas,
            .brancas = juntas.ComTotais().brancas};
}

// A line's figures take a band for each block; a title's wait for its total below, and its line takes one.
int TLinhasAcompanhamento::Bandas(const TLinhaPivo& linha) const {
    return EsperaOTotal(linha) ? 1 : static_cast<int>(FBlocos.size());
}

bool TLinhasAcompanhamento::EsperaOTotal(const TLinhaPivo& linha) const { return linha.Sintetica() && FTotalEmBaixo; }

bool TLinhasAcompanhamento::Separada(const TLinhaPivo& linha) const { return FPularLinha && linha.Sintetica(); }

void TLinhasAcompanhamento::ImprimirConta(std::span<const TLinhaPivo> aPartir) {
    const auto& conta = aPartir.front();
    // This and the next step come before the measuring: the blank line has then already taken its
    // room, and FTotais already knows the title whose total must be counted.
    if (Separada(conta)) FReport.RepPrintSection(scLinhaEmBranco);
    if (EsperaOTotal(conta)) FTotais.Guardar(conta);
    // A line's figures stay on its page, a heading keeps its first line with it, and the totals below the last line above them.
    const auto juntas = LinhasJuntas(aPartir);
    ManterJuntas(FReport, {{scLinha, juntas.linhas}, {scLinhaEmBranco, juntas.brancas}});
    FConta.SetAsInteger(conta.conta);
    FTipoConta.SetValue(conta.Sintetica() ? "S" : "");
    FDescrConta.SetValue(ClassifOuRecuo(conta.classif, FImpClassif) + conta.descricao);

    // The line of such a title carries its name alone; the figures follow when FTotais hands the
    // same row to ImprimirTotal.
    if (EsperaOTotal(conta)) return ImprimirLinha();
    // ImprimirLinha empties the account's texts after the first block, so the continuation lines
    // show figures without repeating the name.
    for (const auto& bloco : FBlocos) {
        EscreverValores(conta, bloco);
        FColunas.CompletarLinha(conta, bloco);
        ImprimirLinha();
    }
}

// Compares the groups without surrounding blanks, so padding alone does not start a new page. It
// prints nothing and only marks the page as ended.
void TLinhasAcompanhamento::QuebrarGrupo(const TLinhaPivo& proxima, const std::string& anterior) {
    if (FQuebraGrupo && Trim(PegarGrupoClassif(anterior)) != Trim(PegarGrupoClassif(proxima.classif))) FReport.SetCSLIsPageEnd();
}

// The account number and type stay blank here because the last ImprimirLinha cleared them.
// CompletarLinha is left out, so a total shows the periods alone.
void TLinhasAcompanhamento::ImprimirTotal(const TLinhaPivo& titulo, bool primeiro) {
    if (!primeiro) FReport.RepPrintSection(scLinhaEmBranco);
    FDescrConta.SetValue(RecuoDaClassif(titulo.classif) + "* Total de " + titulo.descricao);
    for (const auto& bloco : FBlocos) {
        EscreverValores(titulo, bloco);
        ImprimirLinha();
    }
}

void TLinhasAcompanhamento::EscreverValores(const TLinhaPivo& linha, const TBloco& bloco) {
    // In a block that starts at period 6, column 2 takes valores[7]. The row therefore needs a
    // value for each title that the blocks were built from.
    for (int coluna = 1; coluna <= bloco.colunas; ++coluna) FColunas.EscreverValor(coluna, linha.valores[bloco.Periodo(coluna)]);
}

// Clearing right after the band is what keeps one line's texts and figures from showing up on the
// next, which may be a total or a shorter block.
void TLinhasAcompanhamento::ImprimirLinha() {
    FReport.RepPrintSection(scLinha);
    for (auto* item : {&FConta, &FTipoConta, &FDescrConta}) item->Clear();
    FColunas.LimparValores();
}

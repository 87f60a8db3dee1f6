/*
 * Turns accounts, titles and totals into printed lines, all of which end in one routine that fills
 * the text and two amount parameters and prints. With totals below, opening a title prints it
 * without amounts and holds it in FTotais; its total prints once the caller closes titles before a
 * row that isn't under it, or closes all at the end. Callers must therefore close before each row
 * and once after the last, or held totals come out late or not at all.
 */
#include "sheet_lines.h"

namespace {

constexpr int UltimoNivelEmEnfase = 2;

}  // namespace

void TLinhasBalanco::ImprimirConta(const TLinhaBalanco& conta, TRealce realce, TSeguintes seguintes) {
    // Asked before the blank line, which Juntas already counts for a leading title; asked after
    // it, that blank would be counted twice.
    ManterJuntas(seguintes);
    if (conta.titulo) FPaginas.ImprimirLinhaEmBranco();
    ImprimirRecuada(conta.classif, conta.descricao, conta.saldos, realce);
}

void TLinhasBalanco::ImprimirTotal(std::string_view texto, TSaldosDatas saldos, TFontStyle estilo) {
    Imprimir(RecuoDoTotal + std::string{texto}, saldos, estilo);
}

void TLinhasBalanco::ImprimirGrupo(const TLinhaBalanco& grupo) {
    FPaginas.ImprimirLinhaEmBranco();
    Imprimir(" " + grupo.descricao, std::nullopt, NegritoSe(FPaginas.Enfase()));
}

void TLinhasBalanco::AbrirGrupo(const TLinhaBalanco& grupo, TSeguintes seguintes) {
    FTotais.Guardar(grupo);
    ManterJuntas(seguintes);
    ImprimirGrupo(grupo);
}

void TLinhasBalanco::AbrirTitulo(const TLinhaBalanco& titulo, TRealce realce, TSeguintes seguintes) {
    FTotais.Guardar(titulo);
    ManterJuntas(seguintes);
    FPaginas.ImprimirLinhaEmBranco();
    ImprimirRecuada(titulo.classif, titulo.descricao, std::nullopt, realce);
}

void TLinhasBalanco::FecharTitulosAntesDe(std::string_view classif) {
    FTotais.FecharAntesDe(classif, [&](const TLinhaBalanco& titulo, bool) { ImprimirTotalEmBaixo(titulo); });
}

TLinhasJuntas TLinhasBalanco::Juntas(TSeguintes seguintes) const {
    const auto linhas = seguintes.linhas;
    if (linhas.empty()) return {};
    const auto titulo = [](const TLinhaBalanco& linha) { return linha.titulo; };
    const auto [juntas, totais, brancas] = FTotais.Juntas(
        linhas, FTotaisEmBaixo, [](const TLinhaBalanco&) { return true; }, titulo,
        [](const TLinhaBalanco& linha, const TLinhaBalanco& acima) { return EstaSob(linha.classif, acima.classif); },
        [&](const TLinhaBalanco& linha, const TLinhaBalanco*) { return titulo(linha); });
    // A leading title that keeps one account and one total, with no blanks between, gives 2 + 1 =
    // 3 lines and 1 + 0 + 1 = 2 blanks.
    TLinhasJuntas pedidas{.linhas = juntas + totais, .brancas = (titulo(linhas.front()) ? 1 : 0) + brancas + totais};
    // A run that stops short of the last line needs no room for the closing lines.
    if (static_cast<std::size_t>(juntas) < linhas.size()) return pedidas;
    // The blank line after the last total sets the closing lines apart, and is left out at the foot of a page.
    pedidas.linhas += seguintes.fecho.linhas;
    pedidas.brancas += seguintes.fecho.brancas - (totais > 0 && seguintes.fecho.linhas == 0 ? 1 : 0);
    return pedidas;
}

void TLinhasBalanco::ManterJuntas(TSeguintes seguintes) {
    if (!seguintes.linhas.empty()) FPaginas.ManterJuntas(Juntas(seguintes));
}

void TLinhasBalanco::FecharTodosOsTitulos() {
    FTotais.FecharTodos([&](const TLinhaBalanco& titulo, bool) { ImprimirTotalEmBaixo(titulo); });
}

void TLinhasBalanco::ImprimirTotalEmBaixo(const TLinhaBalanco& titulo) {
    ImprimirRecuada(titulo.classif, "*** Total de " + titulo.descricao, titulo.saldos, {.primeiroNivel = 1});
    FPaginas.ImprimirEspacoFinal();
}

void TLinhasBalanco::ImprimirRecuada(std::string_view classif, const std::string& texto, std::optional<TSaldosDatas> saldos,
                                     TRealce realce) {
    const int nivel = QtdNiveis(classif);
    // Ordinary lines start at level 2, so only that level is spaced out; totals below pass 1 and
    // include level 1.
    const bool enfase = FPaginas.Enfase() && nivel >= realce.primeiroNivel && nivel <= UltimoNivelEmEnfase;
    Imprimir(RecuoDaConta(classif) + (enfase ? PorEspacosEntreLetras(texto) : texto), saldos,
             NegritoSe(enfase || (realce.negrito && FPaginas.Grafico())));
}

void TLinhasBalanco::Imprimir(std::string_view texto, std::optional<TSaldosDatas> saldos, TFontStyle estilo) {
    FTexto.SetValue(texto);
    FEsquerda.Limpar();
    FDireita.Limpar();
    // Both columns were cleared first, so a heading shows no amounts from the line before. With
    // one date, its balance goes on the right and the left stays blank.
    if (saldos && FComparativo) FEsquerda.Escrever(saldos->atual);
    if (saldos) FDireita.Escrever(FComparativo ? saldos->anterior : saldos->atual);
    FPaginas.ImprimirLinha(estilo);
}

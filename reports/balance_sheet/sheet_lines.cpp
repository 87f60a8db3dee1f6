#include "sheet_lines.h"

namespace {

constexpr int UltimoNivelEmEnfase = 2;

}  // namespace

void TLinhasBalanco::ImprimirConta(const TLinhaBalanco& conta, TRealce realce) {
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

void TLinhasBalanco::AbrirGrupo(const TLinhaBalanco& grupo) {
    ImprimirGrupo(grupo);
    FTotais.Guardar(grupo);
}

void TLinhasBalanco::AbrirTitulo(const TLinhaBalanco& titulo, TRealce realce) {
    FPaginas.ImprimirLinhaEmBranco();
    ImprimirRecuada(titulo.classif, titulo.descricao, std::nullopt, realce);
    FTotais.Guardar(titulo);
}

void TLinhasBalanco::FecharTitulosAntesDe(std::string_view classif) {
    FTotais.FecharAntesDe(classif, [&](const TLinhaBalanco& titulo, bool) { ImprimirTotalEmBaixo(titulo); });
}

void TLinhasBalanco::ManterComOsTotais(const TLinhaBalanco& linha, bool abreTitulo, std::optional<std::string_view> seguinte,
                                       int fecho, int entre) {
    const auto fora = [&](std::string_view classif) { return !seguinte || !EstaSob(*seguinte, classif); };
    const int totais = FTotais.QuantosFora([&](const TLinhaBalanco& titulo) { return !fora(titulo.classif); }) +
                       (abreTitulo && fora(linha.classif) ? 1 : 0);
    const int depois = seguinte ? 0 : fecho;
    // A title comes after a blank line, and a blank line after each total below.
    if (totais > 0 || depois > 0) FPaginas.ManterJuntas((linha.titulo ? 2 : 1) + entre + 2 * totais + depois);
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
    const bool enfase = FPaginas.Enfase() && nivel >= realce.primeiroNivel && nivel <= UltimoNivelEmEnfase;
    Imprimir(RecuoDaConta(classif) + (enfase ? PorEspacosEntreLetras(texto) : texto), saldos,
             NegritoSe(enfase || (realce.negrito && FPaginas.Grafico())));
}

void TLinhasBalanco::Imprimir(std::string_view texto, std::optional<TSaldosDatas> saldos, TFontStyle estilo) {
    FTexto.SetValue(texto);
    FEsquerda.Limpar();
    FDireita.Limpar();
    if (saldos && FComparativo) FEsquerda.Escrever(saldos->atual);
    if (saldos) FDireita.Escrever(FComparativo ? saldos->anterior : saldos->atual);
    FPaginas.ImprimirLinha(estilo);
}

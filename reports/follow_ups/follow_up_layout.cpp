/*
 * Fits a follow-up's layout to the number of periods by moving, resizing and hiding report objects
 * found by name. AjustarLayout serves the layouts listed in Geometrias: with enough periods the
 * columns take their full arrangement, and with fewer the description widens and the columns close
 * up beside it. AjustarLayoutVariacao is separate: it shows or hides a variation next to each of
 * six columns and refits the header to the paper.
 */
#include "follow_up_layout.h"

#include <algorithm>
#include <map>

#include "frame/amounts.h"
#include "frame/layout.h"
#include "periods.h"

namespace {

struct TColunasConta {
    int tipo;
    int descricao;
    int larguraDescricao;
};

/// For up to that many periods.
struct TColunasReduzidas {
    int periodos;
    // Wide enough for the description at its position with the code, which is the further right:
    // in the six-column layout, 96 + 432 = 528, short of the first value at 540.
    int larguraDescricao;
    int inicio;
};

struct TGeometria {
    // Hiding the code gives its room to the description, whose right edge hardly moves: in the
    // six-column layout, 96 + 186 and 54 + 228 both end at 282, before the first value at 288.
    TColunasConta comCodigo;
    TColunasConta semCodigo;
    int inicio;
    int passo;
    /// How many columns may stay empty on a line that is laid out as a full one.
    int folga;
    // Ascending by `periodos`, as the binary search in AjustarLayout requires.
    std::vector<TColunasReduzidas> reduzidas;
};

// The largest reduced entry puts Total where the full arrangement has it: 379 + 10 × 65 = 249 + 12
// × 65 = 1029, and 372 + 5 × 84 = 288 + 6 × 84 = 792.
const std::map<int, TGeometria> Geometrias{
    {trDozeColunas,
     {.comCodigo = {63, 77, 169},
      .semCodigo = {30, 44, 203},
      .inicio = 249,
      .passo = 65,
      .folga = 1,
      .reduzidas = {{3, 489, 574}, {5, 424, 509}, {7, 358, 444}, {10, 293, 379}}}},
    {trSeisColunas,
     {.comCodigo = {72, 96, 186},
      .semCodigo = {30, 54, 228},
      .inicio = 288,
      .passo = 84,
      .folga = 0,
      .reduzidas = {{2, 432, 540}, {4, 348, 456}, {5, 264, 372}}}},
};

constexpr int ColunasPadrao = 6;
// From the left of a value.
constexpr int AteParentese = 72;
constexpr int AteVariacao = 78;
constexpr int PassoComVariacao = 114;

// Only the yearly layout has a label for the closing parenthesis.
void MoverColuna(TnrwReport& report, int coluna, int left) {
    PosicionarObjetos(report, {Numerado("C", coluna), Numerado("D", coluna)}, left);
    PosicionarObjetos(report, {Numerado("p", coluna)}, left + AteParentese);
}

void MostrarColuna(TnrwReport& report, int coluna, bool visivel) {
    MostrarObjetos(report, {Numerado("C", coluna), Numerado("D", coluna), Numerado("p", coluna)}, visivel);
}

// Total and Percent take the two places after the last period. They are moved here but not shown
// or hidden, which is left to the caller.
void PosicionarColunas(TnrwReport& report, int colunas, int inicio, int passo) {
    for (int coluna = 1; coluna <= colunas; ++coluna) {
        MoverColuna(report, coluna, inicio + (coluna - 1) * passo);
        MostrarColuna(report, coluna, true);
    }
    MoverColuna(report, ColunaTotal, inicio + colunas * passo);
    MoverColuna(report, ColunaPercentual, inicio + (colunas + 1) * passo);
}

void PosicionarDescricao(TnrwReport& report, int left, int largura) {
    PosicionarObjetos(report, {"pDescrConta", "pCabDescrConta"}, left, largura);
}

/// The titles ("C") or the values ("D"), each followed by its variation.
void IntercalarVariacoes(TnrwReport& report, const std::string& prefixo) {
    const auto* primeira = report.ObjectByName(Numerado(prefixo, 1));
    if (!primeira) return;
    for (int coluna = 1; coluna <= ColunasPadrao; ++coluna) {
        // The first column is the anchor and keeps its place, so reading its position again in
        // each round is harmless. Column 3 goes to 2 × 114 = 228 from it, and its variation to 228
        // + 78 = 306.
        const int left = primeira->left + (coluna - 1) * PassoComVariacao;
        PosicionarObjetos(report, {Numerado(prefixo, coluna)}, left);
        PosicionarObjetos(report, {Numerado("Perc" + prefixo, coluna)}, left + AteVariacao);
    }
}

// The titles span the page between the margins, and the rest is set back from the right margin. On
// a page 800 wide that margin is at 770: titles 740 wide, page number at 584, notes at 530.
void AjustarCabecalho(TnrwReport& report, int larguraPagina) {
    constexpr int Margem = 30, LarguraPaginacao = 186, LarguraNotas = 240;
    const int direita = larguraPagina - Margem;
    PosicionarObjetos(report, {"Etiqueta1", "Etiqueta21", "Etiqueta2"}, Margem, direita - Margem);
    PosicionarObjetos(report, {"gemVTempoPag"}, direita - LarguraPaginacao);
    PosicionarObjetos(report, {"pDataInicial", "Etiqueta3"}, direita - LarguraNotas);
}

}  // namespace

int LerMaxColunas(const TnpqPowerParam& params) {
    // A value of 0 becomes 1, and the upper limit stops short of ColunaTotal, so that a period
    // cannot take the number of the total's objects.
    return std::clamp(params.Inteiro("pMax_Col", ColunasPadrao), 1, ColunaTotal - 1);
}

void AjustarLayout(TnrwReport& report, const TOpcoesColunas& opcoes) {
    // A report type without a geometry keeps its layout as designed.
    if (!Geometrias.contains(opcoes.tipoRel)) return;
    const auto& geometria = Geometrias.at(opcoes.tipoRel);
    const int maxColunas = LerMaxColunas(report.GetParams());
    const bool comCodigo = report.GetParams().Flag("pIncluiCodReduz");

    const auto& conta = comCodigo ? geometria.comCodigo : geometria.semCodigo;
    MostrarObjetos(report, {"pConta", "pCabContaCtb"}, comCodigo);
    PosicionarObjetos(report, {"pTipoConta", "pCabTipoConta"}, conta.tipo);
    PosicionarDescricao(report, conta.descricao, conta.larguraDescricao);

    // With twelve columns and a slack of 1, 11 periods still use the full arrangement and leave
    // one column empty, while 10 go on to the reduced ones.
    if (opcoes.periodos >= maxColunas - geometria.folga)
        return PosicionarColunas(report, maxColunas, geometria.inicio, geometria.passo);

    // Finds the first entry that holds the periods: in the twelve-column layout, 4 periods take
    // the entry for 5, with the values starting at 509. When none is large enough, the columns
    // stay where they were.
    const auto reduzida = std::ranges::lower_bound(geometria.reduzidas, opcoes.periodos, {}, &TColunasReduzidas::periodos);
    if (reduzida == geometria.reduzidas.end()) return;
    PosicionarDescricao(report, conta.descricao, reduzida->larguraDescricao);
    // Total and Percent land on the column of a single period; a layout that has them must then show them elsewhere.
    PosicionarColunas(report, opcoes.periodos, reduzida->inicio, opcoes.periodos == 1 ? 0 : geometria.passo);
    // The columns beyond the periods would otherwise remain visible at their old places, over the
    // ones just moved.
    for (int coluna = opcoes.periodos + 1; coluna <= maxColunas; ++coluna) MostrarColuna(report, coluna, false);
    MostrarColuna(report, ColunaTotal, opcoes.comTotal);
    MostrarColuna(report, ColunaPercentual, opcoes.comPercentual);
}

void AjustarLayoutVariacao(TnrwReport& report, bool comVariacao) {
    MostrarObjetos(report, {"CReceitaTotalMedia", "DReceitaTotalMedia"}, comVariacao);
    for (int coluna = 1; coluna <= ColunasPadrao; ++coluna)
        MostrarObjetos(report, {Numerado("PercC", coluna), Numerado("PercD", coluna)}, comVariacao);
    // Without variations the value columns keep the positions of the layout.
    if (comVariacao)
        for (const auto* prefixo : {"C", "D"}) IntercalarVariacoes(report, prefixo);
    // Needed in both cases, because the paper is chosen by the same flag.
    AjustarCabecalho(report, PapelCarta(comVariacao).width);
}

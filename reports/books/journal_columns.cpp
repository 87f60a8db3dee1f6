/*
 * Fits the journal's columns to the book being opened. Two constant tables hold the measures, one
 * for graphic and one for text output; AjustarEtiquetas picks the table, then the set for the
 * model, the branch column and the date column. HistoricoSimplificado goes through the same
 * choice, so the object it names is the one widened here.
 */
#include "journal_columns.h"

#include "frame/layout.h"

namespace {

/// The lefts of the account heading's columns and of the branch, and the narrative's width.
struct TColunasDetalhado {
    int classificacao;
    int codigo;
    int filial;
    int historico;
    /// The code's caption stands this much further right.
    int recuoTitulo = 0;
};

/// The simplified model's narrative, and its widths.
struct THistorico {
    const char* objeto;
    int comFilial;
    int semFilial;
};

// One output's measures. A set left out of an initializer becomes zeros without any error, so a
// new member needs its values in both Grafica and Texto.
struct TGeometria {
    TColunasDetalhado comFilial;
    TColunasDetalhado semFilial;
    // When the date is what identifies a line, its own column goes.
    TColunasDetalhado porDataComFilial;
    TColunasDetalhado porDataSemFilial;
    THistorico codigos;
    THistorico descricoes;
};

// Without the branch column, the classification moves from 281 to 357 and the narrative widens
// from 340 to 449. The sets without a branch still give it a left, because Posicionar sets it in
// either case.
constexpr TGeometria Grafica{.comFilial = {281, 368, 422, 340, 3},
                             .semFilial = {357, 449, 422, 449},
                             .porDataComFilial = {339, 429, 485, 429},
                             .porDataSemFilial = {381, 473, 422, 473},
                             .codigos = {"Etiqueta18", 420, 480},
                             .descricoes = {"Etiqueta41", 224, 299}};

constexpr TGeometria Texto{.comFilial = {258, 356, 414, 338},
                           .semFilial = {337, 429, 414, 429},
                           .porDataComFilial = {324, 422, 478, 422},
                           .porDataSemFilial = {346, 444, 414, 444},
                           .codigos = {"Memorando2", 389, 449},
                           .descricoes = {"Memorando3", 196, 299}};

void Posicionar(TnrwReport& report, const TColunasDetalhado& colunas) {
    PosicionarObjetos(report, {"Etiqueta35", "Etiqueta14", "Etiqueta31"}, colunas.classificacao);
    PosicionarObjetos(report, {"Etiqueta17", "Etiqueta32"}, colunas.codigo);
    // In the graphic output with branches the codes stand at 368 and their caption at 371; in text
    // both share one left.
    PosicionarObjetos(report, {"Etiqueta36"}, colunas.codigo + colunas.recuoTitulo);
    PosicionarObjetos(report, {"LblFilialD0", "EtqValorFilialD0"}, colunas.filial);
    AlargarObjetos(report, {"Memorando1"}, colunas.historico);
}

// Any other value of incDetalhado leaves R6 as it was.
void TitularColunas(TnpqPowerParam& params, int incDetalhado) {
    params.SetValues("R7", "Data");
    if (incDetalhado == idSequencia) params.SetValues("R6", "Sequência");
    if (incDetalhado == idDocumento) params.SetValues("R6", "Documento");
    if (incDetalhado == idData) params.SetValues("R6", "Data");
}

/// The day total's date stands in whichever column shows the lines' dates.
void AlinharDataDoTotal(TnrwReport& report, bool porData) {
    const auto* coluna = report.TextByName(porData ? "Et_OptDet" : "Etiqueta2");
    auto* total = report.TextByName("Etiqueta3");
    // A layout that lacks either object keeps the total's date where it stands.
    if (!coluna || !total) return;
    total->left = coluna->left;
    total->width = coluna->width;
    total->alignment = coluna->alignment;
}

const THistorico& Historico(const TOpcoesDiario& opcoes) {
    const auto& geometria = opcoes.grafico ? Grafica : Texto;
    return opcoes.comDescricoes ? geometria.descricoes : geometria.codigos;
}

}  // namespace

const char* HistoricoSimplificado(const TOpcoesDiario& opcoes) { return Historico(opcoes).objeto; }

void AjustarEtiquetas(TnrwReport& report, const TOpcoesDiario& opcoes, TCodigo empresa) {
    // Only a count of exactly one hides the branch; a count of zero shows it.
    const bool comFilial = ContarFiliais(empresa) != 1;
    const auto& geometria = opcoes.grafico ? Grafica : Texto;
    MostrarObjetos(report,
                   {"LblFilialD0", "EtqValorFilialD0", "LblFilialD5", "EtqValorFilialD5", "LblFilialD13", "EtqValorFilialD13"},
                   comFilial);

    if (opcoes.modelo != mdDetalhado) {
        const auto& historico = Historico(opcoes);
        // The simplified model needs nothing but this width: with codes in the graphic output, 420
        // beside the branch and 480 without it.
        return AlargarObjetos(report, {historico.objeto}, comFilial ? historico.comFilial : historico.semFilial);
    }

    const bool porData = opcoes.incDetalhado == idData;
    TitularColunas(report.GetParams(), opcoes.incDetalhado);
    MostrarObjetos(report, {"Etiqueta5", "Etiqueta2"}, !porData);
    AlinharDataDoTotal(report, porData);
    if (porData)
        Posicionar(report, comFilial ? geometria.porDataComFilial : geometria.porDataSemFilial);
    else
        Posicionar(report, comFilial ? geometria.comFilial : geometria.semFilial);
}

/*
 * Places the title mark and the description column from a table of positions by type. The report's
 * flags choose the left and right limits within a row of that table, and the objects are shown,
 * hidden and moved to match.
 */
#include "trial_types.h"

#include <map>

#include "frame/layout.h"

namespace {

/// Where the title mark starts and where the description ends, in text mode.
struct TGeometria {
    int inicio;
    int inicioComCodigo;
    int fim;
    int fimComUltMovim;
};

const std::map<int, TGeometria> Geometrias{
    {tbVerificacao, {42, 96, 414, 348}}, {tbMovimento, {30, 78, 348, 288}},  {tbResumido, {30, 96, 474, 408}},
    {tbMoeda, {30, 84, 348, 288}},       {tbPercentual, {30, 90, 462, 402}},
};

constexpr int LarguraMarcaTitulo = 12;
constexpr int RecuoDaMoldura = 8;

}  // namespace

void PosicionarColunas(TnrwReport& report, int tipoBalancete) {
    auto& params = report.GetParams();
    const bool comCodigo = params.Flag("pIncluiCodReduz");
    const bool comUltMovim = params.Flag("pUltMovim");
    params.SetValues("pDescrClassif", params.Flag("pIncluiClassif") ? "Classificação" : "Descrição");
    MostrarObjetos(report, {"EtqContaLBL", "EtqContaDIS"}, comCodigo);
    MostrarObjetos(report, {"EtqDataUltMovLBL", "EtqDataUltMovDIS"}, comUltMovim);

    // A type without a row in the table, such as tbSaldoAtual, gets its caption and optional
    // columns but no new positions.
    if (!Geometrias.contains(tipoBalancete)) return;
    const auto& geometria = Geometrias.at(tipoBalancete);
    const int recuo = params.Flag("pImprimirGrafico") ? RecuoDaMoldura : 0;
    const int marca = recuo + (comCodigo ? geometria.inicioComCodigo : geometria.inicio);
    const int descricao = marca + LarguraMarcaTitulo;
    // For tbVerificacao in graphic mode with both optional columns, the mark goes to 8 + 96 = 104,
    // the description to 116 and its end to 8 + 348 = 356, which leaves a width of 240.
    const int fim = recuo + (comUltMovim ? geometria.fimComUltMovim : geometria.fim);
    PosicionarObjetos(report, {"EtqTipoLBL", "EtqTipoDIS"}, marca);
    PosicionarObjetos(report, {"EdtDescrLBL", "EdtDescrDIS"}, descricao, fim - descricao);
}

#include "trial_layout.h"

namespace {

constexpr int LarguraMarcaTitulo = 12;
constexpr int RecuoDaMoldura = 8;

}  // namespace

TOpcoesPaginas PaginasDoBalancete(const TnpqPowerParam& params, const TRecParams& assinaturas) {
    return {
        .sectionLinha = scLinha,
        .cabecalho = CabecalhoDoBalancete(params),
        .entrelinhas = EntrelinhasDoBalancete(params),
        .paginacao = PaginacaoDoBalancete(params),
        .encerramento = {
            .termo = TermoDoBalancete, .assinaturas = assinaturas, .espacoAssinaturas = {{scAssinaturas}, {scMaisAssinaturas}}}};
}

std::optional<TGeometria> GeometriaDoTipo(int tipoBalancete) {
    switch (tipoBalancete) {
        case tbVerificacao: return TGeometria{42, 96, 414, 348};
        case tbMovimento: return TGeometria{30, 78, 348, 288};
        case tbResumido: return TGeometria{30, 96, 474, 408};
        case tbMoeda: return TGeometria{30, 84, 348, 288};
        case tbPercentual: return TGeometria{30, 90, 462, 402};
        default: return std::nullopt;
    }
}

void PosicionarColunas(TnrwReport& report, const std::optional<TGeometria>& geometria) {
    auto& params = report.GetParams();
    const bool comCodigo = params.Flag("pIncluiCodReduz");
    const bool comUltMovim = params.Flag("pUltMovim");
    params.SetValues("pDescrClassif", params.Flag("pIncluiClassif") ? "Classificação" : "Descrição");
    MostrarObjetos(report, {"EtqContaLBL", "EtqContaDIS"}, comCodigo);
    MostrarObjetos(report, {"EtqDataUltMovLBL", "EtqDataUltMovDIS"}, comUltMovim);

    if (!geometria) return;
    const int recuo = params.Flag("pImprimirGrafico") ? RecuoDaMoldura : 0;
    const int marca = recuo + (comCodigo ? geometria->inicioComCodigo : geometria->inicio);
    const int descricao = marca + LarguraMarcaTitulo;
    const int fim = recuo + (comUltMovim ? geometria->fimComUltMovim : geometria->fim);
    PosicionarObjetos(report, {"EtqTipoLBL", "EtqTipoDIS"}, marca);
    PosicionarObjetos(report, {"EdtDescrLBL", "EdtDescrDIS"}, descricao, fim - descricao);
}

/*
 * Maps a trial balance type to its layout, lists the display parameters that a layout's line
 * fills, and fits the text columns to the options chosen. The options are read from the report's
 * parameters when the columns are placed.
 */
#include "trial_layout.h"

namespace {

// The description starts this far to the right of the title mark.
constexpr int LarguraMarcaTitulo = 12;
constexpr int RecuoDaMoldura = 8;

}  // namespace

TOpcoesPaginas PaginasDoBalancete(const TnpqPowerParam& params, const TRecParams& assinaturas) {
    return {.sectionLinha = scLinha,
            .cabecalho = CabecalhoDoBalancete(params),
            .entrelinhas = EntrelinhasDoBalancete(params),
            .paginacao = PaginacaoDoBalancete(params),
            .encerramento = {.termo = TermoDoBalancete, .assinaturas = assinaturas}};
}

std::vector<std::string_view> TLayoutBalancete::Parametros() const {
    // The percentage layout gives R1 to R4, then R5, p1, R6, p2, R7, p3 and R8. Null names are
    // skipped, because a string_view cannot be built from a null pointer.
    std::vector<std::string_view> parametros{ParametrosConta.conta, ParametrosConta.marcaTitulo, ParametrosConta.descricao,
                                             ParametrosConta.ultimoMovimento};
    for (const auto& coluna : montantes) {
        parametros.emplace_back(coluna.parametro);
        if (coluna.parentese) parametros.emplace_back(coluna.parentese);
    }
    if (percentual) parametros.emplace_back(percentual);
    return parametros;
}

TLayoutBalancete LayoutDoTipo(int tipoBalancete) {
    switch (tipoBalancete) {
        case tbVerificacao: return LayoutVerificacao;
        case tbMovimento: return LayoutMovimento;
        case tbMoeda: return LayoutMoeda;
        case tbResumido: return LayoutResumo;
        case tbPercentual: return LayoutPercentual;
        case tbSaldoAtual: return LayoutSaldoAtual;
        default: return {};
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
    // In the plain layout with the chart option and the code but no last movement, the mark stands
    // at 8 + 96 = 104, the description at 116 and the end at 8 + 414 = 422, which leaves a width
    // of 306.
    const int marca = recuo + (comCodigo ? geometria->inicioComCodigo : geometria->inicio);
    const int descricao = marca + LarguraMarcaTitulo;
    const int fim = recuo + (comUltMovim ? geometria->fimComUltMovim : geometria->fim);
    PosicionarObjetos(report, {"EtqTipoLBL", "EtqTipoDIS"}, marca);
    PosicionarObjetos(report, {"EdtDescrLBL", "EdtDescrDIS"}, descricao, fim - descricao);
}

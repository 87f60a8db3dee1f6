/*
 * Fills header captions of a comparison from its parameters, and hands back the two months that it
 * read so that the caller need not read them again.
 */
#include "budget_captions.h"

#include "frame/captions.h"
#include "frame/months.h"

TMesesComparados ExibirMesesComparados(TnpqPowerParam& params) {
    const TMesesComparados meses{.orcado = params.Data("pPeriodoOrcado"), .realizado = params.Data("pPeriodoRealizado")};
    params.SetValues("R10", MesAno(meses.orcado));
    params.SetValues("R11", MesAno(meses.realizado));
    return meses;
}

void MontarCotacaoDataValor(TnpqPowerParam& params, std::string_view paramMoeda, TData data) {
    auto& legenda = params["pCotacaoDataValor"];
    // Compared as text: "0" alone empties the caption.
    if (params.Texto("pConverteMoeda") == "0") return legenda.Clear();
    if (const auto texto = LegendaCotacao(params[paramMoeda].GetAsInteger(), data)) legenda.SetValue(*texto);
}

/*
 * Supplies table and column names for statements over entries, and applies the host's entry
 * filter.
 */
#include "frame/entries.h"

#include "frame/captions.h"
#include "host/text.h"

TTabelaLancamentos TabelaLancamentos(bool moedaFuncional) {
    return {"LCTOCTB", "CHAVELCTOCTB", "DATALCTOCTB", moedaFuncional ? "VALORLCTOMOEDA" : "VALORLCTOCTB"};
}

TTabelaLancamentos TabelaZeramentos() { return {"ZERAMENTOCTBMOEDA", "CHAVEZERAMENTO", "DATAZERAMENTO", "VALORZERAMENTO"}; }

std::optional<TFiltroLctoCtb> CarregarFiltroAtivo(TnrwReport& report, TData data) {
    AvisarFiltrosAtivos(report, data);
    return FiltroLctoCtbAtivo(data) ? CarregarFiltroLctoCtbAtivo() : std::nullopt;
}

bool FiltroExclui(const TFiltroLctoCtb& filtro, TData data, const std::string& origem) {
    // The test for an empty origin is needed because find would report a match at 0. Only the
    // origin is upper-cased here, so the list must hold capitals.
    return filtro.periodo.Contem(data) && !origem.empty() && filtro.origens.find(AnsiUpperCase(origem)) != std::string::npos;
}

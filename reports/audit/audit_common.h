// What the audit reports have in common: their header block, page numbers per company and the choice of entries.
#pragma once

#include <string>

#include "host/header_block.h"

/// These reports have no header bands: band 1 shows what the block publishes.
inline TOpcoesCabecalho CabecalhoSimples(std::string filiais = {}) {
    return {.impressaoIndividual = true, .codigoEstab = std::move(filiais)};
}

/// What follows starts on a new page 1.
void ReiniciarPaginas(TnrwReport& report);

/// The conditions of pCodigoEstab, pCodigoHistCtb, pCodigoUsuario, pCodigoOrigLctoCtb and pCodigoLoteCtb on LCTOCTB L, each after
/// an "and".
std::string FiltrosDeLancamento(const TnpqPowerParam& params);

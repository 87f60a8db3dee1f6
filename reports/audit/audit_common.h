// What the audit reports have in common: their header block and the choice of entries.
#pragma once

#include <string>

#include "host/header_block.h"

/// These reports have no header bands: band 1 shows what the block publishes.
inline TOpcoesCabecalho CabecalhoSimples(std::string filiais = {}) {
    return {.impressaoIndividual = true, .codigoEstab = std::move(filiais)};
}

/// The conditions of pCodigoEstab, pCodigoHistCtb, pCodigoUsuario, pCodigoOrigLctoCtb and pCodigoLoteCtb on LCTOCTB L, each after
/// an "and".
std::string FiltrosDeLancamento(const TnpqPowerParam& params);

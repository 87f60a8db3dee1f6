// What the audit reports have in common: the choice of entries.
#pragma once

#include <string>

#include "host/params.h"

/// The conditions of pCodigoEstab, pCodigoHistCtb, pCodigoUsuario, pCodigoOrigLctoCtb and pCodigoLoteCtb on LCTOCTB L, each after
/// an "and".
std::string FiltrosDeLancamento(const TnpqPowerParam& params);

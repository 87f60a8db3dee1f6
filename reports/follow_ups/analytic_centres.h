// The cost centres that a follow-up by centre visits.
#pragma once

#include <string_view>
#include <vector>

#include "frame/cost_centres.h"

/// The selected analytic centres and those beneath the selected synthetic ones, each once, in order of code. "Beneath" is a plain
/// test of the text, so "1.1" also takes "1.10".
std::vector<TCentroCusto> ListarCentrosAnaliticos(TCodigo empresa, std::string_view selecao);

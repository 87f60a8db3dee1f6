// The cost centres that a follow-up by centre visits, and the accounts that take them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/value.h"

struct TCentroCusto {
    TCodigo codigo = 0;
    std::string classif;
    std::string descricao;

    /// "Centro de Custo: 0000000011 - 1.01   Loja"
    std::string Titulo() const;
};

/// The selected analytic centres and those beneath the selected synthetic ones, each once, in order of code. "Beneath" is a plain
/// test of the text, so "1.1" also takes "1.10".
std::vector<TCentroCusto> ListarCentrosAnaliticos(TCodigo empresa, std::string_view selecao);

/// Their codes, as a selection.
std::string ContasComCentroCusto(TCodigo empresa);

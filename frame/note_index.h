// The numbers of the explanatory notes that statements show beside an account.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/value.h"

/// Made for each company.
class TIndiceNotas {
public:
    TIndiceNotas() = default;
    /// Loads the note indexes that the selection (pIndiceNotaExplica) names; none for an empty one.
    TIndiceNotas(TCodigo empresa, std::string_view selecao);

    /// " (3)(7)", to follow the account's description; empty for an account without notes.
    std::string Sufixo(TCodigo conta) const;

private:
    std::map<TCodigo, std::string> FNotas;
};

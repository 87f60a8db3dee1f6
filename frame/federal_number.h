// The kinds of federal registration number that a branch or a partner may have.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/format.h"

/// What a TIPOINSCR stands for; none for a code that is not known.
inline std::optional<TTipoInscricao> TipoDaInscricao(std::int64_t tipoInscr) {
    switch (tipoInscr) {
        case 1: return TTipoInscricao::CPF;
        case 2: return TTipoInscricao::CNPJ;
        case 3: return TTipoInscricao::CEI;
        default: return std::nullopt;
    }
}

inline std::string SiglaDaInscricao(TTipoInscricao tipo) {
    if (tipo == TTipoInscricao::CPF) return "CPF";
    return tipo == TTipoInscricao::CEI ? "CEI" : "CNPJ";
}

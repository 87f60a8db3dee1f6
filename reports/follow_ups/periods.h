// The periods that a follow-up sets side by side, and how they are spread over lines.
#pragma once

#include <span>
#include <vector>

#include "host/date.h"
#include "host/text.h"

/// "01/2025" for each.
TnStringArray TitulosDosMeses(std::span<const TPeriodo> meses);

/// The periods that share one printed line.
struct TBloco {
    /// Of its first period, counting from 0.
    int inicio = 0;
    int colunas = 0;
    bool ultimo = false;

    bool Primeiro() const { return inicio == 0; }
    /// Columns count from 1.
    int Periodo(int coluna) const { return inicio + coluna - 1; }
};
std::vector<TBloco> DividirEmBlocos(int periodos, int porLinha);

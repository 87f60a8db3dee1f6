// The balance sheet in two columns: each first-level group beside the next, which puts the assets beside the liabilities.
#pragma once

#include <vector>

#include "sheet_lines.h"

/// The lines of one group; none for a group that printed nothing, which still keeps its column.
using TListaGrupo = std::vector<TLinhaBalanco>;

void ImprimirGruposLadoALado(TPaginasBalanco& paginas, const std::vector<TListaGrupo>& grupos);

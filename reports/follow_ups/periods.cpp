/*
 * Gives months their column titles and cuts a number of periods into the blocks that share a
 * printed line.
 */
#include "periods.h"

#include <algorithm>

#include "frame/months.h"
#include "host/format.h"

TnStringArray TitulosDosMeses(std::span<const TPeriodo> meses) {
    TnStringArray titulos;
    for (const auto& mes : meses) titulos.push_back(MesAno(mes.inicial));
    return titulos;
}

// Needs a positive porLinha, by which the loop advances. With 14 periods and 6 on a line, the
// blocks start at 0, 6 and 12 and hold 6, 6 and 2; no periods give no blocks.
std::vector<TBloco> DividirEmBlocos(int periodos, int porLinha) {
    std::vector<TBloco> blocos;
    for (int inicio = 0; inicio < periodos; inicio += porLinha)
        blocos.push_back(
            {.inicio = inicio, .colunas = std::min(porLinha, periodos - inicio), .ultimo = inicio + porLinha >= periodos});
    return blocos;
}

#include "periods.h"

#include <algorithm>

#include "host/format.h"

std::vector<TData> MesesDoPeriodo(TPeriodo periodo) {
    std::vector<TData> meses;
    const int quantidade = MonthsBetween(periodo.inicial, periodo.final);
    for (int mes = 0; mes < quantidade; ++mes) meses.push_back(periodo.inicial.InicioDoMes().IncMonth(mes));
    return meses;
}

TnStringArray TitulosDosMeses(std::span<const TData> meses) {
    TnStringArray titulos;
    for (const TData mes : meses) titulos.push_back(FormatDateTime("mm/yyyy", mes));
    return titulos;
}

std::vector<TBloco> DividirEmBlocos(int periodos, int porLinha) {
    std::vector<TBloco> blocos;
    for (int inicio = 0; inicio < periodos; inicio += porLinha)
        blocos.push_back(
            {.inicio = inicio, .colunas = std::min(porLinha, periodos - inicio), .ultimo = inicio + porLinha >= periodos});
    return blocos;
}

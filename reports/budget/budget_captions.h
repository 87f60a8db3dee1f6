// The captions in the header of a budget comparison.
#pragma once

#include <string>

#include "host/params.h"

struct TMesesComparados {
    TData orcado;
    TData realizado;
};
/// Reads pPeriodoOrcado and pPeriodoRealizado, and shows their months in R10 and R11.
TMesesComparados ExibirMesesComparados(TnpqPowerParam& params);

/// pCotacaoDataValor: the quotation of the currency in that parameter at the date. It is emptied when pConverteMoeda is 0, and left
/// as it was when there is no quotation to show.
void MontarCotacaoDataValor(TnpqPowerParam& params, std::string_view paramMoeda, TData data);

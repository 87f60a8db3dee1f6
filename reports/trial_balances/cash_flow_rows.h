// The rows of the cash-flow trial balance: a company's chart with the debits and credits of the entries that touch its cash
// accounts.
#pragma once

#include <string>
#include <vector>

#include "frame/balances.h"

struct TConsultaFluxoCaixa {
    TCodigo empresa = 0;
    TPeriodo periodo;
    /// The cash accounts are those whose classification begins with this text: all, when it is empty.
    std::string classifCaixa;
    std::string filiais;
    /// The origins to keep.
    std::string origens;
    std::string idioma;
    int relacionarFiliais = 0;
    /// Sum the amounts in the functional currency, and its closing entries.
    bool moedaFuncional = false;
};

/// In printing order, with the titles totalled. Where a cash account's branches get a total, that row is a title.
std::vector<TSaldo> CarregarFluxoCaixa(const TConsultaFluxoCaixa& consulta);

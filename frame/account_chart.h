// A company's chart of accounts, for the reports that read it themselves, and the accounts of it that the user selected.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/balances.h"

/// By code and without amounts. An account that has a description in the language takes that one; 0 is no language.
std::vector<TSaldo> LerPlanoDeContas(TCodigo empresa, TCodigo idioma = 0);

/// A selection of codes, in which a title stands for every classification that begins with its own. An empty one takes all.
class TSelecaoContas {
public:
    TSelecaoContas(TCodigo empresa, std::string_view selecao);

    /// A caller's row may bring a classification of its own, which must agree with the chart's too.
    bool Inclui(TCodigo conta, std::string_view classif) const;

private:
    bool FTodas;
    TnStringArray FTitulos;
    /// The classification of each selected account.
    std::map<TCodigo, std::string> FContas;
};

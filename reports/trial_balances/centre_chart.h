// A company's chart of accounts as each of its cost centres sees it: the accounts that take centres, under titles totalled for
// that centre alone.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frame/balances.h"

class TPlanoDosCentros {
public:
    /// `contas` is the selection of ContasComCentroCusto, and `condicao` the user's filter on the classification.
    TPlanoDosCentros(TCodigo empresa, const std::string& contas, const std::string& condicao);

    /// The account's line with these amounts; none for an account that does not print.
    std::optional<TSaldo> Linha(TCodigo conta, const TMontantes& montantes) const;
    /// The lines and the titles above them, in order of classification.
    std::vector<TSaldo> Totalizar(std::vector<TSaldo> contas) const;
    /// Balances and movement are signed by the centre's nature; debits and credits stay gross.
    TMontantes TotalizarCentroCusto(std::span<const TSaldo> contas, int naturezaCentro) const;

private:
    int NaturezaGrupoConta(const std::string& classif) const;

    std::map<TCodigo, TSaldo> FContas;
    /// By classification.
    std::map<std::string, TSaldo> FTitulos;
    /// Of the first-level accounts, whether they print or not.
    std::map<std::string, int> FNaturezas;
};

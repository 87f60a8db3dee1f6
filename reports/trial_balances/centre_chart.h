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
    struct TEscopo {
        TCodigo empresa = 0;
        /// The descriptions are in this language where the chart has them in it.
        TCodigo idioma = 0;
        /// The selection of ContasComCentroCusto.
        std::string contas;
        /// The user's filter on the classification.
        std::string condicao;
    };

    explicit TPlanoDosCentros(const TEscopo& escopo);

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

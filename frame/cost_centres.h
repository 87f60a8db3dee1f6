// What the reports by cost centre share: a centre's heading, the accounts that take centres, and their text under the heading.
#pragma once

#include <string>

#include "frame/balances.h"

struct TCentroCusto {
    TCodigo codigo = 0;
    std::string classif;
    std::string descricao;

    /// "Centro de Custo: 0000000011 - 1.01   Loja"
    std::string Titulo() const;
};

/// The codes of the accounts that are configured to take cost centres, as a selection.
std::string ContasComCentroCusto(TCodigo empresa);

struct TOpcoesTextoConta {
    bool comCodigo = false;
    bool comClassif = false;
};

/// The code, aligned to the right; the classification or its indent; the description.
std::string TextoDaConta(const TSaldo& conta, TOpcoesTextoConta opcoes);

// The entry verification: a line per entry under its branch, with counts and amounts per branch and per company.
#pragma once

#include <functional>
#include <string>

#include "host/report.h"

/// What differs between the accounting and the managerial verification.
struct TTipoConferencia {
    /// Makes the statement that LancamentosSQL runs.
    std::function<std::string(const TnpqPowerParam&)> montarSQL;
    /// The index for a caller's dataset.
    std::string ordemCliente;
    std::string colunaValor;
    /// The line shows CODIGOCENTROCUSTO after the date.
    bool comCentroCusto = false;
    /// The totals end with credits minus debits.
    bool comDiferenca = false;
};

/// Lists the dataset of pClientRefer or, without one, the statement's entries.
void ImprimirConferencia(TnrwReport& report, const TTipoConferencia& tipo);

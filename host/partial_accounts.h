// The accounts that a user's selection stands for, as the cash books take them.
#pragma once

#include <string>

#include "host/dataset.h"

class TnContaParcial {
public:
    /// An empty selection takes every account.
    TnContaParcial(std::string contas, TCodigo idioma);

    /// Loads the company's selected accounts and the analytic ones under selected titles, in chart order, and goes to the first.
    void BuscarDadosContasCtb(TCodigo empresa);
    /// CodigoEmpresa, ContaCtb, ClassifConta and DescrConta. It stays one object.
    TnClientDataSet& DataSet() { return FDados; }

private:
    std::string FContas;
    TCodigo FIdioma;
    TnClientDataSet FDados;
};

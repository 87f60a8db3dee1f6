// The line of a customer or supplier, with the accounts that a group gives them.
#pragma once

#include "host/dataset.h"
#include "host/params.h"

/// The display parameters that carry it.
struct TVariaveisPessoa {
    const char* codigo;
    const char* nome;
    const char* inscricao;
    const char* contaFornecedor;
    const char* contaCliente;
};

struct TMapPessoa {
    const TnClientDataSet& cds;
    TField CODIGOPESSOA = cds["CODIGOPESSOA"], NOMEPESSOA = cds["NOMEPESSOA"], INSCRFEDERAL = cds["INSCRFEDERAL"];
    TField CONTACTBFOR = cds["CONTACTBFOR"], CONTACTBCLI = cds["CONTACTBCLI"];

    /// The current row. An account that the person lacks shows as nothing.
    void Escrever(TnpqPowerParam& params, const TVariaveisPessoa& variaveis) const;
};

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
    // Every field is found in the dataset given, none through another member.
    explicit TMapPessoa(const TnClientDataSet& dados)
        : CODIGOPESSOA{dados["CODIGOPESSOA"]},
          NOMEPESSOA{dados["NOMEPESSOA"]},
          INSCRFEDERAL{dados["INSCRFEDERAL"]},
          CONTACTBFOR{dados["CONTACTBFOR"]},
          CONTACTBCLI{dados["CONTACTBCLI"]} {}

    TField CODIGOPESSOA, NOMEPESSOA, INSCRFEDERAL;
    TField CONTACTBFOR, CONTACTBCLI;

    /// The current row. An account that the person lacks shows as nothing.
    void Escrever(TnpqPowerParam& params, const TVariaveisPessoa& variaveis) const;
};

/*
 * Copies the current row of a person into the parameters whose names the caller supplies, with the
 * two accounts formatted as numbers.
 */
#include "persons.h"

#include "host/format.h"

void TMapPessoa::Escrever(TnpqPowerParam& params, const TVariaveisPessoa& variaveis) const {
    // The mask has no compulsory digit, so an account of 0 gives an empty text, while 1234 appears
    // with a thousands separator.
    constexpr char MascaraConta[] = "#,#";
    params.SetValues(variaveis.codigo, CODIGOPESSOA.AsString());
    params.SetValues(variaveis.nome, NOMEPESSOA.AsString());
    params.SetValues(variaveis.inscricao, INSCRFEDERAL.AsString());
    params.SetValues(variaveis.contaFornecedor, FormatFloat(MascaraConta, CONTACTBFOR.AsFloat()));
    params.SetValues(variaveis.contaCliente, FormatFloat(MascaraConta, CONTACTBCLI.AsFloat()));
}

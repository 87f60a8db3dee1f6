// The accounts that a company sets aside for a purpose.
#pragma once

#include <optional>

#include "host/sql.h"

/// The values of DEFPLANOESPEC.TIPOCONTA.
enum TPapelConta : int {
    pcLucro = 1,
    pcPrejuizo = 2,
    pcCaixa = 3,
    pcLucrosAcumulados = 4,
    pcPrejuizosAcumulados = 5,
    pcDespesasOperacionais = 6,
    pcPatrimonio = 7,
};

/// None when the company has configured none.
inline std::optional<TCodigo> ContaDoPapel(TCodigo empresa, TPapelConta papel) {
    const auto conta = PegarValorCampo("DEFPLANOESPEC", "CONTACTB", "CODIGOEMPRESA = :pCodigoEmpresa and TIPOCONTA = :pTipoConta",
                                       {empresa, int{papel}});
    return conta.IsNull() ? std::nullopt : std::optional{conta.AsInteger()};
}

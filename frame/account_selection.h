// The user's choice of accounts, as a filter on a provider's result.
#pragma once

#include <string>
#include <string_view>

#include "host/dataset.h"
#include "host/params.h"

/// The rows under the classifications of one parameter and under none of the other's.
std::string CondicaoClassif(const TnpqPowerParam& params, std::string_view incluir, std::string_view excluir);
/// The accounts whose own code is in pContaCtb: unlike the providers, it takes a title without the accounts under it.
std::string FiltroDeCodigos(const TnpqPowerParam& params);
/// The same, within the groups of pClassifContaInc and outside those of pClassifContaExc.
std::string MontarFiltroContas(const TnpqPowerParam& params);

/// Narrows the filter that the dataset has. An empty condition changes nothing.
void AplicarFiltroContas(TnClientDataSet& saldos, const std::string& condicao);

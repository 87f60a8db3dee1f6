// What the three trial balances of cost centres share.
#pragma once

#include "frame/balances.h"
#include "frame/closing.h"
#include "frame/provider.h"

/// In place of the name of a logo option, which these reports lack.
constexpr std::string_view SemLogotipo;

/// The provider of cost-centre balances for the report's branches, centres, period, currency, language and origins, with the
/// inputs that are the caller's own. It warns when entries are being left out.
TProvedor CriarProvedorCentros(TnrwReport& report, TProvedor::TEntradas entradas);

/// Only the two known options of pAssinSocio make the partners sign.
TRecParams LerAssinaturasCentros(const TnpqPowerParam& params, TSectionsAssinaturas sections);

/// pListar: opening balance, debits, credits and closing balance, rather than a form with the net movement.
inline bool ListarDebitoCredito(const TnpqPowerParam& params) { return params.Inteiro("pListar", 1) == 1; }

// The lines of a statement layout, each followed by the accounts that feed it and, on request, by what it is calculated from.
#pragma once

#include "listing.h"

/// The full listing: it can show each line's settings and formula text, and leave out the accounts.
void ImprimirModelo(TnrwReport& report, TDono dono);

enum class TQuebraPorEmpresa { Nao, Sim };

/// The plain listing, which can give each group a page. The first row's mask serves all its rows.
void ImprimirModeloSimples(TnrwReport& report, TQuebraPorEmpresa quebra);

// The lines of a statement layout, each followed by the accounts that feed it and, on request, by what it is calculated from.
#pragma once

#include "listing.h"

/// The full listing: it can show each line's settings and formula text, and leave out the accounts.
void ImprimirModelo(TnrwReport& report, TDono dono);

enum class TQuebraPorEmpresa { Nao, Sim };

/// The plain listing, which can give each first-level group a page.
void ImprimirModeloSimples(TnrwReport& report, TQuebraPorEmpresa quebra);

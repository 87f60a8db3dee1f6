// The host's small printing routines.
#pragma once

#include <span>
#include <string>

#include "host/report.h"

inline namespace Nrwutilapp {

/// Gives the band the variable's colour, then flips the variable. Any value but clCinzaZebra counts as white.
void ZebrarSection(TnrwReport& report, int section, TColor& cor);

/// Sets the bands' height; in graphic mode their vertical lines stretch with them. Raises for one that no page can hold.
void AjustarSectionsHeigth(TnrwReport& report, std::span<const int> sections, int altura, bool grafico);

/// Fills the open page with the "**" staircase, shown by the two bands through the parameter. It starts no page.
void InvalidarFinalFolha(TnrwReport& report, int primeiraSection, int segundaSection, std::string_view parametro);

/// The branch's address on one line.
std::string BuscarEnderecoEmpresa(TCodigo empresa, TCodigo estab);

}  // namespace Nrwutilapp

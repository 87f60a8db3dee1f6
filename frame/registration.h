// How a library names its one report class: REGISTRAR_RELATORIO(TrlLedger) at the end of its file.
#pragma once

#include <memory>

#include "host/report_base.h"

/// Runs while the host loads the library. It only remembers the class.
bool IniciarBiblioteca(const TnrwClasse& classe) noexcept;

template <class TRelatorio>
std::unique_ptr<TnrwBaseDll> CriarRelatorio(TnrwReport& report) {
    return std::make_unique<TRelatorio>(report);
}

#define REGISTRAR_RELATORIO(TRelatorio)                                                \
    constexpr TnrwClasse ClasseDaBiblioteca{#TRelatorio, &CriarRelatorio<TRelatorio>}; \
    [[maybe_unused]] const bool BibliotecaIniciada = IniciarBiblioteca(ClasseDaBiblioteca);

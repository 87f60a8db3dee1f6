// Totals that print below their group instead of on its title line.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "host/classification.h"

/// Under it, and at a deeper level.
inline bool EstaAbaixo(std::string_view classif, std::string_view superior) {
    return classif != superior && EstaSob(classif, superior);
}

/// The totals still due, innermost last. TTotal is whatever the report needs to print one, with a member `classif`.
///
/// Each closing routine calls `imprimir(total, primeiro)`, innermost first; `primeiro` is true for the first of that call, since
/// consecutive totals are usually set apart by a blank line.
template <class TTotal>
class TTotaisEmBaixo {
public:
    void Guardar(TTotal total) { FPendentes.push_back(std::move(total)); }
    bool Vazio() const { return FPendentes.empty(); }
    void Descartar() { FPendentes.clear(); }

    /// Closes totals for as long as the innermost one meets the test.
    void FecharEnquanto(auto&& terminou, auto&& imprimir) {
        for (bool primeiro = true; !FPendentes.empty() && terminou(FPendentes.back()); primeiro = false) {
            const TTotal total = std::move(FPendentes.back());
            FPendentes.pop_back();
            imprimir(total, primeiro);
        }
    }

    /// Closes the groups that end before a row: all but those that it lies deeper in.
    void FecharAntesDe(std::string_view classif, auto&& imprimir) {
        FecharEnquanto([&](const TTotal& total) { return !EstaAbaixo(classif, total.classif); }, imprimir);
    }

    void FecharTodos(auto&& imprimir) {
        FecharEnquanto([](const TTotal&) { return true; }, imprimir);
    }

private:
    std::vector<TTotal> FPendentes;
};

// Totals that print below their group instead of on its title line.
//
// A total is due before the first row that does not lie under it: a title's before the next row outside the title, be that a
// title or an account; the total of an account whose branches are listed before whatever follows its branch rows. Rows come in
// chart order, so once a row lies outside a total no later row lies under it again. Hence a row that the report hides need not
// be offered: what it would close, the next printed row (or the company's end) closes as well, with nothing printed between.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "host/classification.h"

/// Whether a row lies under the total of another row: a title's holds every row at its classification or deeper (an account may
/// share its title's classification), and the company row of an account whose branches are listed holds those branch rows.
template <class TLinha>
bool EstaSobTotal(const TLinha& linha, const TLinha& total) {
    if (total.Sintetica()) return EstaSob(linha.classif, total.classif);
    return linha.conta == total.conta && !linha.DaEmpresa();
}

/// The totals still due, innermost last. TTotal is whatever the report needs to print one, with a member `classif`.
///
/// The closing routines call `imprimir(total, primeiro)`, deepest first; `primeiro` is true for the first of that call, since
/// consecutive totals are usually set apart by a blank line.
template <class TTotal>
class TTotaisEmBaixo {
public:
    /// After the row has closed what it does not lie under, so that the totals held nest, each inside the one before.
    void Guardar(TTotal total) { FPendentes.push_back(std::move(total)); }
    bool Vazio() const { return FPendentes.empty(); }
    void Descartar() { FPendentes.clear(); }

    /// Before any printed row, title or account: prints every total that the row does not lie under. `contem(total)` tells
    /// whether it does; since they nest, the first total that holds the row holds it in all the others too.
    void FecharForaDe(auto&& contem, auto&& imprimir) {
        for (bool primeiro = true; !FPendentes.empty() && !contem(std::as_const(FPendentes.back())); primeiro = false) {
            const TTotal total = std::move(FPendentes.back());
            FPendentes.pop_back();
            imprimir(total, primeiro);
        }
    }

    /// The same where only titles have totals.
    void FecharAntesDe(std::string_view classif, auto&& imprimir) {
        FecharForaDe([&](const TTotal& titulo) { return EstaSob(classif, titulo.classif); }, imprimir);
    }

    /// At the company's end.
    void FecharTodos(auto&& imprimir) {
        FecharForaDe([](const TTotal&) { return false; }, imprimir);
    }

private:
    std::vector<TTotal> FPendentes;
};

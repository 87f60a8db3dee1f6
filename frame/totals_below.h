// Totals that print below their group instead of on its title line.
//
// A total is due before the first row that does not lie under it: a title's before the next row outside the title, be that a
// title or an account; the total of an account whose branches are listed before whatever follows its branch rows. Rows come in
// chart order, so once a row lies outside a total no later row lies under it again. Hence a row that the report hides need not
// be offered: what it would close, the next printed row (or the company's end) closes as well, with nothing printed between.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/paging.h"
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
    void Descartar() { FPendentes.clear(); }
    /// How many a row would close: those that it does not lie under, as `contem(total)` tells.
    int QuantosFora(auto&& contem) const {
        int quantos = 0;
        for (auto total = FPendentes.rbegin(); total != FPendentes.rend() && !contem(*total); ++total) ++quantos;
        return quantos;
    }
    /// How many the company's end would close.
    int Quantos() const { return static_cast<int>(FPendentes.size()); }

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

    /// The rows that must share a page with the first of `linhas`, asked as it is about to print, once it is held. A heading keeps
    /// its first line, and that line the next when it heads others in turn (`linhas`: those rows); a total is the end of what it
    /// closes and keeps at least the row above it, however many totals close at once (`totais`: those that print after the last
    /// of those rows, before the next row that prints, or at the company's end). `imprime(linha)` tells the rows that print,
    /// `guarda(linha)` those that head others and hold a total of their own, `contem(linha, total)` whether a row lies under one,
    /// and `separada(linha, acima)` whether a blank line sets a row apart from the one printed above it (`brancas`: those among
    /// the rows, see LinhasEBrancasDoCabecalho). Without totals below, `totais` stays 0.
    struct TJuntas {
        int linhas = 1;
        int totais = 0;
        int brancas = 0;
        /// What the fit asks for: the rows and the totals, and a blank line between one total and the next, as the closing
        /// routines' `primeiro` lets them print.
        TLinhasJuntas ComTotais() const { return {.linhas = linhas + totais, .brancas = brancas + std::max(totais - 1, 0)}; }
    };
    TJuntas Juntas(std::span<const TTotal> linhas, bool emBaixo, auto&& imprime, auto&& guarda, auto&& contem,
                   auto&& separada) const {
        const auto juntas = Cabeca(linhas, emBaixo, imprime, guarda, contem, separada);
        return {juntas.linhas, emBaixo ? FechamApos(linhas, juntas.linhas, imprime, guarda, contem) : 0, juntas.brancas};
    }
    /// The same without blank lines among the rows.
    TJuntas Juntas(std::span<const TTotal> linhas, bool emBaixo, auto&& imprime, auto&& guarda, auto&& contem) const {
        return Juntas(linhas, emBaixo, imprime, guarda, contem, [](const TTotal&, const TTotal*) { return false; });
    }
    /// The same where blank lines may also set the totals apart, and `brancas` holds those too: `totalSeparado(total, anterior,
    /// ultima, proxima)` tells whether one prints before `total`, which comes after the row `ultima` and after `anterior`, the
    /// total printed just before it (null for the first), all of them before the row `proxima` (null at the company's end).
    TJuntas Juntas(std::span<const TTotal> linhas, bool emBaixo, auto&& imprime, auto&& guarda, auto&& contem, auto&& separada,
                   auto&& totalSeparado) const {
        const auto cabeca = Cabeca(linhas, emBaixo, imprime, guarda, contem, separada);
        TJuntas juntas{cabeca.linhas, 0, cabeca.brancas};
        if (!emBaixo) return juntas;
        const auto fechados = Fechados(linhas, juntas.linhas, imprime, guarda, contem);
        juntas.totais = static_cast<int>(fechados.size());
        for (std::size_t i = 0; i < fechados.size(); ++i) {
            const auto& [total, ultima, proxima] = fechados[i];
            const TTotal* anterior = i > 0 && fechados[i - 1].ultima == ultima ? fechados[i - 1].total : nullptr;
            if (totalSeparado(*total, anterior, *ultima, proxima)) ++juntas.brancas;
        }
        return juntas;
    }

private:
    /// The rows that share the page with the first and the blank lines among them. With totals below they stop at a heading
    /// whose next row lies outside it: its own total is its first line.
    static TLinhasJuntas Cabeca(std::span<const TTotal> linhas, bool emBaixo, auto&& imprime, auto&& guarda, auto&& contem,
                                auto&& separada) {
        const auto encabeca = [&](const TTotal& linha, const TTotal& acima) { return guarda(linha) && contem(linha, acima); };
        auto juntas = guarda(linhas.front()) ? LinhasEBrancasDoCabecalho(linhas, imprime, encabeca, separada) : TLinhasJuntas{};
        if (!emBaixo) return juntas;
        if (const int sos = Cabecalhos(linhas, juntas.linhas, imprime, contem); sos < juntas.linhas)
            juntas = {sos, BrancasEntre(linhas, sos, imprime, separada)};
        return juntas;
    }
    /// Of the `juntas` rows from the first of `linhas`, each heading the next, how many come before the first row that does not
    /// lie under the one above it.
    static int Cabecalhos(std::span<const TTotal> linhas, int juntas, auto&& imprime, auto&& contem) {
        const TTotal* acima = &linhas.front();
        int cabecalhos = 1;
        for (const TTotal& linha : linhas.subspan(1)) {
            if (cabecalhos == juntas) break;
            if (!imprime(linha)) continue;
            if (!contem(linha, *acima)) break;
            ++cabecalhos;
            acima = &linha;
        }
        return cabecalhos;
    }

    /// A total that prints after the `juntas` rows from the first of `linhas`, or among them: the row printed above it, and the
    /// row that it prints before, if one does.
    struct TFechado {
        const TTotal* total;
        const TTotal* ultima;
        const TTotal* proxima;
    };
    /// Those totals in the order in which they print.
    std::vector<TFechado> Fechados(std::span<const TTotal> linhas, int juntas, auto&& imprime, auto&& guarda, auto&& contem) const {
        std::vector<const TTotal*> abertos;
        for (const TTotal& total : FPendentes) abertos.push_back(&total);
        std::vector<TFechado> fechados;
        const TTotal* ultima = &linhas.front();
        int impressas = 1;
        for (const TTotal& linha : linhas.subspan(1)) {
            if (!imprime(linha)) continue;
            for (; !abertos.empty() && !contem(linha, *abertos.back()); abertos.pop_back())
                fechados.push_back({abertos.back(), ultima, &linha});
            if (impressas++ == juntas) return fechados;
            if (guarda(linha)) abertos.push_back(&linha);
            ultima = &linha;
        }
        for (; !abertos.empty(); abertos.pop_back()) fechados.push_back({abertos.back(), ultima, nullptr});
        return fechados;
    }
    /// How many totals print after the `juntas` rows from the first of `linhas`.
    int FechamApos(std::span<const TTotal> linhas, int juntas, auto&& imprime, auto&& guarda, auto&& contem) const {
        return static_cast<int>(Fechados(linhas, juntas, imprime, guarda, contem).size());
    }

    std::vector<TTotal> FPendentes;
};

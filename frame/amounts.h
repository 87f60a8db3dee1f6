// How amounts print, and the display parameters that carry a line.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/params.h"

/// Amounts are sums of binary fractions, so they are rounded to cents before any test of zero or sign.
bool EhZero(double valor);
bool EhNegativo(double valor);
inline bool EhPositivo(double valor) { return EhNegativo(-valor); }

/// "1.234,56" or "-1.234,56"
std::string FormatarValor(double valor);

/// The nature of a classification's first-level group, out of CriarNaturezaGrupos. One that does not start with a digit from 1 to 9
/// counts as group 1.
int NaturezaDoGrupo(const std::array<int, 9>& naturezas, std::string_view classif);
/// The mask of a balance with its side: a positive one takes D in a debit-nature group and C in any other.
std::string_view MascaraNatureza(int natureza);
/// "1.234,56D". A nature that is neither debit nor credit has no side.
std::string FormatarValorNatureza(double valor, int natureza);

/// The name of a column's parameter or label: "R3".
inline std::string Numerado(std::string_view prefixo, int coluna) { return std::string{prefixo} + std::to_string(coluna); }

/// What a value column writes around an amount.
struct TParenteses {
    const char* abertura = "(";
    /// In place of the closing one, after an amount that is not negative.
    const char* ausente = "";
};

/// A value column whose closing parenthesis hangs in a parameter of its own, so that the commas stay in one line.
class TColunaValor {
public:
    TColunaValor(TnpqPowerParam& params, std::string_view valor, std::string_view parentese, TParenteses forma = {})
        : FValor{&params[valor]}, FParentese{&params[parentese]}, FForma{forma} {}

    /// A negative amount goes between parentheses.
    void Escrever(double valor) const;
    void Limpar() const;

private:
    TnpqParamItem* FValor;
    TnpqParamItem* FParentese;
    TParenteses FForma;
};

/// The display parameters of a line, bound once and emptied together.
class TVariaveisLinha {
public:
    /// {"R", 12} stands for R1 to R12, and {"R", 22, "A"} for R1A to R22A.
    struct TSerieNomes {
        std::string_view prefixo;
        int ultimo = 0;
        std::string_view sufixo;
    };

    TVariaveisLinha(TnpqPowerParam& params, std::initializer_list<TSerieNomes> series);
    /// Those of these names.
    TVariaveisLinha(TnpqPowerParam& params, std::span<const std::string_view> nomes);

    void Limpar() const;

private:
    std::vector<TnpqParamItem*> FItens;
};

// A company's configured ratios, and the earlier periods that they are compared with.
#pragma once

#include <vector>

#include "frame/formula.h"

struct TIndice {
    std::string descricao;
    /// Otherwise the result is an amount of money.
    bool percentual = false;
    int decimais = 0;
    std::string observacao;
    std::vector<TLinhaFormula> numerador;
    std::vector<TLinhaFormula> denominador;

    bool TemFormula() const { return !numerador.empty() || !denominador.empty(); }
    /// 0 when the denominator is.
    double Quociente(const TSaldosPorConta& saldos) const;
    /// With the ratio's decimals and, when negative, a minus sign.
    std::string Formatar(double numero) const;
    /// The quotient as it prints: a percentage is multiplied by 100, but gets no sign.
    std::string Resultado(const TSaldosPorConta& saldos) const;
    /// The observation with the result in place of every "[INDICE]", in any letter case.
    std::string Observacao(const TSaldosPorConta& saldos) const;
};

/// The selected ratios in order of code, also those without formula lines.
std::vector<TIndice> CarregarIndices(TCodigo empresa, std::string_view selecao);

/// The period, then the two before it: each of as many months when it is made of whole months, else of as many days.
std::vector<TPeriodo> CalcularPeriodosComparacao(TPeriodo periodo);

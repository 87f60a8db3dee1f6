// Currencies and their quotations. Currency 0 is the company's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/value.h"

inline namespace Nutil {

/// The date under which the quotation of that day is kept: the day itself or, for TIPOCOTACAO 2, its month's first day.
TData RetornaDataValidaCotacao(int tipoCotacao, TData data);

}  // namespace Nutil

struct TnUtilCotacao {
    /// Own currency per unit; none for the company's own currency.
    std::optional<double> valor;
    /// The quotation due was missing, so this is an earlier one.
    bool desatualizada = false;
    /// The date under which it is kept; the zero date for the company's own currency.
    TData data;

    /// To 2 decimals; unchanged in the company's own currency.
    double ConverterValorEmMoeda(double montante) const;
};

class TnUtilMoeda {
public:
    /// Raises for a code that MOEDA does not have.
    explicit TnUtilMoeda(TCodigo moeda);

    /// "Valores expressos em Reais"
    std::string GetTextoValoresExpressosEmMoeda() const;
    /// "Dólar Americano"; "Reais" for the company's own.
    const std::string& GetNome() const { return FNome; }
    /// "R$"
    const std::string& GetCifraOuSimbolo() const { return FSimbolo; }
    /// The quotation due at the date, else the latest earlier one. Raises ESemCotacao when there is none on or before it.
    TnUtilCotacao GetCotacao(TData data) const;

private:
    TCodigo FCodigo;
    int FTipoCotacao = 1;
    std::string FNome;
    std::string FSimbolo;
};

inline namespace TnUtilOpcaoMoedaFuncional {

/// True when every selected branch keeps its books in that currency for the period; raises when only some do.
bool TemFilialComOpcaoValida(TCodigo empresa, TCodigo moeda, std::string_view filiais, TPeriodo periodo);

}  // namespace TnUtilOpcaoMoedaFuncional

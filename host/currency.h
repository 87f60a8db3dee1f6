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
    /// Own currency per unit; none when the currency has no quotation up to the date.
    std::optional<double> valor;
    /// The quotation due was missing, so this is an earlier one or none.
    bool desatualizada = false;

    /// To 2 decimals; unchanged without a quotation.
    double ConverterValorEmMoeda(double montante) const;
};

class TnUtilMoeda {
public:
    explicit TnUtilMoeda(TCodigo moeda);

    /// "Valores expressos em Reais"
    std::string GetTextoValoresExpressosEmMoeda() const;
    /// "R$"
    const std::string& GetCifraOuSimbolo() const { return FSimbolo; }
    /// The quotation due at the date, else the latest earlier one.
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

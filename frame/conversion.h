// How a report in another currency ties: its balances as the trial balance converts them, its movements as the report converts
// them, and a line of its own for what the difference between their quotations leaves.
#pragma once

#include <map>
#include <optional>

#include "host/currency.h"

/// The caption of that line.
inline constexpr char LegendaAjusteConversao[] = "Ajuste de conversão";

/// Converts amounts kept in the company's own currency into the report's, each at the quotation of a date. Each date's quotation
/// is read once.
class TConversaoMoeda {
public:
    /// Currency 0, or the one in which the company keeps its books (`moedaFuncional`), converts nothing.
    TConversaoMoeda(TCodigo moeda, bool moedaFuncional);

    /// Whether amounts change at all, and so may leave an adjustment.
    static bool Converte(TCodigo moeda, bool moedaFuncional) { return moeda != 0 && !moedaFuncional; }
    bool Converte() const { return FMoeda.has_value(); }
    /// To the cent. Raises ESemCotacao when the currency has no quotation on or before the date.
    double Converter(double valor, TData data);

private:
    std::optional<TnUtilMoeda> FMoeda;
    std::map<TData, TnUtilCotacao> FCotacoes;
};

/// One column or period of a converted report, in the report's signs. It opens at a balance and closes at one, each the trial
/// balance's for the same accounts in the same currency at that date (a period that follows another on the page opens at that
/// one's closing, so that one date has one balance). Its movements are what it prints, converted as it prints them, at the
/// balances' quotation or at their own. The adjustment is what quotations and the rounding of amounts converted one by one leave
/// between them, so that opening + movements + adjustment = closing to the cent.
class TColunaConvertida {
public:
    explicit TColunaConvertida(double saldoInicial = 0);

    void Somar(double movimento);

    double SaldoInicial() const { return FSaldoInicial; }
    double Movimentos() const { return FMovimentos; }
    /// What takes opening and movements to that closing balance; 0 when they tie.
    double Ajuste(double saldoFinal) const;

private:
    double FSaldoInicial;
    double FMovimentos = 0;
};

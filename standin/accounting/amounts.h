// Amounts as the providers add them up: whole cents, so that sums are exact and zero is zero, and their signs by nature.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/dataset.h"

namespace standin {

using Cents = std::int64_t;

/// The line of a converted report for what quotations and the rounding of amounts converted one by one leave between its
/// balances and its movements. The reports print it under the same caption.
inline constexpr char kConversionAdjustment[] = "Ajuste de conversão";

/// Rounds like RoundValor.
Cents ToCents(double amount);
inline double ToAmount(Cents cents) { return static_cast<double>(cents) / 100; }

/// A sum of a company's amounts in a column, as a statement gave it in cents; one past what a figure holds stops the run.
Cents SummedCents(const TValor& sum, std::string_view table, std::string_view column, TCodigo company);

/// The values of TIPOSALDO: which of the five amounts is meant.
enum class BalanceKind { Opening = 1, Movement = 2, Debits = 3, Credits = 4, Closing = 5 };

/// What a set of entries adds up to. Nothing here is signed by nature yet: debits count positive, credits negative.
struct Turnover {
    Cents opening = 0;  ///< debits - credits before the period
    Cents debit = 0;
    Cents credit = 0;

    Cents Movement() const { return debit - credit; }
    Cents Closing() const { return opening + Movement(); }
    bool Moved() const { return debit != 0 || credit != 0; }
    bool IsZero() const { return opening == 0 && !Moved(); }

    Turnover& operator+=(const Turnover& other) {
        opening += other.opening;
        debit += other.debit;
        credit += other.credit;
        return *this;
    }
};

/// The columns followed by SALDOANTERIOR, DEBITO, CREDITO, MOVIMENTO and SALDOATUAL, and then by `last`.
TFieldDefs WithFiveAmounts(TFieldDefs columns, const TFieldDefs& last = {});
/// Adds the values of those five columns to a row, signed by the nature.
void AppendFiveAmounts(TValores& row, const Turnover& turnover, int nature);

/// The side on which a balance of debits - credits lies; zero lies on the nature's.
int SideOf(Cents balance, int nature);
/// "1.234,56D" for a balance of debits - credits.
std::string BalanceText(Cents balance, int nature);

}  // namespace standin

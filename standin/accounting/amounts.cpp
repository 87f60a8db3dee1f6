/*
 * Brings amounts into whole cents and takes them out again for rows and text. Single amounts enter
 * through ToCents and database sums through SummedCents; AppendFiveAmounts then writes a turnover
 * in the column order that WithFiveAmounts declares.
 */
#include "standin/accounting/amounts.h"

#include <cmath>

#include "host/accounting.h"
#include "host/errors.h"
#include "host/format.h"
#include "standin/core/conversions.h"
#include "standin/core/words.h"

namespace standin {

Cents ToCents(double amount) {
    // Nearly every amount is whole cents already; only one close to half a cent needs the decimal rounding.
    const Cents nearest = std::llround(amount * 100);
    // An amount of 1.005 is about 100.5 cents, too near the half to trust binary rounding, so it
    // goes to RoundValor; 10.07 is settled at once as 1007.
    constexpr double kClearlyNearest = 0.4;
    if (std::abs(amount * 100 - static_cast<double>(nearest)) < kClearlyNearest) return nearest;
    return std::llround(RoundValor(amount) * 100);
}

Cents SummedCents(const TValor& sum, std::string_view table, std::string_view column, TCodigo company) {
    const double cents = sum.AsFloat();
    // Written as a negated comparison so that a NaN, which compares false, is refused too.
    if (!(std::abs(cents) < static_cast<double>(kExactCents))) {
        const std::string code = std::to_string(company);
        throw EErro{Say("The amounts of company {3} in the column {2} of the table {1} add up to more than a report can show.",
                        {table, column, code})};
    }
    return std::llround(cents);
}

TFieldDefs WithFiveAmounts(TFieldDefs columns, const TFieldDefs& last) {
    for (const char* name : {"SALDOANTERIOR", "DEBITO", "CREDITO", "MOVIMENTO", "SALDOATUAL"})
        columns.push_back({name, TFieldType::Real});
    columns.insert(columns.end(), last.begin(), last.end());
    return columns;
}

void AppendFiveAmounts(TValores& row, const Turnover& turnover, int nature) {
    // With a nature of -1, an opening of -10000 and a credit of 3000 cents give 100.00, 0.00,
    // 30.00, 30.00 and 130.00.
    for (const Cents amount :
         {nature * turnover.opening, turnover.debit, turnover.credit, nature * turnover.Movement(), nature * turnover.Closing()})
        row.emplace_back(ToAmount(amount));
}

int SideOf(Cents balance, int nature) {
    if (balance == 0) return nature;
    return balance > 0 ? ntDevedora : ntCredora;
}

std::string BalanceText(Cents balance, int nature) {
    return FormatValorCtb(ToAmount(std::abs(balance))) + (SideOf(balance, nature) == ntDevedora ? 'D' : 'C');
}

}  // namespace standin

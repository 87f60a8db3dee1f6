// Calendar arithmetic.
#include "host/date.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "host/errors.h"
#include "standin/core/conversions.h"

namespace {

namespace chrono = std::chrono;

// Turns a TData's day serial into year, month and day and back, with month arithmetic on top.
// Serial 0 is 30 December 1899, so serial 2 is 1 January 1900. FromCivil checks that a date
// exists, and the three-part constructor goes through it, so IncMonth raises when its result falls
// outside the years 1 to 9999.
constexpr chrono::sys_days kZeroDate{chrono::year{1899} / 12 / 30};
constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;

int DaysInMonth(int year, int month) { return static_cast<int>(unsigned{(chrono::year{year} / month / chrono::last).day()}); }

int MonthsSinceYearZero(TData date) { return date.Ano() * kMonthsPerYear + date.Mes() - 1; }

}  // namespace

standin::CivilDate standin::ToCivil(TData date) {
    const chrono::year_month_day civil{kZeroDate + chrono::days{date.Serial()}};
    return {int{civil.year()}, static_cast<int>(unsigned{civil.month()}), static_cast<int>(unsigned{civil.day()})};
}

std::optional<TData> standin::FromCivil(CivilDate date) {
    const auto [year, month, day] = date;
    // The month is checked before DaysInMonth uses it, as month 13 has no length to compare with.
    if (year < 1 || year > kLastYear || month < 1 || month > kMonthsPerYear || day < 1 || day > DaysInMonth(year, month)) return {};
    return TData::DeSerial(static_cast<int>((chrono::sys_days{chrono::year{year} / month / day} - kZeroDate).count()));
}

TData::TData(int ano, int mes, int dia) {
    const auto date = standin::FromCivil({ano, mes, dia});
    if (!date)
        throw EConversao{"A data " + std::to_string(dia) + "/" + std::to_string(mes) + "/" + std::to_string(ano) + " não existe."};
    *this = *date;
}

int TData::Ano() const { return standin::ToCivil(*this).year; }
int TData::Mes() const { return standin::ToCivil(*this).month; }
int TData::Dia() const { return standin::ToCivil(*this).day; }

TData TData::InicioDoMes() const { return *this - (Dia() - 1); }
TData TData::FimDoMes() const { return *this + (DaysInMonth(Ano(), Mes()) - Dia()); }

TData TData::IncMonth(int meses) const {
    // Summed in 64 bits, so that no int of months can overflow it.
    const std::int64_t months = std::int64_t{MonthsSinceYearZero(*this)} + meses;
    const TData first{static_cast<int>(months / kMonthsPerYear), static_cast<int>(months % kMonthsPerYear) + 1, 1};
    // 31/01/2024 plus one month: 1 February plus 30 days is 2 March, later than 29 February, so
    // the month's end is taken.
    return std::min(first + (Dia() - 1), first.FimDoMes());
}

TData Hoje() {
    constexpr int kFirstYearOfTm = 1900;
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    return {local.tm_year + kFirstYearOfTm, local.tm_mon + 1, local.tm_mday};
}

// Counts both end months and ignores the days: November 2023 to February 2024 is 4, and a single
// month is 1.
int MonthsBetween(TData inicial, TData final) { return MonthsSinceYearZero(final) - MonthsSinceYearZero(inicial) + 1; }

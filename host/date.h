// Calendar dates and their arithmetic.
#pragma once

#include <compare>

/// A day of the Gregorian calendar, years 1 to 9999. The default is the zero date, 30/12/1899, which stands for "no date".
class TData {
public:
    constexpr TData() = default;
    /// Raises EConversao for a day that does not exist.
    TData(int ano, int mes, int dia);

    static constexpr TData DeSerial(int serial) {
        TData data;
        data.FSerial = serial;
        return data;
    }

    /// Days since the zero date.
    constexpr int Serial() const { return FSerial; }
    constexpr bool IsZero() const { return FSerial == 0; }
    int Ano() const;
    int Mes() const;
    int Dia() const;

    TData InicioDoMes() const;
    TData FimDoMes() const;
    /// The same day some months on or back, or that month's last day when it is shorter.
    TData IncMonth(int meses) const;

    constexpr TData operator+(int dias) const { return DeSerial(FSerial + dias); }
    constexpr TData operator-(int dias) const { return DeSerial(FSerial - dias); }
    constexpr int operator-(TData outra) const { return FSerial - outra.FSerial; }
    constexpr auto operator<=>(const TData&) const = default;

private:
    int FSerial = 0;
};

struct TDataHora {
    TData data;
    int segundos = 0;  ///< since midnight

    constexpr auto operator<=>(const TDataHora&) const = default;
};

/// Both ends belong to it.
struct TPeriodo {
    TData inicial;
    TData final;

    constexpr bool Contem(TData data) const { return inicial <= data && data <= final; }
    constexpr bool operator==(const TPeriodo&) const = default;
};

TData Hoje();
/// Calendar months, both ends counted: 12 for a calendar year.
int MonthsBetween(TData inicial, TData final);

// Date masks, and dates read from text.
#include <algorithm>

#include "host/errors.h"
#include "host/format.h"
#include "standin/core/conversions.h"

namespace {

using namespace standin;

// Writes dates and times by a mask, and reads dates from text through ParseDate. FormatDateTime
// cuts the mask into quoted texts and runs of one repeated character, capitals counting as small
// letters. AppendPart writes the value of a run it knows, and other runs, such as separators, go
// out as they stand: dd/mm/yyyy gives 05/03/2024.
constexpr std::string_view kMonths[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                        "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
// In bytes; the ç of "março" comes after the third, so the cut splits no character.
constexpr std::size_t kShortName = 3;

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

void AppendPadded(std::string& out, int value, std::size_t width) {
    const std::string digits = std::to_string(value);
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

/// Writes what a run of one letter stands for; false when it stands for nothing.
bool AppendPart(std::string& out, char letter, std::size_t count, CivilDate date, int seconds) {
    // Padding stops at two digits: for day 5, d gives 5, while dd and ddd both give 05.
    const auto number = [&](int value) { AppendPadded(out, value, std::min<std::size_t>(count, 2)); };
    switch (letter) {
        case 'd': number(date.day); return true;
        case 'h': number(seconds / kSecondsPerHour); return true;
        // Minutes are n because m is the month. 49530 seconds give 13, 45 and 30 for h, n and s.
        case 'n': number(seconds % kSecondsPerHour / kSecondsPerMinute); return true;
        case 's': number(seconds % kSecondsPerMinute); return true;
        case 'y': count > 2 ? AppendPadded(out, date.year, 4) : AppendPadded(out, date.year % 100, 2); return true;
        case 'm':
            // For March, m gives 3, mm 03, mmm "mar", and four or more "março".
            if (count < kShortName)
                number(date.month);
            else
                out += kMonths[date.month - 1].substr(0, count == kShortName ? kShortName : std::string_view::npos);
            return true;
        default: return false;
    }
}

}  // namespace

std::string Nutil::FormatDateTime(std::string_view mascara, TDataHora momento) {
    const CivilDate date = ToCivil(momento.data);
    std::string out;
    while (!mascara.empty()) {
        const char first = Lower(mascara.front());
        std::size_t length = 1;
        if (first == '"' || first == '\'') {
            // Without a closing quote, the whole rest of the mask is literal text.
            const std::size_t closing = std::min(mascara.find(first, 1), mascara.size());
            out += mascara.substr(1, closing - 1);
            length = std::min(closing + 1, mascara.size());
        } else {
            while (length < mascara.size() && Lower(mascara[length]) == first) ++length;
            // Taken from the mask and not from the lowered letter, so an unknown run keeps its
            // capitals.
            if (!AppendPart(out, first, length, date, momento.segundos)) out += mascara.substr(0, length);
        }
        mascara.remove_prefix(length);
    }
    return out;
}

std::string Nutil::FormatDateTime(std::string_view mascara, TData data) { return FormatDateTime(mascara, TDataHora{data}); }

std::string Nutil::DateToStr(TData data) {
    const auto [year, month, day] = ToCivil(data);
    // Each division below brings the wanted digit to the units place: 2024 / 100 is 20, which
    // gives 0.
    const auto digit = [](int value) { return static_cast<char>('0' + value % 10); };
    return {digit(day / 10),   digit(day),       '/',        digit(month / 10), digit(month), '/', digit(year / 1000),
            digit(year / 100), digit(year / 10), digit(year)};
}

TData Nutil::StrToDate(std::string_view texto) {
    if (const auto date = ParseDate(texto)) return *date;
    throw EConversao{"\"" + std::string{texto} + "\" não é uma data válida."};
}

TData Nutil::StrToDateDef(std::string_view texto, TData padrao) { return ParseDate(texto).value_or(padrao); }

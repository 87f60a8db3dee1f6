// Readers of numbers and dates that answer "no" instead of raising, and dates as databases and files write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/date.h"

namespace standin {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
/// A space or a control character.
constexpr bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
/// Of a column, a keyword or a placeholder.
constexpr bool IsNameCharacter(char c) { return IsDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view Trimmed(std::string_view text);
/// Whether RTFToTXT reads the text as rich text rather than leaving it as it is.
bool IsRichText(std::string_view text);
/// A narrative and its complement as an entry's history joins them, written over the text in the room that it has.
void WriteHistory(std::string& history, std::string_view narrative, std::string_view complement);

struct CivilDate {
    int year;
    int month;
    int day;
};
CivilDate ToCivil(TData date);
std::optional<TData> FromCivil(CivilDate date);

// All ignore outer blanks.
std::optional<std::int64_t> ParseInteger(std::string_view text);
/// With a decimal comma or point.
std::optional<double> ParseReal(std::string_view text);
/// dd/mm/yyyy. A shorter year is refused rather than guessed.
std::optional<TData> ParseDate(std::string_view text);
/// yyyy-mm-dd, perhaps with a time.
std::optional<TDataHora> ParseIsoMoment(std::string_view text);
/// Either form of date, perhaps with a time.
std::optional<TDataHora> ParseMoment(std::string_view text);

inline constexpr std::size_t kIsoDateLength = std::string_view{"yyyy-mm-dd"}.size();
inline constexpr std::size_t kIsoMomentLength = std::string_view{"yyyy-mm-dd hh:mm:ss"}.size();
std::string IsoText(TData date);
std::string IsoText(TDataHora moment);

/// Nothing when the real has a fraction or does not fit.
std::optional<std::int64_t> WholeNumber(double value);
/// The digits of a whole number and its sign, as std::to_string writes them.
std::string WholeText(std::int64_t value);

/// A figure is a binary fraction, which holds every whole number of cents below this (2^53), and no more.
inline constexpr std::int64_t kExactCents = std::int64_t{1} << 53;

}  // namespace standin

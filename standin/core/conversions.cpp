/*
 * Turns text into numbers, dates and moments, and writes whole numbers, ISO dates and numbered
 * sentences back as text. Readers answer with an empty optional and take a text only when all of
 * it fits, apart from outer blanks. Dates go through one PartReader that the date and time steps
 * share and use up from the front, so the steps must run in the order of the text.
 */
#include "standin/core/conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "host/format.h"

namespace standin {
namespace {

/// Takes the parts of a date or time from the front of a text. After a mismatch it stays failed.
class PartReader {
public:
    explicit PartReader(std::string_view text) : rest_{text} {}

    // Takes as many digits as it finds, up to the limit, and leaves the rest for the next step.
    // Too few digits set the failure flag, but a number still comes back, so it counts only once
    // Finished has agreed. With nine digits at most, as here, the value fits an int.
    int Number(int fewestDigits, int mostDigits) {
        int value = 0;
        int digits = 0;
        for (; digits < mostDigits && !rest_.empty() && IsDigit(rest_.front()); ++digits, rest_.remove_prefix(1))
            value = value * 10 + (rest_.front() - '0');
        failed_ |= digits < fewestDigits;
        return value;
    }

    // A missing separator is no failure here, which lets callers try optional parts.
    bool Accept(char separator) {
        if (!rest_.starts_with(separator)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    int NumberAfter(char separator, int fewestDigits, int mostDigits) {
        failed_ |= !Accept(separator);
        return Number(fewestDigits, mostDigits);
    }

    bool Finished() const { return !failed_ && rest_.empty(); }

private:
    std::string_view rest_;
    bool failed_ = false;
};

// Day and month are read before the braces because CivilDate starts with the year while the text
// ends with it.
std::optional<TData> ReadLocalDate(PartReader& reader) {
    const int day = reader.Number(1, 2);
    const int month = reader.NumberAfter('/', 1, 2);
    return FromCivil({reader.NumberAfter('/', 4, 4), month, day});
}

// Braces evaluate from left to right, so the three reads follow the text; as ordinary function
// arguments they would have no such order.
std::optional<TData> ReadIsoDate(PartReader& reader) {
    return FromCivil({reader.Number(4, 4), reader.NumberAfter('-', 2, 2), reader.NumberAfter('-', 2, 2)});
}

// Without a separator the time is midnight, and whatever remains is left for Finished to refuse.
// "13:05" gives 13 * 3600 + 5 * 60 = 47100.
std::optional<int> ReadTime(PartReader& reader) {
    if (!reader.Accept(' ') && !reader.Accept('T')) return 0;
    const int hour = reader.Number(1, 2);
    const int minute = reader.NumberAfter(':', 2, 2);
    const int second = reader.Accept(':') ? reader.Number(2, 2) : 0;
    if (reader.Accept('.')) reader.Number(1, 9);  // fractions of a second are dropped
    if (hour > 23 || minute > 59 || second > 59) return {};
    return hour * kSecondsPerHour + minute * kSecondsPerMinute + second;
}

// Trimming comes first, or a trailing blank would be taken for the start of a time.
std::optional<TDataHora> ReadMoment(std::string_view text, std::optional<TData> (&readDate)(PartReader&)) {
    PartReader reader{Trimmed(text)};
    const auto date = readDate(reader);
    const auto time = ReadTime(reader);
    if (!date || !time || !reader.Finished()) return {};
    return TDataHora{*date, *time};
}

template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes no plus sign, so one is removed here. "+-5" keeps its plus and is therefore
    // refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Empty text and overflow arrive as an error; "12a" stops early.
    if (error != std::errc{} || stop != end) return {};
    return value;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) { return ReadNumber<std::int64_t>(text); }

std::optional<double> ParseReal(std::string_view text) {
    std::string pointed{text};
    // Every comma becomes a point, so "12,5" reads as 12.5, while "1.234,56" has two points and is
    // refused.
    std::ranges::replace(pointed, ',', '.');
    const auto value = ReadNumber<double>(pointed);
    // from_chars also reads "inf" and "nan", which are no figures.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<TData> ParseDate(std::string_view text) {
    PartReader reader{Trimmed(text)};
    const auto date = ReadLocalDate(reader);
    return reader.Finished() ? date : std::nullopt;
}

// Databases give a date column's every value as a bare "yyyy-mm-dd", which is read at once.
std::optional<TDataHora> ParseIsoMoment(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00";
    const auto matches = [](char c, char shape) { return shape == '-' ? c == '-' : IsDigit(c); };
    if (text.size() != kShape.size() || !std::ranges::equal(text, kShape, matches)) return ReadMoment(text, ReadIsoDate);
    const auto number = [&](std::size_t at, std::size_t digits) {
        int value = 0;
        for (const char c : text.substr(at, digits)) value = value * 10 + (c - '0');
        return value;
    };
    const auto date = FromCivil({number(0, 4), number(5, 2), number(8, 2)});
    if (!date) return {};
    return TDataHora{*date};
}

std::optional<TDataHora> ParseMoment(std::string_view text) {
    const auto moment = ReadMoment(text, ReadLocalDate);
    // The order does not matter to the result: one form needs a slash after at most two digits,
    // the other a hyphen after four.
    return moment ? moment : ParseIsoMoment(text);
}

// In these patterns `nn` is the minute, since `mm` is the month.
std::string IsoText(TData date) { return FormatDateTime("yyyy-mm-dd", date); }

std::string IsoText(TDataHora moment) { return FormatDateTime("yyyy-mm-dd hh:nn:ss", moment); }

std::string WholeText(std::int64_t value) {
    // Written where they are counted, since filling a text first costs as much as the digits.
    std::array<char, std::numeric_limits<std::int64_t>::digits10 + 2> digits;
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

std::optional<std::int64_t> WholeNumber(double value) {
    constexpr double kLimit = 0x1p63;
    // Written as a negation so that NaN fails too. It must precede the cast, which is undefined
    // for a real out of range.
    if (!(std::abs(value) < kLimit)) return {};
    const auto whole = static_cast<std::int64_t>(value);
    if (static_cast<double>(whole) != value) return {};
    return whole;
}

// Replaces {1} with the first value, {2} with the second. A slot without a value stays as written,
// as does {0}, whose index wraps to a huge number. Inserted values are not searched for slots
// again.
std::string Filled(std::string_view sentence, std::initializer_list<std::string_view> values) {
    std::string filled;
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        const std::size_t slot = at + 2 < sentence.size() && sentence[at] == '{' && sentence[at + 2] == '}'
                                     ? static_cast<std::size_t>(sentence[at + 1] - '1')
                                     : values.size();
        if (slot < values.size()) {
            filled += values.begin()[slot];
            at += 2;
        } else {
            filled += sentence[at];
        }
    }
    return filled;
}

}  // namespace standin

// Rounding, number masks, and numbers read from text.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

#include "host/errors.h"
#include "host/format.h"
#include "standin/core/conversions.h"
#include "standin/core/words.h"

namespace {

constexpr int kSignificantDigits = 15;
constexpr std::size_t kDigitsPerGroup = 3;
/// Holds any double without an exponent.
using DigitBuffer = std::array<char, 400>;

double PowerOfTen(int exponent) {
    static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    return exponent >= 0 && exponent < std::ssize(kPowers) ? kPowers[exponent] : std::pow(10.0, exponent);
}

/// The magnitude in units of its last decimal, rounded. The double nearest to a decimal half may lie just below it, so what falls
/// short of the half by less than the last significant digit counts as the half.
double RoundedUnits(double value, int decimals) {
    constexpr double kRelativeSlack = 1e-15;
    constexpr double kLargestSlack = 0.02;
    const double units = std::abs(value) * PowerOfTen(decimals);
    const double whole = std::floor(units);
    return units - whole + std::min(units * kRelativeSlack, kLargestSlack) >= 0.5 ? whole + 1 : whole;
}

template <class... Arguments>
std::string_view Write(DigitBuffer& buffer, Arguments... arguments) {
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), arguments...).ptr};
}

/// One section of a mask: the digit places, with the literals before and after them.
struct Section {
    std::string_view prefix;
    std::string_view suffix;
    bool hasPlaces = false;
    bool grouped = false;
    std::size_t fewestWholeDigits = 0;
    std::size_t fewestDecimals = 0;
    std::size_t decimals = 0;
};

constexpr bool IsQuote(char c) { return c == '"' || c == '\''; }
constexpr bool IsPlace(char c) { return c == '0' || c == '#' || c == ',' || c == '.'; }

/// The position of the first wanted character outside quotes, or the mask's size.
std::size_t FindUnquoted(std::string_view mask, auto wanted) {
    for (std::size_t at = 0; at < mask.size(); ++at) {
        if (wanted(mask[at])) return at;
        if (IsQuote(mask[at])) at = std::min(mask.find(mask[at], at + 1), mask.size());
    }
    return mask.size();
}

/// Removes the first section from the mask.
std::string_view TakeSection(std::string_view& mask) {
    const std::string_view section = mask.substr(0, FindUnquoted(mask, [](char c) { return c == ';'; }));
    mask.remove_prefix(std::min(section.size() + 1, mask.size()));
    return section;
}

Section ParseSection(std::string_view text) {
    std::size_t at = FindUnquoted(text, IsPlace);
    Section section{.prefix = text.substr(0, at), .hasPlaces = at < text.size()};
    for (bool fraction = false; at < text.size() && IsPlace(text[at]); ++at) {
        const char place = text[at];
        if (place == ',') {
            section.grouped = true;
        } else if (place == '.') {
            fraction = true;
        } else if (fraction) {
            if (section.decimals < kSignificantDigits) ++section.decimals;
            if (place == '0') section.fewestDecimals = section.decimals;
        } else if (place == '0' || section.fewestWholeDigits > 0) {
            ++section.fewestWholeDigits;
        }
    }
    section.suffix = text.substr(at);
    return section;
}

void AppendLiteral(std::string& out, std::string_view literal) {
    for (const char c : literal)
        if (!IsQuote(c)) out += c;
}

/// The whole units of an amount, as nearly every one is: its digits are taken off from the right as they are written, into room
/// enough for the most digits a whole number has and the decimals a mask keeps.
bool AppendWholeUnits(std::string& out, const Section& section, double units) {
    constexpr std::size_t kMostWholeDigits = 20;
    const auto whole = standin::WholeNumber(units);
    if (!whole || section.fewestWholeDigits > kMostWholeDigits) return false;
    std::array<char, 2 * kMostWholeDigits + kSignificantDigits + 1> room;
    char* at = room.data() + room.size();
    auto rest = static_cast<std::uint64_t>(*whole);
    const auto takeDigit = [&] {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    };
    std::size_t place = 0;
    while (place < section.decimals - section.fewestDecimals && rest % 10 == 0) {
        rest /= 10;
        ++place;
    }
    const bool comma = place < section.decimals;
    while (place++ < section.decimals) takeDigit();
    if (comma) *--at = ',';
    for (std::size_t written = 0, group = 0; rest != 0 || written < section.fewestWholeDigits; ++written) {
        if (section.grouped && group == kDigitsPerGroup) {
            *--at = '.';
            group = 0;
        }
        takeDigit();
        ++group;
    }
    out.append(at, static_cast<std::size_t>(room.data() + room.size() - at));
    return true;
}

void AppendDigits(std::string& out, const Section& section, double units) {
    DigitBuffer buffer;
    std::string_view digits;
    if (const auto whole = standin::WholeNumber(units); !whole)
        digits = Write(buffer, units, std::chars_format::fixed);
    else if (*whole != 0)
        digits = Write(buffer, *whole);

    // Places count from the right, the last decimal being 1. The digits, a separator before each three whole ones and the comma
    // are written in room made at once.
    const std::size_t places = std::max(digits.size(), section.decimals + section.fewestWholeDigits);
    const std::size_t start = out.size();
    out.resize(start + places + places / kDigitsPerGroup + 1);
    char* end = out.data() + start;
    const auto digitAt = [&](std::size_t place) { return place <= digits.size() ? digits[digits.size() - place] : '0'; };
    for (std::size_t place = places; place > section.decimals; --place) {
        *end++ = digitAt(place);
        const std::size_t following = place - section.decimals - 1;
        if (section.grouped && following > 0 && following % kDigitsPerGroup == 0) *end++ = '.';
    }
    std::size_t dropped = 0;
    while (dropped < section.decimals - section.fewestDecimals && digitAt(dropped + 1) == '0') ++dropped;
    if (dropped < section.decimals) *end++ = ',';
    for (std::size_t place = section.decimals; place > dropped; --place) *end++ = digitAt(place);
    out.resize(end - out.data());
}

/// A figure with decimals past what a binary fraction holds to its last decimal, as a sum of amounts that no figure holds, would
/// print digits that are not its own. A whole number, such as a code, may be larger.
double UnitsOf(const Section& section, double value) {
    const double units = RoundedUnits(value, static_cast<int>(section.decimals));
    const double largest = section.decimals > 0 ? static_cast<double>(standin::kExactCents) : HUGE_VAL;
    if (!(std::fabs(units) < largest))
        throw EConversao{standin::Say("A calculation came to \"{1}\", which is more than a figure can show to its last digit.",
                                      {FloatToStr(value)})};
    return units;
}

/// The sections of a mask. A report formats its figures with a few masks, often in turn, so the last ones are kept parsed.
struct Mask {
    std::string text;
    Section positive;
    /// None when the mask has no section of its own for negative values, which then take a minus sign.
    std::optional<Section> negative;

    void Parse(std::string_view mask) {
        text = mask;
        std::string_view rest = text;
        positive = ParseSection(TakeSection(rest));
        const std::string_view second = TakeSection(rest);
        negative = second.empty() ? std::nullopt : std::optional{ParseSection(second)};
    }
};

const Mask& Parsed(std::string_view mask) {
    constexpr std::size_t kKept = 4;
    thread_local std::array<Mask, kKept> kept;
    thread_local std::size_t oldest = 0;
    for (const Mask& parsed : kept)
        if (parsed.text == mask) return parsed;
    Mask& parsed = kept[oldest];
    oldest = (oldest + 1) % kKept;
    parsed.Parse(mask);
    return parsed;
}

}  // namespace

double Nutil::RoundValor(double valor, int decimais) {
    const double units = RoundedUnits(valor, decimais);
    if (!std::isfinite(units)) return valor;
    return units == 0 ? 0 : std::copysign(units / PowerOfTen(decimais), valor);
}

std::string Nutil::FormatFloat(std::string_view mascara, double valor) {
    if (mascara.empty()) return FloatToStr(valor);
    const Mask& mask = Parsed(mascara);
    const Section* section = &mask.positive;
    double units = UnitsOf(*section, valor);
    std::string out;
    if (valor < 0 && units != 0) {
        if (!mask.negative) {
            out += '-';
        } else {
            section = &*mask.negative;
            units = UnitsOf(*section, valor);
        }
    }
    AppendLiteral(out, section->prefix);
    if (section->hasPlaces && !AppendWholeUnits(out, *section, units)) AppendDigits(out, *section, units);
    AppendLiteral(out, section->suffix);
    return out;
}

std::string Nutil::FloatToStr(double valor) {
    if (const auto whole = standin::WholeNumber(valor)) return standin::WholeText(*whole);
    DigitBuffer buffer;
    const std::string_view rounded = Write(buffer, valor, std::chars_format::scientific, kSignificantDigits - 1);
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), valor);
    std::string text{Write(buffer, valor, std::chars_format::fixed)};
    std::ranges::replace(text, '.', ',');
    return text;
}

std::int64_t Nutil::StrToInt(std::string_view texto) {
    if (const auto value = standin::ParseInteger(texto)) return *value;
    throw EConversao{"\"" + std::string{texto} + "\" não é um número inteiro válido."};
}

double Nutil::StrToFloat(std::string_view texto) {
    if (const auto value = standin::ParseReal(texto)) return *value;
    throw EConversao{"\"" + std::string{texto} + "\" não é um número válido."};
}

std::int64_t Nutil::StrToIntDef(std::string_view texto, std::int64_t padrao) {
    return standin::ParseInteger(texto).value_or(padrao);
}
double Nutil::StrToFloatDef(std::string_view texto, double padrao) { return standin::ParseReal(texto).value_or(padrao); }

std::string Nrwutilapp::FormatValorCtb(double valor) { return FormatFloat("#,##0.00;(#,##0.00)", valor); }

std::string Vxsfuncoes_u::FormatarInscrFederal(TTipoInscricao tipo, std::string_view numero) {
    std::string masked = tipo == TTipoInscricao::CPF    ? "###.###.###-##"
                         : tipo == TTipoInscricao::CNPJ ? "##.###.###/####-##"
                                                        : "##.###.#####/##";
    // A number that already has separators can be as long as a bare one of another kind.
    if (std::ranges::count(masked, '#') != std::ssize(numero) || !std::ranges::all_of(numero, standin::IsNameCharacter))
        return std::string{numero};
    auto next = numero.begin();
    for (char& place : masked)
        if (place == '#') place = *next++;
    return masked;
}

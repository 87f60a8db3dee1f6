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

void AppendDigits(std::string& out, const Section& section, double units) {
    DigitBuffer buffer;
    std::string_view digits;
    if (const auto whole = standin::WholeNumber(units); !whole)
        digits = Write(buffer, units, std::chars_format::fixed);
    else if (*whole != 0)
        digits = Write(buffer, *whole);

    // Places count from the right, the last decimal being 1. The text is written from the right: the decimals that are kept, the
    // comma, and the whole digits with a separator before each three. A mask may ask for any number of leading zeros.
    const std::size_t places = std::max(digits.size(), section.decimals + section.fewestWholeDigits);
    std::array<char, 2 * std::tuple_size_v<DigitBuffer>> room;
    std::string larger;
    if (places + places / kDigitsPerGroup + 1 > room.size()) larger.resize(places + places / kDigitsPerGroup + 1);
    char* const end = larger.empty() ? room.data() + room.size() : larger.data() + larger.size();
    char* at = end;
    const auto digitAt = [&](std::size_t place) { return place <= digits.size() ? digits[digits.size() - place] : '0'; };
    std::size_t dropped = 0;
    while (dropped < section.decimals - section.fewestDecimals && digitAt(dropped + 1) == '0') ++dropped;
    for (std::size_t place = dropped + 1; place <= section.decimals; ++place) *--at = digitAt(place);
    if (dropped < section.decimals) *--at = ',';
    for (std::size_t place = section.decimals + 1, written = 0; place <= places; ++place, ++written) {
        if (section.grouped && written > 0 && written % kDigitsPerGroup == 0) *--at = '.';
        *--at = digitAt(place);
    }
    out.append(at, end);
}

double UnitsOf(const Section& section, double value) {
    const double units = RoundedUnits(value, static_cast<int>(section.decimals));
    if (!std::isfinite(units)) throw EConversao{"Um cálculo deu \"" + FloatToStr(value) + "\", que não é um valor válido."};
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
    if (section->hasPlaces) AppendDigits(out, *section, units);
    AppendLiteral(out, section->suffix);
    return out;
}

std::string Nutil::FloatToStr(double valor) {
    if (const auto whole = standin::WholeNumber(valor)) return std::to_string(*whole);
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

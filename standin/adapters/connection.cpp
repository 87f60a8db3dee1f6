#include "standin/adapters/connection.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

namespace standin {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
/// Up to here a double holds every whole number.
constexpr double kLargestExactWhole = 0x1p53;

/// Whether the text starts with that shape, in which "9" stands for a digit and a blank for any character.
bool StartsLike(std::string_view text, std::string_view shape) {
    if (text.size() < shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool fits = shape[i] == '9' ? text[i] >= '0' && text[i] <= '9' : shape[i] == ' ' || shape[i] == text[i];
        if (!fits) return false;
    }
    return true;
}

std::optional<TDataHora> ParseIso(std::string_view text) {
    if (!StartsLike(text, "9999-99-99")) return std::nullopt;
    const auto pair = [text](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    const int seconds = StartsLike(text, "9999-99-99 99:99:99") ? pair(11) * kHour + pair(14) * kMinute + pair(17) : 0;
    try {
        return TDataHora{TData{pair(0) * 100 + pair(2), pair(5), pair(8)}, seconds};
    } catch (const EConversao&) {
        return std::nullopt;
    }
}

}  // namespace

void Connection::Execute(const std::string& script) {
    Run("begin");
    try {
        Run(script);
        Run("commit");
    } catch (const DatabaseError&) {
        try {
            Run("rollback");
        } catch (const DatabaseError&) {
            // Some failures end the transaction by themselves; the first error is the one to tell.
        }
        throw;
    }
}

TValor Bindable(const TValor& value) {
    if (const auto* real = std::get_if<double>(&value.Conteudo())) {
        if (std::trunc(*real) == *real && std::abs(*real) <= kLargestExactWhole) return static_cast<std::int64_t>(*real);
    }
    const auto* text = std::get_if<std::string>(&value.Conteudo());
    return text && text->empty() ? TValor{} : value;
}

std::string IsoText(TData date) {
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", date.Ano(), date.Mes(), date.Dia());
    return text.data();
}

std::string IsoText(TDataHora moment) {
    const int seconds = moment.segundos;
    std::array<char, 40> time{};
    std::snprintf(time.data(), time.size(), " %02d:%02d:%02d", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
    return IsoText(moment.data) + time.data();
}

TValor ReadMoment(std::string_view text, TFieldType type, const std::string& column) {
    if (text.empty()) return {};
    const auto moment = ParseIso(text);
    if (!moment) throw DatabaseError{"The column " + column + " holds \"" + std::string{text} + "\", which is not a date."};
    return type == TFieldType::Data ? TValor{moment->data} : TValor{*moment};
}

}  // namespace standin

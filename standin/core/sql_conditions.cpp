// Literals and conditions made from what a user typed, valid both as SQL and as a dataset filter.
#include <algorithm>
#include <cmath>
#include <map>

#include "host/errors.h"
#include "host/format.h"
#include "host/sql.h"
#include "host/text.h"
#include "standin/core/cell.h"
#include "standin/core/conversions.h"
#include "standin/core/selection.h"
#include "standin/core/statement.h"

namespace {

using standin::Cell;

TFieldType OwnType(const Cell& value) {
    switch (value.kind()) {
        case Cell::Kind::Integer: return TFieldType::Inteiro;
        case Cell::Kind::Real: return TFieldType::Real;
        case Cell::Kind::Date: return TFieldType::Data;
        case Cell::Kind::Moment: return TFieldType::DataHora;
        default: return TFieldType::Texto;
    }
}

/// A literal that the statement binds, so that the text goes to the database as a value. Empty text stays a literal, since a
/// bound one would arrive as null.
std::string Quoted(std::string_view text) {
    // A database engine would take it for the end of the text.
    if (text.find('\0') != text.npos) throw EConversao{"Um texto informado contém um caractere nulo."};
    if (text.empty()) return "''";
    return std::string{standin::kBoundMark} + "'" + StringReplace(text, "'", "''") + "'";
}

std::string RealLiteral(double value) {
    if (!std::isfinite(value)) throw EConversao{"\"" + FloatToStr(value) + "\" não é um número válido."};
    return StringReplace(FloatToStr(value), ",", ".");
}

std::string Linked(const std::string& condition, TLigacao link) {
    if (condition.empty()) return {};
    return (link == TLigacao::And ? " and (" : " (") + condition + ") ";
}

/// The two ends of one item of a selection; equal for a single value.
struct Bounds {
    std::string first;
    std::string last;
};

std::vector<Bounds> CodeLiterals(std::string_view text) {
    const standin::CodeSelection selection{text};
    std::vector<Bounds> items;
    for (const auto [first, last] : selection.intervals()) items.push_back({std::to_string(first), std::to_string(last)});
    return items;
}

std::vector<Bounds> TextLiterals(std::string_view text) {
    std::vector<Bounds> items;
    for (const auto& [first, last] : standin::TextIntervals(text)) {
        // Texts compare by bytes in both engines and in filters, so such an interval would select nothing.
        if (last < first) throw EPedidoInviavel{"O intervalo \"" + first + ".." + last + "\" termina antes de começar."};
        items.push_back({Quoted(first), Quoted(last)});
    }
    return items;
}

}  // namespace

std::string standin::AnyOf(std::span<const std::string> terms) {
    constexpr std::size_t kGroupSize = 100;
    if (terms.size() <= kGroupSize) return Juntar(terms, " or ");
    TnStringArray groups;
    for (std::size_t at = 0; at < terms.size(); at += kGroupSize)
        groups.push_back("(" + AnyOf(terms.subspan(at, std::min(kGroupSize, terms.size() - at))) + ")");
    return AnyOf(groups);
}

std::string standin::UnderAny(const std::string& column, std::string_view classifications) {
    // Texts sort by bytes and "/" follows ".", so a range does what `like` would, without its wildcards.
    TnStringArray terms;
    for (const std::string& item : SplitSelection(classifications))
        terms.push_back(column + " = " + Quoted(item) + " or (" + column + " >= " + Quoted(item + ".") + " and " + column + " < " +
                        Quoted(item + "/") + ")");
    return terms.empty() ? "" : "(" + AnyOf(terms) + ")";
}

std::string standin::UnderAnyInStatement(const std::string& column, std::string_view classifications) {
    TnStringArray own;
    // By the length of "classification.", which every account beneath it begins with.
    std::map<int, TnStringArray> beginnings;
    for (const std::string& item : SplitSelection(classifications)) {
        own.push_back(Quoted(item));
        beginnings[Length(item) + 1].push_back(Quoted(item + "."));
    }
    if (own.empty()) return "";
    TnStringArray terms{column + " in (" + Juntar(own, ", ") + ")"};
    for (const auto& [length, texts] : beginnings)
        terms.push_back("substr(" + column + ", 1, " + std::to_string(length) + ") in (" + Juntar(texts, ", ") + ")");
    return "(" + AnyOf(terms) + ")";
}

std::string Nutil::ValorParaSQL(const TValor& valor, TFieldType tipo) {
    const Cell value{valor};
    if (tipo == TFieldType::Variante) tipo = OwnType(value);
    if (ReadsAsNull(value, tipo)) return "null";
    switch (tipo) {
        case TFieldType::Inteiro: return std::to_string(value.AsInteger());
        case TFieldType::Real: return RealLiteral(value.AsFloat());
        case TFieldType::Data: return Quoted(standin::IsoText(value.AsMoment().data));
        case TFieldType::DataHora: return Quoted(standin::IsoText(value.AsMoment()));
        default: return Quoted(value.AsString());
    }
}

std::string Nutil::ValorParaFiltro(const TValor& valor, TFieldType tipo) { return ValorParaSQL(valor, tipo); }

std::string Nutilinclusao::FilterInterval(std::string_view coluna, std::string_view selecao, TInclusao tipo, TLigacao ligacao) {
    const std::string column{coluna};
    TnStringArray singles;
    TnStringArray terms;
    for (const auto& [first, last] : tipo == TInclusao::Inteiro ? CodeLiterals(selecao) : TextLiterals(selecao)) {
        if (first == last)
            singles.push_back(first);
        else
            terms.push_back("(" + column + " >= " + first + " and " + column + " <= " + last + ")");
    }
    if (!singles.empty()) terms.insert(terms.begin(), column + " in (" + Juntar(singles, ", ") + ")");
    return Linked(standin::AnyOf(terms), ligacao);
}

std::string Nutilinclusao::FiltroIgual(std::string_view coluna, std::string_view valor, TFieldType tipo, TLigacao ligacao) {
    const std::string value = Trim(valor);
    return value.empty() ? "" : Linked(std::string{coluna} + " = " + ValorParaSQL(value, tipo), ligacao);
}

// A value as datasets store, compare and convert it, without owning a text.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/value.h"

namespace standin {

/// Converts as TValor does. It is valid as long as the text it was made from.
class Cell {
public:
    enum class Kind : std::uint8_t { Null, Integer, Real, Date, Moment, Text };

    Cell() = default;
    explicit Cell(const TValor& value);
    Cell(Kind kind, std::int64_t bits) : kind_{kind}, bits_{bits} {}

    static Cell Of(std::int64_t value) { return {Kind::Integer, value}; }
    static Cell Of(double value) { return {Kind::Real, std::bit_cast<std::int64_t>(value)}; }
    static Cell Of(TData value);
    static Cell Of(TDataHora value);
    static Cell Of(std::string_view value) {
        Cell cell{Kind::Text, 0};
        cell.text_ = value;
        return cell;
    }

    Kind kind() const { return kind_; }
    /// All there is to a cell that is no text. Dates and moments count seconds, so that they compare with each other.
    std::int64_t bits() const { return bits_; }
    std::string_view text() const { return text_; }

    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
    bool IsDate() const { return kind_ == Kind::Date || kind_ == Kind::Moment; }
    bool IsText() const { return kind_ == Kind::Text; }
    /// Null, or a text of blanks only: no number and no date.
    bool IsVoid() const;

    TValor Value() const;
    std::string AsString() const;
    std::int64_t AsInteger() const;
    double AsFloat() const;
    TDataHora AsMoment() const;

private:
    Kind kind_ = Kind::Null;
    std::int64_t bits_ = 0;
    std::string_view text_;
};

/// Null, then numbers, then dates, then texts by their bytes: equality, and the ranges of a filter.
std::weak_ordering Compare(const Cell& a, const Cell& b);
/// The order of an index: the same, but texts in the order that the host installed (`CompareTexts`).
std::weak_ordering CompareInIndex(const Cell& a, const Cell& b);

/// Whether the value is null in a field of that type: empty text is no number and no date.
inline bool ReadsAsNull(const Cell& value, TFieldType type) {
    const bool takesText = type == TFieldType::Texto || type == TFieldType::Blob || type == TFieldType::Variante;
    return takesText ? value.IsNull() : value.IsVoid();
}

/// A value to look for. It takes the kind of each cell that it meets, so "12" finds 12 and '2024-01-31' finds that day, also in a
/// column without a type. Where it cannot, it differs from the cell.
class Probe {
public:
    explicit Probe(TValor value) : value_{std::move(value)} {}

    Cell AsGiven() const { return Cell{value_}; }
    Cell InKindOf(const Cell& other) const;

private:
    TValor value_;
    // Each conversion is made once, when first needed.
    mutable std::optional<Cell> number_;
    mutable std::optional<Cell> date_;
    mutable std::optional<std::string> text_;
};

}  // namespace standin

/*
 * Converts cells between kinds and puts them in order. Dates and moments share one scale, seconds
 * counted from serial day zero, while a real keeps the bit pattern of its double in the same
 * field. The Try functions answer nothing where a conversion fails, which lets AsMoment refuse and
 * lets Probe fall back on the value as given.
 */
#include "standin/core/cell.h"

#include <cmath>

#include "host/errors.h"
#include "host/format.h"
#include "standin/core/conversions.h"
#include "standin/core/text_order.h"

namespace standin {
namespace {

using Kind = Cell::Kind;

[[noreturn]] void Refuse(const Cell& cell, std::string_view what) {
    throw EConversao{"\"" + cell.AsString() + "\" não é " + std::string{what} + "."};
}

TDataHora MomentOfSeconds(std::int64_t seconds) {
    // The second modulo brings the time of day above zero for moments before day zero: -1 second
    // becomes the last second of day -1, not a negative time on day 0.
    const std::int64_t time = (seconds % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    return {TData::DeSerial(static_cast<int>((seconds - time) / kSecondsPerDay)), static_cast<int>(time)};
}

std::optional<TDataHora> TryMoment(const Cell& cell) {
    if (cell.IsDate()) return MomentOfSeconds(cell.bits());
    if (cell.IsText()) return ParseMoment(cell.text());
    static const TPeriodo kCalendar{{1, 1, 1}, {9999, 12, 31}};
    const double days = cell.AsFloat();
    // Written as a negation so that NaN fails too. The check comes before the rounding to whole
    // seconds, and the added 1 lets in all of the last day.
    if (!(days >= kCalendar.inicial.Serial() && days < kCalendar.final.Serial() + 1)) return {};
    return MomentOfSeconds(std::llround(days * kSecondsPerDay));
}

std::optional<Cell> TryNumber(const Cell& cell) {
    if (!cell.IsText()) return Cell::Of(cell.AsFloat());
    // Whole numbers are tried first, so that long codes keep every digit instead of being rounded
    // to a double.
    if (const auto whole = ParseInteger(cell.text())) return Cell::Of(*whole);
    if (const auto real = ParseReal(cell.text())) return Cell::Of(*real);
    return {};
}

}  // namespace

Cell::Cell(const TValor& value) {
    std::visit(
        [this]<class Content>(const Content& content) {
            // An empty value leaves the cell as it was constructed, null.
            if constexpr (!std::same_as<Content, std::monostate>) *this = Of(content);
        },
        value.Conteudo());
}

Cell Cell::Of(TData value) { return {Kind::Date, std::int64_t{value.Serial()} * kSecondsPerDay}; }
Cell Cell::Of(TDataHora value) { return {Kind::Moment, Of(value.data).bits_ + value.segundos}; }

bool Cell::IsVoid() const { return IsNull() || (IsText() && Trimmed(text_).empty()); }

TValor Cell::Value() const {
    switch (kind_) {
        case Kind::Null: break;
        case Kind::Integer: return bits_;
        case Kind::Real: return AsFloat();
        case Kind::Date: return AsMoment().data;
        case Kind::Moment: return AsMoment();
        case Kind::Text: return text_;
    }
    return {};
}

std::string Cell::AsString() const {
    switch (kind_) {
        case Kind::Null: break;
        case Kind::Integer: return WholeText(bits_);
        case Kind::Real: return FloatToStr(AsFloat());
        case Kind::Date: return DateToStr(AsMoment().data);
        // A moment at midnight prints as a plain date.
        case Kind::Moment: return FormatDateTime(AsMoment().segundos ? "dd/mm/yyyy hh:nn:ss" : "dd/mm/yyyy", AsMoment());
        case Kind::Text: return std::string{text_};
    }
    return {};
}

std::int64_t Cell::AsInteger() const {
    if (kind_ == Kind::Integer) return bits_;
    // Null and blank text count as 0, while other text that is no number goes to StrToInt.
    if (IsVoid()) return 0;
    if (IsText()) return StrToInt(text_);
    if (IsDate()) return AsMoment().data.Serial();
    // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (const auto whole = WholeNumber(std::round(AsFloat()))) return *whole;
    Refuse(*this, "um número inteiro válido");
}

double Cell::AsFloat() const {
    if (kind_ == Kind::Real) return std::bit_cast<double>(bits_);
    if (IsText()) return IsVoid() ? 0 : StrToFloat(text_);
    // A date or moment reads as days, with the time as the fraction: noon adds 0.5.
    return static_cast<double>(bits_) / (IsDate() ? kSecondsPerDay : 1);
}

TDataHora Cell::AsMoment() const {
    if (kind_ == Kind::Date) return {TData::DeSerial(static_cast<int>(bits_ / kSecondsPerDay))};
    if (IsVoid()) return {};
    if (const auto moment = TryMoment(*this)) return *moment;
    Refuse(*this, "uma data válida");
}

std::weak_ordering Compare(const Cell& a, const Cell& b) {
    // Two integers skip this branch and compare by their bits, since doubles would merge
    // neighbours beyond 2^53.
    if (a.IsNumber() && b.IsNumber() && (a.kind() == Kind::Real || b.kind() == Kind::Real))
        return std::weak_order(a.AsFloat(), b.AsFloat());
    // Cells of unlike kinds follow the order in which Kind declares them; a date and a moment
    // compare directly by their seconds.
    if (a.kind() != b.kind() && !(a.IsDate() && b.IsDate())) return a.kind() <=> b.kind();
    return a.IsText() ? a.text() <=> b.text() : a.bits() <=> b.bits();
}

std::weak_ordering CompareInIndex(const Cell& a, const Cell& b) {
    return a.IsText() && b.IsText() ? CompareTexts(a.text(), b.text()) : Compare(a, b);
}

// Converts at most once for each target kind and keeps the result, so one probe can meet many
// cells cheaply. A failed conversion is kept as a null cell, and the value is then returned as
// given: "12" meets a number as 12, but "abc" stays text, which Compare orders by kind.
Cell Probe::InKindOf(const Cell& other) const {
    const Cell given = AsGiven();
    if (given.IsNull()) return given;
    if (other.IsNumber() && !given.IsNumber()) {
        if (!number_) number_ = TryNumber(given).value_or(Cell{});
        return number_->IsNull() ? given : *number_;
    }
    if (other.IsDate() && !given.IsDate()) {
        if (!date_) {
            const auto moment = TryMoment(given);
            date_ = moment ? Cell::Of(*moment) : Cell{};
        }
        return date_->IsNull() ? given : *date_;
    }
    if (other.IsText() && !given.IsText()) {
        if (!text_) text_ = given.AsString();
        return Cell::Of(*text_);
    }
    return given;
}

}  // namespace standin

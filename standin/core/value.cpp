// A value's conversions are those of the cell that views it. A value read as the kind that it holds, as nearly all are, is
// simply given.
#include "host/value.h"

#include "standin/core/cell.h"
#include "standin/core/conversions.h"

using standin::Cell;

std::string TValor::AsString() const {
    if (const auto* text = std::get_if<std::string>(&FConteudo)) return *text;
    // Codes are written as a cell writes them, without making one.
    if (const auto* whole = std::get_if<std::int64_t>(&FConteudo)) return standin::WholeText(*whole);
    return Cell{*this}.AsString();
}

std::int64_t TValor::AsInteger() const {
    if (const auto* whole = std::get_if<std::int64_t>(&FConteudo)) return *whole;
    return Cell{*this}.AsInteger();
}

double TValor::AsFloat() const {
    if (const auto* real = std::get_if<double>(&FConteudo)) return *real;
    return Cell{*this}.AsFloat();
}

TData TValor::AsDate() const {
    if (const auto* date = std::get_if<TData>(&FConteudo)) return *date;
    return AsDateTime().data;
}
TDataHora TValor::AsDateTime() const { return Cell{*this}.AsMoment(); }

bool TValor::operator==(const TValor& outro) const { return Compare(Cell{*this}, Cell{outro}) == 0; }

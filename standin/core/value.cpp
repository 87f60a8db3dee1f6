// A value's conversions are those of the cell that views it.
#include "host/value.h"

#include "standin/core/cell.h"

using standin::Cell;

std::string TValor::AsString() const { return Cell{*this}.AsString(); }
std::int64_t TValor::AsInteger() const { return Cell{*this}.AsInteger(); }
double TValor::AsFloat() const { return Cell{*this}.AsFloat(); }
TData TValor::AsDate() const { return AsDateTime().data; }
TDataHora TValor::AsDateTime() const { return Cell{*this}.AsMoment(); }

bool TValor::operator==(const TValor& outro) const { return Compare(Cell{*this}, Cell{outro}) == 0; }

// A date or timestamp on the first line and a mask on the rest: any mask formats, and the plain forms read back as the date.
#include "host/format.h"
#include "standin/core/conversions.h"
#include "tests/fuzz/target.h"

void fuzz::Try(std::string_view text) {
    const auto [typed, mask] = SplitAtFirstLine(text);
    const TDataHora moment = standin::ParseMoment(typed).value_or(TDataHora{});
    Require(IsUtf8(FormatDateTime(mask, moment)) || !IsUtf8(mask), "a mask's letters stay whole");
    Require(StrToDate(DateToStr(moment.data)) == moment.data, "a date reads back");
    Require(standin::ParseMoment(FormatDateTime("yyyy-mm-dd hh:nn:ss", moment)) == moment, "a timestamp reads back");
}

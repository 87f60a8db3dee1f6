// A number on the first line and a mask on the rest: any mask formats, and the plain forms read back as the number.
#include <cmath>
#include <cstdlib>
#include <string>

#include "host/errors.h"
#include "host/format.h"
#include "tests/fuzz/target.h"

namespace {

/// Beyond it, a number with all the decimals that a mask can ask for is no longer finite.
constexpr double kLargestPrintable = 1e290;
constexpr double kHalfCent = 0.005;

bool IsNear(double one, double other, double tolerance) {
    constexpr double kLastDigit = 1e-14;
    return std::abs(one - other) <= tolerance + std::abs(other) * kLastDigit;
}

}  // namespace

void fuzz::Try(std::string_view text) {
    const auto [number, mask] = SplitAtFirstLine(text);
    Require(std::isfinite(StrToFloatDef(number, 0)), "a typed number is finite");
    const double value = std::strtod(std::string{number}.c_str(), nullptr);
    try {
        Require(IsUtf8(FormatFloat(mask, value)) || !IsUtf8(mask), "a mask's letters stay whole");
        if (!std::isfinite(value)) return;
        Require(IsNear(StrToFloat(FloatToStr(value)), value, 0), "a number reads back");
        Require(IsNear(StrToFloat(FormatFloat("0.00", value)), value, kHalfCent), "an amount reads back to the cent");
    } catch (const EConversao&) {
        Require(!(std::abs(value) < kLargestPrintable), "only a number out of all bounds is refused");
    }
}

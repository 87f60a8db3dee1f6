// Cutting a text into lines, and placing one line in its box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/text.h"
#include "standin/engine/font_metrics.h"
#include "standin/engine/page.h"

namespace standin {

/// Cuts at line breaks and blanks, and inside a word only when it must. Nothing but the blanks at a cut is lost, and there is at
/// least one line. A width of 0 sets no limit.
TnStringArray Wrap(std::string_view text, const TFont& font, int width, Medium medium = Medium::Paper);
/// The one line that Wrap makes of a text without line breaks that fits, which is a start of it, and its extent; none for any
/// other text. The text output fits a line by its columns: one that keeps within them fits however wide it is on paper, and one
/// that has more characters than they do fits none.
struct FittingText {
    std::string_view text;
    Extent extent;
};
std::optional<FittingText> FittingLine(std::string_view text, const TFont& font, int width, Medium medium = Medium::Paper);

/// Turns line breaks and other control characters into blanks.
void Flatten(std::string& text);

/// Nearly every text starts with what is no blank, which is told without a call.
inline bool IsBlank(std::string_view text) {
    return text.empty() || (text.front() == ' ' && text.find_first_not_of(' ') == std::string_view::npos);
}

/// Holds a figure with its cents, as "Saldo anterior: 1.234,56D" does. Such a text is never cut, lest the figure lose digits.
bool HoldsAmount(std::string_view text);

/// Turns the line's breaks and other control characters into blanks, trims the blanks at the end of a left-aligned one, and
/// answers the extent of what is left. It looks at the bytes once where they are plain.
Extent Tidy(PageText& line);

/// Works out `left`, `width`, `squeeze`, `shown` and `plain` from the line's text, box, alignment and font.
void Place(PageText& line, bool hang);
/// The same for a line that is tidy already, and whose extent is known.
void Place(PageText& line, bool hang, Extent extent);

}  // namespace standin

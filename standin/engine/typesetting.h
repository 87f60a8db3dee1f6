// Cutting a text into lines, and placing one line in its box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/text.h"
#include "standin/engine/page.h"

namespace standin {

/// Cuts at line breaks and blanks, and inside a word only when it must. Nothing but the blanks at a cut is lost, and there is at
/// least one line. A width of 0 sets no limit.
TnStringArray Wrap(std::string_view text, const TFont& font, int width);
/// The one line that Wrap makes of a text without line breaks that fits, which is a start of it, and its width; none for any
/// other text.
struct FittingText {
    std::string_view text;
    float width = 0;
};
std::optional<FittingText> FittingLine(std::string_view text, const TFont& font, int width);

/// Turns line breaks and other control characters into blanks.
void Flatten(std::string& text);

bool IsBlank(std::string_view text);

/// Works out `left`, `width`, `squeeze` and `shown` from the line's text, box, alignment and font.
void Place(PageText& line, bool hang);
/// The same for a line whose text, as Place would trim it, is known to be so wide.
void Place(PageText& line, bool hang, float whole);

}  // namespace standin

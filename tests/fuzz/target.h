// What a fuzz target is. Each file of targets/ is one, and inputs/ holds its seeds and every input that once broke it.
#pragma once

#include <string_view>
#include <utility>

namespace fuzz {

/// Gives the text to one parser, and checks what must hold for any text. An exception that escapes is a fault.
void Try(std::string_view text);

/// Ends the process when the claim does not hold.
void Require(bool holds, std::string_view claim);

/// The first line and the rest, for a target that takes two texts.
std::pair<std::string_view, std::string_view> SplitAtFirstLine(std::string_view text);

bool IsUtf8(std::string_view text);

}  // namespace fuzz

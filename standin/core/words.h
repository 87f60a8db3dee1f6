// The host's own words: every message, warning and help text that is not a report's. The English text is the key of the
// catalogue, and the command looks up the user's language; without a catalogue each text is its key.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace standin {

/// The text in the user's language, with {1}, {2}... replaced by the values in that order. A translation may put them
/// in another order. Give a whole sentence: the catalogue cannot translate a sentence put together from pieces.
std::string Say(const char* english, std::initializer_list<std::string_view> values = {});

/// Marks a text that is given to Say later, so that the catalogue has it.
constexpr const char* SaidLater(const char* english) { return english; }

/// Null when the catalogue has no translation of the text.
using Translation = std::function<const char*(const char* english)>;

/// From now on Say looks the texts up there; an empty one leaves them as they are written.
void SetTranslation(Translation translation);

}  // namespace standin

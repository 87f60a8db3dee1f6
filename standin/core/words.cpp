/*
 * Looks a text up in the one translation of the process, keeps the English where that gives
 * nothing, and then fills in the numbered values. SetTranslation replaces the translation for all
 * later calls.
 */
#include "standin/core/words.h"

#include <utility>

namespace standin {
namespace {

// Being local to the function, it is made on first use, so even code that runs during static
// initialization finds it ready.
Translation& Current() {
    static Translation translation;
    return translation;
}

}  // namespace

std::string Say(const char* english, std::initializer_list<std::string_view> values) {
    const char* text = english;
    if (const Translation& translation = Current())
        if (const char* translated = translation(english); translated && *translated) text = translated;

    std::string said;
    for (const char* next = text; *next; ++next) {
        // "{N}" with N from 1 to 9; any other brace is text.
        if (next[0] == '{' && next[1] >= '1' && next[1] <= '9' && next[2] == '}') {
            // A number beyond the values stays as text: with two values, "{3}" is printed as it
            // stands.
            if (const auto index = static_cast<std::size_t>(next[1] - '1'); index < values.size()) {
                said += *(values.begin() + index);
                next += 2;
                continue;
            }
        }
        said += *next;
    }
    return said;
}

void SetTranslation(Translation translation) { Current() = std::move(translation); }

}  // namespace standin

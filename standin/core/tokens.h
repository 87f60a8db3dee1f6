// Cuts SQL statements and dataset filters into their words.
#pragma once

#include <string_view>
#include <vector>

#include "host/text.h"

namespace standin {

struct Token {
    enum class Kind {
        Name,
        Number,
        Quoted,       ///< with its quotes, single or double
        Unclosed,     ///< from a quote that nothing closes to the end
        Placeholder,  ///< with its colon
        Symbol,
    };

    Kind kind;
    /// A part of the scanned text.
    std::string_view text;

    /// Whether it is that keyword or symbol, in any case.
    bool Is(std::string_view word) const { return SameText(text, word); }
};

/// Leaves out blanks and comments.
std::vector<Token> Tokenize(std::string_view text);

}  // namespace standin

/*
 * Walks the text once from front to back: blanks and comments are dropped, and whatever else
 * stands at the front is measured by its first character and cut off as a token. The tokens are
 * views into the scanned text, which must outlive them. Nothing is rejected here: an unclosed
 * quote or a stray character becomes a token too.
 */
#include "standin/core/tokens.h"

#include <algorithm>

#include "standin/core/conversions.h"

namespace standin {
namespace {

using Kind = Token::Kind;

/// The start of the text, up to the first character from `from` on that does not belong.
std::string_view Run(std::string_view text, std::size_t from, auto belongs) {
    return {text.begin(), std::find_if_not(text.begin() + from, text.end(), belongs)};
}

// Nothing is left when the closing mark is missing, so an unclosed comment swallows the rest of
// the text.
std::string_view After(std::string_view text, std::string_view closing) {
    const std::size_t at = text.find(closing);
    return at == text.npos ? std::string_view{} : text.substr(at + closing.size());
}

Token QuotedToken(std::string_view text) {
    const char quote = text.front();
    // A doubled quote belongs to the text, so the search steps over both: 'a''b' is one token of
    // six characters.
    for (std::size_t at = 1; (at = text.find(quote, at)) != text.npos; at += 2) {
        const bool doubled = text.substr(at + 1).starts_with(quote);
        if (!doubled) return {Kind::Quoted, text.substr(0, at + 1)};
    }
    return {Kind::Unclosed, text};
}

Token FirstToken(std::string_view text) {
    const char first = text.front();
    if (first == '\'' || first == '"') return QuotedToken(text);
    if (IsDigit(first)) return {Kind::Number, Run(text, 0, [](char c) { return IsDigit(c) || c == '.'; })};
    if (IsNameCharacter(first)) return {Kind::Name, Run(text, 0, IsNameCharacter)};
    if (first == ':' && text.size() > 1 && IsNameCharacter(text[1])) return {Kind::Placeholder, Run(text, 1, IsNameCharacter)};
    // Tried before the single character, or "<=" would fall apart into "<" and "=".
    for (const std::string_view pair : {"<>", "<=", ">=", "::"})
        if (text.starts_with(pair)) return {Kind::Symbol, text.substr(0, pair.size())};
    return {Kind::Symbol, text.substr(0, 1)};
}

}  // namespace

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    while (!text.empty()) {
        if (IsBlank(text.front())) {
            text.remove_prefix(1);
        } else if (text.starts_with("--")) {
            text = After(text, "\n");
        } else if (text.starts_with("/*")) {
            text = After(text.substr(2), "*/");
        } else {
            tokens.push_back(FirstToken(text));
            // A token has at least one character, so the text shrinks and the loop ends.
            text.remove_prefix(tokens.back().text.size());
        }
    }
    return tokens;
}

}  // namespace standin

// Any rich text gives words, however malformed it is, and never half a character.
#include "host/text.h"
#include "tests/fuzz/target.h"

void fuzz::Try(std::string_view text) {
    Require(IsUtf8(RTFToTXT(text)) || !IsUtf8(text), "its letters stay whole");
    if (text.find("{\\rtf") == text.npos) Require(RTFToTXT(text) == text, "plain text stays as it is");
}

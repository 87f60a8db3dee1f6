// Reads the words out of rich text (RTF). Formatting is dropped, and 8-bit escapes are taken as code page 1252.
#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "host/text.h"
#include "standin/core/conversions.h"
#include "standin/core/utf8.h"

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

/// The groups that hold no running text, although they are not marked with "\*".
constexpr std::string_view kSkippedGroups[] = {"fonttbl", "colortbl", "stylesheet", "listtable", "listoverridetable",
                                               "revtbl",  "info",     "pict",       "objdata",   "fldinst",
                                               "header",  "headerl",  "headerr",    "headerf",   "footer",
                                               "footerl", "footerr",  "footerf",    "pntxta",    "pntxtb"};

/// The control words and symbols that stand for a character.
constexpr std::pair<std::string_view, char32_t> kCharacters[] = {
    {"par", '\n'},    {"line", '\n'},   {"row", '\n'},    {"nestrow", '\n'},   {"sect", '\n'},      {"page", '\n'},
    {"\n", '\n'},     {"\r", '\n'},     {"tab", '\t'},    {"cell", '\t'},      {"nestcell", '\t'},  {"emdash", U'—'},
    {"endash", U'–'}, {"lquote", U'‘'}, {"rquote", U'’'}, {"ldblquote", U'“'}, {"rdblquote", U'”'}, {"bullet", U'•'},
    {"emspace", ' '}, {"enspace", ' '}, {"qmspace", ' '}, {"~", U'\u00A0'},    {"_", '-'},          {"\\", '\\'},
    {"{", '{'},       {"}", '}'}};

// Bytes 0x80 to 0x9F are looked up by their distance from 0x80: 0x93 is entry 19, the opening
// double quote. The others keep their value as the code point.
char32_t FromCodePage(unsigned char byte) {
    // The rest of the code page is Latin-1.
    constexpr unsigned char kFirst = 0x80;
    constexpr std::u32string_view kOwn = U"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";
    return byte >= kFirst && byte < kFirst + kOwn.size() ? kOwn[byte - kFirst] : byte;
}

constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// True when the next byte continues a UTF-8 character, so that a cut between the two would split
// it.
constexpr bool BelongTogether(unsigned char byte, unsigned char next) { return byte >= 0x80 && (next & 0xC0) == 0x80; }

// Reads the source once from front to back, with rest_ as what is still unread. The state of the
// current group decides whether a character reaches text_. In "{\rtf1 Ol\'e1}" the unknown word
// rtf and its number and space vanish, "Ol" is copied, and the escape adds "á".
class RichTextReader {
public:
    explicit RichTextReader(std::string_view source) : rest_{source} {}

    // Callable on a temporary only, because it uses up the source and moves the text out.
    std::string Read() && {
        while (!rest_.empty()) {
            switch (const std::string_view character = Take(1); character.front()) {
                case '{': OpenGroup(); break;
                case '}': CloseGroup(); break;
                case '\\': ReadControl(); break;
                // Raw line breaks in the source only wrap the file; the ones to show come from
                // words such as "par".
                case '\r':
                case '\n':
                case '\0': break;
                default:
                    if (Shows()) text_ += character;
            }
        }
        // With nothing but blanks, find_last_not_of gives npos, and npos + 1 is 0, so the whole
        // text is erased.
        text_.erase(text_.find_last_not_of("\n\t ") + 1);
        return std::move(text_);
    }

private:
    // The settings that end with their group: OpenGroup saves a copy, which CloseGroup restores.
    struct Group {
        bool skipped = false;
        bool hidden = false;
        /// How many characters follow each "\u", for the readers that do not know it.
        int fallbackLength = 1;
    };

    /// So many bytes, and the rest of a UTF-8 character that they would cut.
    std::string_view Take(std::size_t count) {
        while (count > 0 && count < rest_.size() && BelongTogether(rest_[count - 1], rest_[count])) ++count;
        // substr stops at the end of the source, so a count that is too large, as a damaged "bin"
        // length may be, takes just what is left.
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // The new group starts with the settings of the one around it, so all groups within a skipped
    // one are skipped too. A brace also ends a pending fallback.
    void OpenGroup() {
        outer_.push_back(group_);
        fallbackLeft_ = 0;
    }

    void CloseGroup() {
        fallbackLeft_ = 0;
        // A surplus closing brace changes no settings, and reading goes on.
        if (outer_.empty()) return;
        group_ = outer_.back();
        outer_.pop_back();
    }

    /// Asked once for each character.
    bool Shows() {
        // While fallback characters are pending, each call uses one up and hides it, so a second
        // call for the same character would swallow the next one.
        if (fallbackLeft_ == 0) return !group_.skipped && !group_.hidden;
        --fallbackLeft_;
        return false;
    }

    // Shows is asked first, so that a character with code 0 still counts as a fallback.
    void Add(char32_t code) {
        if (Shows() && code != 0) standin::AppendUtf8(text_, code);
    }

    void ReadControl() {
        const auto letters = static_cast<std::size_t>(std::ranges::find_if_not(rest_, IsLetter) - rest_.begin());
        // Without letters it is a control symbol of one character, such as "\~" or "\'". A
        // backslash at the very end gives an empty word, which matches nothing.
        if (letters == 0) return Obey(Take(1), {});
        const std::string_view word = Take(letters);
        int number = 0;
        // The number may be negative. Without digits the end stays at the start, which tells "\v"
        // from "\v0". Digits too large for int are still passed over, leaving number at 0.
        const char* end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number).ptr;
        const bool numbered = !Take(static_cast<std::size_t>(end - rest_.data())).empty();
        // One space belongs to the control word; a second one is text.
        if (rest_.starts_with(' ')) Take(1);
        Obey(word, numbered ? std::optional{number} : std::nullopt);
    }

    // Words found nowhere here are ignored, which drops the formatting. "v" without a number or
    // with any but 0 hides text, while "v0" and "plain" show it again; skipped has no such way
    // back and lasts until the group closes. The bytes after "bin" are jumped over unread, since
    // they may contain braces and backslashes.
    void Obey(std::string_view word, std::optional<int> number) {
        const auto* character = std::ranges::find_if(kCharacters, [&](const auto& entry) { return entry.first == word; });
        if (character != std::end(kCharacters))
            Add(character->second);
        else if (word == "'")
            ReadEscapedByte();
        else if (word == "u")
            AddUnicode(static_cast<char16_t>(number.value_or(0)));
        else if (word == "uc")
            group_.fallbackLength = std::max(number.value_or(1), 0);
        else if (word == "bin")
            Take(static_cast<std::size_t>(std::max(number.value_or(0), 0)));
        else if (word == "v" || word == "plain")
            group_.hidden = word == "v" && number != 0;
        else if (word == "*" || std::ranges::count(kSkippedGroups, word) > 0)
            group_.skipped = true;
    }

    void ReadEscapedByte() {
        constexpr int kHexadecimal = 16;
        // At most two digits belong to the escape: "\'e12" gives "á" and then the text "2". With
        // no digit the byte stays 0, which Add drops.
        const std::string_view digits = rest_.substr(0, 2);
        unsigned char byte = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, kHexadecimal).ptr;
        Take(static_cast<std::size_t>(end - digits.data()));
        Add(FromCodePage(byte));
    }

    /// A character beyond 16 bits comes as two surrogates, the high one first.
    void AddUnicode(char16_t unit) {
        constexpr char16_t kHigh = 0xD800, kLow = 0xDC00, kEnd = 0xE000;
        const char16_t high = std::exchange(highSurrogate_, 0);
        fallbackLeft_ = 0;
        if (unit < kHigh || unit >= kEnd)
            Add(unit);
        else if (unit < kLow)
            highSurrogate_ = unit;
        else
            Add(high == 0 ? kReplacement : static_cast<char32_t>(0x10000 + ((high - kHigh) << 10) + (unit - kLow)));
        // Set only after Add, which would otherwise count its own character as the first fallback.
        fallbackLeft_ = group_.fallbackLength;
    }

    std::string_view rest_;
    std::string text_;
    Group group_;
    std::vector<Group> outer_;
    int fallbackLeft_ = 0;
    char16_t highSurrogate_ = 0;
};

}  // namespace

bool standin::IsRichText(std::string_view text) { return Trimmed(text).starts_with("{\\rtf"); }

// Text that is not RTF comes back unchanged, with its outer blanks.
std::string Nutilrtf::RTFToTXT(std::string_view texto) {
    return standin::IsRichText(texto) ? RichTextReader{standin::Trimmed(texto)}.Read() : std::string{texto};
}

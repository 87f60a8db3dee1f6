#include "standin/engine/typesetting.h"

#include <algorithm>

#include "standin/core/byte_words.h"
#include "standin/core/conversions.h"
#include "standin/core/utf8.h"
#include "standin/engine/font_metrics.h"

namespace standin {
namespace {

constexpr float kNarrowest = 0.75F;
/// An amount cannot be cut, and what does not fit runs over its neighbour.
constexpr float kNarrowestRightAligned = 0.5F;
constexpr auto npos = std::string_view::npos;

constexpr auto IsControl = [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; };

/// Told a word at a time, since every text of a page is looked at.
bool HasControl(std::string_view text) {
    return byte_words::AnyIn(text, [](auto word) { return byte_words::AnyBelow(word, ' ') || byte_words::AnyEqual(word, 0x7F); });
}

std::string_view TrimRight(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

/// How many characters of a text line up in a width of the text output.
int TextColumns(int width) { return std::max(1, width / kTextColumn); }

/// The bytes of the text's start that fit the width.
std::size_t FittingStart(std::string_view text, const TFont& font, int width, Medium medium) {
    if (width <= 0) return text.size();
    return medium == Medium::Text ? BytesOf(text, TextColumns(width)) : FittingBytes(text, font, static_cast<float>(width));
}

/// Where the first line of a text without line breaks ends.
std::size_t LineEnd(std::string_view text, const TFont& font, int width, Medium medium) {
    const std::size_t fitting = FittingStart(text, font, width, medium);
    if (fitting == text.size()) return fitting;
    const std::size_t blank = text.rfind(' ', fitting);
    if (blank != npos && blank > text.find_first_not_of(' ')) return blank;
    // Where the text's columns hold no blank to break at, the line ends where it does on paper: the text output shows a word or
    // an amount that the paper shows whole, and a layout that asks whether one fits learns what it does on paper.
    if (medium == Medium::Text) return LineEnd(text, font, width, Medium::Paper);
    return std::max(fitting, FirstCharacterBytes(text));
}

/// The paragraph has no control characters.
void WrapParagraph(std::string_view paragraph, const TFont& font, int width, Medium medium, TnStringArray& lines) {
    std::string_view rest = TrimRight(paragraph);
    do {
        const std::size_t end = LineEnd(rest, font, width, medium);
        lines.emplace_back(TrimRight(rest.substr(0, end)));
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', end), rest.size()));
    } while (!rest.empty());
}

/// What follows the figures of "(1,00)", "1,00 D" or "1,00 "; empty when the text is no amount.
std::string_view HangingEnd(std::string_view text) {
    std::string_view amount = TrimRight(text);
    if (amount.ends_with(')') || amount.ends_with('D') || amount.ends_with('C'))
        amount = TrimRight(amount.substr(0, amount.size() - 1));
    const bool isAmount = !amount.empty() && (IsDigit(amount.back()) || amount.back() == '%');
    return isAmount ? text.substr(amount.size()) : std::string_view{};
}

/// Keeps the indent and the fixed end, and as much of what lies between as leaves room for the ellipsis.
void CutWithEllipsis(PageText& line, float room) {
    const float ellipsis = TextWidth(kEllipsis, line.font);
    const std::string_view whole{line.text};
    float end = 0;
    if (line.fixedEnd <= line.indent) line.fixedEnd = std::string::npos;
    if (line.fixedEnd < whole.size()) end = TextWidth(whole.substr(line.fixedEnd), line.font);
    // An end that leaves the rest no room is cut like any text.
    if (end > 0 && room / line.squeeze - ellipsis - end < TextWidth(whole.substr(line.indent, 1), line.font)) {
        line.fixedEnd = std::string::npos;
        end = 0;
    }
    const std::string_view rest = whole.substr(line.indent, line.fixedEnd - line.indent);
    const std::size_t kept = FittingBytes(rest, line.font, room / line.squeeze - ellipsis - end);
    line.shown = line.indent + kept;
    line.width = (TextWidth(rest.substr(0, kept), line.font) + ellipsis + end) * line.squeeze;
}

void TrimLeftAligned(PageText& line) {
    if (line.alignment != TAlignment::Esquerda) return;
    // Nearly every text is trimmed already, and a resize is a call.
    if (const std::size_t end = TrimRight(line.text).size(); end != line.text.size()) line.text.resize(end);
}

}  // namespace

TnStringArray Wrap(std::string_view text, const TFont& font, int width, Medium medium) {
    TnStringArray lines;
    if (!HasControl(text)) {
        WrapParagraph(text, font, width, medium, lines);
        return lines;
    }
    do {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        std::string paragraph{text.substr(0, end)};
        Flatten(paragraph);
        WrapParagraph(paragraph, font, width, medium, lines);
        text.remove_prefix(end);
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    } while (!text.empty());
    return lines;
}

std::optional<FittingText> FittingLine(std::string_view text, const TFont& font, int width, Medium medium) {
    // A plain line holds no control characters, so only one that is not needs another look.
    const std::string_view line = TrimRight(text);
    // The text output gives each character a column, so a line that keeps within its columns is one however wide the paper
    // would find it: it is measured only for its extent, which placing it takes. No line has more characters than bytes, so only
    // a long one is counted.
    const bool byColumns = medium == Medium::Text && width > 0;
    if (byColumns && std::ssize(line) > TextColumns(width) && Length(line) > TextColumns(width)) return std::nullopt;
    const std::optional<Extent> extent =
        width <= 0 || byColumns ? Measure(line, font) : FittingExtent(line, font, static_cast<float>(width));
    if (!extent || (!extent->plain && HasControl(line))) return std::nullopt;
    return FittingText{line, *extent};
}

void Flatten(std::string& text) {
    if (!HasControl(text)) return;
    text = StringReplace(text, "\r\n", " ");
    std::ranges::replace_if(text, IsControl, ' ');
}

Extent Tidy(PageText& line) {
    TrimLeftAligned(line);
    const Extent extent = Measure(line.text, line.font);
    if (extent.plain || !HasControl(line.text)) return extent;
    if (const std::size_t end = line.text.rfind(kInicioDoFimFixo); end != npos && line.alignment == TAlignment::Esquerda)
        line.fixedEnd = end;
    Flatten(line.text);
    TrimLeftAligned(line);
    if (line.fixedEnd >= line.text.size()) line.fixedEnd = std::string::npos;
    return Measure(line.text, line.font);
}

bool HoldsAmount(std::string_view text) {
    const auto digit = [&](std::size_t at) { return at < text.size() && IsDigit(text[at]); };
    for (std::size_t comma = text.find(','); comma != npos; comma = text.find(',', comma + 1))
        if (comma > 0 && digit(comma - 1) && digit(comma + 1) && digit(comma + 2)) return true;
    return false;
}

void Place(PageText& line, bool hang) { Place(line, hang, Tidy(line)); }

void Place(PageText& line, bool hang, Extent extent) {
    line.plain = extent.plain;
    const auto box = static_cast<float>(line.box.width);
    line.indent = 0;
    // Most texts are left-aligned, set in by no blanks and no wider than their box: such a one stands where its box starts, as
    // wide as it is.
    if (line.alignment == TAlignment::Esquerda && !line.text.starts_with(' ') && !(box > 0 && extent.width > box)) {
        line.squeeze = 1;
        line.width = extent.width;
        line.left = static_cast<float>(line.box.left);
        return;
    }
    // The blanks before a left-aligned text set it among its siblings, so they keep their width: only what follows is narrowed
    // or cut. An indent that leaves its box no room is none.
    float indent = 0;
    if (line.alignment == TAlignment::Esquerda && line.text.starts_with(' ')) {
        const std::size_t blanks = line.text.find_first_not_of(' ');
        indent = static_cast<float>(blanks) * TextWidth(" ", line.font);
        if (indent < box) line.indent = blanks;
        if (indent >= box) indent = 0;
    }
    const float whole = extent.width - indent;
    const bool hangs = hang && line.alignment == TAlignment::Direita;
    const float inside = hangs ? whole - TextWidth(HangingEnd(line.text), line.font) : whole;
    const float room = box - indent;
    const float needed = room > 0 && inside > room ? room / inside : 1;

    // A left-aligned text that holds an amount is narrowed as an amount is, and never cut.
    const bool holdsAmount = line.alignment == TAlignment::Esquerda && needed < kNarrowest && HoldsAmount(line.text);
    line.squeeze = std::max(needed, line.alignment == TAlignment::Direita || holdsAmount ? kNarrowestRightAligned : kNarrowest);
    line.width = whole * line.squeeze;
    line.left = static_cast<float>(line.box.left) + indent;
    const float spare = room - inside * line.squeeze;
    if (line.alignment == TAlignment::Direita)
        line.left += spare;
    else if (line.alignment == TAlignment::Centro)
        line.left += spare / 2;
    else if (needed < kNarrowest && !holdsAmount)
        CutWithEllipsis(line, room);
}

}  // namespace standin

/*
 * Turns a caption with bracketed names into the text to draw. Show parses the caption into pieces
 * when it differs from the last one, then walks the pieces in order and appends the current value
 * of each. The pieces outlive the call, so a parameter pointer or column position found once is
 * reused for later rows.
 */
#include "standin/engine/caption.h"

#include <algorithm>

#include "host/format.h"
#include "standin/core/byte_words.h"
#include "standin/engine/param_names.h"

namespace standin {
namespace {

constexpr std::string_view kMainDataSet = "Step_1.";

/// Most captions show one parameter and nothing else, which a copy does at less cost than an append.
void Add(std::string& text, const std::string& more) {
    if (text.empty())
        text = more;
    else
        text += more;
}

}  // namespace

std::vector<Caption::Piece> Caption::Parse(std::string_view caption) {
    std::vector<Piece> pieces;
    std::size_t plainFrom = 0;
    const auto addPlain = [&](std::size_t end) {
        if (end > plainFrom) pieces.push_back({.written = std::string{caption.substr(plainFrom, end - plainFrom)}});
    };
    for (auto open = caption.find('['); open != caption.npos; open = caption.find('[', open + 1)) {
        // A bracket that ends the caption gives an empty substr here, not an exception, because
        // its position is then equal to the size.
        const bool isColumn = SameText(caption.substr(open + 1, kMainDataSet.size()), kMainDataSet);
        const std::size_t nameFrom = open + 1 + (isColumn ? kMainDataSet.size() : 0);
        const std::string_view name = LeadingName(caption.substr(nameFrom));
        const std::size_t nameEnd = nameFrom + name.size();
        const std::size_t close = caption.find(']', nameEnd);
        const bool hasMask = isColumn && caption.substr(nameEnd).starts_with(':');
        // A bracket refused here stays in the plain text, since plainFrom has not moved. That
        // happens to an empty name, a missing "]", or anything between name and "]" that is not a
        // column's mask.
        if (name.empty() || close == caption.npos || (close != nameEnd && !hasMask)) continue;
        // Must come before plainFrom moves, as it takes the text from there up to the bracket.
        addPlain(open);
        plainFrom = close + 1;
        pieces.push_back({.kind = isColumn ? Piece::Kind::Column : Piece::Kind::Param,
                          .written = std::string{caption.substr(open, plainFrom - open)},
                          .name = std::string{name},
                          .mask = hasMask ? std::string{caption.substr(nameEnd + 1, close - nameEnd - 1)} : ""});
    }
    addPlain(caption.size());
    return pieces;
}

std::vector<std::string> Caption::ParamsOf(std::string_view caption) {
    std::vector<std::string> names;
    // A parameter shown twice is listed twice.
    for (const Piece& piece : Parse(caption))
        if (piece.kind == Piece::Kind::Param) names.push_back(piece.name);
    return names;
}

void Caption::Show(const std::string& caption, const CaptionSources& sources, std::string& text) {
    if (!byte_words::Same(caption, parsed_)) {
        pieces_ = Parse(caption);
        showsColumns_ = std::ranges::any_of(pieces_, [](const Piece& piece) { return piece.kind == Piece::Kind::Column; });
        parsed_ = caption;
    }
    text.clear();
    for (Piece& piece : pieces_) {
        switch (piece.kind) {
            case Piece::Kind::Plain: Add(text, piece.written); break;
            case Piece::Kind::Param: AppendParam(piece, sources.params, text); break;
            case Piece::Kind::Column: AppendColumn(piece, sources.rows, text); break;
        }
    }
}

void Caption::AppendParam(Piece& piece, const TnpqPowerParam& params, std::string& text) {
    // The pointer stays with the piece until another caption is parsed, so the item must stay
    // where it is that long. A name not found is looked up again at the next Show.
    if (!piece.param) piece.param = params.ParamUnCheck(piece.name);
    Add(text, piece.param ? piece.param->GetAsString() : piece.written);
}

void Caption::AppendColumn(Piece& piece, const TnClientDataSet& rows, std::string& text) {
    // A report may redefine the main dataset, so the remembered position holds only while it still has that name.
    if (piece.column >= rows.FieldCount() || rows.FieldDefs()[piece.column].nome != piece.name) {
        const TField field = rows.FindField(piece.name);
        if (!field.Existe()) {
            text += piece.written;
            return;
        }
        piece.column = field.Index();
        // Takes the dataset's own spelling. The comparison above is exact, so a caption that
        // spells the name otherwise would repeat the search on each row.
        piece.name = field.FieldName();
    }
    const TField field = rows.Fields(piece.column);
    // A null skips the mask, so it is not printed as a formatted number.
    text += piece.mask.empty() || field.IsNull() ? field.AsString() : FormatFloat(piece.mask, field.AsFloat());
}

}  // namespace standin

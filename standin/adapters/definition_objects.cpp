#include "standin/adapters/definition_objects.h"

#include <charconv>

#include "host/text.h"
#include "standin/core/words.h"
#include "standin/engine/page.h"

namespace standin {
namespace {

using Kind = ObjectDefinition::Kind;

constexpr int kColumnGap = 6;
/// The room of a sign, and of whatever hangs outside an amount.
constexpr int kSignWidth = 6;

constexpr std::string_view kObjectKeys[] = {"kind",    "name",  "text", "left",      "width",     "right",     "top",
                                            "height",  "align", "size", "bold",      "italic",    "underline", "color",
                                            "visible", "when",  "hang", "bold_when", "identifies"};
constexpr std::string_view kColumnKeys[] = {"caption", "caption_name", "sign"};
constexpr std::pair<std::string_view, Kind> kKinds[] = {{"label", Kind::Label},       {"memo", Kind::Memo},
                                                        {"rich", Kind::RichMemo},     {"line", Kind::Line},
                                                        {"image", Kind::Image},       {"line_chart", Kind::LineChart},
                                                        {"bar_chart", Kind::BarChart}};
constexpr std::pair<std::string_view, TAlignment> kAlignments[] = {
    {"left", TAlignment::Esquerda}, {"right", TAlignment::Direita}, {"center", TAlignment::Centro}};

/// From "#RRGGBB".
TColor ReadColor(const TomlNode& node, const std::string& text) {
    constexpr int kHexadecimal = 16;
    TColor rgb = 0;
    const char* end = text.data() + text.size();
    if (text.size() != std::string_view{"#RRGGBB"}.size() || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, rgb, kHexadecimal).ptr != end)
        node.Fail(Say("the colour {1} must read \"#RRGGBB\"", {Quoted(text)}));
    return (rgb & 0x0000FF) << 16 | (rgb & 0x00FF00) | (rgb & 0xFF0000) >> 16;
}

ObjectDefinition::Condition ReadCondition(const TomlNode& node, const std::string& text) {
    const auto equals = text.find('=');
    const bool negated = equals != text.npos && equals > 0 && text[equals - 1] == '!';
    const std::string param = Trim(text.substr(0, negated ? equals - 1 : equals));
    if (equals == text.npos || param.empty()) node.Fail(Say("a condition must read \"name=value\" or \"name!=value\""));
    return {.param = param, .value = Trim(text.substr(equals + 1)), .equal = !negated};
}

TFont ReadFont(const ObjectReader& reader, const TomlNode& node) {
    TFont font{.size = node.IntegerOr("size", reader.font.size),
               .style = {.negrito = node.BooleanOr("bold", reader.font.style.negrito),
                         .italico = node.BooleanOr("italic", false),
                         .sublinhado = node.BooleanOr("underline", false)}};
    if (font.size <= 0) node.Fail(Say("\"size\" must be above 0"));
    if (const TomlNode* color = node.Find("color")) font.color = ReadColor(*color, reader.source.Expand(*color));
    return font;
}

TRect ReadBox(const TomlNode& node, int pageWidth, int defaultLeft, int defaultHeight) {
    const bool fromTheRight = node.Find("width") && node.Find("right");
    if (fromTheRight && node.Find("left")) node.Fail(Say("give only two of \"left\", \"width\" and \"right\""));

    const int end = pageWidth - node.IntegerOr("right", kPageMargin);
    TRect box{.top = node.IntegerOr("top", 0), .height = node.IntegerOr("height", defaultHeight)};
    box.left = fromTheRight ? end - node.Require("width").Integer() : node.IntegerOr("left", defaultLeft);
    box.width = node.IntegerOr("width", end - box.left);
    if (box.width < 0) node.Fail(Say("the object starts at {1}, beyond its own right side", {std::to_string(box.left)}));
    if (box.height < 0) node.Fail(Say("\"height\" is negative"));
    return box;
}

LayoutObject ReadObject(const ObjectReader& reader, const TomlNode& node, int defaultLeft) {
    const DefinitionSource& source = reader.source;
    LayoutObject object;
    if (const TomlNode* kind = node.Find("kind")) object.kind = Meaning(*kind, source.Expand(*kind), kKinds);
    const bool line = object.kind == Kind::Line;

    object.name = source.Expand(node, "name");
    object.text = source.Expand(node, "text");
    object.box = ReadBox(node, reader.pageWidth, defaultLeft, line ? 0 : AlturaLinha);
    object.reachesBottom = line && object.box.width == 0 && !node.Find("height");
    object.font = ReadFont(reader, node);
    object.visible = node.BooleanOr("visible", true);
    object.hang = node.BooleanOr("hang", false);
    object.identifies = node.BooleanOr("identifies", false);
    if (object.hang || node.Find("sign")) object.alignment = TAlignment::Direita;
    if (const TomlNode* align = node.Find("align")) object.alignment = Meaning(*align, source.Expand(*align), kAlignments);
    if (const TomlNode* when = node.Find("when"))
        for (const TomlNode& item : when->OneOrMore()) object.when.push_back(ReadCondition(item, source.Expand(item)));
    if (const TomlNode* bold = node.Find("bold_when") ? node.Find("bold_when") : reader.boldWhen)
        object.boldWhen = ReadCondition(*bold, source.Expand(*bold));
    return object;
}

/// A label that comes and goes with the cell.
LayoutObject Companion(const LayoutObject& cell, std::string text) {
    LayoutObject label;
    label.text = std::move(text);
    label.visible = cell.visible;
    label.when = cell.when;
    return label;
}

LayoutObject Sign(const LayoutObject& cell, std::string text) {
    LayoutObject sign = Companion(cell, std::move(text));
    if (!cell.name.empty()) sign.name = cell.name + "Sinal";
    sign.box = {.left = cell.box.left + cell.box.width, .top = cell.box.top, .width = kSignWidth, .height = AlturaLinha};
    sign.font = cell.font;
    sign.boldWhen = cell.boldWhen;
    return sign;
}

std::vector<LayoutObject> Caption(const LayoutObject& cell, int size, const std::string& text, const std::string& name) {
    TnStringArray lines = StrToStrArray(text, "\n");
    // A report may write the caption itself.
    if (lines.empty() && !name.empty()) lines.emplace_back();

    std::vector<LayoutObject> labels;
    for (const auto& line : lines) {
        LayoutObject label = Companion(cell, line);
        if (labels.empty()) label.name = name;
        label.box = {.left = cell.box.left, .width = cell.box.width, .height = AlturaLinha};
        label.font = {.size = size, .style = fsNegrito};
        label.alignment = cell.alignment;
        labels.push_back(std::move(label));
    }
    return labels;
}

}  // namespace

LayoutObject ObjectReader::Object(const TomlNode& node) const { return ReadObject(*this, node, kPageMargin); }

std::vector<LayoutColumn> ObjectReader::Columns(const TomlNode& set) const {
    std::vector<LayoutColumn> columns;
    int left = kPageMargin;
    for (const auto& node : set.Items()) {
        LayoutColumn column{.cell = ReadObject(*this, node, left)};
        const LayoutObject& cell = column.cell;
        if (const TomlNode* sign = node.Find("sign")) column.sign = Sign(cell, source.Expand(*sign));
        column.caption = Caption(cell, font.size, source.Expand(node, "caption"), source.Expand(node, "caption_name"));
        left = cell.box.left + cell.box.width + (column.sign || cell.hang ? kSignWidth : 0) + kColumnGap;
        columns.push_back(std::move(column));
    }
    return columns;
}

void CheckObjectKeys(const TomlNode& objects) {
    for (const auto& object : objects.Items()) object.AllowOnly(kObjectKeys);
}

void CheckColumnKeys(const TomlNode& columns) {
    for (const auto& column : columns.Items()) column.AllowOnly(kObjectKeys, kColumnKeys);
}

}  // namespace standin

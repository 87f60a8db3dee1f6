// Builds each band from top to bottom out of templates, captions, cells and objects.
#include "standin/adapters/definition_bands.h"

#include <algorithm>
#include <charconv>

#include "standin/adapters/definition_objects.h"
#include "standin/core/words.h"
#include "standin/engine/page.h"

namespace standin {
namespace {

/// Between the captions and each of their two rules.
constexpr int kCaptionPadding = 2;

// Templates and bands share these keys because Build reads both alike. CheckKeys holds each of
// them to this list, so a key that Build newly reads must be added here.
constexpr std::string_view kBandKeys[] = {"use", "captions", "cells", "objects", "over", "height", "bold", "bold_when", "size"};

/// A band, or a slice of one.
struct Block {
    int height = 0;
    std::vector<LayoutObject> objects;

    /// Grows to hold the object.
    void Add(LayoutObject object, int offset = 0) {
        object.box.top += offset;
        height = std::max(height, object.box.top + object.box.height);
        objects.push_back(std::move(object));
    }

    void Stack(const Block& below) {
        const int top = height;
        for (const auto& object : below.objects) Add(object, top);
        // Add may have grown the block past the part's own height, when that part has a "height"
        // smaller than its objects need. The height is set back so that the next part starts where
        // this one is meant to end: 20 and 15 make 35.
        height = top + below.height;
    }

    /// Leaves the vertical lines that have their length, and end above the bottom, as they are from now on.
    void FixLinesAboveBottom() {
        // In a block 30 high, a line from 0 to 20 is fixed, while one from 10 to 30 may still
        // stretch. A line of height 0 has no length yet and may stretch too.
        for (auto& object : objects)
            if (object.box.height > 0 && object.box.top + object.box.height < height) object.reachesBottom = false;
    }

    void StretchLines() {
        for (auto& object : objects)
            if (object.reachesBottom) object.box.height = std::max(height - object.box.top, 0);
    }
};

Block Captions(const std::vector<LayoutColumn>& columns, int pageWidth) {
    int lines = 1;
    for (const auto& column : columns) lines = std::max(lines, static_cast<int>(column.caption.size()));

    LayoutObject rule;
    rule.kind = ObjectDefinition::Kind::Line;
    rule.box = {.left = kPageMargin, .width = pageWidth - 2 * kPageMargin};

    Block block;
    block.Add(rule);
    for (const auto& column : columns) {
        int line = lines - static_cast<int>(column.caption.size());
        for (const auto& label : column.caption) block.Add(label, kCaptionPadding + line++ * AlturaLinha);
    }
    block.Add(rule, lines * AlturaLinha + 2 * kCaptionPadding);
    return block;
}

Block Cells(const std::vector<LayoutColumn>& columns) {
    Block block{.height = AlturaLinha};
    for (const auto& column : columns) {
        block.Add(column.cell);
        if (column.sign) block.Add(*column.sign);
    }
    return block;
}

// Builds one band. A template is built by a nested call to Build, so templates may use others to
// any depth, with open_ to catch a cycle.
class BandBuilder {
public:
    BandBuilder(const DefinitionSource& source, int pageWidth) : source_{source}, pageWidth_{pageWidth} {}

    Block Build(const TomlNode& band) {
        Block block;
        for (const auto& part : Templates(band, "use")) block.Stack(part);
        AddOwnParts(band, block);

        const auto drawsByItself = [](const LayoutObject& object) { return !object.reachesBottom; };
        // Without templates, a band that is empty or holds only lines reaching the bottom has
        // nothing to set its height, so it gets one text line.
        if (!band.Find("use") && std::ranges::none_of(block.objects, drawsByItself)) block.height = AlturaLinha;
        // This must come before "height" is applied, while the block still ends where its contents
        // do: a line that ends there follows the new height, and one that ends higher keeps its
        // length.
        block.FixLinesAboveBottom();
        block.height = band.IntegerOr("height", block.height);
        if (block.height < 0) band.Fail(Say("\"height\" is negative"));

        // Overlays come once the height is settled, so they start at the top of the band and never
        // make it taller, yet their lines that reach the bottom stretch to the bottom of this
        // band.
        for (const auto& overlay : Templates(band, "over"))
            block.objects.insert(block.objects.end(), overlay.objects.begin(), overlay.objects.end());
        block.StretchLines();
        return block;
    }

private:
    void AddOwnParts(const TomlNode& band, Block& block) const {
        const TFont font{.size = band.IntegerOr("size", TFont{}.size), .style = {.negrito = band.BooleanOr("bold", false)}};
        const ObjectReader reader{source_, pageWidth_, font, band.Find("bold_when")};
        // Kept because captions and cells raise the height. The top of an object counts from here:
        // below templates 30 high, a top of 5 lands at 35, over the captions and not after them.
        const int endOfTemplates = block.height;

        if (const TomlNode* set = band.Find("captions")) block.Stack(Captions(reader.Columns(ColumnSet(*set)), pageWidth_));
        if (const TomlNode* set = band.Find("cells")) block.Stack(Cells(reader.Columns(ColumnSet(*set))));
        if (const TomlNode* objects = band.Find("objects"))
            for (const auto& object : objects->Items()) block.Add(reader.Object(object), endOfTemplates);
    }

    std::vector<Block> Templates(const TomlNode& band, std::string_view key) {
        std::vector<Block> blocks;
        if (const TomlNode* names = band.Find(key))
            for (const auto& name : names->OneOrMore()) blocks.push_back(Template(name));
        return blocks;
    }

    Block Template(const TomlNode& name) {
        const TomlNode& found = Named("templates", name, SaidLater("unknown template {1}"));
        // Only templates still being built are in open_, so one may be used twice in a row, while
        // A using B using A is refused.
        if (std::ranges::count(open_, &found) > 0) name.Fail(Say("the template {1} uses itself", {Quoted(found.Key())}));
        open_.push_back(&found);
        Block block = Build(found);
        open_.pop_back();
        return block;
    }

    const TomlNode& ColumnSet(const TomlNode& name) const { return Named("columns", name, SaidLater("unknown column set {1}")); }

    /// `unknown` says that the name is none, with {1} for the name.
    const TomlNode& Named(std::string_view table, const TomlNode& name, const char* unknown) const {
        const std::string key = source_.Expand(name);
        const TomlNode* found = source_.FindEntry(table, key);
        if (!found) name.Fail(Say(unknown, {Quoted(key)}));
        return *found;
    }

    const DefinitionSource& source_;
    int pageWidth_;
    /// The templates being built, one within the other.
    std::vector<const TomlNode*> open_;
};

/// Also of what this definition does not use, so that a slip in a shared file shows at once.
void CheckKeys(const DefinitionSource& source) {
    for (const auto* table : {"templates", "bands"}) {
        for (const TomlNode* band : source.Entries(table)) {
            band->AllowOnly(kBandKeys);
            if (const TomlNode* objects = band->Find("objects")) CheckObjectKeys(*objects);
        }
    }
    for (const TomlNode* set : source.Entries("columns")) CheckColumnKeys(*set);
}

int BandNumber(const TomlNode& band) {
    const std::string& key = band.Key();
    int number = -1;
    std::from_chars(key.data(), key.data() + key.size(), number);
    // Writing the number back refuses what from_chars lets through: "12x" reads as 12 and "007" as
    // 7. With no digits, or on overflow, the -1 stays.
    if (number < 0 || std::to_string(number) != key) band.Fail(Say("{1} is not a band number", {Quoted(key)}));
    return number;
}

}  // namespace

std::map<int, BandDefinition> ReadBands(const DefinitionSource& source, int pageWidth) {
    CheckKeys(source);
    std::map<int, const TomlNode*> latest;
    // A later entry with the same number replaces the earlier one whole; the two are not merged,
    // and only the last is built.
    for (const TomlNode* band : source.Entries("bands")) latest[BandNumber(*band)] = band;

    std::map<int, BandDefinition> bands;
    for (const auto& [number, band] : latest) {
        const Block block = BandBuilder{source, pageWidth}.Build(*band);
        bands[number] = {.height = block.height, .objects = {block.objects.begin(), block.objects.end()}};
    }
    return bands;
}

}  // namespace standin

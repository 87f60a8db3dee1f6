// Reads TOML into nodes. This is the only file that sees the parser.
#include "standin/adapters/toml_node.h"

#include <toml++/toml.h>

#include <algorithm>
#include <fstream>
#include <utility>

#include "host/errors.h"
#include "standin/core/words.h"

namespace standin {

// Turns parsed TOML into a tree of TomlNode values and lets callers read that tree with checks.
// Read parses the file, and TomlConverter walks the result recursively, giving each node its key
// and its place. The accessors compare the node's type through Expect, and a mismatch ends in
// Fail, which throws EErro with the place in front. Syntax errors get the same prefix, so both
// kinds point to a line of the file.
struct TomlConverter {
    const std::string& file;

    std::string Place(const toml::source_region& source) const {
        return file + ":" + std::to_string(std::max<toml::source_index>(source.begin.line, 1));
    }

    TomlNode Convert(const toml::node& source, std::string_view key) const {
        TomlNode node;
        node.key_ = key;
        node.place_ = Place(source.source());
        if (const auto* text = source.as_string()) {
            node.type_ = TomlNode::Type::Text;
            node.text_ = text->get();
        } else if (const auto* integer = source.as_integer()) {
            node.type_ = TomlNode::Type::Integer;
            node.number_ = integer->get();
            // Written from the value, not from the source, so 0x10 becomes "16" and 1_000 becomes
            // "1000".
            node.text_ = std::to_string(node.number_);
        } else if (const auto* boolean = source.as_boolean()) {
            node.type_ = TomlNode::Type::Boolean;
            node.number_ = boolean->get();
        } else if (const auto* list = source.as_array()) {
            node.type_ = TomlNode::Type::List;
            // An item has no key of its own and takes the list's, so that a message about it can
            // name something.
            for (const auto& item : *list) node.children_.push_back(Convert(item, key));
        } else if (const auto* table = source.as_table()) {
            node.type_ = TomlNode::Type::Table;
            for (const auto* name : KeysAsWritten(*table)) node.children_.push_back(Convert(*table->get(*name), *name));
        }
        return node;
    }

    // The parser keeps keys in alphabetical order.
    static std::vector<const toml::key*> KeysAsWritten(const toml::table& table) {
        std::vector<const toml::key*> keys;
        for (const auto& entry : table) keys.push_back(&entry.first);
        // The column decides between keys on one line, as in the inline table {b = 1, a = 2},
        // where b must come first.
        std::ranges::sort(keys, {}, [](const toml::key* key) {
            return std::pair{key->source().begin.line, key->source().begin.column};
        });
        return keys;
    }
};

// `shownName` appears only in messages; `file` is what is opened.
TomlNode TomlNode::Read(const std::filesystem::path& file, const std::string& shownName) {
    std::ifstream input{file, std::ios::binary};
    if (!input) throw EErro{Say("Cannot read {1}.", {shownName})};
    const TomlConverter converter{shownName};
    try {
        return converter.Convert(toml::parse(input), {});
    } catch (const toml::parse_error& error) {
        throw EErro{converter.Place(error.source()) + ": " + std::string{error.description()} + "."};
    }
}

const std::string& TomlNode::Text() const {
    Expect(Type::Text, SaidLater("a text in quotes"));
    return text_;
}

const std::string& TomlNode::TextOrDigits() const { return type_ == Type::Integer ? text_ : Text(); }

int TomlNode::Integer() const {
    Expect(Type::Integer, SaidLater("a whole number"));
    // Checked before the cast: -32768 to 32767 pass, 40000 fails.
    if (!std::in_range<std::int16_t>(number_)) Fail(Say("{1} is out of range", {Quoted(key_)}));
    return static_cast<int>(number_);
}

bool TomlNode::Boolean() const {
    Expect(Type::Boolean, SaidLater("true or false"));
    return number_ != 0;
}

std::span<const TomlNode> TomlNode::Items() const {
    Expect(Type::List, SaidLater("a list"));
    return children_;
}

// A single value is seen as a list of one, without a copy: the span points at this node and is
// valid only as long as it. An empty list gives no items.
std::span<const TomlNode> TomlNode::OneOrMore() const { return type_ == Type::List ? Items() : std::span{this, 1}; }

std::span<const TomlNode> TomlNode::Entries() const {
    Expect(Type::Table, SaidLater("a table"));
    return children_;
}

const TomlNode* TomlNode::Find(std::string_view key) const {
    const auto entries = Entries();
    const auto found = std::ranges::find(entries, key, &TomlNode::key_);
    return found == entries.end() ? nullptr : &*found;
}

const TomlNode& TomlNode::Require(std::string_view key) const {
    const TomlNode* value = Find(key);
    if (!value) Fail(Say("{1} needs the key {2}", {Quoted(key_), Quoted(key)}));
    return *value;
}

// The fallback stands in for a missing key only; a value of the wrong type still fails.
int TomlNode::IntegerOr(std::string_view key, int fallback) const {
    const TomlNode* value = Find(key);
    return value ? value->Integer() : fallback;
}

bool TomlNode::BooleanOr(std::string_view key, bool fallback) const {
    const TomlNode* value = Find(key);
    return value ? value->Boolean() : fallback;
}

// Checks this table's own keys, not those of nested tables. The entry itself fails, so the message
// gives its line and not the table's.
void TomlNode::AllowOnly(std::span<const std::string_view> keys, std::span<const std::string_view> moreKeys) const {
    for (const auto& entry : Entries())
        if (std::ranges::count(keys, entry.key_) + std::ranges::count(moreKeys, entry.key_) == 0)
            entry.Fail(Say("unknown key {1}", {Quoted(entry.key_)}));
}

// Adds the full stop, so `problem` comes without one.
void TomlNode::Fail(const std::string& problem) const { throw EErro{place_ + ": " + problem + "."}; }

// The description goes through Say only when the check fails.
void TomlNode::Expect(Type type, const char* description) const {
    if (type_ != type) Fail(Say("{1} must be {2}", {Quoted(key_), Say(description)}));
}

std::string Quoted(std::string_view text) { return '"' + std::string{text} + '"'; }

}  // namespace standin

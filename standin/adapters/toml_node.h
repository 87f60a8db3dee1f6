// A TOML file as a plain tree that keeps the order of its keys and knows where each value stands.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// Asking a node for what it is not raises an error that names its file and line.
class TomlNode {
public:
    /// The file's top-level table. Errors call the file `shownName`.
    static TomlNode Read(const std::filesystem::path& file, const std::string& shownName);

    /// An item of a list has the list's key.
    const std::string& Key() const { return key_; }
    bool IsTable() const { return type_ == Type::Table; }

    const std::string& Text() const;
    /// A text, or the digits of a whole number.
    const std::string& TextOrDigits() const;
    int Integer() const;
    bool Boolean() const;
    std::span<const TomlNode> Items() const;
    /// The items of a list, or else the node itself.
    std::span<const TomlNode> OneOrMore() const;
    /// A table's values in the order in which the file gives them.
    std::span<const TomlNode> Entries() const;

    /// Null when the table has no such key.
    const TomlNode* Find(std::string_view key) const;
    const TomlNode& Require(std::string_view key) const;
    int IntegerOr(std::string_view key, int fallback) const;
    bool BooleanOr(std::string_view key, bool fallback) const;
    /// Raises for a key of the table that is in neither list.
    void AllowOnly(std::span<const std::string_view> keys, std::span<const std::string_view> moreKeys = {}) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    friend struct TomlConverter;
    enum class Type { Text, Integer, Boolean, List, Table, Other };

    void Expect(Type type, const char* description) const;

    Type type_ = Type::Other;
    std::string key_;
    std::string place_;
    std::string text_;
    std::int64_t number_ = 0;
    std::vector<TomlNode> children_;
};

/// The text in double quotes, for messages.
std::string Quoted(std::string_view text);

}  // namespace standin

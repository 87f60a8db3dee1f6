// A definition file together with the files that it includes, where a later file wins over an earlier one.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "standin/adapters/toml_node.h"
#include "standin/core/words.h"

namespace standin {

class DefinitionSource {
public:
    /// `file` is relative to `folder`, as are the files that it includes.
    DefinitionSource(std::filesystem::path folder, const std::filesystem::path& file);

    /// The last value given for a top-level key; null when there is none.
    const TomlNode* Find(std::string_view key) const;
    /// Every value given for it, the earliest first.
    std::vector<const TomlNode*> All(std::string_view key) const;
    /// The entries of a table such as [bands] in all files, the earliest first, also those that are replaced later.
    std::vector<const TomlNode*> Entries(std::string_view table) const;
    /// The last entry of that name in the table; null when there is none.
    const TomlNode* FindEntry(std::string_view table, std::string_view name) const;

    /// The node's text with its variables replaced.
    std::string Expand(const TomlNode& text) const;
    /// The same for a key of a table; empty when it lacks the key.
    std::string Expand(const TomlNode& table, std::string_view key) const;

private:
    void Read(const std::filesystem::path& file);
    std::string ExpandWithin(const TomlNode& text, std::vector<const TomlNode*> open) const;

    std::filesystem::path folder_;
    std::set<std::filesystem::path> seen_;
    std::vector<TomlNode> files_;
};

/// What a word stands for, out of the few that `node` may hold.
template <class T, std::size_t N>
T Meaning(const TomlNode& node, std::string_view word, const std::pair<std::string_view, T> (&words)[N]) {
    std::string known;
    for (const auto& [candidate, meaning] : words) {
        if (candidate == word) return meaning;
        known += (known.empty() ? "" : ", ") + std::string{candidate};
    }
    node.Fail(Say("{1} is not one of {2}", {Quoted(word), known}));
}

}  // namespace standin

#include "standin/adapters/definition_source.h"
#include "standin/core/words.h"

#include <algorithm>

namespace standin {
namespace {

constexpr std::string_view kTopLevelKeys[] = {
    "library", "title", "include", "landscape", "query", "identification", "page_per_executar", "book_dialog", "forward_only",
    "export",  "rows",  "vars",    "catalog",   "use",   "params",         "templates",         "columns",     "bands"};

}  // namespace

DefinitionSource::DefinitionSource(std::filesystem::path folder, const std::filesystem::path& file) : folder_{std::move(folder)} {
    Read(file);
}

void DefinitionSource::Read(const std::filesystem::path& file) {
    if (!seen_.insert(file).second) return;
    TomlNode contents = TomlNode::Read(folder_ / file, (folder_.filename() / file).string());
    contents.AllowOnly(kTopLevelKeys);
    if (const TomlNode* includes = contents.Find("include")) {
        for (const auto& include : includes->OneOrMore()) {
            const auto included = std::filesystem::path{include.Text() + ".toml"}.lexically_normal();
            if (!is_regular_file(folder_ / included))
                include.Fail(Say("there is no file {1} to include", {Quoted(included.string())}));
            Read(included);
        }
    }
    files_.push_back(std::move(contents));
}

const TomlNode* DefinitionSource::Find(std::string_view key) const {
    const auto values = All(key);
    return values.empty() ? nullptr : values.back();
}

std::vector<const TomlNode*> DefinitionSource::All(std::string_view key) const {
    std::vector<const TomlNode*> values;
    for (const auto& file : files_)
        if (const TomlNode* value = file.Find(key)) values.push_back(value);
    return values;
}

std::vector<const TomlNode*> DefinitionSource::Entries(std::string_view table) const {
    std::vector<const TomlNode*> entries;
    for (const TomlNode* part : All(table))
        for (const auto& entry : part->Entries()) entries.push_back(&entry);
    return entries;
}

const TomlNode* DefinitionSource::FindEntry(std::string_view table, std::string_view name) const {
    const TomlNode* last = nullptr;
    for (const TomlNode* part : All(table))
        if (const TomlNode* entry = part->Find(name)) last = entry;
    return last;
}

std::string DefinitionSource::Expand(const TomlNode& text) const { return ExpandWithin(text, {}); }

std::string DefinitionSource::Expand(const TomlNode& table, std::string_view key) const {
    const TomlNode* text = table.Find(key);
    return text ? Expand(*text) : std::string{};
}

// `open` holds the texts that are being expanded around this one.
std::string DefinitionSource::ExpandWithin(const TomlNode& text, std::vector<const TomlNode*> open) const {
    if (std::ranges::count(open, &text) > 0) text.Fail(Say("the variable {1} refers to itself", {Quoted(text.Key())}));
    open.push_back(&text);

    constexpr std::string_view kOpening = "${";
    std::string result;
    std::string_view rest = text.TextOrDigits();
    for (auto start = rest.find(kOpening); start != rest.npos; start = rest.find(kOpening)) {
        result += rest.substr(0, start);
        rest.remove_prefix(start + kOpening.size());
        const auto end = rest.find('}');
        if (end == rest.npos) text.Fail(Say("{1} is not closed", {Quoted(kOpening)}));

        const auto name = rest.substr(0, end);
        const TomlNode* variable = FindEntry("vars", name);
        if (!variable && name == "title") variable = Find("title");
        if (!variable) text.Fail(Say("unknown variable {1}", {Quoted(name)}));
        result += ExpandWithin(*variable, open);
        rest.remove_prefix(end + 1);
    }
    return result += rest;
}

}  // namespace standin

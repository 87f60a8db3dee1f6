#include "standin/adapters/installation.h"

#include <dlfcn.h>

#include "standin/adapters/definition_file.h"
#include "standin/adapters/toml_node.h"
#include "standin/core/words.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDataFolder = "share/relatorio";
constexpr std::string_view kPluginFolder = "lib/relatorio";

/// The other files are only there to be included, or are an editor's.
bool IsReport(const fs::path& file) {
    const std::string name = file.filename().string();
    return file.extension() == ".toml" && !name.starts_with('_') && !name.starts_with('.');
}

template <class Function>
Function EntryPoint(void* handle, const std::string& library, const char* name) {
    void* address = dlsym(handle, name);
    if (!address) throw EErro{Say("The library {1} does not export {2}.", {Quoted(library), name})};
    return reinterpret_cast<Function>(address);
}

}  // namespace

std::vector<std::string> Installation::Names() {
    std::vector<std::string> names;
    for (const auto& [name, file] : DefinitionFiles())
        if (names.empty() || names.back() != name) names.push_back(name);
    return names;
}

const Definition& Installation::Find(const std::string& name) {
    if (const auto known = definitions_.find(name); known != definitions_.end()) return known->second;

    // The name is only compared with those of the files that are there, so it cannot act as a path.
    const auto files = DefinitionFiles();
    const auto [first, end] = files.equal_range(name);
    if (first == end) throw UsageError{Say("There is no report named {1}.", {Quoted(name)})};
    if (const auto second = std::next(first); second != end)
        throw EErro{Say("Both {1} and {2} define the report {3}.", {first->second.string(), second->second.string(), name})};
    return definitions_[name] = ReadDefinition(DefinitionsFolder(), first->second);
}

Plugin Installation::Load(const std::string& library) {
    if (library.find('/') != library.npos) throw EErro{Say("{1} is not the name of a library.", {Quoted(library)})};
    void* handle = dlopen((root_ / kPluginFolder / (library + ".so")).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw EErro{Say("Cannot load the library {1}: {2}.", {Quoted(library), dlerror()})};
    return {.imprimir = EntryPoint<TImprimir>(handle, library, "Imprimir"),
            .classDll = EntryPoint<TClassDll>(handle, library, "ClassDll")};
}

fs::path Installation::DatabaseScripts() const { return root_ / kDataFolder / "database"; }

fs::path Installation::DefinitionsFolder() const { return root_ / kDataFolder / "definitions"; }

std::multimap<std::string, fs::path> Installation::DefinitionFiles() const {
    const fs::path folder = DefinitionsFolder();
    if (!is_directory(folder)) throw EErro{Say("The report definitions are missing from {1}.", {folder.string()})};

    std::multimap<std::string, fs::path> files;
    for (const auto& family : fs::directory_iterator{folder}) {
        if (!family.is_directory() || family.path().filename() == "common") continue;
        for (const auto& file : fs::directory_iterator{family})
            if (IsReport(file)) files.emplace(file.path().stem().string(), file.path().lexically_relative(folder));
    }
    return files;
}

}  // namespace standin

// Loads the libraries named on the command line into one process, as a host does, and tries their two entry points.
// It is a plain program because the Windows build has no test framework.
#include <cstdint>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <regex>
#include <sstream>

#include "standin/engine/run.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

namespace fs = std::filesystem;

// Throws an exception that ImprimirInterno catches for each library, so a failed check ends the
// checks of that library only.
void Require(bool holds, const std::string& problem) {
    if (!holds) throw std::logic_error{problem};
}

// Nothing closes the handle, so the function returned stays valid until the process ends, and a
// second call for a library finds it already loaded.
template <class Function>
Function Export(const fs::path& library, const std::string& name) {
#ifdef _WIN32
    const HMODULE handle = LoadLibraryW(fs::absolute(library).c_str());
    if (!handle) Require(false, "does not load: error " + std::to_string(GetLastError()));
    void* address = reinterpret_cast<void*>(GetProcAddress(handle, name.c_str()));
#else
    // RTLD_NOW makes an unresolved function fail here rather than at a later call, and RTLD_LOCAL
    // keeps one library's ClassDll and Imprimir from serving the symbols of the next.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    // dlerror gives null when nothing failed, and no string can be made from that, so it is called
    // only after a failure.
    if (!handle) Require(false, dlerror());
    void* address = dlsym(handle, name.c_str());
#endif
    Require(address != nullptr, "does not export " + name);
    return reinterpret_cast<Function>(address);
}

void RequireRefusal(TImprimir imprimir, TnObject* object) {
    std::ostringstream expected;
    // The address is padded to at least 8 digits: null gives 00000000, 0x1A2B gives 00001A2B, and
    // a longer one prints whole.
    expected << "Erro: Endereço: " << std::hex << std::uppercase << std::setfill('0') << std::setw(8)
             << reinterpret_cast<std::uintptr_t>(object) << " nao é de relatório.";
    try {
        imprimir(object);
    } catch (const EErro& error) {
        return Require(error.what() == expected.str(), std::string{"refuses with: "} + error.what());
    }
    Require(false, "prints on an object that is no report");
}

void Check(const fs::path& library, TnrwReport& report) {
    const TnrwClasse* type = Export<TClassDll>(library, "ClassDll")();
    Require(type != nullptr, "registers no class");
    // A library file named rlSample.so must register TrlSample.
    Require(type->nome == "T" + library.stem().string(), std::string{"registers the class "} + type->nome);

    // The instance lives only until the end of this statement; the version is a string of its own
    // that outlasts it.
    const std::string version = type->Create(report)->Versao();
    Require(std::regex_match(version, std::regex{R"(\[versao: \d+(\.\d+){3}\])"}), "has the version " + version);

    const auto imprimir = Export<TImprimir>(library, "Imprimir");
    TnObject foreign;
    RequireRefusal(imprimir, nullptr);
    RequireRefusal(imprimir, &foreign);
}

// TChecks is made from a report alone, so the paths and the count pass through these two
// variables; main fills the first before the run and reads the second after it.
std::vector<fs::path> libraries;
std::size_t passed = 0;

/// Only a run has a report object to make instances on, so the checks pose as a report.
class TChecks : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return {}; }
    void ImprimirInterno() override {
        for (const fs::path& library : libraries) {
            try {
                Check(library, Report());
                ++passed;
            } catch (const std::exception& error) {
                std::cout << library.filename().string() << ": " << error.what() << '\n';
            }
        }
    }
};

class ChecksCatalog : public standin::Catalog {
public:
    std::vector<std::string> Names() override { return {definition_.name}; }
    const standin::Definition& Find(const std::string&) override { return definition_; }
    standin::Plugin Load(const std::string&) override {
        // Static, because the plugin hands out its address after Load has returned.
        static constexpr TnrwClasse kType{
            "TChecks", [](TnrwReport& report) -> std::unique_ptr<TnrwBaseDll> { return std::make_unique<TChecks>(report); }};
        return {[](TnObject* report) { TChecks{dynamic_cast<TnrwReport&>(*report)}.ImprimirInterno(); }, [] { return &kType; }};
    }

private:
    standin::Definition definition_{.name = "Checks"};
};

class NoPages : public standin::PageSink {
    void Write(const standin::Page&) override {}
};

}  // namespace

int main(int count, char** arguments) {
    libraries.assign(arguments + 1, arguments + count);
    ChecksCatalog catalog;
    NoPages pages;
    standin::Outcome outcome;
    standin::Run(catalog, {.report = "Checks"}, pages, outcome);
    std::cout << passed << " of " << libraries.size() << " libraries answer as they should\n";
    // A run that never reaches the checks, or one with no libraries named, leaves passed at 0 and
    // so fails.
    return passed > 0 && passed == libraries.size() ? 0 : 1;
}

/*
 * Runs the engine on a test's own definitions and scripts, with the fixture itself serving as
 * catalogue, plugin loader and page sink. The constructor publishes the script map through a
 * file-wide pointer, because the factory that creates the report class is handed nothing but the
 * report. Print opens a session on the books and runs the request; the plugin's entry then creates
 * the report class, which looks up its script by identification. Pages turns the collected pages
 * into short strings to compare.
 */
#include "tests/standin/engine/engine_fixture.h"

namespace engine_test {
namespace {

const std::map<std::string, Script>* currentScripts = nullptr;

/// Follows the script of the definition that it prints.
class ScriptedReport : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return {}; }
    void ImprimirInterno() override {
        if (script_.print) script_.print(Report());
    }
    void DepoisConfigurar(TnForm& form) override {
        if (script_.configure) script_.configure(Report(), dynamic_cast<TnFrmVisual&>(form));
    }
    void DoParamChange(TnpqParamItem& param) override {
        if (script_.change) script_.change(Report(), param);
    }

private:
    // at() throws for a definition without an entry in scripts, so an inner report needs an entry
    // of its own.
    const Script& script_ = currentScripts->at(Report().Identificacao());
};

const TnrwClasse kClass{
    "ScriptedReport", [](TnrwReport& report) -> std::unique_ptr<TnrwBaseDll> { return std::make_unique<ScriptedReport>(report); }};

}  // namespace

EngineFixture::EngineFixture() { currentScripts = &scripts; }

void EngineFixture::Print(Body body) {
    // Without a body the script set earlier stays, so a test can print it again.
    if (body) script.print = std::move(body);
    pages.clear();
    const Session session{*books};
    standin::Run(*this, request, *this, outcome);
}

std::vector<std::string> EngineFixture::Pages() const {
    std::vector<std::string> result;
    for (const Page& page : pages) {
        std::vector<TnStringArray> texts(page.bands.size());
        for (const PageText& text : page.texts) texts.at(text.band).push_back(text.text);
        TnStringArray bands;
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (page.bands[i].number != SectionCabecalhoPagina || !texts[i].empty())
                bands.push_back(std::to_string(page.bands[i].number) + ":" + Juntar(texts[i], "|"));
        result.push_back(Juntar(bands, " "));
    }
    return result;
}

std::vector<std::string> EngineFixture::Names() {
    std::vector<std::string> names;
    for (const auto& entry : definitions) names.push_back(entry.first);
    return names;
}

const Definition& EngineFixture::Find(const std::string& name) {
    Definition& found = definitions.at(name);
    // The identification must equal the map key, as ScriptedReport finds its script by it.
    found.name = found.identification = name;
    return found;
}

Plugin EngineFixture::Load(const std::string&) {
    return {[](TnObject* report) { kClass.Create(dynamic_cast<TnrwReport&>(*report))->ImprimirInterno(); }, [] { return &kClass; }};
}

}  // namespace engine_test

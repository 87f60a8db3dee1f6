// Runs the engine on definitions and reports that a test writes itself.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "standin/core/session.h"
#include "standin/engine/run.h"
#include "tests/support/books.h"

namespace engine_test {

using namespace standin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Kind = ObjectDefinition::Kind;
using Body = std::function<void(TnrwReport&)>;

/// What the report class of one definition does.
struct Script {
    Body print;
    std::function<void(TnrwReport&, TnFrmVisual&)> configure;
    std::function<void(TnrwReport&, TnpqParamItem&)> change;
};

inline ObjectDefinition Label(std::string text, TRect box = {30, 0, 700, 16}) { return {.text = std::move(text), .box = box}; }
inline BandDefinition Line(std::string text, int height = 16) { return {height, {Label(std::move(text))}}; }

class EngineFixture : public testing::Test, private Catalog, private PageSink {
protected:
    EngineFixture();

    /// Prints `definition` as `request` asks.
    void Print(Body body = {});
    /// Each page as its bands, "number:text|text", joined by blanks. A band 1 without texts is left out.
    std::vector<std::string> Pages() const;
    /// Leaves room for that many lines between the margins.
    static void SetLinesPerPage(TnrwReport& report, int lines) {
        report.PageSetup().height = 2 * kPageMargin + lines * AlturaLinha;
    }

    std::unique_ptr<Database> books = support::Books();
    std::map<std::string, Definition> definitions;
    std::map<std::string, Script> scripts;
    Definition& definition = definitions["main"];
    Script& script = scripts["main"];
    Request request{.report = "main"};
    std::vector<Page> pages;
    Outcome outcome;

private:
    std::vector<std::string> Names() override;
    const Definition& Find(const std::string& name) override;
    Plugin Load(const std::string& library) override;
    void Write(const Page& page) override { pages.push_back(page); }
};

}  // namespace engine_test

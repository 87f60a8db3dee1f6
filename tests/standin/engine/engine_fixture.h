// Runs the engine on definitions and reports that a test writes itself.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <utility>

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
    /// As the PDF writer with threads does, leaves a page in its place that it is done with, here one full of what no page of
    /// these tests holds, so that every test shows the builder's next page to be none the worse for it.
    void Take(Page& page) override {
        EXPECT_FALSE(HoldsLeftovers(page)) << "page " << page.number;
        pages.push_back(std::exchange(page, Leftover()));
    }
    static bool HoldsLeftovers(const Page& page) {
        const auto isLeftover = [](const TRect& box) { return box.left == 1 && box.top == 1 && box.width == 1 && box.height == 1; };
        return page.width == 1 || page.height == 1 ||
               std::ranges::any_of(page.bands, [](const PageBand& band) { return band.top == 1; }) ||
               std::ranges::any_of(page.texts,
                                   [&](const PageText& text) {
                                       return text.text == "sobra" || isLeftover(text.box) || text.band < 0 ||
                                              static_cast<std::size_t>(text.band) >= page.bands.size();
                                   }) ||
               std::ranges::any_of(page.lines, [&](const PageLine& line) { return isLeftover(line.box); }) ||
               std::ranges::any_of(page.images, [](const PageImage& image) { return image.picture == "sobra"; }) ||
               std::ranges::any_of(page.charts, [](const PageChart& chart) { return chart.title == "sobra"; });
    }
    static Page Leftover() {
        Page leftover{.number = 99, .width = 1, .height = 1};
        leftover.bands.assign(70, {.number = 9, .top = 1, .height = 1, .background = clCinzaZebra});
        PageText text{.text = "sobra",
                      .band = 69,
                      .box = {1, 1, 1, 1},
                      .alignment = TAlignment::Direita,
                      .font = {3, {.negrito = true, .italico = true, .sublinhado = true}, 0x0000FF},
                      .left = 1,
                      .width = 1,
                      .squeeze = 0.5,
                      .indent = 2,
                      .shown = 1,
                      .fixedEnd = 0,
                      .plain = true,
                      .wrapped = true};
        leftover.texts.assign(300, text);
        leftover.lines.assign(5, {{1, 1, 1, 1}, 0x0000FF});
        leftover.images.push_back({{1, 1, 1, 1}, "sobra"});
        leftover.charts.push_back({.box = {1, 1, 1, 1},
                                   .kind = TnpqGrafico::TTipo::Barras,
                                   .title = "sobra",
                                   .series = {{.titulo = "sobra", .cor = 0x0000FF, .pontos = {{1, "sobra"}}}}});
        return leftover;
    }
};

}  // namespace engine_test

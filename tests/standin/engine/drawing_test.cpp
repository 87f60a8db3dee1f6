// What a band's objects become on the page. At 9 points an em is 12 units: a digit is 6.67 wide, a blank or a comma 3.33.
#include "host/printing.h"
#include "host/text.h"
#include "standin/engine/font_metrics.h"
#include "standin/engine/typesetting.h"
#include "tests/standin/engine/engine_fixture.h"

namespace engine_test {
namespace {

constexpr TFont kNine{.size = 9};
constexpr float kDigit = 12 * 1139 / 2048.F;

PageText Placed(std::string text, int width, TAlignment alignment, bool hang = false) {
    PageText line{.text = std::move(text), .box = {100, 0, width, 16}, .alignment = alignment, .font = kNine};
    Place(line, hang);
    return line;
}

TEST(Typesetting, MeasuresCharactersNotBytes) {
    EXPECT_FLOAT_EQ(TextWidth("0é–", kNine), 3 * kDigit);
    EXPECT_EQ(TextWidth("caf\xE9\xBB", kNine), TextWidth("café»", kNine)) << "Latin-1 is measured as it is drawn";
    EXPECT_GT(TextWidth("b", {.size = 9, .style = fsNegrito}), TextWidth("b", kNine));
}

// A line is fitted by adding advances, and must cut where measuring each start of it would: at every width, in every size.
// Plain ASCII is measured eight bytes at a time, so the second text has long runs of it before and after other characters.
TEST(Typesetting, FitsALineWhereItsMeasureSaysUpToTheLastFraction) {
    for (const std::string text : {"Saldo é 1.234,56 – fim", "Saldo anterior 1.234,56 – Caixa geral (D)"})
        for (const TFont font : {kNine, TFont{.size = 7}, TFont{.size = 11, .style = fsNegrito}}) {
            std::vector<std::size_t> starts;
            for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(FirstCharacterBytes(rest)))
                starts.push_back(text.size() - rest.size());
            starts.push_back(text.size());
            for (float width = -1; width < TextWidth(text, font) + 1; width += 1.F / 64) {
                std::size_t fitting = 0;
                for (const std::size_t end : starts)
                    if (TextWidth(std::string_view{text}.substr(0, end), font) <= width) fitting = end;
                ASSERT_EQ(FittingBytes(text, font, width), fitting) << font.size << " " << width;
            }
        }
}

TEST(Typesetting, ALongTextMeasuresAsItsCharactersAddUp) {
    const std::string text = "Saldo anterior 1.234,56 – Caixa geral ção (D) WWWW iiii";
    for (const TFont font : {kNine, TFont{.size = 11, .style = fsNegrito}}) {
        float sum = 0;
        for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(FirstCharacterBytes(rest)))
            sum += TextWidth(rest.substr(0, FirstCharacterBytes(rest)), font);
        EXPECT_NEAR(TextWidth(text, font), sum, 0.01) << font.size;
    }
}

// Texts are looked at a word at a time, or in two overlapping halves when short, so a control character is tried at every place
// of every length up to two words. Bytes beside the controls' range are no controls.
TEST(Typesetting, AControlCharacterAnywhereBreaksTheLine) {
    for (std::size_t length = 1; length <= 17; ++length)
        for (std::size_t at = 0; at < length; ++at) {
            for (const char control : {'\t', '\n', '\x1F', '\x7F', '\0'}) {
                std::string text(length, 'a');
                text[at] = control;
                EXPECT_FALSE(FittingLine(text, kNine, 0)) << length << " " << at << " " << int{control};
                EXPECT_FALSE(Measure(text, kNine).plain) << length << " " << at << " " << int{control};
                Flatten(text);
                EXPECT_EQ(text, std::string(at, 'a') + ' ' + std::string(length - at - 1, 'a')) << length << " " << at;
            }
            for (const char plain : {' ', '~', '\x80', '\xFF'}) {
                std::string text(length, 'a');
                text[at] = plain;
                const std::string before = text;
                Flatten(text);
                EXPECT_EQ(text, before) << length << " " << at << " " << int{plain};
                EXPECT_TRUE(FittingLine(text, kNine, 0)) << length << " " << at << " " << int{plain};
                // Only ASCII is plain, so the outputs look again at the others.
                EXPECT_EQ(Measure(text, kNine).plain, plain == ' ' || plain == '~') << length << " " << at << " " << int{plain};
                // Its width is its characters' wherever it stands.
                EXPECT_EQ(Measure(text, kNine).width, Measure(std::string(length - 1, 'a') + plain, kNine).width)
                    << length << " " << at << " " << int{plain};
            }
        }
}

TEST(Typesetting, WrapsAtBlanksAndInsideAWordOnlyWhenItMust) {
    const std::pair<const char*, TnStringArray> cases[] = {
        {"", {""}},
        {"11 22 33", {"11 22", "33"}},
        {"  11 22", {"  11", "22"}},
        {"11111   22", {"11111", "22"}},
        {"1 ééééééé", {"1", "ééééé", "éé"}},
        {"1\r\n\r\n2\t3\n", {"1", "", "2 3"}},
        {"11 22   ", {"11 22"}},
        {"  11", {"  11"}},
        {"é 1,5", {"é 1,5"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Wrap(text, kNine, 34), lines) << text;
        // A memo takes the one line of a text without line breaks as it stands, without cutting it.
        const bool oneLine = lines.size() == 1 && std::string_view{text}.find_first_of("\r\n\t") == std::string_view::npos;
        const auto line = FittingLine(text, kNine, 34);
        EXPECT_EQ(line.has_value(), oneLine) << text;
        if (line) {
            EXPECT_EQ(line->text, lines.front()) << text;
            EXPECT_EQ(line->extent.width, TextWidth(lines.front(), kNine)) << text;
            EXPECT_EQ(line->extent.plain, lines.front().find_first_of("é") == std::string::npos) << text;
        }
    }
    EXPECT_THAT(Wrap("éé", kNine, 1), ElementsAre("é", "é"));
    // A column of no width sets no limit, as it does for Wrap.
    const auto unlimited = FittingLine("11 22 33 ", kNine, 0);
    ASSERT_TRUE(unlimited);
    EXPECT_EQ(unlimited->text, "11 22 33");
    EXPECT_EQ(unlimited->extent.width, TextWidth("11 22 33", kNine));
}

// 34 units are five of the text output's columns. A blank or an "i" is far narrower on paper, a "W" far wider; where the
// columns hold no blank to break at, the line ends where it does on paper.
TEST(Typesetting, ForTheTextOutputWrapsACharacterToEachOfItsColumns) {
    const std::pair<const char*, TnStringArray> cases[] = {
        {"i i i", {"i i i"}},           {"i i i i", {"i i i", "i"}}, {"é é é é", {"é é é", "é"}}, {"iiiiiiii", {"iiiiiiii"}},
        {"11111111", {"11111", "111"}}, {"WWWWW ", {"WWWWW"}},       {"W W W W", {"W W W", "W"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Wrap(text, kNine, 34, Medium::Text), lines) << text;
        // A memo takes a line as it stands only where it keeps within the columns, and then also where the paper would not.
        const auto line = FittingLine(text, kNine, 34, Medium::Text);
        EXPECT_EQ(line.has_value(), Length(lines.front()) <= 5 && lines.size() == 1) << text;
        if (line) {
            EXPECT_EQ(line->text, lines.front()) << text;
            EXPECT_EQ(line->extent.width, TextWidth(lines.front(), kNine)) << text;
        }
    }
    EXPECT_THAT(Wrap("i i i i", kNine, 34), ElementsAre("i i i i"));
}

TEST(Typesetting, NarrowsAmountsMostAndCutsOnlyLeftAlignedText) {
    const std::string ten = "0123456789";
    const PageText narrowed = Placed(ten, 60, TAlignment::Esquerda);
    EXPECT_FLOAT_EQ(narrowed.width, 60);
    EXPECT_EQ(narrowed.shown, std::string::npos);

    const PageText cut = Placed(ten, 30, TAlignment::Esquerda);  // 40 before narrowing, of which the ellipsis takes 12
    EXPECT_EQ(cut.shown, 4U);
    EXPECT_EQ(cut.text, ten);
    EXPECT_LE(cut.width, 30);

    const PageText amount = Placed(ten, 30, TAlignment::Direita);
    EXPECT_EQ(amount.shown, std::string::npos);
    EXPECT_FLOAT_EQ(amount.left, 130 - 5 * kDigit);
    EXPECT_FLOAT_EQ(Placed(ten, 40, TAlignment::Direita).left, 100);
    EXPECT_FLOAT_EQ(Placed(ten, 30, TAlignment::Centro).left, 115 - 3.75F * kDigit);
}

// Ten digits take 66.7, so a box of 67 holds them and one of 66 narrows them; a box of no width sets no limit.
TEST(Typesetting, ALeftAlignedTextThatFitsStandsWhereItsBoxStartsAtItsOwnWidth) {
    for (const auto& [text, width] : std::initializer_list<std::pair<const char*, int>>{
             {"0123456789", 67}, {"0123456789", 0}, {"WWW", 60}, {"Saldo: 1,00D", 200}, {"é–", 30}}) {
        const PageText line = Placed(text, width, TAlignment::Esquerda);
        EXPECT_FLOAT_EQ(line.left, 100) << text << " " << width;
        EXPECT_FLOAT_EQ(line.width, TextWidth(text, kNine)) << text << " " << width;
        EXPECT_EQ(std::tie(line.squeeze, line.indent, line.shown, line.fixedEnd),
                  std::tuple(1.F, 0U, std::string::npos, std::string::npos))
            << text << " " << width;
    }
    EXPECT_LT(Placed("0123456789", 66, TAlignment::Esquerda).squeeze, 1);
}

// An account two levels in stands under its title by its blanks, which keep their width however the rest is narrowed or cut; and
// a branch's short name after a description is kept whole, since it alone tells the branches' lines apart.
TEST(Typesetting, ANarrowedOrCutTextKeepsItsIndentAndItsFixedEnd) {
    const float indent = 4 * TextWidth(" ", kNine);
    for (const int width : {200, 74, 44}) {  // whole, narrowed, cut
        const PageText line = Placed("    0123456789", width, TAlignment::Esquerda);
        EXPECT_FLOAT_EQ(line.left, 100 + indent) << width;
        EXPECT_LE(line.left + line.width, 100.01F + static_cast<float>(width)) << width;
        EXPECT_EQ(line.shown < line.text.size(), width == 44) << width;
    }

    const PageText branch = Placed(ComApelidoEstab("0123456789 0123456789", "Matriz"), 100, TAlignment::Esquerda);
    EXPECT_EQ(branch.text, "0123456789 0123456789 Matriz");
    ASSERT_LT(branch.shown, branch.fixedEnd);
    EXPECT_EQ(branch.text.substr(branch.fixedEnd), " Matriz");
    EXPECT_LE(branch.width, 100);
    const PageText marked = Placed(ComApelidoEstab("0123\x1F"
                                                   "456789 0123456789",
                                                   "Fil\x1F"
                                                   "ial"),
                                   100, TAlignment::Esquerda);
    EXPECT_EQ(marked.text.substr(marked.fixedEnd), " Fil ial");
    // One whose end leaves no room for the rest is cut like any text.
    EXPECT_EQ(Placed(ComApelidoEstab("0123456789", "Filial Joinville"), 40, TAlignment::Esquerda).fixedEnd, std::string::npos);
}

// Cut, a balance at the end of a heading would lose its last digits.
TEST(Typesetting, ALeftAlignedTextThatHoldsAnAmountIsNarrowedAndNeverCut) {
    const PageText heading = Placed("Saldo anterior: 21.290,97D", 60, TAlignment::Esquerda);
    EXPECT_EQ(heading.shown, std::string::npos);
    EXPECT_FLOAT_EQ(heading.squeeze, 0.5F);
    EXPECT_LT(Placed("Saldo anterior: vinte e um mil", 60, TAlignment::Esquerda).shown, std::string::npos);
}

TEST(Typesetting, OnlyTheEndOfAnAmountHangs) {
    for (const char* amount : {"100", "100)", "100D", "100 C", "100 "})
        EXPECT_NEAR(Placed(amount, 60, TAlignment::Direita, true).left, 160 - 3 * kDigit, 0.001) << amount;
    const PageText word = Placed("CRC", 60, TAlignment::Direita, true);
    EXPECT_FLOAT_EQ(word.left + word.width, 160);
}

using Drawing = EngineFixture;

TEST_F(Drawing, CaptionsShowTheValuesOfTheMoment) {
    definition.query = "select 'x' A, 'y' B";
    definition.bands[8] = Line("[r1]/[Step_1.b]/[Step_1.Z]/[a b]/[never]");
    definition.bands[8].objects[0].name = "Eti";
    Print([](TnrwReport& report) {
        report.GetParams().SetValues("R1", "[R1]");
        report.RepPrintSection(8);
        report.MainDataSet().CreateDataSet({{"B"}});
        report.MainDataSet().AppendRecord({"new"});
        report.RepPrintSection(8);
        report.LabelByName("ETI")->caption = "[[later]]";
        report.RepPrintSection(8);
        report.GetParams().SetValues("later", "1\r\n2");
        report.RepPrintSection(8);
    });
    EXPECT_THAT(Pages(), ElementsAre("8:[R1]/y/[Step_1.Z]/[a b]/ 8:[R1]/new/[Step_1.Z]/[a b]/ 8:[[later]] 8:[1 2]"));
}

// What has no room is cut with an ellipsis: joined onto the last line, it would run over the neighbours.
TEST_F(Drawing, ATallLabelWrapsWithinItsBoxAndCutsTheLinesThatHaveNoRoom) {
    definition.bands[8] = {20,
                           {{.text = "111 222", .box = {30, 0, 20, 20}, .font = {.size = 7}},
                            {.text = "111 222 333", .box = {60, 0, 20, 20}, .font = {.size = 7}},
                            {.text = "1.234,56", .box = {90, 0, 20, 20}, .alignment = TAlignment::Direita}}};
    // Again on a page made over the texts of another, which were more.
    Print([](TnrwReport& report) {
        report.RepPrintSection(8);
        report.SetCSLIsPageEnd();
        report.RepPrintSection(8);
    });
    ASSERT_THAT(Pages(), ElementsAre("8:111|222|111|22…|1.234,56", "8:111|222|111|22…|1.234,56"));
    for (const Page& page : pages) {
        EXPECT_EQ(page.texts[1].box.top, 30 + 10);
        for (const auto& text : page.texts) {
            if (text.alignment == TAlignment::Esquerda) {
                EXPECT_LE(text.width, 20.0F) << text.text;
            }
            // The lines of a wrapped label are prose to the text output, which must not cut them.
            EXPECT_EQ(text.wrapped, text.alignment == TAlignment::Esquerda) << page.number << " " << text.text;
        }
    }
}

// A report may catch what a caption raises and carry on: what could not be shown leaves nothing behind on the page.
TEST_F(Drawing, ACaptionThatCannotBeShownLeavesNothingOnThePage) {
    definition.query = "select 'x' A";
    definition.bands[8] = Line("[Step_1.A:#,##0.00]");
    definition.bands[9] = {16, {Label("ok"), {.kind = Kind::Memo, .text = "[Step_1.A:#,##0.00]", .box = {300, 0, 90, 16}}}};
    Print([](TnrwReport& report) {
        for (const int band : {8, 9}) EXPECT_THROW(report.RepPrintSection(band), EConversao);
    });
    ASSERT_EQ(pages.size(), 1U);
    ASSERT_EQ(pages[0].texts.size(), 1U);
    EXPECT_EQ(pages[0].texts[0].text, "ok");
}

// The same for a page that is given up in the middle of a band, as it fills past what any page holds.
TEST_F(Drawing, APageGivenUpMidwayKeepsOnlyWholeTexts) {
    definition.bands[8].height = 0;
    for (int i = 0; i < 100; ++i) definition.bands[8].objects.push_back(Label("x", {i * 5, 0, 5, 10}));
    Print([](TnrwReport& report) {
        const auto runaway = [&] {
            for (;;) report.RepPrintSection(8);
        };
        EXPECT_THAT(runaway, ThrowsMessage<EErro>(HasSubstr("never end")));
    });
    ASSERT_EQ(pages.size(), 1U);
    ASSERT_GT(pages[0].texts.size(), 10'000U);
    for (const PageText& text : pages[0].texts) ASSERT_EQ(text.box.width, 5) << text.text;
}

// A page's texts are made over those of the page before, which may have held more or fewer, and have been cut, or been plain
// where they are not now, which would give the text output the bytes of "ação" for its length.
TEST_F(Drawing, EachPageHoldsJustItsOwnTexts) {
    definition.bands[8] = {16, {Label("a text far too long to fit", {30, 0, 40, 16}), Label("b", {100, 0, 20, 16})}};
    definition.bands[9] = Line("ação");
    Print([](TnrwReport& report) {
        for (const int band : {8, 9, 8}) {
            report.RepPrintSection(band);
            report.SetCSLIsPageEnd();
        }
    });
    ASSERT_THAT(Pages(), ElementsAre("8:a text far too long to fit|b", "9:ação", "8:a text far too long to fit|b"));
    const PageText& cut = pages[0].texts[0];
    ASSERT_NE(cut.shown, std::string::npos);
    EXPECT_TRUE(cut.plain);
    EXPECT_EQ(pages[1].texts[0].shown, std::string::npos);
    EXPECT_EQ(pages[1].texts[0].width, TextWidth("ação", {}));
    EXPECT_FALSE(pages[1].texts[0].plain);
    for (std::size_t i = 0; i < pages[0].texts.size(); ++i) {
        const PageText &first = pages[0].texts[i], &again = pages[2].texts[i];
        EXPECT_EQ(std::tie(again.text, again.shown, again.box.left, again.band),
                  std::tie(first.text, first.shown, first.box.left, first.band));
        EXPECT_EQ(std::tie(again.left, again.width, again.squeeze, again.plain),
                  std::tie(first.left, first.width, first.squeeze, first.plain));
    }
}

TEST_F(Drawing, ObjectsComeAndGo) {
    definition.bands[8] = Line("low");
    definition.bands[8].objects.push_back({.text = "when", .box = {30, 0, 90, 16}, .when = {{"pFlag", "", false}}});
    Print([](TnrwReport& report) {
        report.AddLabel(8, "empty", "[pFlag]", {200, 0, 90, 16}).caption = "  ";
        TnpqLabel& added = report.AddLabel(8, "added", "added", {200, 2, 90, 14});
        report.RepPrintSection(8);
        report.RemoveObject(added);
        EXPECT_EQ(report.ObjectByName("added"), nullptr);
        report.GetParams().SetValues("pFlag", "1");
        report.RepPrintSection(8);
    });
    ASSERT_THAT(Pages(), ElementsAre("8:low|added 8:low|when"));
    EXPECT_EQ(pages[0].texts[0].box.top, 30);
    EXPECT_EQ(pages[0].texts[1].box.top, 32);
    EXPECT_EQ(pages[0].texts[2].box.top, 46);
}

// The band's memos are measured before its handlers run; one of them may take a memo away, and the others move up in its place.
TEST_F(Drawing, AMemoThatAHandlerRemovesLeavesTheOthersTheirOwnText) {
    definition.bands[8] = {16,
                           {{.kind = Kind::Memo, .name = "Um", .text = "[R1]", .box = {30, 0, 200, 16}},
                            {.kind = Kind::Memo, .name = "Dois", .text = "[R2]", .box = {300, 0, 200, 16}}}};
    Print([](TnrwReport& report) {
        report.GetParams().SetValues("R1", "um");
        report.GetParams().SetValues("R2", "dois");
        report.OnBeforeSection = [&](int band) {
            if (TnpqObject* memo = report.ObjectByName("Um"); band == 8 && memo) report.RemoveObject(*memo);
        };
        report.RepPrintSection(8);
    });
    EXPECT_THAT(Pages(), ElementsAre("8:dois"));
}

TEST_F(Drawing, ALabelIsBoldJustWhileItsConditionHolds) {
    definition.bands[8] = {16, {{.text = "account", .box = {30, 0, 90, 16}, .boldWhen = {{"pKind", "S"}}}}};
    Print([](TnrwReport& report) {
        for (const char* kind : {"S", ""}) {
            report.GetParams().SetValues("pKind", kind);
            report.RepPrintSection(8);
        }
    });
    EXPECT_TRUE(pages.at(0).texts.at(0).font.style.negrito);
    EXPECT_FALSE(pages.at(0).texts.at(1).font.style.negrito);
}

TEST_F(Drawing, StripesRulesAndChartsAreTakenAsTheyAreThen) {
    definition.bands[8] = {16, {{.kind = Kind::Line, .box = {30, 0, 1, 16}}, {.kind = Kind::BarChart, .name = "Gráfico1"}}};
    Print([](TnrwReport& report) {
        TColor stripe = 0;
        auto& series = report.GraficoByName("GRÁFICO1")->series;
        series.push_back({.ativa = false});
        for (const int height : {16, 24}) {
            series.front().pontos.push_back({1, "x"});
            ZebrarSection(report, 8, stripe);
            AjustarSectionsHeigth(report, std::array{8}, height, true);
            report.RepPrintSection(8);
        }
    });
    const Page& page = pages.at(0);
    EXPECT_EQ(page.bands.at(1).background, clBranco);
    EXPECT_EQ(page.bands.at(2).background, clCinzaZebra);
    EXPECT_EQ(page.lines.at(1).box.width, 0);
    EXPECT_EQ(page.lines.at(1).box.height, 24);
    ASSERT_EQ(page.charts.at(0).series.size(), 1U);
    EXPECT_EQ(page.charts[0].series[0].pontos.size(), 1U);
}

TEST_F(Drawing, TheBaseClassStripesOneListOfBandsAndChangesColourAtTheOther) {
    struct Striped : TnrwBaseDll {
        using TnrwBaseDll::TnrwBaseDll;
        std::string Versao() const override { return {}; }
        std::vector<int> CriarListaSectionsParaZebrar() const override { return {8, 9}; }
        std::vector<int> CriarListaSectionsTrocaCor() const override { return {9}; }
        void ImprimirInterno() override {
            Report().OnBeforeSection = [this](int band) { DoZebradoBeforeSection(band); };
            for (const int band : {8, 9, 8, 7, 9, 8}) Report().RepPrintSection(band);
        }
    };
    definition.bands[7] = definition.bands[8] = definition.bands[9] = Line("x");
    Print([](TnrwReport& report) { Striped{report}.ImprimirInterno(); });

    std::string stripes;
    for (const PageBand& band : pages.at(0).bands)
        if (band.number != SectionCabecalhoPagina) stripes += band.background == clBranco ? '.' : '#';
    EXPECT_EQ(stripes, "..#.#.");
}

}  // namespace
}  // namespace engine_test

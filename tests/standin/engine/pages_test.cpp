// How bands flow over pages, and the events on the way.
#include <limits>
#include <utility>

#include "host/modules.h"
#include "host/printing.h"
#include "tests/standin/engine/engine_fixture.h"

namespace engine_test {
namespace {

struct Paging : EngineFixture {
    // The footer, band 50, shows the same R1 as the rows, so its text tells which value was
    // current when the page closed.
    Paging() { definition.bands = {{1, Line("p[cabPagina]")}, {8, Line("[R1]")}, {50, Line("[R1]")}}; }

    static void Row(TnrwReport& report, const std::string& text) {
        report.GetParams().SetValues("R1", text);
        report.RepPrintSection(8);
    }
};

TEST_F(Paging, RaisesEventsInOrderAcrossAPageBreak) {
    std::string events;
    Print([&](TnrwReport& report) {
        SetLinesPerPage(report, 3);
        report.OnBeforeSection = [&](int band) { events += "<" + std::to_string(band); };
        report.OnAfterSection = [&](int band) { events += std::to_string(band) + "> "; };
        report.OnAfterPage = [&] { events += "| "; };
        Row(report, "a");
        report.RepPrintSection(7);  // not in the layout
        Row(report, "b");
    });
    // Header, row and footer fill the three lines. The second row raises its before event first;
    // then the full page closes with band 50 and the page event, the next header prints, and the
    // row follows. Band 7 raises nothing, and neither does the last footer, which prints after the
    // script has ended.
    EXPECT_EQ(events, "<11> <88> <8<5050> | <11> 8> ");
    EXPECT_THAT(Pages(), ElementsAre("1:p1 8:a 50:b", "1:p2 8:b 50:b"));
    EXPECT_TRUE(outcome.handlersLeft);
    EXPECT_EQ(outcome.pages, 2);
}

TEST_F(Paging, AHandlerMayAskForBandsTheLayoutLacksWhileABandPrints) {
    bool first = true;
    Print([&](TnrwReport& report) {
        report.OnBeforeSection = [&](int band) {
            // The exchange lets the body run for the first row alone.
            if (band != 8 || !std::exchange(first, false)) return;
            report.GetSections(5000).height = 0;  // far past the definition's last band
            for (const int invalid : {-1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
                EXPECT_EQ(report.GetSections(invalid).height, 0);
            report.GetSections(8).height = 32;  // the band being printed grows
        };
        Row(report, "a");
        Row(report, "b");
    });
    ASSERT_EQ(pages.size(), 1U);
    std::vector<std::pair<int, int>> rows;
    for (const PageBand& band : pages[0].bands)
        if (band.number == 8) rows.emplace_back(band.top, band.height);
    // The new height already holds for the row whose handler sets it. The first row starts below
    // margin and header, 30 + 16 = 46, and the second at 46 + 32 = 78.
    EXPECT_THAT(rows, ElementsAre(std::pair{46, 32}, std::pair{78, 32}));
}

TEST_F(Paging, ThePaperSwitchedWhileAPageIsOpenTakesEffectOnTheNextPage) {
    Print([](TnrwReport& report) {
        SetLinesPerPage(report, 5);
        report.OnBeforeSection = [&](int band) {
            if (band == 8) report.PageSetup().height = 1154;
        };
        Row(report, "a");
        // Of the five lines, header and "a" take two and the footer needs one, so two more rows
        // fit and a third does not. The handler has already set the larger height by now, but the
        // open page keeps its 140.
        EXPECT_TRUE(report.CanPrintSection(8, 2));
        EXPECT_FALSE(report.CanPrintSection(8, 3));
        for (const char* text : {"b", "c", "d"}) Row(report, text);
    });
    EXPECT_THAT(Pages(), ElementsAre("1:p1 8:a 8:b 8:c 50:d", "1:p2 8:d 50:d"));
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_EQ(pages[0].height, 140);
    EXPECT_EQ(pages[1].height, 1154);
}

TEST_F(Paging, APageEndClosesAtOnceAndTheNextPageStartsLazily) {
    Print([](TnrwReport& report) {
        report.SetCSLIsPageEnd();
        report.PrintSectionDirect(8);
        EXPECT_TRUE(report.CSLIsPageEnd());
        report.RepPrintSection(1);
        Row(report, "a");
        report.SetPageNo(6);
        // A number set while a page is open waits for the page's end: page 1 stays 1, and the next
        // becomes 6 + 1 = 7. The second request to end the page finds none open and must not count
        // another.
        EXPECT_EQ(report.GetPageNo(), 1);
        report.SetCSLIsPageEnd();
        report.SetCSLIsPageEnd();
        EXPECT_EQ(report.GetPageNo(), 7);
        Row(report, "b");
        report.BeginPage();
        report.FinishPage();
    });
    // The last page comes from BeginPage and FinishPage, which give it a footer but no header.
    EXPECT_THAT(Pages(), ElementsAre("1:p1 8:a 50:a", "1:p7 8:b 50:b", "50:b"));
    // The footer stands at the foot of the page, however few rows are above it.
    EXPECT_EQ(pages[0].bands.back().top, 1154 - 30 - 16);
}

TEST_F(Paging, FitTestsReserveTheFooterAndStartNoPage) {
    Print([](TnrwReport& report) {
        SetLinesPerPage(report, 5);
        // No page is open yet, so the header is not counted: four rows and the footer make up the
        // five lines, and a fifth row is too many.
        EXPECT_TRUE(report.CanPrintSection(8, 4));
        EXPECT_FALSE(report.CanPrintSection(8, 5));
        EXPECT_TRUE(report.CSLIsPageEnd());
        Row(report, "a");
        // Header, "a" and the reserved footer leave two lines, just enough for one band 8 and one
        // band 1. A count of zero, band 99, which the layout lacks, and SemSection add no height.
        EXPECT_TRUE(report.CanPrintSection({{8, 1}, {1, 1}, {50, 0}, {99, 3}, {SemSection, 1}}));
        EXPECT_FALSE(report.CanPrintSection({{8, 2}, {1, 1}}));
    });
}

TEST_F(Paging, ABandTallerThanThePageStaysUnderItsHeader) {
    // The default page is 1154 high, so this band fits on no page. It must print below the header
    // all the same, as moving it to a fresh page would never help.
    definition.bands[8].height = 2000;
    Print([](TnrwReport& report) {
        Row(report, "a");
        Row(report, "a");
    });
    EXPECT_THAT(Pages(), ElementsAre("1:p1 8:a 50:a", "1:p2 8:a 50:a"));
}

TEST_F(Paging, HandlersMayEndThePageButNotFromItsHeader) {
    Print([](TnrwReport& report) {
        Row(report, "a");
        // Bands 50 and 1 raise these events too, so the request comes again while the page closes
        // and while the next header prints. It must have no effect there, or page 2 would end
        // before its row.
        report.OnBeforeSection = report.OnAfterSection = [&](int) { report.SetCSLIsPageEnd(); };
        Row(report, "a");
    });
    EXPECT_THAT(Pages(), ElementsAre("1:p1 8:a 50:a", "1:p2 8:a 50:a"));
}

TEST_F(Paging, AMemoFlowsOverPagesWithTheTextItStartedWith) {
    definition.bands = {{8, {16, {{.kind = Kind::Memo, .text = "[R1]", .box = {30, 0, 700, 16}}}}}};
    int before = 0, after = 0;
    Print([&](TnrwReport& report) {
        SetLinesPerPage(report, 3);
        report.OnBeforeSection = [&](int band) {
            // The before event comes once for each of the four lines, the after event once for the
            // whole memo. A value changed from the second line on must not reach the text, which
            // was fixed when the memo started.
            if (band == 8 && ++before > 1) report.GetParams().SetValues("R1", "changed");
        };
        report.OnAfterSection = [&](int band) { after += band == 8; };
        Row(report, "a\r\n\r\nb\nc");
    });
    EXPECT_THAT(Pages(), ElementsAre("8:a 8: 8:b", "8:c"));
    EXPECT_EQ(before, 4);
    EXPECT_EQ(after, 1);
}

TEST_F(Paging, AMemoPrintsWhatTheHandlersOfItsBandLeaveInIt) {
    // The room that a band's memos take is measured before its handlers run, and they may still change what the memos show.
    definition.query = "select 'k' A union all select 'm'";
    definition.bands = {{1, Line("p[cabPagina]")},
                        {8, {16, {{.kind = Kind::Memo, .name = "Texto", .text = "[R1]-[R2]", .box = {30, 0, 700, 16}}}}}};
    using Change = std::function<void(TnrwReport&)>;
    // Each change runs just before the middle row, so "x" shows the state before it and "y" what
    // it leaves behind. In "more lines" the memo grows from one line to three, filling the four
    // lines under the header and pushing "y" to page 2.
    const struct {
        const char* what;
        Change change;
        std::vector<std::string> pages;
        const char* row = "a";
        const char* caption = "[R1]-[R2]";
    } changes[] = {
        {"nothing", [](TnrwReport&) {}, {"1:p1 8:x-b 8:a-b 8:y-b"}},
        {"a text", [](TnrwReport& report) { report.GetParams()["R2"].SetValue("c"); }, {"1:p1 8:x-b 8:a-c 8:y-c"}},
        {"a number", [](TnrwReport& report) { report.GetParams()["R2"].SetAsInteger(7); }, {"1:p1 8:x-b 8:a-7 8:y-7"}},
        {"a date",
         [](TnrwReport& report) {
             report.GetParams()["R2"].SetAsDate(TData{2024, 1, 31});
         },
         {"1:p1 8:x-b 8:a-31/01/2024 8:y-31/01/2024"}},
        {"an emptied text", [](TnrwReport& report) { report.GetParams()["R2"].Clear(); }, {"1:p1 8:x-b 8:a- 8:y-"}},
        {"the same text again", [](TnrwReport& report) { report.GetParams().SetValues("R2", "b"); }, {"1:p1 8:x-b 8:a-b 8:y-b"}},
        {"the memo's own text", [](TnrwReport& report) { report.TextByName("Texto")->caption = "[R2]"; }, {"1:p1 8:x-b 8:b 8:b"}},
        {"more lines",
         [](TnrwReport& report) { report.GetParams().SetValues("R2", "c\nd\ne"); },
         {"1:p1 8:x-b 8:a-c 8:d 8:e", "1:p2 8:y-c 8:d 8:e"}},
        {"fewer lines", [](TnrwReport& report) { report.GetParams().SetValues("R1", "z"); }, {"1:p1 8:x-b 8:z-b 8:y-b"}, "a\nb\nc"},
        // Reading an unknown name makes it known, and empty.
        {"a name made known", [](TnrwReport& report) { report.GetParams()["R3"]; }, {"1:p1 8:x-[R3] 8:a- 8:y-"}, "a", "[R1]-[R3]"},
        {"the next row",
         [](TnrwReport& report) { report.MainDataSet().Next(); },
         {"1:p1 8:x-k 8:a-m 8:y-m"},
         "a",
         "[R1]-[Step_1.A]"},
    };
    // Both media must break the pages alike, so they share the expected values.
    for (const Medium medium : {Medium::Paper, Medium::Text}) {
        request.medium = medium;
        for (const auto& [what, change, expected, row, caption] : changes) {
            Print([&](TnrwReport& report) {
                SetLinesPerPage(report, 5);
                report.TextByName("Texto")->caption = caption;
                report.GetParams().SetValues("R2", "b");
                Row(report, "x");
                report.OnBeforeSection = [&](int band) {
                    if (band == 8) change(report);
                };
                Row(report, row);
                // Without this the change would run again for "y", and "the next row" would move
                // the data set once more.
                report.OnBeforeSection = nullptr;
                Row(report, "y");
            });
            EXPECT_EQ(Pages(), expected) << what << (medium == Medium::Text ? " as text" : " on paper");
        }
    }
}

TEST_F(Paging, AMemosFurtherLinesGoToTheNextPageWithItsFirst) {
    definition.bands[8] = {16, {{.kind = Kind::Memo, .text = "[R1]", .box = {30, 0, 700, 16}}}};
    definition.bands.erase(50);
    Print([&](TnrwReport& report) {
        SetLinesPerPage(report, 5);
        // Four lines are free under each header. After "x" and "y" two remain, too few for the
        // three of "a", which moves on as a whole. The five lines from "d" fit on no page, so they
        // start in the one line left on page 2 and run on.
        for (const char* text : {"x", "y", "a\nb\nc", "d\ne\nf\ng\nh"}) Row(report, text);
    });
    // Taller than a page's body, a memo still flows over pages from where it starts.
    EXPECT_THAT(Pages(), ElementsAre("1:p1 8:x 8:y", "1:p2 8:a 8:b 8:c 8:d", "1:p3 8:e 8:f 8:g 8:h"));
}

TEST_F(Paging, ProseFlowsOverThePageButDoesNotLeaveItsFirstLineAloneAtItsFoot) {
    // A memo without a text of its own holds what the report writes in it.
    definition.bands[8] = {16, {{.kind = Kind::Memo, .name = "Nota", .box = {30, 0, 700, 16}}}};
    definition.bands.erase(50);
    Print([&](TnrwReport& report) {
        SetLinesPerPage(report, 5);
        // With two lines free, "a" and "b" stay and "c" flows over. After "e" a single line is
        // free, which would hold "f" alone, so "f" and "g" both go to page 3.
        for (const char* text : {"x", "y", "a\nb\nc", "d", "e", "f\ng"}) {
            report.TextByName("Nota")->caption = text;
            report.RepPrintSection(8);
        }
    });
    EXPECT_THAT(Pages(), ElementsAre("1:p1 8:x 8:y 8:a 8:b", "1:p2 8:c 8:d 8:e", "1:p3 8:f 8:g"));
}

TEST_F(Paging, TheFitQuestionsOfABandsHandlersThatNameItCountItsFurtherLines) {
    // As a book does, that carries a balance to the next page: its line must leave room for the balance.
    definition.bands = {{1, Line("p[cabPagina]")},
                        {8, {16, {{.kind = Kind::Memo, .text = "[R1]", .box = {30, 0, 700, 16}}}}},
                        {9, Line("carried")}};
    Print([&](TnrwReport& report) {
        SetLinesPerPage(report, 6);
        report.OnBeforeSection = [&](int band) {
            // After "z" two of the six lines are free. The memo counts with all its three lines
            // here, so with band 9 it would need four and the answer is no, although band 9 alone
            // still fits. Checking the band number also keeps the nested print of band 9 from
            // coming back here.
            if (band != 8 || report.CanPrintSection({{8, 1}, {9, 1}})) return;
            // A question that does not name the band asks for room above it, as the rule that closes a frame does.
            EXPECT_TRUE(report.CanPrintSection(9));
            report.RepPrintSection(9);
            report.SetCSLIsPageEnd();
        };
        for (const char* text : {"x", "y", "z", "a\nb\nc", "d"}) Row(report, text);
    });
    EXPECT_THAT(Pages(), ElementsAre("1:p1 8:x 8:y 8:z 9:carried", "1:p2 8:a 8:b 8:c 8:d"));
}

TEST_F(Paging, ARunawayReportIsStopped) {
    // Each body would go on forever by itself; the last one prints "main" inside "main", whose
    // script does the same again. The engine has to give up with an error.
    const Body runaways[] = {
        [](TnrwReport& report) {
            report.OnBeforeSection = [&](int) { report.RepPrintSection(8); };
            report.RepPrintSection(8);
        },
        [](TnrwReport& report) {
            report.OnAfterSection = [&](int) {
                while (report.CanPrintSection(8)) report.PrintSectionDirect(8);
            };
            report.RepPrintSection(8);
        },
        [](TnrwReport& report) { report.RepInterno(*CriarDMNovo<TnDMReport>("main")); },
    };
    for (const Body& runaway : runaways) EXPECT_THAT([&] { Print(runaway); }, ThrowsMessage<EErro>(HasSubstr("never end")));
}

TEST_F(Paging, APageThatNeverFillsIsStoppedWhileItIsSmall) {
    int printed = 0;
    const auto crowded = [&](TnrwReport& report) {
        for (int i = 0; i < 100; ++i)
            report.AddLabel(8, "Rotulo" + std::to_string(i), "x", {.left = i * 5, .width = 5, .height = 10});
        report.OnBeforeSection = [&](int) {
            // Counted before the nested print, which ends in the exception.
            ++printed;
            report.RepPrintSection(8);
        };
        report.RepPrintSection(8);
    };
    EXPECT_THAT([&] { Print(crowded); }, ThrowsMessage<EErro>(HasSubstr("never end")));
    // A page of bands with a hundred texts each is given up after a few hundred of them, not ten thousand.
    EXPECT_LT(printed, 1000);
}

TEST_F(Paging, TheStaircaseFillsTheOpenPageAndStartsNone) {
    definition.bands = {{8, Line("[R1]")}, {9, Line("[R1]")}};
    Print([](TnrwReport& report) {
        SetLinesPerPage(report, 4);
        // No page is open yet, so this call prints nothing.
        InvalidarFinalFolha(report, 8, 9, "R1");
        Row(report, "a");
        // Three of the four lines are left. Bands 8 and 9 take turns, each pair indented further
        // than the last, and the filling stops with the page: the second pair gets its band 8 but
        // no band 9.
        InvalidarFinalFolha(report, 8, 9, "R1");
    });
    EXPECT_THAT(Pages(), ElementsAre("8:a 8:     ** 9:     ** 8:          **"));
}

}  // namespace
}  // namespace engine_test

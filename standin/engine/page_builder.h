// The page being drawn. It turns a band's objects, as they are at that moment, into texts, lines, images and charts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standin/engine/font_metrics.h"
#include "standin/engine/layout.h"
#include "standin/engine/page.h"

namespace standin {

/// One further line of a band's memos. It is a copy, since handlers run and may change anything before it is drawn.
struct MemoRow {
    std::vector<PageText> texts;
    int height = AlturaLinha;
};

class PageBuilder {
public:
    /// Prose is wrapped at the measure of the `medium` that takes the pages.
    PageBuilder(CaptionSources sources, Medium medium) : sources_{sources}, medium_{medium} {}

    int Number() const { return page_.number; }
    int Height() const { return page_.height; }
    std::size_t Bands() const { return page_.bands.size(); }
    /// Empties the page, keeping its buffers.
    void Reset(int number, int width, int height);
    /// The page as drawn so far, for a sink to take; whatever it leaves in its place the next Reset empties.
    Page& Finish();

    /// Draws the band with the first line of each memo, and answers the further lines.
    [[nodiscard]] std::vector<MemoRow> Draw(Band& band, int top);
    /// Draws a further line, and carries the band's vertical rules on beside it.
    void Draw(const Band& band, const MemoRow& row, int top);
    /// How high the further lines are that the band's memos would take, drawn now, and that go with the band's first line: all of
    /// them, but of prose only the second line.
    int FurtherHeight(Band& band);

private:
    void AddBand(const Band& band, int top, int height);
    /// Gives up a page that holds far more than any page can show.
    void CheckRoom() const;
    [[noreturn]] static void NeverEnds(int band);
    void DrawLabel(Element& element, int top);
    void DrawTallLabel(const Element& element, const std::string& shown, int top);
    void DrawMemo(const Band& band, Element& element, int top, std::vector<MemoRow>& further);
    void ShowCaption(Element& element, std::string& shown) const;
    /// How a memo's text lies: where it fits one line, that line's extent and the bytes of the text that it keeps; else its lines.
    struct MemoFit {
        std::optional<Extent> extent;
        std::size_t kept = 0;
        TnStringArray lines;
    };
    void FitMemo(Element& element, const std::string& shown, MemoFit& fit) const;
    /// A memo as FurtherHeight found it, which the band's drawing takes where it would show the same text.
    struct MeasuredMemo {
        /// Told by its object, which stays where it is while a handler adds or removes objects and the band's elements move.
        const TnpqObject* object = nullptr;
        int width = 0;
        TFont font;
        /// The parameters' generation that it was shown at, where it shows nothing else; else none.
        std::optional<std::uint64_t> generation;
        std::string shown;
        MemoFit fit;
    };
    MeasuredMemo* Measured(const Band& band, const Element& element);
    /// Shows the memo into `shown` and answers how it lies: as it was measured where it shows the same, else fitted in `own`.
    MemoFit& ShowMemo(const Band& band, Element& element, std::string& shown, MemoFit& own);
    static int ProseRowHeight(const Band& band, const Element& element);
    void DrawShape(const TnpqShape& shape, int top);
    void DrawImage(const TnpqImage& image, int top);
    void DrawChart(const TnpqGrafico& chart, int top);
    /// A text at the page's end, in one that an earlier page held where it can, to be filled in and then finished. The rest is
    /// set when it is finished.
    PageText& StartText() {
        if (texts_ == page_.texts.size()) [[unlikely]]
            return AddBlankText();
        PageText& line = page_.texts[texts_++];
        line.text.clear();
        line.shown = std::string::npos;
        line.fixedEnd = std::string::npos;
        line.wrapped = false;
        line.identifies = false;
        return line;
    }
    /// One more text than earlier pages left.
    PageText& AddBlankText();
    void DropText();
    PageText& LastText() { return page_.texts[texts_ - 1]; }
    /// Drops the last text when it is blank, and otherwise places it. `extent` is that of the text where it is tidy and has been
    /// measured already.
    void FinishText(const Element& element, TRect box, std::optional<Extent> extent = std::nullopt);
    void AddText(const Element& element, std::string_view text, TRect box);

    CaptionSources sources_;
    Medium medium_;
    /// Its texts are those drawn so far, the first `texts_` of them, and those that earlier pages left after these, whose strings'
    /// memory the next texts take over: each is overwritten where it lies, which costs far less than moving it.
    Page page_;
    std::size_t texts_ = 0;
    /// The memos of the band that FurtherHeight measured last, until it is drawn; their memory is kept from band to band.
    const Band* measuredBand_ = nullptr;
    std::vector<MeasuredMemo> measured_;
    std::size_t measuredMemos_ = 0;
};

}  // namespace standin

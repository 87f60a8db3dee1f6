// The page being drawn. It turns a band's objects, as they are at that moment, into texts, lines, images and charts.
#pragma once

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
    explicit PageBuilder(CaptionSources sources) : sources_{sources} {}

    const Page& page() const { return page_; }
    /// Empties the page, keeping its buffers.
    void Reset(int number, int width, int height);

    /// Draws the band with the first line of each memo, and answers the further lines.
    [[nodiscard]] std::vector<MemoRow> Draw(Band& band, int top);
    /// Draws a further line, and carries the band's vertical rules on beside it.
    void Draw(const Band& band, const MemoRow& row, int top);

private:
    void AddBand(const Band& band, int top, int height);
    /// Gives up a page that holds far more than any page can show.
    void CheckRoom() const;
    [[noreturn]] static void NeverEnds(int band);
    void DrawLabel(Element& element, int top);
    void DrawTallLabel(const Element& element, const std::string& shown, int top);
    void DrawMemo(const Band& band, Element& element, int top, std::vector<MemoRow>& further);
    void DrawShape(const TnpqShape& shape, int top);
    void DrawImage(const TnpqImage& image, int top);
    void DrawChart(const TnpqGrafico& chart, int top);
    /// A text at the page's end, in a string that an earlier page held, to be filled in and then finished.
    PageText& StartText();
    void DropText();
    /// Drops the last text when it is blank, and otherwise places it. `extent` is that of the text where it is tidy and has been
    /// measured already.
    void FinishText(const TnpqText& object, TRect box, bool hang, std::optional<Extent> extent = std::nullopt);
    void AddText(const TnpqText& object, std::string_view text, TRect box, bool hang);

    CaptionSources sources_;
    Page page_;
    /// The texts of the last page, whose strings' memory the next texts take over.
    std::vector<PageText> spare_;
};

}  // namespace standin

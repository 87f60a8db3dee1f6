#include "standin/engine/page_builder.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "standin/core/conversions.h"
#include "standin/core/defect.h"
#include "standin/core/words.h"
#include "standin/engine/font_metrics.h"
#include "standin/engine/typesetting.h"

namespace standin {
namespace {

using Kind = ObjectDefinition::Kind;

constexpr int kWrappingHeight = 20;
constexpr std::size_t kMaxBandsOnPage = 10'000;
/// Texts and lines: a page in the smallest print holds about a hundred lines of at most a few dozen texts each. Far more means
/// a page that never fills, which is then given up while it holds a few megabytes.
constexpr std::size_t kMaxItemsOnPage = 20'000;

/// What every text that no earlier page left starts as. Copied and then filled in, a text costs far less than made empty, which
/// clears it byte by byte, or made aside and moved, which reads it back whole.
const PageText kBlankText;

TRect OnPage(const TRect& box, int bandTop) { return {box.left, bandTop + box.top, box.width, box.height}; }

/// How far apart the lines of a tall label are, when it has the room.
int LinePitch(const TFont& font) {
    constexpr int kSmallPrint = 7;
    constexpr int kSmallPitch = 10;
    return font.size <= kSmallPrint ? kSmallPitch : std::max(AlturaLinha, font.size * 3 / 2);
}

/// An amount that is too wide is narrowed: split over two lines, it would read as two figures.
bool IsAmount(const TnpqText& label, std::string_view text) {
    return label.alignment == TAlignment::Direita && text.find_first_not_of("0123456789.,-()% DC") == text.npos;
}

/// Cut at a blank where one is near, so that it fits its label with the ellipsis.
void EndWithEllipsis(std::string& line, const TnpqText& label) {
    const float room = static_cast<float>(label.width) - TextWidth(kEllipsis, label.font);
    std::size_t end = FittingBytes(line, label.font, std::max(room, 0.0F));
    if (const std::size_t blank = line.rfind(' ', end); end < line.size() && blank != line.npos && blank > 0) end = blank;
    line.resize(end);
    while (line.ends_with(' ')) line.pop_back();
    line += kEllipsis;
}

TnStringArray MemoLines(Element& element, const std::string& shown, Medium medium) {
    const auto& memo = static_cast<const TnpqText&>(*element.object);
    std::string text = RTFToTXT(shown);
    if (SameText(memo.name, kNoteMemo)) element.markers = TakeMarkers(text);
    return Wrap(text, memo.font, memo.width, medium);
}

}  // namespace

void PageBuilder::Reset(int number, int width, int height) {
    page_.number = number;
    page_.width = width;
    page_.height = height;
    page_.bands.clear();
    texts_ = 0;
    page_.lines.clear();
    page_.images.clear();
    page_.charts.clear();
}

std::vector<MemoRow> PageBuilder::Draw(Band& band, int top) {
    AddBand(band, top, band.height);
    std::vector<MemoRow> further;
    for (Element& element : band.elements) {
        if (!element.IsDrawn()) continue;
        switch (element.kind) {
            case Kind::Label: DrawLabel(element, top); break;
            case Kind::Memo:
            case Kind::RichMemo: DrawMemo(band, element, top, further); break;
            case Kind::Line: DrawShape(static_cast<const TnpqShape&>(*element.object), top); break;
            case Kind::Image: DrawImage(static_cast<const TnpqImage&>(*element.object), top); break;
            case Kind::LineChart:
            case Kind::BarChart: DrawChart(static_cast<const TnpqGrafico&>(*element.object), top); break;
        }
    }
    measuredBand_ = nullptr;
    return further;
}

Page& PageBuilder::Finish() {
    page_.texts.erase(page_.texts.begin() + static_cast<std::ptrdiff_t>(texts_), page_.texts.end());
    return page_;
}

void PageBuilder::Draw(const Band& band, const MemoRow& row, int top) {
    AddBand(band, top, row.height);
    for (const PageText& text : row.texts) {
        PageText& line = StartText() = text;
        line.band = static_cast<int>(page_.bands.size()) - 1;
        line.box.top = top;
    }
    for (const Element& element : band.elements) {
        if (element.kind != Kind::Line || !element.IsDrawn()) continue;
        const auto& shape = static_cast<const TnpqShape&>(*element.object);
        if (shape.width <= 1 && shape.top + shape.height >= band.height)
            page_.lines.push_back({{shape.left, top, 0, row.height}, shape.color});
    }
}

void PageBuilder::AddBand(const Band& band, int top, int height) {
    if (page_.bands.size() == kMaxBandsOnPage) NeverEnds(band.number);
    page_.bands.push_back({band.number, top, height, band.color});
    CheckRoom();
}

void PageBuilder::CheckRoom() const {
    if (texts_ + page_.lines.size() > kMaxItemsOnPage) NeverEnds(page_.bands.empty() ? 0 : page_.bands.back().number);
}

void PageBuilder::NeverEnds(int band) {
    throw Defect{Say("The report keeps printing band {1} on one page and would never end.", {std::to_string(band)})};
}

PageText& PageBuilder::AddBlankText() {
    // Counted once it is there, since a report that catches a failure to allocate carries on with this page.
    PageText& line = page_.texts.emplace_back(kBlankText);
    ++texts_;
    return line;
}

void PageBuilder::DropText() { --texts_; }

void PageBuilder::FinishText(const Element& element, TRect box, std::optional<Extent> extent) {
    const auto& object = static_cast<const TnpqText&>(*element.object);
    PageText& line = LastText();
    line.alignment = object.alignment;
    line.font = object.font;
    line.identifies = element.identifies;
    if (!extent) extent = Tidy(line);
    if (IsBlank(line.text)) return DropText();
    // Counted without itself, and taken back from a page that is given up, since a report may catch that and carry on.
    if (texts_ - 1 + page_.lines.size() > kMaxItemsOnPage) {
        DropText();
        CheckRoom();
    }
    line.band = static_cast<int>(page_.bands.size()) - 1;
    line.box = box;
    Place(line, element.hang, *extent);
}

void PageBuilder::AddText(const Element& element, std::string_view text, TRect box) {
    if (IsBlank(text)) return;
    StartText().text = text;
    FinishText(element, box);
}

void PageBuilder::DrawLabel(Element& element, int top) {
    auto& label = static_cast<TnpqText&>(*element.object);
    if (element.boldWhen) label.font.style.negrito = element.boldWhen->Holds();
    if (label.height >= kWrappingHeight) {
        std::string shown;
        element.caption.Show(label.caption, sources_, shown);
        return DrawTallLabel(element, shown, top);
    }
    // Shown straight into the text of the page, which FinishText makes one line. A caption that cannot be shown leaves nothing
    // there for a report that carries on.
    std::string& shown = StartText().text;
    try {
        element.caption.Show(label.caption, sources_, shown);
    } catch (...) {
        DropText();
        throw;
    }
    FinishText(element, OnPage(label, top));
}

void PageBuilder::DrawTallLabel(const Element& element, const std::string& shown, int top) {
    const auto& label = static_cast<const TnpqText&>(*element.object);
    const auto wrap = [&](Medium medium) {
        return IsAmount(label, shown) ? TnStringArray{shown} : Wrap(shown, label.font, label.width, medium);
    };
    TnStringArray lines = wrap(medium_);

    // Lines that have no room are left out, and the last one that has ends in an ellipsis to say so. Joined onto it, they would
    // run across the neighbours. The text's narrower lines are more: where the label has no room for them, the paper's keep the
    // words that it shows, though they run wider.
    const auto room = static_cast<std::size_t>(std::max(1, label.height / std::max(1, static_cast<int>(FontHeight(label.font)))));
    if (lines.size() > room && medium_ == Medium::Text) lines = wrap(Medium::Paper);
    if (lines.size() > room) {
        lines.resize(room);
        EndWithEllipsis(lines.back(), label);
    }

    TRect box = OnPage(label, top);
    box.height = std::min(LinePitch(label.font), label.height / static_cast<int>(lines.size()));
    const std::size_t before = texts_;
    for (const std::string& line : lines) {
        AddText(element, line, box);
        box.top += box.height;
    }
    if (lines.size() > 1)
        for (PageText& text : std::span{page_.texts}.subspan(before, texts_ - before)) text.wrapped = true;
}

void PageBuilder::ShowCaption(Element& element, std::string& shown) const {
    const auto& memo = static_cast<const TnpqText&>(*element.object);
    // In prose, "[R1]" is its author's own reference and must not turn into a line printed earlier.
    if (element.holdsProse)
        shown = memo.caption;
    else
        element.caption.Show(memo.caption, sources_, shown);
}

void PageBuilder::FitMemo(Element& element, const std::string& shown, MemoFit& fit) const {
    const auto& memo = static_cast<const TnpqText&>(*element.object);
    fit.extent.reset();
    fit.lines.clear();
    // Most hold one plain line that fits, often one that the report has already cut to fit.
    if (!IsRichText(shown) && !SameText(memo.name, kNoteMemo))
        if (const auto line = FittingLine(shown, memo.font, memo.width, medium_)) {
            fit.extent = line->extent;
            fit.kept = line->text.size();
            return;
        }
    fit.lines = MemoLines(element, shown, medium_);
}

int PageBuilder::FurtherHeight(Band& band) {
    measuredBand_ = &band;
    measuredMemos_ = 0;
    std::vector<int> rows;
    for (const std::size_t index : band.memos) {
        Element& element = band.elements[index];
        if (!element.IsDrawn()) continue;
        if (measuredMemos_ == measured_.size()) measured_.emplace_back();
        MeasuredMemo& measured = measured_[measuredMemos_];
        const auto& memo = static_cast<const TnpqText&>(*element.object);
        ShowCaption(element, measured.shown);
        FitMemo(element, measured.shown, measured.fit);
        measured.object = element.object.get();
        measured.width = memo.width;
        measured.font = memo.font;
        measured.generation.reset();
        if (!element.holdsProse && !element.caption.ShowsColumns()) measured.generation = sources_.params.Geracao();
        // Counted once it is whole: one that cannot be shown fails where the band is drawn.
        ++measuredMemos_;
        if (measured.fit.extent || measured.fit.lines.size() < 2) continue;
        // Prose may go on over the page, as a statement's notes do, but not leave its first line alone at the page's foot.
        const std::size_t kept = element.holdsProse ? 1 : measured.fit.lines.size() - 1;
        rows.resize(std::max(rows.size(), kept), AlturaLinha);
        if (element.holdsProse) std::fill_n(rows.begin(), kept, ProseRowHeight(band, element));
    }
    return std::accumulate(rows.begin(), rows.end(), 0);
}

PageBuilder::MeasuredMemo* PageBuilder::Measured(const Band& band, const Element& element) {
    if (measuredBand_ != &band) return nullptr;
    for (std::size_t index = 0; index < measuredMemos_; ++index)
        if (measured_[index].object == element.object.get()) return &measured_[index];
    return nullptr;
}

int PageBuilder::ProseRowHeight(const Band& band, const Element& element) {
    // Prose keeps the spacing that the band gives its first line.
    return std::max(band.height - element.object->top, AlturaLinha);
}

PageBuilder::MemoFit& PageBuilder::ShowMemo(const Band& band, Element& element, std::string& shown, MemoFit& own) {
    const auto& memo = static_cast<const TnpqText&>(*element.object);
    // As it was measured for the room that the band takes, unless a handler has changed it since.
    MeasuredMemo* measured = Measured(band, element);
    if (measured && (measured->width != memo.width || measured->font != memo.font)) measured = nullptr;
    if (measured && measured->generation == sources_.params.Geracao() && element.caption.ShowedLast(memo.caption)) {
        // No parameter has been written since, so it shows what it showed.
        std::swap(shown, measured->shown);
    } else {
        ShowCaption(element, shown);
        if (measured && measured->shown != shown) measured = nullptr;
    }
    if (!measured) {
        FitMemo(element, shown, own);
        return own;
    }
    // Its text is the page's now.
    measured->object = nullptr;
    return measured->fit;
}

void PageBuilder::DrawMemo(const Band& band, Element& element, int top, std::vector<MemoRow>& further) {
    const auto& memo = static_cast<const TnpqText&>(*element.object);
    std::string& shown = StartText().text;
    MemoFit own;
    MemoFit* fit = nullptr;
    try {
        fit = &ShowMemo(band, element, shown, own);
        if (fit->extent)
            shown.resize(fit->kept);
        else
            shown = std::move(fit->lines.front());
    } catch (...) {
        DropText();
        throw;
    }
    const std::optional<Extent> extent = fit->extent;
    TnStringArray& lines = fit->lines;
    TRect box = OnPage(memo, top);
    box.height = std::min(memo.height, AlturaLinha);
    const std::size_t drawn = texts_;
    FinishText(element, box, extent);
    // A line of a note or a term is prose also where it fits: the report wrapped it at the paper's measure.
    if ((lines.size() > 1 || element.holdsProse) && texts_ == drawn) LastText().wrapped = true;
    if (extent) return;

    box.height = AlturaLinha;
    further.resize(std::max(further.size(), lines.size() - 1));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (element.holdsProse) further[i - 1].height = ProseRowHeight(band, element);
        if (IsBlank(lines[i])) continue;
        auto& texts = further[i - 1].texts;
        texts.push_back({.text = std::move(lines[i]), .box = box, .alignment = memo.alignment, .font = memo.font, .wrapped = true});
        Place(texts.back(), element.hang);
    }
}

void PageBuilder::DrawShape(const TnpqShape& shape, int top) {
    TRect box = OnPage(shape, top);
    if (box.height <= 1) box.height = 0;
    if (box.width <= 1) box.width = 0;
    if (box.width > 0 || box.height > 0) page_.lines.push_back({box, shape.color});
}

void PageBuilder::DrawImage(const TnpqImage& image, int top) {
    if (!image.picture.empty()) page_.images.push_back({OnPage(image, top), image.picture});
}

void PageBuilder::DrawChart(const TnpqGrafico& chart, int top) {
    page_.charts.push_back({OnPage(chart, top), chart.tipo, chart.titulo});
    std::ranges::copy_if(chart.series, std::back_inserter(page_.charts.back().series), &TSerie::ativa);
}

}  // namespace standin

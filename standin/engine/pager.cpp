#include "standin/engine/pager.h"

#include <algorithm>

namespace standin {
namespace {

template <class Handler, class... Arguments>
void Raise(const Handler& handler, Arguments... arguments) {
    if (handler) handler(arguments...);
}

/// A report may give the paper's size upright, whichever way it lies.
TPageSetup AsItLies(TPageSetup setup) {
    if (setup.paisagem && setup.width < setup.height) std::swap(setup.width, setup.height);
    return setup;
}

}  // namespace

Pager::Pager(TnrwReport& report, Layout& layout, CaptionSources sources, Job& job)
    : report_{report},
      layout_{layout},
      job_{job},
      builder_{sources, job.request.medium},
      pageNumberText_{sources.params["cabPagina"]} {}

void Pager::Print(int number) {
    Band& band = layout_[number];
    const bool isHeader = number == SectionCabecalhoPagina;
    if (!isHeader && !band.Exists()) return;
    const auto nesting = job_.Nest();

    // Starting a page prints band 1, so that band is never drawn again on a page started for it.
    if (!open_) {
        StartPage();
        if (isHeader) return;
    }
    // The band's further memo lines go with it to the next page where they do not fit below it, so that none opens a page
    // without the band's first line; the fit questions of its handlers that name it count them too, so that a report that ends
    // the page itself ends it before them. A band that is taller so than a page's body flows over pages a line at a time.
    const int further = Together(band);
    const ScopedValue pending{pending_, {number, further}};
    Raise(report_.OnBeforeSection, number);
    if (MakeRoom(band.height + further) && isHeader) return;

    if (!isHeader) NoteLine();
    const std::vector<MemoRow> rows = Draw(band);
    int after = 0;
    for (const MemoRow& row : rows) after += row.height;
    for (const MemoRow& row : rows) {
        after -= row.height;
        // Each line's handlers ask for the lines after it, which already have their room where the band had.
        if (further > 0) pending_.height = after;
        Raise(report_.OnBeforeSection, number);
        MakeRoom(row.height);
        Draw(band, row);
    }
    Raise(report_.OnAfterSection, number);
}

int Pager::Together(Band& band) {
    if (band.memos.empty()) return 0;
    int further = 0;
    try {
        further = builder_.FurtherHeight(band);
    } catch (...) {
        // A caption that cannot be shown fails where the band is drawn, after what the band draws before it.
        return 0;
    }
    return band.height + further <= bodyRoom_ ? further : 0;
}

void Pager::DrawOnly(int number) {
    if (!open_ || !layout_[number].Exists()) return;
    NoteLine();
    DrawWhole(layout_[number]);
}

bool Pager::Fits(std::span<const TSectionQtd> bands) const {
    std::int64_t height = 0;
    bool namesPending = false;
    for (const auto& [number, count] : bands) {
        height += std::int64_t{layout_.Height(number)} * std::max(count, 0);
        namesPending = namesPending || number == pending_.band;
    }
    // The band that is printing takes its further lines too, where the question names it.
    if (namesPending) height += pending_.height;
    return HasRoom(height);
}

bool Pager::HasRoom(std::int64_t height) const {
    if (inFurniture_ || height == 0) return true;
    return (open_ ? top_ : kPageMargin) + height <= FooterTop();
}

int Pager::FooterTop() const {
    const int bottom = open_ ? bottom_ : AsItLies(setup_).height - kPageMargin;
    // The footer's own height is read each time: a report may change it while the page is open.
    return bottom - layout_.Height(SectionRodapePagina);
}

bool Pager::MakeRoom(int height) {
    const bool holdsOnlyHeader = builder_.Bands() == headerBands_;
    if (open_ && !HasRoom(height) && !holdsOnlyHeader) ClosePage();
    if (open_) return false;
    StartPage();
    return true;
}

void Pager::OpenPage() {
    const TPageSetup paper = AsItLies(setup_);
    const int number = job_.OpenPage(sheets_);
    builder_.Reset(number, paper.width, paper.height);
    open_ = true;
    top_ = kPageMargin;
    bottom_ = paper.height - kPageMargin;
    headerBands_ = 0;
    holdsLine_ = false;
    bodyRoom_ = FooterTop() - top_;
    pageNumberText_.SetAsInteger(number);
    if (sheets_) sheets_->StartPage();
}

void Pager::OpenBarePage() {
    ClosePage();
    if (!open_) OpenPage();
}

void Pager::StartPage() {
    OpenPage();
    {
        const ScopedValue furniture{inFurniture_, true};
        Raise(report_.OnBeforeSection, SectionCabecalhoPagina);
        DrawWhole(layout_[SectionCabecalhoPagina]);
        Raise(report_.OnAfterSection, SectionCabecalhoPagina);
    }
    headerBands_ = builder_.Bands();
    bodyRoom_ = FooterTop() - top_;
}

void Pager::ClosePage() {
    if (!open_ || inFurniture_) return;
    const ScopedValue furniture{inFurniture_, true};
    if (Band& footer = layout_[SectionRodapePagina]; footer.Exists()) {
        Raise(report_.OnBeforeSection, SectionRodapePagina);
        top_ = std::max(top_, FooterTop());
        DrawWhole(footer);
        Raise(report_.OnAfterSection, SectionRodapePagina);
    }
    Raise(report_.OnAfterPage);
    open_ = false;
    job_.Deliver(builder_.Finish(), holdsLine_);
}

void Pager::DrawWhole(Band& band) {
    for (const MemoRow& row : Draw(band)) Draw(band, row);
}

std::vector<MemoRow> Pager::Draw(Band& band) { return builder_.Draw(band, std::exchange(top_, top_ + band.height)); }

void Pager::Draw(const Band& band, const MemoRow& row) { builder_.Draw(band, row, std::exchange(top_, top_ + row.height)); }

}  // namespace standin

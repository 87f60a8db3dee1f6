// The flow of bands over pages: when a page starts and ends, and which events are raised on the way.
#pragma once

#include <memory>

#include "standin/engine/job.h"
#include "standin/engine/page_builder.h"
#include "standin/engine/sheet_counter.h"

namespace standin {

/// A page end closes the page at once, and the next page starts only with the next band. So a footer still shows the old values,
/// a header already the new ones, and no request leaves an empty page.
class Pager {
public:
    Pager(TnrwReport& report, Layout& layout, CaptionSources sources, Job& job);

    void Print(int number);
    void DrawOnly(int number);
    bool Fits(std::span<const TSectionQtd> bands) const;

    /// Closes the open page, and opens one without band 1 and without events.
    void OpenBarePage();
    void ClosePage();
    bool IsOpen() const { return open_; }
    /// Nothing is drawn yet of the page that the next band goes on.
    bool IsAtTop() const { return !open_ || builder_.Bands() == 0; }
    int PageNumber() const { return open_ ? builder_.Number() : job_.PageCounter() + 1; }

    /// The header block goes on to another company, or branch of its own report, after it closed the open page.
    void StartCompany(TCodigo company, const std::string& branch) { job_.StartCompany({company, branch}); }
    /// A line of the report has printed since the company began, on a page that is done or on the open one.
    bool CompanyPrinted() const { return job_.CompanyPrinted() || (open_ && holdsLine_); }

    /// While it lives, what is printed dresses the page, as a header, a term or signatures do, and is no line of the report.
    [[nodiscard]] ScopedValue<int> Dressing() { return {dressing_, dressing_ + 1}; }

    TPageSetup& setup() { return setup_; }
    /// Those of the latest header block; null without one.
    const SheetCounter* sheets() const { return sheets_.get(); }
    void SetSheets(std::shared_ptr<SheetCounter> sheets) { sheets_ = std::move(sheets); }

private:
    void OpenPage();
    void StartPage();
    /// Leaves a page open that takes this height; true when it had to start one.
    bool MakeRoom(int height);
    /// The height of the further lines that go to the next page with the band, where it has memos that take them now.
    int Together(Band& band);
    int FooterTop() const;
    bool HasRoom(std::int64_t height) const;
    void DrawWhole(Band& band);
    void NoteLine() { holdsLine_ = holdsLine_ || (!inFurniture_ && dressing_ == 0); }
    std::vector<MemoRow> Draw(Band& band);
    void Draw(const Band& band, const MemoRow& row);

    TnrwReport& report_;
    Layout& layout_;
    Job& job_;
    PageBuilder builder_;
    TnpqParamItem& pageNumberText_;
    std::shared_ptr<SheetCounter> sheets_;
    TPageSetup setup_;

    bool open_ = false;
    /// The header or footer is printing: everything fits and the page cannot be ended, so nothing can recurse.
    bool inFurniture_ = false;
    std::size_t headerBands_ = 0;
    int dressing_ = 0;
    /// Something of the report itself is on the open page.
    bool holdsLine_ = false;
    int top_ = kPageMargin;  ///< of the next band
    /// Where the open page's bottom margin begins: a page keeps the paper it opened with, and the fit question asks this
    /// before most bands.
    int bottom_ = 0;
    /// What the open page holds for its lines below its header.
    int bodyRoom_ = 0;
    /// The band that is printing, and the height of its further lines that a fit question naming it counts: a question asks for
    /// a band's room, and that band takes those lines too.
    struct Pending {
        int band = SemSection;
        int height = 0;
    };
    Pending pending_;
};

}  // namespace standin

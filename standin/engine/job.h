// What a report shares with the reports that it prints within itself.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "standin/core/defect.h"
#include "standin/core/scoped_value.h"
#include "standin/core/words.h"
#include "standin/engine/run.h"
#include "standin/engine/sheet_counter.h"

namespace standin {

/// A page without a line of the report, such as an initial sheet, a header, a term or signatures, waits for the first page of its
/// company that has one: alone they are no report. A company that prints no line leaves no page and uses up no page or sheet
/// number, and a run that prints none has nothing to print.
class Job {
public:
    Job(const Request& request, PageSink& pages, Outcome& outcome) : request{request}, outcome{outcome}, pages_{pages} {}

    const Request& request;
    Outcome& outcome;

    /// The next page's number is one more.
    int PageCounter() const { return pageCounter_; }
    void SetPageCounter(int counter) {
        pageCounter_ = counter;
        renumbered_ = true;
    }

    /// Numbers the page that opens; those of the header block go on from `sheets`, if it has any.
    int OpenPage(const std::shared_ptr<SheetCounter>& sheets) {
        if (!companyPrinted_ && waiting_.empty()) {
            // The first page that may have to go: the numbers that it would not use up.
            unprinted_ = {
                .pageCounter = pageCounter_, .sheets = sheets, .sheetMark = sheets ? sheets->Remember() : SheetCounter::Mark{}};
            renumbered_ = false;
        }
        return ++pageCounter_;
    }

    /// The sink may take the page and leave another in its place.
    void Deliver(Page& page, bool holdsLine) {
        if (!holdsLine && !companyPrinted_) {
            waiting_.push_back(page);
            return;
        }
        companyPrinted_ = true;
        for (Page& earlier : waiting_) Write(earlier);
        waiting_.clear();
        Write(page);
    }

    /// The header block has gone on to another company, or to another branch where each has a report of its own; the last page
    /// of the one before has closed. Pages before the first company are the first company's.
    void StartCompany(std::pair<TCodigo, std::string> company) {
        if (company == company_) return;
        const bool first = !company_;
        if (!first && !companyPrinted_) DropWaiting();
        company_ = std::move(company);
        companyPrinted_ = false;
        // The first company's numbers are still those of the pages before it, if any wait.
        if (!first || waiting_.empty()) unprinted_.reset();
    }

    /// A page of the company under way has held a line of the report.
    bool CompanyPrinted() const { return companyPrinted_; }

    /// Counts a band or report that is printed from within another, and raises before a runaway one exhausts the stack.
    [[nodiscard]] ScopedValue<int> Nest() {
        constexpr int kMaxDepth = 64;
        if (depth_ == kMaxDepth) throw Defect{Say("The report keeps printing from within itself and would never end.")};
        return {depth_, depth_ + 1};
    }

private:
    /// The next page takes the page and sheet numbers of the first dropped, unless the report numbered the pages itself meanwhile;
    /// a sheet that it set meanwhile the next page takes, as though none of the dropped pages had counted on from it.
    void DropWaiting() {
        waiting_.clear();
        if (!unprinted_) return;
        if (!renumbered_) pageCounter_ = unprinted_->pageCounter;
        if (unprinted_->sheets) unprinted_->sheets->Rewind(unprinted_->sheetMark);
    }

    void Write(Page& page) {
        pages_.Take(page);
        ++outcome.pages;
    }

    PageSink& pages_;
    int pageCounter_ = 0;
    int depth_ = 0;
    std::optional<std::pair<TCodigo, std::string>> company_;
    bool companyPrinted_ = false;
    std::vector<Page> waiting_;
    struct Unprinted {
        int pageCounter = 0;
        std::shared_ptr<SheetCounter> sheets;
        SheetCounter::Mark sheetMark;
    };
    /// The numbers as the company's first waiting page found them.
    std::optional<Unprinted> unprinted_;
    /// The report set the page counter since then.
    bool renumbered_ = false;
};

}  // namespace standin

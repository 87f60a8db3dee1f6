// What a report shares with the reports that it prints within itself.
#pragma once

#include <vector>

#include "standin/core/defect.h"
#include "standin/core/scoped_value.h"
#include "standin/core/words.h"
#include "standin/engine/run.h"

namespace standin {

struct Job {
    const Request& request;
    PageSink& pages;
    Outcome& outcome;
    /// The next page's number is one more.
    int pageCounter = 0;
    int depth = 0;
    /// A page without a line of the report, such as an initial sheet, a header or a term, waits for the first page that has one:
    /// alone they are no report, and the run has nothing to print.
    std::vector<Page> waiting;
    bool printedLine = false;

    void Deliver(const Page& page, bool holdsLine) {
        if (!holdsLine && !printedLine) {
            waiting.push_back(page);
            return;
        }
        printedLine = true;
        for (const Page& earlier : waiting) Write(earlier);
        waiting.clear();
        Write(page);
    }

    /// Counts a band or report that is printed from within another, and raises before a runaway one exhausts the stack.
    [[nodiscard]] ScopedValue<int> Nest() {
        constexpr int kMaxDepth = 64;
        if (depth == kMaxDepth) throw Defect{Say("The report keeps printing from within itself and would never end.")};
        return {depth, depth + 1};
    }

private:
    void Write(const Page& page) {
        pages.Write(page);
        ++outcome.pages;
    }
};

}  // namespace standin

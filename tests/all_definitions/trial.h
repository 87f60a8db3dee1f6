// One watched run of a report.
#pragma once

#include <string>
#include <vector>

#include "standin/core/database.h"
#include "standin/engine/run.h"

namespace all_definitions {

struct Trial {
    std::string report;
    standin::ParamValues params;
    /// Also a report that can do without a caller's dataset gets its sample.
    bool withRows = false;
    /// The host's entry filter leaves out the closing entries.
    bool withEntryFilter = false;
    /// What is typed into the book and sheet dialog.
    std::vector<standin::BookRow> books;
    /// Told how far the run is; answers true to cancel.
    decltype(standin::Request::progress) progress;
    /// Where the pages go.
    standin::Medium medium = standin::Medium::Paper;

    /// The command that repeats it.
    std::string Command() const;
};

struct Result {
    std::vector<standin::Page> pages;
    std::vector<standin::Message> messages;
    /// The sentence with which the form or the report declined to go on.
    std::string refusal;
    /// The columns of what --export would write: the rows that a book hands over, or else the main dataset as the run left it.
    std::vector<std::string> exported;
    /// What no input excuses: a statement that failed, even if the report went on; an exception that is no refusal; printing
    /// without end; a handler left installed.
    std::vector<std::string> faults;

    /// The refusal and the errors of the message list.
    std::vector<std::string> Errors() const;
};

Result Try(const Trial& trial, standin::Database& books);

}  // namespace all_definitions

// Prints a report through its built plug-in on the real engine, and reads the pages back.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/core/session.h"
#include "standin/engine/run.h"

namespace support {

/// One printed band.
struct Line {
    int page = 0;  ///< from 1, counting the pages of the run
    int band = 0;
    TColor background = clBranco;
    bool bold = false;  ///< every text of it is
    /// Its texts from top to bottom and left to right, trimmed; a ")" that stands alone joins the text before it.
    std::vector<std::string> cells;
    /// The same, untrimmed, for checking indentation.
    std::vector<std::string> raw;

    /// The cells joined by "|".
    std::string Text() const;
};

struct Printout {
    std::vector<standin::Page> pages;
    std::vector<Line> lines;
    standin::Outcome outcome;

    std::vector<Line> Lines(std::initializer_list<int> bands) const;
    /// Line::Text of each of those.
    std::vector<std::string> Texts(std::initializer_list<int> bands) const;
    /// The band numbers of one page, from 1, in printing order.
    std::vector<int> Bands(int page) const;
    /// The first line whose Text holds this; raises when there is none.
    const Line& Find(const std::string& text) const;
    bool Has(const std::string& text) const;
    std::vector<std::string> Messages() const;
    /// The main dataset's rows after the run: the named columns' texts joined by "|".
    std::vector<std::string> Exported(std::initializer_list<const char*> columns);
};

/// The bands of these pages, in printing order.
std::vector<Line> ReadLines(const std::vector<standin::Page>& pages);

/// The room left under the last band of a page, above its footer.
int RoomLeft(const standin::Page& page);
/// The band that shows a text ending with `text` on a page, by its index among the page's bands.
std::optional<std::size_t> BandShowing(const standin::Page& page, std::string_view text);

/// Raises what the run raises, and also when the report leaves a handler installed.
Printout Print(standin::Database& books, const standin::Request& request, const standin::Settings& settings = {});
Printout Print(standin::Database& books, const std::string& report, const standin::ParamValues& params = {},
               const standin::Settings& settings = {});
/// The same with values that the definition does not offer, as another host might pass them: hidden parameters and unlisted
/// choices.
Printout PrintUnchecked(standin::Database& books, const std::string& report, const standin::ParamValues& params);

/// The number in "1.234,56", "(1.234,56)" or "-1.234,56"; with a final letter, "D" is positive and "C" negative.
double Amount(const std::string& text);

/// The built definitions and plug-ins.
standin::Catalog& Catalog();

}  // namespace support

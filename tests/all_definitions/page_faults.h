// What must never be seen on a printed page.
#pragma once

#include <string>
#include <vector>

#include "standin/engine/page.h"

namespace all_definitions {

struct PageRules {
    bool mayBeBlank = false;
    /// The PDF writer scales such a page down until it fits.
    bool mayPassRightEdge = false;
};

/// A sentence for each overlap, cut amount, thing off the paper and unfilled "[name]", and for a blank page or one that holds only
/// totals.
std::vector<std::string> FaultsOf(const standin::Page& page, PageRules rules = {});

/// Whether the page's only figures are totals, with none of the lines that they close: the reader must turn back for them. A line
/// is a band with an amount, or one with words of a band that also prints a total, such as a title without its figures.
bool HoldsOnlyTotals(const standin::Page& page);
/// Whether the first band with an amount is a total, whose line above is on the page before.
bool OpensWithATotal(const standin::Page& page);

}  // namespace all_definitions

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

/// A sentence for each overlap, cut amount, thing off the paper and unfilled "[name]", and for a blank page.
std::vector<std::string> FaultsOf(const standin::Page& page, PageRules rules = {});

}  // namespace all_definitions

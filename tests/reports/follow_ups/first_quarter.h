// Prints the follow-ups over the first quarter of 2024, for which the small books are added up by hand.
#pragma once

#include "tests/support/report_test.h"

namespace follow_ups {

using namespace report_test;

inline Printout PrintQuarter(const std::string& report, const ParamValues& params = {}, const std::string& changes = {}) {
    return support::Print(*support::SmallBooks(changes), report, FirstQuarter(params));
}

/// The first text of the pages that reads so.
inline const standin::PageText& TextOf(const Printout& printout, const std::string& text) {
    for (const auto& page : printout.pages)
        for (const auto& candidate : page.texts)
            if (Trim(candidate.text) == text) return candidate;
    throw std::runtime_error{"No page shows \"" + text + "\"."};
}

}  // namespace follow_ups

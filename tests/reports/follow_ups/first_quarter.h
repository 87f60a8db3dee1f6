// Prints the follow-ups over the first quarter of 2024, for which the small books are added up by hand.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/books.h"
#include "tests/support/fixture.h"
#include "tests/support/printout.h"

namespace follow_ups {

using standin::ParamValues;
using support::Printout;
using Texts = std::vector<std::string>;

/// Both sets; a value of the second replaces one of the first.
inline ParamValues With(ParamValues params, const ParamValues& more) {
    for (const auto& param : more) {
        std::erase_if(params, [&](const auto& own) { return own.first == param.first; });
        params.push_back(param);
    }
    return params;
}

inline const ParamValues kFirstQuarter{{"pDataInicial", "01/01/2024"}, {"pDataFinal", "31/03/2024"}};

inline Printout PrintQuarter(const std::string& report, const ParamValues& params = {}, const std::string& changes = {}) {
    return support::Print(*support::SmallBooks(changes), report, With(kFirstQuarter, params));
}

/// The first text of the pages that reads so.
inline const standin::PageText& TextOf(const Printout& printout, const std::string& text) {
    for (const auto& page : printout.pages)
        for (const auto& candidate : page.texts)
            if (Trim(candidate.text) == text) return candidate;
    throw std::runtime_error{"No page shows \"" + text + "\"."};
}

inline std::vector<int> PageNumbers(const Printout& printout) {
    std::vector<int> numbers;
    for (const auto& page : printout.pages) numbers.push_back(page.number);
    return numbers;
}

}  // namespace follow_ups

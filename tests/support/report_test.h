// What the tests of every family are written with. A family's namespace takes it all in by `using namespace report_test`.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/books.h"
#include "tests/support/fixture.h"
#include "tests/support/printout.h"

namespace report_test {

using standin::ParamValues;
using support::Amount;
using support::Printout;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using testing::ThrowsMessage;
using Texts = std::vector<std::string>;

/// Those of the defaults that the parameters do not name, then the parameters.
inline ParamValues Over(ParamValues defaults, const ParamValues& params) {
    std::erase_if(defaults,
                  [&](const auto& usual) { return std::ranges::count(params, usual.first, &ParamValues::value_type::first) > 0; });
    defaults.insert(defaults.end(), params.begin(), params.end());
    return defaults;
}

/// The first quarter of 2024, for which the small books are added up by hand, unless the parameters say otherwise.
inline ParamValues FirstQuarter(const ParamValues& params = {}) {
    return Over({{"pDataInicial", "01/01/2024"}, {"pDataFinal", "31/03/2024"}}, params);
}

/// The same, of company 1 alone.
inline ParamValues FirstCompanyQuarter(const ParamValues& params) { return FirstQuarter(Over({{"pCodigoEmpresa", "1"}}, params)); }

/// As the pages show them.
inline std::vector<int> PageNumbers(const Printout& printout) {
    std::vector<int> numbers;
    for (const auto& page : printout.pages) numbers.push_back(page.number);
    return numbers;
}

}  // namespace report_test

// Printing the first quarter of 2024 from the small books.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/support/books.h"
#include "tests/support/fixture.h"
#include "tests/support/printout.h"

namespace trial_balances {

using standin::ParamValues;
using support::Printout;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// The parameters, and those of the defaults that they do not name.
inline ParamValues Over(const ParamValues& defaults, ParamValues params) {
    for (const auto& param : defaults)
        if (std::ranges::count(params, param.first, &ParamValues::value_type::first) == 0) params.push_back(param);
    return params;
}

inline Printout PrintQuarter(const std::string& report, const ParamValues& params, const std::string& changes) {
    return support::Print(*support::SmallBooks(changes), report,
                          Over({{"pDataInicial", "01/01/2024"}, {"pDataFinal", "31/03/2024"}}, params));
}

/// Each row is key, branch, date, debited account, credited account and amount.
inline std::string Entries(const std::string& rows) {
    return "insert into LCTOCTB (CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB, CODIGOEMPRESA) "
           "select *, 1 from (values " +
           rows + ");";
}

/// Nothing of one sample company may reach the next one's lines.
inline void ExpectCompaniesApart(const std::string& report, int band, const ParamValues& params) {
    const auto lines = [&](const char* companies) {
        return support::Print(support::Sample(), report, Over(params, {{"pCodigoEmpresa", companies}})).Texts({band});
    };
    auto expected = lines("1");
    const auto second = lines("3");
    ASSERT_FALSE(expected.empty() || second.empty()) << report;
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(lines("1;3"), expected) << report;
}

}  // namespace trial_balances

// Printing the first quarter of 2024 from the small books.
#pragma once

#include "tests/support/report_test.h"

namespace trial_balances {

using namespace report_test;

inline Printout PrintQuarter(const std::string& report, const ParamValues& params, const std::string& changes) {
    return support::Print(*support::SmallBooks(changes), report, FirstQuarter(params));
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

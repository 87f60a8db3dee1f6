// Nothing of one company leaks into the next: printed together, the companies read as they do one by one.
#include <algorithm>
#include <set>

#include "host/format.h"
#include "standin/core/session.h"
#include "tests/all_definitions/empty_company.h"
#include "tests/all_definitions/every.h"
#include "tests/all_definitions/recording.h"
#include "tests/support/books.h"

namespace all_definitions {
namespace {

constexpr char kCompanies[] = "pCodigoEmpresa";

/// These lay out a run as a whole, so only their figures must stay the same.
const std::set<std::string> kLaidOutAsAWhole{
    "rlBankEntryStatement",      // a separator precedes every account but the run's first
    "rlBudgetActualPeriod",      // the last line's budget type and group decide on the next company's first heading and blank line
    "rlBudgetActualPeriodMgmt",  // likewise
    "rlCostCenterTracking",      // a later company's pages restart at its first analytic centre
    "rlJournal",                 // the signatures come once, after the last book
    "rlLedger",                  // a separator precedes every account but the run's first
    "rlPartnerAccountChart",     // one list holds the persons of all companies
};

/// The script that copies a company with every amount doubled, and with the entries of one day in so many.
std::string Copying(TCodigo company, TCodigo copy, int days) {
    const standin::Session session{support::Sample()};
    constexpr char kInsertPerTable[] = R"(
        select 'insert into ' || T.name || ' select '
               || group_concat(iif(C.name = 'CODIGOEMPRESA', :pCopy, iif(C.type = 'amount', '2 * ', '') || C.name))
               || ' from ' || T.name || ' where CODIGOEMPRESA = ' || :pCompany
               || iif(sum(C.name = 'DATALCTOCTB'), ' and (substr(DATALCTOCTB, 9) - 1) % ' || :pDays || ' = 0;', ';')
          from sqlite_master T, pragma_table_info(T.name) C
         where T.type = 'table'
         group by T.rowid having sum(C.name = 'CODIGOEMPRESA')
         order by T.rowid)";
    std::string script;
    standin::ForEachRow(kInsertPerTable, {copy, company, days}, [&](std::span<const TValor> row) { script += row[0].AsString(); });
    return script;
}

/// Amounts, percentages and ratios have a decimal comma; codes and dates have none. A quotation only heads each page.
bool HoldsFigure(const std::string& text) {
    if (text.starts_with("Cotação")) return false;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (auto comma = text.find(',', 1); comma != text.npos; comma = text.find(',', comma + 1))
        if (isDigit(text[comma - 1]) && isDigit(text[comma + 1])) return true;
    return false;
}

/// Page numbers may run on from one company to the next.
bool IsNoPageNumber(const std::string& text) { return !text.starts_with("Página: ") && !text.starts_with("Folha: "); }

using TextFilter = bool (*)(const std::string&);

/// Those texts, and every point of a chart.
TnStringArray ContentsOf(const Result& result, TextFilter counts) {
    TnStringArray contents;
    for (const auto& page : result.pages) {
        for (const auto& text : page.texts)
            if (counts(text.text)) contents.push_back(text.text);
        for (const auto& chart : page.charts)
            for (const auto& series : chart.series)
                for (const auto& point : series.pontos) contents.push_back(FloatToStr(point.valor));
    }
    return contents;
}

Result TryFor(const TnStringArray& companies, Trial trial, standin::Database& books) {
    std::erase_if(trial.params, [](const auto& param) { return param.first == kCompanies; });
    trial.params.emplace_back(kCompanies, Juntar(companies, ";"));
    return Try(trial, books);
}

/// A company that the report refuses stays out, since it would end the run.
TnStringArray DifferencesOfCompaniesTogether(const Trial& trial, standin::Database& books, TextFilter counts) {
    TnStringArray companies, alone;
    for (const char* company : {"1", "2", "3", "4", "5"}) {
        const Result result = TryFor({company}, trial, books);
        if (!result.faults.empty()) return result.faults;
        if (!result.refusal.empty()) continue;
        companies.push_back(company);
        std::ranges::move(ContentsOf(result, counts), std::back_inserter(alone));
    }
    if (companies.size() < 2) return {};

    const Result result = TryFor(companies, trial, books);
    if (!result.faults.empty()) return result.faults;
    if (!result.refusal.empty()) return {"it refuses only the companies together: " + result.refusal};
    const TnStringArray together = ContentsOf(result, counts);
    const auto [one, other] = std::ranges::mismatch(alone, together);
    if (one == alone.end() && other == together.end()) return {};
    return {"companies " + Juntar(companies, ";") + ", text " + std::to_string(one - alone.begin() + 1),
            "alone:    " + (one == alone.end() ? "(end)" : *one), "together: " + (other == together.end() ? "(end)" : *other)};
}

EVERY_DEFINITION_WHERE(EveryOfSeveralCompanies, TakesSeveralCompanies);

TEST_P(EveryOfSeveralCompanies, PrintsTheSameForACompanyAloneAndAfterAnother) {
    const TextFilter counts = kLaidOutAsAWhole.contains(Definition().library) ? HoldsFigure : IsNoPageNumber;
    std::vector<Trial> trials = WideTrials();
    std::erase_if(trials, [](const Trial& trial) { return trial.withRows; });
    // Some reports find rows only in company 1 and some only in company 3, so each of the two comes again.
    const auto sample = support::SampleWith(Copying(1, 4, 10) + Copying(3, 5, 1));
    Recording books{*sample};
    EXPECT_FALSE(TryFor({"4", "5"}, {GetParam()}, books).pages.empty()) << "The later companies print nothing that could differ.";
    ExpectNoFaults(trials, [&](const Trial& trial) { return DifferencesOfCompaniesTogether(trial, books, counts); });
}

}  // namespace
}  // namespace all_definitions

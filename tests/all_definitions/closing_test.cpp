// What closes a company's pages: the term on every sheet when the user asks for it, and no term or signature for a company that
// printed nothing.
#include <algorithm>

#include "tests/all_definitions/empty_company.h"
#include "tests/all_definitions/every.h"
#include "tests/all_definitions/variations.h"
#include "tests/support/books.h"
#include "tests/support/report_test.h"

namespace all_definitions {
namespace {

constexpr char kTerm[] = "Reconhecemos a exatidão destas demonstrações.";

bool Offers(const standin::Definition& definition, std::string_view name) {
    return std::ranges::any_of(definition.params, [&](const auto& param) { return param.name == name && !param.hidden; });
}

bool Shows(const standin::Page& page, std::string_view text) {
    return std::ranges::any_of(page.texts, [&](const auto& shown) { return shown.text.find(text) != shown.text.npos; });
}

// With the term on every sheet, no sheet goes without it: not one that a group's end closes, nor the last of a company.
TEST_P(Every, PutsTheTermOnEverySheetWhenAsked) {
    if (!Offers(Definition(), "pImpReconhecimentoTodasFolhas")) GTEST_SKIP() << "It has no term on every sheet.";
    std::vector<standin::ParamValues> sets{{}};
    std::ranges::copy(Pairwise(Definition()), std::back_inserter(sets));
    for (auto& set : sets) set = report_test::Over(set, {{"pImpReconhecimento", kTerm}, {"pImpReconhecimentoTodasFolhas", "1"}});
    ExpectNoFaults(Trials(sets), [](const Trial& trial) {
        const Result result = Try(trial, support::Sample());
        TnStringArray faults = result.faults;
        for (std::size_t page = 0; page < result.pages.size(); ++page)
            if (!Shows(result.pages[page], kTerm)) faults.push_back("page " + std::to_string(page + 1) + " has no term");
        return faults;
    });
}

// A company that prints no line gets no page: neither the column titles, nor the term, nor a signature. Each sample company
// alone, with and without them, over the sample's years and over a month after its last entry.
TEST_P(Every, SignsNothingForACompanyWithoutLines) {
    standin::ParamValues closing;
    for (const auto& param : standin::ParamValues{{"pImpReconhecimento", kTerm}, {"pAssinCont", "1"}, {"pAssinSocio", "1"}})
        if (Offers(Definition(), param.first)) closing.push_back(param);
    if (closing.empty()) GTEST_SKIP() << "It has no term and no signature.";
    std::vector<standin::ParamValues> sets;
    for (const char* company : {"1", "2", "3"}) {
        sets.push_back({{"pCodigoEmpresa", company}});
        sets.push_back({{"pCodigoEmpresa", company}, {"pDataInicial", "01/06/2026"}, {"pDataFinal", "30/06/2026"}});
    }
    ExpectNoFaults(Trials(sets), [&](const Trial& trial) {
        const Result plain = Try(trial, support::Sample());
        TnStringArray faults = plain.faults;
        const Result closed = Try({.report = trial.report, .params = report_test::Over(trial.params, closing)}, support::Sample());
        if (plain.pages.empty() && !closed.pages.empty())
            faults.push_back("it prints nothing, but signs " + std::to_string(closed.pages.size()) + " pages");
        return faults;
    });
}

EVERY_DEFINITION_WHERE(EveryRunOfCompaniesClosed, TakesSeveralCompanies);

// Among others, a company that prints no line gets neither term nor signatures, with any of the options.
TEST_P(EveryRunOfCompaniesClosed, SignsNothingForACompanyWithoutLinesAmongOthers) {
    standin::ParamValues closing;
    for (const auto& param : standin::ParamValues{{"pImpReconhecimento", kTerm}, {"pAssinCont", "1"}, {"pAssinSocio", "1"}})
        if (Offers(Definition(), param.first)) closing.push_back(param);
    if (closing.empty()) GTEST_SKIP() << "It has no term and no signature.";
    std::vector<standin::ParamValues> sets{{}};
    if (Offers(Definition(), "pImpReconhecimentoTodasFolhas")) sets.push_back({{"pImpReconhecimentoTodasFolhas", "1"}});
    std::ranges::copy(Pairwise(Definition()), std::back_inserter(sets));
    for (auto& set : sets) set = report_test::Over(closing, set);
    ExpectNoFaults(Trials(sets), [](const Trial& trial) { return FaultsOfTheEmptyCompanyAmongOthers(trial); });
}

}  // namespace
}  // namespace all_definitions

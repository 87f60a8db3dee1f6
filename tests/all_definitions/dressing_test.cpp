// What only dresses the pages (an initial sheet, the header's book, sheet and logo, the term, the signatures) is no report: a
// request that has nothing to print has nothing to print with any of them.
#include <algorithm>

#include "tests/all_definitions/empty_company.h"
#include "tests/all_definitions/every.h"
#include "tests/support/books.h"
#include "tests/support/report_test.h"
#include "tests/support/server.h"

namespace all_definitions {
namespace {

constexpr char kTerm[] = "Reconhecemos a exatidão destas demonstrações.";

bool Offers(const standin::Definition& definition, std::string_view name) {
    return std::ranges::any_of(definition.params, [&](const auto& param) { return param.name == name && !param.hidden; });
}

/// Each with the options that it needs to show at all.
const std::vector<standin::ParamValues> kDressings = {
    {{"pImpFolhaInicial", "1"}},
    {{"pImpressaoIndividual", "1"}, {"pImpFolhaInicial", "1"}},
    {{"pInclLivroFol", "1"}},
    {{"pInclLivroFol", "1"}, {"pFrenteVerso", "1"}},
    {{"pIncluirLogo", "1"}},
    {{"pImpReconhecimento", kTerm}},
    {{"pImpReconhecimento", kTerm}, {"pImpReconhecimentoTodasFolhas", "1"}},
    {{"pAssinCont", "1"}},
    {{"pAssinSocio", "1"}},
};

/// Requests that print nothing for many reports: a company alone, and a year without entries.
const std::vector<standin::ParamValues> kEmptyRequests = {
    {{"pCodigoEmpresa", "1"}},
    {{"pCodigoEmpresa", "2"}},
    {{"pCodigoEmpresa", "3"}},
    {{"pDataInicial", "01/01/1990"}, {"pDataFinal", "31/12/1990"}},
};

TEST_P(Every, PrintsNothingWhereOnlyItsSheetHeaderTermOrSignaturesWouldShow) {
    std::vector<standin::ParamValues> requests;
    for (const auto& request : kEmptyRequests)
        if (std::ranges::all_of(request, [&](const auto& value) { return Offers(Definition(), value.first); }))
            requests.push_back(request);
    if (requests.empty()) GTEST_SKIP() << "It takes neither a company nor a period.";

    ExpectNoFaults(Trials(requests), [&](const Trial& trial) {
        const Result plain = Try(trial, support::Sample());
        TnStringArray faults = plain.faults;
        if (!plain.pages.empty() || !plain.refusal.empty()) return faults;
        for (const auto& dressing : kDressings) {
            if (!std::ranges::all_of(dressing, [&](const auto& value) { return Offers(Definition(), value.first); })) continue;
            Trial dressed = trial;
            dressed.params = report_test::Over(trial.params, dressing);
            const Result result = Try(dressed, support::Sample());
            if (!result.pages.empty())
                faults.push_back("with " + dressed.Command() + " it prints " + std::to_string(result.pages.size()) + " pages");
        }
        return faults;
    });
}

EVERY_DEFINITION_WHERE(EveryRunOfCompanies, TakesSeveralCompanies);

std::vector<standin::ParamValues> DressingsOf(const standin::Definition& definition) {
    std::vector<standin::ParamValues> sets;
    for (const auto& dressing : kDressings)
        if (std::ranges::all_of(dressing, [&](const auto& value) { return Offers(definition, value.first); }))
            sets.push_back(dressing);
    return sets;
}

// Among others, a company with nothing to print dresses no page either, and uses up no page or sheet number.
TEST_P(EveryRunOfCompanies, DressesNoPageForACompanyWithNothingToPrint) {
    const auto sets = DressingsOf(Definition());
    if (sets.empty()) GTEST_SKIP() << "It has no sheet, header, term or signature to choose.";
    ExpectNoFaults(Trials(sets), [](const Trial& trial) { return FaultsOfTheEmptyCompanyAmongOthers(trial); });
}

TEST_P(EveryRunOfCompanies, DressesNoPageForACompanyWithNothingToPrint_postgres) {
    if (!support::HasServer()) GTEST_SKIP();
    const auto sets = DressingsOf(Definition());
    if (sets.empty()) GTEST_SKIP() << "It has no sheet, header, term or signature to choose.";
    ExpectNoFaults(Trials(sets),
                   [](const Trial& trial) { return FaultsOfTheEmptyCompanyAmongOthers(trial, ServerSampleWithAnEmptyCompany()); });
}

}  // namespace
}  // namespace all_definitions

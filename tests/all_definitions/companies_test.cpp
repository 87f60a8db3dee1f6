// Nothing of one company leaks into the next.
#include <algorithm>

#include "host/format.h"
#include "tests/all_definitions/every.h"
#include "tests/all_definitions/recording.h"
#include "tests/all_definitions/variations.h"
#include "tests/support/books.h"

namespace all_definitions {
namespace {

constexpr char kCompanies[] = "pCodigoEmpresa";

/// A caller's rows are printed whatever companies are selected.
bool TakesSeveralCompanies(const standin::Definition& definition) {
    if (definition.rows && definition.rows->required) return false;
    return std::ranges::any_of(definition.params, [](const auto& param) {
        return param.name == kCompanies && !param.hidden && param.kind == standin::ParamDefinition::Kind::Selection;
    });
}

/// The page header and footer stay out: they number the sheets through the whole run.
TnStringArray ContentsOf(const Result& result) {
    TnStringArray contents;
    for (const auto& page : result.pages) {
        for (const auto& text : page.texts) {
            const int band = page.bands[text.band].number;
            if (band != SectionCabecalhoPagina && band != SectionRodapePagina) contents.push_back(text.text);
        }
        for (const auto& chart : page.charts)
            for (const auto& series : chart.series)
                for (const auto& point : series.pontos) contents.push_back(FloatToStr(point.valor));
    }
    return contents;
}

Result TryFor(const TnStringArray& companies, Trial trial, standin::Database& books) {
    trial.params.emplace_back(kCompanies, Juntar(companies, ";"));
    return Try(trial, books);
}

/// A company that the report refuses stays out, since it would end the run.
TnStringArray DifferencesOfCompaniesTogether(const Trial& trial, standin::Database& books) {
    TnStringArray companies, alone;
    for (const char* company : {"1", "2", "3"}) {
        const Result result = TryFor({company}, trial, books);
        if (!result.faults.empty()) return result.faults;
        if (!result.refusal.empty()) continue;
        companies.push_back(company);
        std::ranges::move(ContentsOf(result), std::back_inserter(alone));
    }
    if (companies.size() < 2) return {};

    const Result result = TryFor(companies, trial, books);
    if (!result.faults.empty()) return result.faults;
    if (!result.refusal.empty()) return {"it refuses only the companies together: " + result.refusal};
    const TnStringArray together = ContentsOf(result);
    const auto [one, other] = std::ranges::mismatch(alone, together);
    if (one == alone.end() && other == together.end()) return {};
    return {"companies " + Juntar(companies, ";") + ", text " + std::to_string(one - alone.begin() + 1) + " of " +
                std::to_string(alone.size()) + "/" + std::to_string(together.size()),
            "alone:    " + (one == alone.end() ? "(end)" : *one), "together: " + (other == together.end() ? "(end)" : *other)};
}

TEST_P(Every, PrintsTheSameFiguresForACompanyAloneAndAfterAnother) {
    if (!TakesSeveralCompanies(Definition())) GTEST_SKIP() << "It takes one company at most.";
    Recording books{support::Sample()};
    std::vector<Trial> trials = Trials(Pairwise(Definition()));
    trials.push_back({GetParam()});
    ExpectNoFaults(trials, [&](const Trial& trial) { return DifferencesOfCompaniesTogether(trial, books); });
}

}  // namespace
}  // namespace all_definitions

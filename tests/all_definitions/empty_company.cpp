/*
 * Checks that a company with nothing to print leaves no trace in a run of several. The same
 * deletions empty company 2 in both sample databases. A trial then runs with company 2 alone, and
 * only if that gives no fault, page or refusal does it run with all three companies and with 1 and
 * 3, whose pages are compared text by text.
 */
#include "tests/all_definitions/empty_company.h"

#include <algorithm>

#include "tests/support/books.h"
#include "tests/support/server.h"

namespace all_definitions {
namespace {

constexpr char kCompanies[] = "pCodigoEmpresa";

constexpr char kEmptying[] = R"(
    delete from LCTOCTB where CODIGOEMPRESA = 2;
    delete from LCTOGER where CODIGOEMPRESA = 2;
    delete from LCTOCTBQ100 where CODIGOEMPRESA = 2;
    delete from IMPLSALDOCTB where CODIGOEMPRESA = 2;
    delete from IMPLSALDOGER where CODIGOEMPRESA = 2;)";

// The trial comes by value, so the caller's own keeps its selection. Dropping every earlier value
// first leaves exactly one.
Result TryFor(const std::string& companies, Trial trial, standin::Database& books) {
    std::erase_if(trial.params, [](const auto& param) { return param.first == kCompanies; });
    trial.params.emplace_back(kCompanies, companies);
    return Try(trial, books);
}

TnStringArray TextsOf(const standin::Page& page) {
    TnStringArray texts;
    for (const auto& text : page.texts) texts.push_back(text.text);
    return texts;
}

}  // namespace

bool TakesSeveralCompanies(const standin::Definition& definition) {
    // A caller's rows are printed whatever companies are selected.
    if (definition.rows && definition.rows->required) return false;
    return std::ranges::any_of(definition.params, [](const auto& param) {
        return param.name == kCompanies && !param.hidden && param.kind == standin::ParamDefinition::Kind::Selection;
    });
}

// Built on the first call and then shared by every caller in the process, so a write would show in
// later trials.
standin::Database& SampleWithAnEmptyCompany() {
    static const auto books = support::SampleWith(kEmptying);
    return *books;
}

standin::Database& ServerSampleWithAnEmptyCompany() {
    static const auto books = support::ServerSampleWith("empty_company", kEmptying);
    return *books;
}

TnStringArray FaultsOfTheEmptyCompanyAmongOthers(const Trial& trial, standin::Database& books) {
    const Result alone = TryFor("2", trial, books);
    if (!alone.faults.empty()) return alone.faults;
    // A company that prints, or is refused, by itself is not empty for this report, so there is
    // nothing to compare.
    if (!alone.pages.empty() || !alone.refusal.empty()) return {};
    const Result together = TryFor("1;2;3", trial, books);
    const Result others = TryFor("1;3", trial, books);
    TnStringArray faults = together.faults;
    if (together.refusal != others.refusal) faults.push_back("it refuses \"" + together.refusal + "\" with company 2 among them");
    if (together.pages.size() != others.pages.size())
        faults.push_back("company 2 adds " + std::to_string(together.pages.size() - others.pages.size()) + " pages to " +
                         std::to_string(others.pages.size()));
    // Stops at the shorter run; a difference in length is already reported above.
    for (std::size_t page = 0; page < std::min(together.pages.size(), others.pages.size()); ++page) {
        const TnStringArray texts = TextsOf(together.pages[page]), without = TextsOf(others.pages[page]);
        if (texts == without) continue;
        // Either run may end first: texts A, B, C against A, B give "C" where the other shows
        // "(end)".
        const auto [one, other] = std::ranges::mismatch(texts, without);
        faults.push_back("page " + std::to_string(page + 1) + " shows \"" + (one == texts.end() ? "(end)" : *one) +
                         "\" where the run without company 2 shows \"" + (other == without.end() ? "(end)" : *other) + "\"");
        break;
    }
    return faults;
}

}  // namespace all_definitions

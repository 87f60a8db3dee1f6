// What holds for every report. A definition gets these tests by existing. To run them for one, with only its family built:
//
//     cmake --build build/release --target all_definitions_tests books
//     build/release/tests/all_definitions_tests --gtest_filter='*rlLedger'
#include <algorithm>
#include <iostream>
#include <regex>
#include <set>

#include "standin/engine/periods.h"
#include "tests/all_definitions/every.h"
#include "tests/all_definitions/page_faults.h"
#include "tests/all_definitions/variations.h"
#include "tests/support/books.h"
#include "tests/support/printout.h"
#include "tests/support/server.h"

namespace all_definitions {
namespace {

/// All that a user would read of a run.
TnStringArray Transcript(const Result& result) {
    TnStringArray lines;
    for (std::size_t page = 0; page < result.pages.size(); ++page) {
        const auto& [bands, texts] = std::tie(result.pages[page].bands, result.pages[page].texts);
        const std::size_t first = lines.size();
        for (const auto& band : bands)
            lines.push_back("page " + std::to_string(page + 1) + ", band " + std::to_string(band.number) + ": ");
        for (const auto& text : texts) lines[first + text.band] += text.text + "|";
    }
    for (const auto& message : result.messages) lines.push_back(message.text);
    lines.push_back("(end) " + result.refusal);
    return lines;
}

/// The faults of the run on PostgreSQL, or else the first line that differs from SQLite's.
TnStringArray DifferencesOfEngines(const Trial& trial) {
    const Result server = Try(trial, support::ServerSample());
    if (!server.faults.empty()) return server.faults;
    const TnStringArray onServer = Transcript(server);
    const TnStringArray onFile = Transcript(Try(trial, support::Sample()));
    const auto [one, other] = std::ranges::mismatch(onFile, onServer);
    if (one == onFile.end() || other == onServer.end()) return {};
    return {"SQLite:     " + *one, "PostgreSQL: " + *other};
}

TnStringArray FaultsWithPages(const standin::Definition& definition, const Result& result, PageRules rules) {
    // Its total and percentage columns stand beyond the twelfth month.
    rules.mayPassRightEdge = definition.library == "rlMonthlyTracking";
    TnStringArray faults = result.faults;
    for (std::size_t page = 0; page < result.pages.size() && faults.size() < kFaultsShown; ++page)
        for (const auto& fault : FaultsOf(result.pages[page], rules))
            faults.push_back("page " + std::to_string(page + 1) + ": " + fault);
    return faults;
}

/// A report may refuse a combination. Each reason is shown once, since a refused run proves little.
void ExpectToBear(const std::vector<Trial>& trials, standin::Database& books) {
    std::set<std::string> refusals;
    ExpectNoFaults(trials, [&](const Trial& trial) {
        const Result result = Try(trial, books);
        if (!result.refusal.empty() && refusals.insert(result.refusal).second)
            std::cout << "Refused: " << result.refusal << "\n  " << trial.Command() << "\n";
        return FaultsWithPages(support::Catalog().Find(trial.report), result, {.mayBeBlank = true});
    });
}

TEST_P(Every, PrintsCleanPagesFromTheSample) {
    ExpectNoFaults(PlainTrials(), [&](const Trial& trial) {
        const Result result = Try(trial, support::Sample());
        TnStringArray faults = FaultsWithPages(Definition(), result, {});
        if (result.pages.empty()) faults.push_back("it prints nothing");
        for (const auto& error : result.Errors()) faults.push_back("it reports an error: " + error);
        return faults;
    });
}

TEST_P(Every, BearsEveryPairOfOptionsOnTheSample) { ExpectToBear(Trials(Pairwise(Definition())), support::Sample()); }

TEST_P(Every, BearsEveryPairOfOptionsOnAnEmptySchema) { ExpectToBear(Trials(Pairwise(Definition())), *support::Books()); }

TEST_P(Every, KeepsHostileTextOutOfItsStatements) {
    ExpectNoFaults(Trials(Hostile(Definition())), [](const Trial& trial) { return Try(trial, support::Sample()).faults; });
}

/// Three currencies of one name and rate: 10 quoted long before the sample's entries, 11 only from the middle of February 2025
/// on, 12 only after the sample ends.
standin::Database& QuotedFromTheMiddle() {
    static const auto books = support::SampleWith(R"(
        insert into MOEDA values (10, 'Libra Esterlina', 1, '£'), (11, 'Libra Esterlina', 1, '£'), (12, 'Libra Esterlina', 1, '£');
        insert into COTACAO values (10, '2020-01-01', 7.0), (11, '2025-02-15', 7.0), (12, '2027-01-01', 7.0);)");
    return *books;
}

/// The pages alone, without the message list, and without the date of the quotation that a caption names, which is the latest one
/// on or before the day that the report converts at.
TnStringArray PagesOf(const Result& result) {
    Result pages = result;
    pages.messages.clear();
    TnStringArray lines = Transcript(pages);
    static const std::regex quotationDate{R"(Data: \d\d/\d\d/\d{4} - Valor)"};
    for (auto& line : lines) line = std::regex_replace(line, quotationDate, "Data: - Valor");
    return lines;
}

TEST_P(Every, NeverPrintsOrAddsAnAmountThatNoQuotationConverts) {
    const auto isCurrency = [](const auto& param) { return param.name == "pCodigoMoeda" && !param.hidden; };
    if (std::ranges::none_of(Definition().params, isCurrency)) GTEST_SKIP() << "It takes no currency.";
    // A budget converts only when asked to.
    const auto converting = [&](const std::string& code) {
        standin::ParamValues params{{"pCodigoMoeda", code}};
        if (std::ranges::any_of(Definition().params, [](const auto& param) { return param.name == "pConverteMoeda"; }))
            params.emplace_back("pConverteMoeda", "1");
        return params;
    };
    const Result alwaysQuoted = Try({GetParam(), converting("10")}, QuotedFromTheMiddle());
    ASSERT_EQ(alwaysQuoted.Errors(), std::vector<std::string>{});

    for (const std::string code : {"11", "12"}) {
        SCOPED_TRACE("pCodigoMoeda=" + code);
        const Result result = Try({GetParam(), converting(code)}, QuotedFromTheMiddle());
        EXPECT_EQ(result.faults, std::vector<std::string>{});
        const auto errors = result.Errors();
        if (errors.empty()) {
            // Every amount converted, at the latest quotation on or before its date.
            EXPECT_EQ(PagesOf(result), PagesOf(alwaysQuoted));
            continue;
        }
        // The only company is left out, or the run stops, and says which currency lacks a quotation at which date.
        EXPECT_EQ(result.pages.size(), 0U);
        const std::string missing = "A moeda " + code + " Libra Esterlina não tem cotação em ou antes de ";
        for (const auto& error : errors) EXPECT_NE(error.find(missing), error.npos) << error;
    }
}

TEST_P(Every, RefusesAPeriodThatEndsBeforeItStartsBeforeAnyWork) {
    const auto periods = standin::PeriodsOf(Definition());
    // A date that starts something, in a report that has a date that ends something, starts a period.
    std::vector<const standin::ParamDefinition*> dates;
    for (const auto& param : Definition().params)
        if (param.kind == standin::ParamDefinition::Kind::Date && !param.hidden) dates.push_back(&param);
    const auto speaksOf = [](const auto& param, std::initializer_list<const char*> words) {
        return std::ranges::any_of(words, [&](const char* word) {
            return param.name.find(word) != std::string::npos || param.caption.find(word) != std::string::npos;
        });
    };
    if (std::ranges::any_of(dates, [&](const auto* param) { return speaksOf(*param, {"Final", "Fim", "final", "Último"}); }))
        for (const auto* param : dates)
            if (speaksOf(*param, {"Inicial", "inicial", "Primeiro"})) {
                EXPECT_EQ(std::ranges::count(periods, param, &standin::PeriodParams::start), 1)
                    << param->name << " starts no period";
            }
    if (periods.empty()) GTEST_SKIP() << "It takes no period.";
    // A year before, so that also months and years compare reversed.
    for (const auto& [start, end, unit] : periods) {
        standin::ParamValues reversed{{start->name, "31/12/2025"}, {end->name, "01/01/2024"}};
        Result result = Try({GetParam(), reversed}, support::Sample());
        // A period that an option switches on, such as the comparison's, is typed with that option's other choices.
        static const std::regex unused{R"(não se aplica com (\w+) = )"};
        if (std::smatch option; std::regex_search(result.refusal, option, unused))
            for (const auto& param : Definition().params)
                for (const auto& choice : param.name == option[1].str() ? param.choices : decltype(param.choices){}) {
                    auto withOption = reversed;
                    withOption.emplace_back(param.name, choice.value);
                    if (const Result tried = Try({GetParam(), withOption}, support::Sample());
                        tried.refusal.find("não se aplica") == std::string::npos) {
                        result = tried;
                        break;
                    }
                }
        EXPECT_EQ(result.refusal,
                  "The period ends before it starts: " + start->name + " is 31/12/2025 and " + end->name + " is 01/01/2024.");
        EXPECT_TRUE(result.pages.empty() && result.messages.empty() && result.faults.empty()) << start->name;
    }
}

TEST(Periods, OfAnyDayCompareTheirMonthsOrYears) {
    const struct {
        Trial trial;
        bool refused;
    } cases[] = {
        {{"rlIncomeFiscalYear", {{"pDataInicial", "20/12/2025"}, {"pDataFinal", "01/12/2025"}}}, false},
        {{"rlIncomeFiscalYear", {{"pDataInicial", "01/12/2025"}, {"pDataFinal", "30/11/2025"}}}, true},
        {{"rlYearlyTracking", {{"pAnoInicial", "31/12/2025"}, {"pAnoFinal", "01/01/2025"}}}, false},
        {{"rlYearlyTracking", {{"pAnoInicial", "01/01/2025"}, {"pAnoFinal", "31/12/2024"}}}, true},
        {{"rlLedger", {{"pDataInicial", "02/01/2025"}, {"pDataFinal", "01/01/2025"}}}, true},
        {{"rlEntryImbalance", {{"pDataInicial", "31/12/2025"}, {"pDataFinal", ""}}}, false},
    };
    for (const auto& [trial, refused] : cases)
        EXPECT_EQ(Try(trial, support::Sample()).refusal.starts_with("The period ends before it starts"), refused)
            << trial.Command();
}

TEST_P(Every, PrintsTheSameOn_postgres) {
    if (!support::HasServer()) GTEST_SKIP();
    ExpectNoFaults(PlainAndPairwiseTrials(), DifferencesOfEngines);
}

}  // namespace
}  // namespace all_definitions

// What holds for every report. A definition gets these tests by existing. To run them for one, with only its family built:
//
//     cmake --build build/release --target all_definitions_tests books
//     build/release/tests/all_definitions_tests --gtest_filter='*rlLedger'
#include <algorithm>
#include <iostream>
#include <optional>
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

TEST_P(Every, ExportsWhatItsDefinitionPromises) {
    // The company list that a report walks is no export: as a file it would pass for the report's figures.
    const std::vector<std::string> companyList{"CODIGOEMPRESA", "NOMEEMPRESA"};
    for (const auto& trial : PlainTrials()) {
        const Result result = Try(trial, support::Sample());
        ASSERT_TRUE(result.Errors().empty()) << trial.Command() << ": " << result.Errors().front();
        const bool exports = !result.exported.empty() && result.exported != companyList;
        EXPECT_EQ(Definition().exports, exports) << trial.Command() << " leaves " << Juntar(result.exported, ",");
    }
}

TEST_P(Every, BearsEveryPairOfOptionsOnTheSample) { ExpectToBear(Trials(Pairwise(Definition())), support::Sample()); }

TEST_P(Every, BearsEveryPairOfOptionsOnAnEmptySchema) { ExpectToBear(Trials(Pairwise(Definition())), *support::Books()); }

TEST_P(Every, KeepsHostileTextOutOfItsStatements) {
    ExpectNoFaults(Trials(Hostile(Definition())), [](const Trial& trial) { return Try(trial, support::Sample()).faults; });
}

/// Four currencies of one name and rate: 10 quoted long before the sample's entries, 11 and 13 only from the middle of February
/// 2025 on, 12 only after the sample ends. Company 3 keeps its books in 13 as well, so it needs no quotation of it.
standin::Database& QuotedFromTheMiddle() {
    static const auto books = support::SampleWith(R"(
        insert into MOEDA values (10, 'Libra Esterlina', 1, '£'), (11, 'Libra Esterlina', 1, '£'), (12, 'Libra Esterlina', 1, '£'),
            (13, 'Libra Esterlina', 1, '£'), (14, 'Libra Esterlina', 1, '£');
        insert into COTACAO values (10, '2020-01-01', 7.0), (11, '2025-02-15', 7.0), (12, '2027-01-01', 7.0), (13, '2025-02-15', 7.0),
            (14, '2020-01-01', 7.0);
        insert into OPCAOMOEDAFUNCIONAL values (3, 1, '2020-01-01', null, 13), (1, 1, '2020-01-01', null, 14);)");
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

bool Shows(const Result& result, std::string_view text) {
    return std::ranges::any_of(result.pages, [&](const standin::Page& page) {
        return std::ranges::any_of(page.texts, [&](const auto& shown) { return shown.text.find(text) != shown.text.npos; });
    });
}

bool Takes(const standin::Definition& definition, std::string_view name, std::optional<standin::ParamDefinition::Kind> kind = {}) {
    return std::ranges::any_of(definition.params, [&](const auto& param) {
        return param.name == name && !param.hidden && (!kind || param.kind == *kind);
    });
}

bool TakesCurrency(const standin::Definition& definition) { return Takes(definition, "pCodigoMoeda"); }

EVERY_DEFINITION_WHERE(EveryInACurrency, TakesCurrency);

TEST_P(EveryInACurrency, NeverPrintsOrAddsAnAmountThatNoQuotationConverts) {
    const auto takes = [&](std::string_view name) { return Takes(Definition(), name); };
    const auto trial = [&](const std::string& code, const std::string& companies = {}) {
        Trial trial{GetParam(), {{"pCodigoMoeda", code}}};
        if (takes("pConverteMoeda")) trial.params.push_back({"pConverteMoeda", "1"});
        if (!companies.empty()) trial.params.push_back({"pCodigoEmpresa", companies});
        return Try(trial, QuotedFromTheMiddle());
    };
    const auto missing = [](const std::string& code) {
        return " - A moeda " + code + " Libra Esterlina não tem cotação em ou antes de ";
    };
    const Result alwaysQuoted = trial("10");
    ASSERT_EQ(alwaysQuoted.Errors(), std::vector<std::string>{});

    for (const std::string code : {"11", "12"}) {
        SCOPED_TRACE("pCodigoMoeda=" + code);
        const Result result = trial(code);
        EXPECT_EQ(result.faults, std::vector<std::string>{});
        EXPECT_EQ(result.refusal, "") << "only the company is left out, not the run";
        const auto errors = result.Errors();
        if (errors.empty()) {
            // Every amount converted, at the latest quotation on or before its date.
            EXPECT_EQ(PagesOf(result), PagesOf(alwaysQuoted));
            continue;
        }
        // The only company is left out, and its message says which currency lacks a quotation at which date.
        EXPECT_EQ(result.pages.size(), 0U);
        for (const auto& error : errors)
            EXPECT_TRUE(error.starts_with("Empresa: ") && error.find(missing(code)) != error.npos) << error;
    }

    const auto isCompanySelection = [](const auto& param) {
        return param.name == "pCodigoEmpresa" && !param.hidden && param.kind == standin::ParamDefinition::Kind::Selection;
    };
    if (std::ranges::none_of(Definition().params, isCompanySelection)) return;
    // Company 3 needs no quotation of 13. Whichever company lacks one is left out, and the others print.
    const Result quoted = trial("10", "1;3"), partly = trial("13", "1;3");
    EXPECT_EQ(partly.faults, std::vector<std::string>{});
    EXPECT_EQ(partly.refusal, "");
    for (const auto& [code, name] : {std::pair{"0001", "Serra Clara Materiais"}, {"0003", "Vento Leste Automação"}}) {
        const bool leftOut = std::ranges::any_of(partly.Errors(), [&](const std::string& error) {
            return error.starts_with("Empresa: " + std::string{code}) && error.find(missing("13")) != error.npos;
        });
        EXPECT_EQ(Shows(partly, name), !leftOut && Shows(quoted, name)) << name << (leftOut ? " is left out" : " prints");
    }
    for (const auto& error : partly.Errors()) EXPECT_TRUE(error.starts_with("Empresa: ")) << error;
}

bool TakesCurrencyForSeveralCompanies(const standin::Definition& definition) {
    return TakesCurrency(definition) && Takes(definition, "pCodigoEmpresa", standin::ParamDefinition::Kind::Selection);
}

EVERY_DEFINITION_WHERE(EveryInACurrencyForSeveralCompanies, TakesCurrencyForSeveralCompanies);

TEST_P(EveryInACurrencyForSeveralCompanies, LeavesOutACompanyOnlySomeOfWhoseBranchesKeepTheirBooksInTheCurrency) {
    const auto takes = [&](std::string_view name) { return Takes(Definition(), name); };
    const auto trial = [&](const std::string& code) {
        Trial trial{GetParam(), {{"pCodigoMoeda", code}, {"pCodigoEmpresa", "1;2"}}};
        if (takes("pConverteMoeda")) trial.params.push_back({"pConverteMoeda", "1"});
        return Try(trial, QuotedFromTheMiddle());
    };
    // Of company 1 only branch 1 keeps its books in 14; company 2 converts into it as into 10.
    const Result quoted = trial("10"), partly = trial("14");
    EXPECT_EQ(partly.faults, std::vector<std::string>{});
    EXPECT_EQ(partly.refusal, "") << "only the company is left out, not the run";
    for (const auto& error : partly.Errors()) EXPECT_TRUE(error.starts_with("Empresa: ")) << error;
    const bool leftOut = std::ranges::any_of(partly.Errors(), [](const std::string& error) {
        return error.starts_with("Empresa: 0001 Serra Clara") && error.find("apenas parte das filiais") != error.npos;
    });
    if (leftOut) {
        EXPECT_FALSE(Shows(partly, "Serra Clara"));
    }
    EXPECT_EQ(Shows(partly, "Anselmo Vieira"), Shows(quoted, "Anselmo Vieira"));
}

/// Whether any text of the page holds one of the words.
bool PageShows(const standin::Page& page, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(page.texts, [&](const auto& shown) {
        return std::ranges::any_of(words, [&](std::string_view word) { return shown.text.find(word) != shown.text.npos; });
    });
}

bool TakesTheFunctionalCurrency(const standin::Definition& definition) { return Takes(definition, "pGerarMoedaFuncionalEmReais"); }

EVERY_DEFINITION_WHERE(EveryInTheFunctionalCurrency, TakesTheFunctionalCurrency);

TEST_P(EveryInTheFunctionalCurrency, NamesTheCurrencyInWhichEachCompanysFiguresPrint) {
    // Company 3 keeps its books in dollars, and is asked for them in reais; company 1 is converted into dollars.
    const Result result = Try(
        {GetParam(), {{"pCodigoEmpresa", "1;3"}, {"pCodigoMoeda", "1"}, {"pGerarMoedaFuncionalEmReais", "1"}}}, support::Sample());
    ASSERT_EQ(result.Errors(), std::vector<std::string>{});
    std::set<std::string> companies;
    for (const auto& page : result.pages) {
        const bool dollars = PageShows(page, {"Dólar Americano", "DÓLAR AMERICANO"}), reais = PageShows(page, {"Reais", "REAL"});
        if (PageShows(page, {"Serra Clara"})) {
            companies.insert("1");
            EXPECT_TRUE(dollars && !reais) << "company 1, page " << page.number;
        }
        if (PageShows(page, {"Vento Leste"})) {
            companies.insert("3");
            EXPECT_TRUE(reais && !dollars) << "company 3, page " << page.number;
        }
    }
    EXPECT_EQ(companies, (std::set<std::string>{"1", "3"}));
}

TEST_P(Every, EachDateThatStartsSomethingStartsAPeriod) {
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
}

bool TakesAPeriod(const standin::Definition& definition) { return !standin::PeriodsOf(definition).empty(); }

EVERY_DEFINITION_WHERE(EveryOfAPeriod, TakesAPeriod);

TEST_P(EveryOfAPeriod, RefusesAPeriodThatEndsBeforeItStartsBeforeAnyWork) {
    const auto periods = standin::PeriodsOf(Definition());
    // A year before, so that also months and years compare reversed.
    for (const auto& [start, end, unit] : periods) {
        standin::ParamValues reversed{{start->name, "31/12/2025"}, {end->name, "01/01/2024"}};
        Result result = Try({GetParam(), reversed}, support::Sample());
        // A period that an option switches on, such as the comparison's, is typed with that option's other choices.
        static const std::regex unused{R"(does not apply with (\w+) = )"};
        std::smatch option;
        // The name is copied, since the result that it was found in is replaced.
        const std::string switching = std::regex_search(result.refusal, option, unused) ? option[1].str() : "";
        if (!switching.empty())
            for (const auto& param : Definition().params)
                for (const auto& choice : param.name == switching ? param.choices : decltype(param.choices){}) {
                    auto withOption = reversed;
                    withOption.emplace_back(param.name, choice.value);
                    if (const Result tried = Try({GetParam(), withOption}, support::Sample());
                        tried.refusal.find("does not apply") == std::string::npos) {
                        result = tried;
                        break;
                    }
                }
        // A report that words the refusal itself is heard in its own words.
        EXPECT_EQ(result.refusal, !start->reversed.empty() ? start->reversed
                                                           : "The period ends before it starts: " + start->name +
                                                                 " is 31/12/2025 and " + end->name + " is 01/01/2024.");
        EXPECT_TRUE(result.pages.empty() && result.messages.empty() && result.faults.empty()) << start->name;
    }
}

// Where a report has words of its own for a reversed period, the host's refusal before any work says them.
TEST(Periods, AReportsOwnRefusalOfAReversedPeriodIsSaid) {
    const struct {
        Trial trial;
        std::string refusal;
    } cases[] = {
        {{"rlPartnerAccountChart", {{"pDataInicial", "01/02/2025"}, {"pDataFinal", "01/01/2025"}}},
         "A Data Inicial deve ser menor que a Data Final!"},
        {{"rlEquityChangesPortrait", {{"pDataInicial", "01/02/2025"}, {"pDataFinal", "01/01/2025"}}},
         "A data inicial deve ser menor que a data final!"},
        {{"rlEquityChanges", {{"pInclPeriodoAnt", "1"}, {"pDataInicialPerAnt", "01/02/2023"}, {"pDataFinalPerAnt", "01/01/2023"}}},
         "A data Inicial Período Anterior deve ser menor que a Data Final Período Anterior!"},
        {{"rlRetainedEarnings", {{"pDataInicial", "01/02/2025"}, {"pDataFinal", "01/01/2025"}}},
         "The period ends before it starts: pDataInicial is 01/02/2025 and pDataFinal is 01/01/2025."},
    };
    for (const auto& [trial, refusal] : cases) EXPECT_EQ(Try(trial, support::Sample()).refusal, refusal) << trial.Command();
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

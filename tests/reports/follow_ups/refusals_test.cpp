// Values that the form of this host would not let through, but another host's might.
#include "tests/reports/follow_ups/first_quarter.h"

namespace follow_ups {
namespace {

/// Serves one definition, in which a parameter is hidden and holds the value.
class Preset : public standin::Catalog, public standin::PageSink {
public:
    // Works on a copy of the real definition, so the altered parameter stays within this object
    // and the next case starts from the original.
    Preset(const std::string& report, const std::string& name, const std::string& value)
        : definition_{support::Catalog().Find(report)} {
        // The parameter is removed before it is added again; otherwise the definition would hold
        // two of the same name.
        std::erase_if(definition_.params, [&](const auto& param) { return param.name == name; });
        // The value travels as the default of a hidden parameter, so a request that names only the
        // report runs with it.
        definition_.params.push_back({.name = name, .defaultValue = value, .hidden = true});
    }

    Texts Names() override { return {definition_.name}; }
    // The name is ignored: whatever report is asked for gets the altered definition.
    const standin::Definition& Find(const std::string&) override { return definition_; }
    // Plugins still come from the real catalogue, so the report's own code is what meets the
    // value.
    standin::Plugin Load(const std::string& library) override { return support::Catalog().Load(library); }
    // Pages are dropped, because the tests read only the counts in the outcome.
    void Write(const standin::Page&) override {}

private:
    standin::Definition definition_;
};

// Each case sets one parameter to a value outside its range or format and leaves the others at
// their defaults, so the error can be put down to that value alone.
TEST(FollowUps, RefuseWhatNamesNothingAndLeaveNothingBehind) {
    struct Case {
        const char *report, *name, *value, *error;
    };
    // The last column is only a part of the message. Where the report has no wording of its own,
    // it is the value or the parameter's name that must appear in it.
    const Case cases[] = {
        {"rlYearlyTracking", "pAnoInicial", "", "Período inválido!, verifique..."},
        {"rlYearlyTracking", "pAnoFinal", "", "Período inválido!, verifique..."},
        {"rlYearlyTracking", "pAnoFinal", "31/12/2022", "Período inválido!, verifique..."},
        {"rlYearlyTracking", "pListar", "0", "Valor a listar inválido"},
        {"rlMonthlyTracking", "pListar", "5", "Valor a listar inválido"},
        {"rlMonthlyTracking", "pPularLinha", "sim", "sim"},
        {"rlMonthlyTrackingChart", "pListar", "5", "Valor a listar inválido"},
        {"rlCostCenterTracking", "pListar", "0", "Valor a listar inválido"},
        {"rlBranchAccountComparison", "pListar", "5", "Valor a listar inválido"},
        {"rlAccountBalances", "pDataInicial", "", "Data inicial incorreta!"},
        {"rlAccountBalancesMgmt", "pDataFinal", "31/02/2024", "Data final incorreta!"},
        {"rlAccountBalances", "pClientRefer", "140737488355328", "pClientRefer"},
        {"rlAccountBalancesMgmt", "pClientRefer", "1", "pClientRefer"},
    };
    // The same books and session serve all the cases, so anything a refused run left behind would
    // meet the next one. The books are declared first and therefore outlive the session on them.
    const auto books = support::SmallBooks();
    const standin::Session session{*books};
    for (const auto& [report, name, value, error] : cases) {
        SCOPED_TRACE(std::string{report} + " " + name);
        Preset preset{report, name, value};
        // Declared outside the lambda so that it can still be read after the exception: a refusal
        // must come before the first page and leave no handler registered.
        standin::Outcome outcome;
        const standin::Request request{.report = report};
        EXPECT_THAT([&] { standin::Run(preset, request, preset, outcome); },
                    testing::ThrowsMessage<EErro>(testing::HasSubstr(error)));
        EXPECT_EQ(outcome.pages, 0);
        EXPECT_FALSE(outcome.handlersLeft);
    }
}

TEST(FollowUps, ALineHasAtLeastOneColumn) {
    const auto books = support::SmallBooks();
    const standin::Session session{*books};
    // Zero columns would leave no place for a year. The run has to end normally and print at least
    // one page.
    Preset preset{"rlYearlyTracking", "pMax_Col", "0"};
    standin::Outcome outcome;
    standin::Run(preset, {.report = "rlYearlyTracking"}, preset, outcome);
    EXPECT_GT(outcome.pages, 0);
}

}  // namespace
}  // namespace follow_ups

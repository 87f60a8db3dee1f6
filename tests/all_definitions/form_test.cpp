// The form's rule over every definition: a value that the form would ignore, because it leaves its control disabled or hidden
// under the value of another, is refused with a sentence that names both.
#include <gmock/gmock.h>

#include <set>

#include "standin/engine/form.h"
#include "standin/engine/param_names.h"
#include "tests/all_definitions/every.h"
#include "tests/support/books.h"
#include "tests/support/form_report.h"
#include "tests/support/printout.h"

namespace all_definitions {
namespace {

using standin::ParamDefinition;
using testing::HasSubstr;

/// A control out of use while `cause` holds `value`, or whatever the values when there is no cause.
struct Rule {
    std::string cause;
    std::string value;
    std::string control;

    auto operator<=>(const Rule&) const = default;
};

/// The form of one definition, played with some values as the command would.
class PlayedForm {
public:
    PlayedForm(const standin::Definition& definition, const standin::ParamValues& values) : definition_{definition} {
        form_.Play(standin::CheckValues(definition_, values), {});
    }

    std::vector<Rule> Rules() {
        std::vector<Rule> rules;
        for (const auto& [control, cause] : form_.InapplicableControls())
            rules.push_back({cause, cause.empty() ? "" : report_.Params().GetValues(cause), control});
        return rules;
    }

    bool OffersTheBookDialog() { return form_.FindAction("actConfiguracao") != nullptr; }

private:
    const standin::Definition& definition_;
    support::FormReport report_{definition_};
    standin::Form form_{report_.Report(), *support::Catalog().Load(definition_.library).classDll()};
};

/// The values under which a form may take controls out of use: each choice of each option, and a text empty or not.
std::vector<standin::ParamValues> Settings(const standin::Definition& definition) {
    std::vector<standin::ParamValues> settings{{}};
    for (const ParamDefinition& param : definition.params) {
        if (param.hidden) continue;
        if (param.kind == ParamDefinition::Kind::Choice)
            for (const auto& choice : param.choices) settings.push_back({{param.name, choice.value}});
        if (param.kind == ParamDefinition::Kind::Text)
            for (const auto* text : {"", "Reconhecemos a exatidão."}) settings.push_back({{param.name, text}});
    }
    return settings;
}

/// A value of the parameter's kind that is not its default.
std::string AnotherValue(const ParamDefinition& param) {
    const auto other = [&](std::string one, std::string two) { return param.defaultValue == one ? two : one; };
    switch (param.kind) {
        case ParamDefinition::Kind::Choice:
            for (const auto& choice : param.choices)
                if (choice.value != param.defaultValue) return choice.value;
            break;
        case ParamDefinition::Kind::Integer: return other("7", "8");
        case ParamDefinition::Kind::Decimal: return other("7", "8");
        case ParamDefinition::Kind::Date: return other("15/03/2025", "16/03/2025");
        case ParamDefinition::Kind::Selection: return other("2", "1");
        case ParamDefinition::Kind::Text: break;
    }
    return other("x", "y");
}

std::set<Rule> RulesOfTheForm(const standin::Definition& definition) {
    std::set<Rule> rules;
    for (const auto& values : Settings(definition)) {
        try {
            for (const Rule& rule : PlayedForm{definition, values}.Rules()) rules.insert(rule);
        } catch (const standin::UsageError&) {
            // a setting that the form refuses by itself disables nothing
        }
    }
    return rules;
}

TEST_P(Every, DeclaresTheBookDialogOnlyIfItsFormOffersIt) {
    if (!Definition().bookDialog) GTEST_SKIP() << "It does not read the book and sheet dialog.";
    EXPECT_TRUE(PlayedForm(Definition(), {}).OffersTheBookDialog());
}

TEST_P(Every, RefusesAValueThatItsFormWouldIgnore) {
    const auto rules = RulesOfTheForm(Definition());
    if (rules.empty()) GTEST_SKIP() << "Its form takes no control out of use.";
    for (const Rule& rule : rules) {
        const ParamDefinition& control = *standin::FindParam(Definition(), rule.control);
        if (rule.cause.empty()) {
            EXPECT_TRUE(control.hidden) << "The form always hides " << rule.control << ", and so should the definition.";
            continue;
        }
        const Trial trial{GetParam(), {{rule.cause, rule.value}, {rule.control, AnotherValue(control)}}};
        SCOPED_TRACE(trial.Command());
        const std::string refusal = Try(trial, support::Sample()).refusal;
        EXPECT_THAT(refusal, HasSubstr(rule.control));
        EXPECT_THAT(refusal, HasSubstr(rule.cause + (rule.value.empty() ? " vazio" : " = " + rule.value)));
    }
}

// The table above finds its cases in the forms themselves; these must be among them, and read as the user is told.
TEST(Forms, RefuseWhatTheyWouldIgnore) {
    const struct {
        const char* report;
        standin::ParamValues params;
        const char* refusal;
    } cases[] = {
        {"rlBudgetActualCompare", {{"pConverteMoeda", "0"}, {"pMoeda", "7"}}, "pMoeda não se aplica com pConverteMoeda = 0."},
        {"rlBudgetActualPeriod",
         {{"pImpSintetica", "1"}, {"pImpAnalitica", "1"}},
         "pImpSintetica = 1 e pImpAnalitica = 1 se excluem."},
        {"rlBudgetActualPeriod",
         {{"pImpAnalitica", "1"}, {"pPularLinha", "1"}},
         "pPularLinha não se aplica com pImpAnalitica = 1."},
        {"rlEntryVerification",
         {{"pTipoPeriodo", "1"}, {"pHoraInicial", "600"}, {"pHoraFinal", "700"}},
         "pHoraInicial não se aplica com pTipoPeriodo = 1."},
        {"rlPartnerGroups",
         {{"pListaClienteFornec", "1"}, {"pOrdenarLista", "2"}},
         "pOrdenarLista não se aplica com pListaClienteFornec = 1."},
        {"rlEquityChangesPortrait", {{"pNumeroLivro", "5"}}, "pNumeroLivro não se aplica com pInclLivroFol = 0."},
        {"rlEquityChangesPortrait",
         {{"pImpReconhecimentoTodasFolhas", "1"}},
         "pImpReconhecimentoTodasFolhas não se aplica com pImpReconhecimento vazio."},
        {"rlRuralCashBook", {{"pTotalizacaoMensal", "0"}, {"pNivel", "2"}}, "pNivel não se aplica com pTotalizacaoMensal = 0."},
        {"rlRuralCashBook", {{"pCodigoSocio", "2"}}, "pCodigoSocio não se aplica com pBasePerc = 0."},
        {"rlMonthlyTrackingChart",
         {{"pInclLivroFol", "0"}, {"pNumeroLivro", "5"}},
         "pNumeroLivro não se aplica com pInclLivroFol = 0."},
        {"rlIncomeTrendReview-vertical", {{"pCodigoEmpresa", "2"}}, "pCodigoEmpresa of rlIncomeTrendReview-vertical cannot be set"},
    };
    for (const auto& [report, params, refusal] : cases)
        EXPECT_THAT(Try({report, params}, support::Sample()).refusal, HasSubstr(refusal)) << report;
}

TEST(Forms, AcceptWhatTheyHoldAlreadyAndEitherOfTwoExclusiveOptions) {
    const std::pair<const char*, standin::ParamValues> cases[] = {
        {"rlEquityChangesPortrait", {{"pInclLivroFol", "0"}, {"pNumeroLivro", "1"}}},
        {"rlBudgetActualPeriod", {{"pImpSintetica", "0"}, {"pImpAnalitica", "1"}}},
        {"rlBudgetActualPeriod", {{"pImpSintetica", "1"}, {"pImpAnalitica", "0"}}},
        {"rlEquityChangesPortrait", {{"pInclLivroFol", "1"}, {"pNumeroLivro", "5"}}},
        {"rlRuralCashBook", {{"pBasePerc", "1"}, {"pCodigoSocio", "1"}}},
    };
    for (const auto& [report, params] : cases) EXPECT_EQ(Try({report, params}, support::Sample()).refusal, "") << report;
}

}  // namespace
}  // namespace all_definitions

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
    /// A refusal comes once every value is in, and leaves the controls as the values put them.
    PlayedForm(const standin::Definition& definition, const standin::ParamValues& values) : definition_{definition} {
        try {
            form_.Play(standin::CheckValues(definition_, values), {});
        } catch (const standin::UsageError&) {
            // a setting that needs further values, such as a required control that it enables
        }
    }

    /// Read from the controls themselves, disabled or hidden; those that the definition hides are refused before the form opens.
    std::set<std::string> OutOfUse() {
        std::set<std::string> controls;
        for (const ParamDefinition& param : definition_.params) {
            if (param.hidden) continue;
            const auto& control = report_.Report().EdFindFieldControl(param.name);
            if (!control.Enabled || !control.Visible) controls.insert(param.name);
        }
        return controls;
    }

    std::string Held(const std::string& name) { return report_.Params().GetValues(name); }

    bool OffersTheBookDialog() { return form_.FindAction("actConfiguracao") != nullptr; }

private:
    const standin::Definition& definition_;
    support::FormReport report_{definition_};
    standin::Form form_{report_.Report(), *support::Catalog().Load(definition_.library).classDll()};
};

/// The values under which a form may take controls out of use: each choice of each option, and a text empty or not.
std::vector<standin::ParamValues> Settings(const standin::Definition& definition) {
    std::vector<standin::ParamValues> settings;
    for (const ParamDefinition& param : definition.params) {
        if (param.hidden) continue;
        if (param.kind == ParamDefinition::Kind::Choice)
            for (const auto& choice : param.choices) settings.push_back({{param.name, choice.value}});
        if (param.kind == ParamDefinition::Kind::Text || param.kind == ParamDefinition::Kind::Texts)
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
        case ParamDefinition::Kind::Text:
        case ParamDefinition::Kind::Texts: break;
    }
    return other("x", "y");
}

/// Compares the controls out of use under each setting with those under the defaults: a control that one value of an option
/// takes out of use depends on that value, and one that another value brings back depends on the option's default.
std::set<Rule> RulesOfTheForm(const standin::Definition& definition) {
    PlayedForm defaults{definition, {}};
    const auto atDefaults = defaults.OutOfUse();
    auto always = atDefaults;
    std::set<Rule> rules;
    for (const auto& setting : Settings(definition)) {
        const auto& [cause, value] = *setting.begin();
        const auto outOfUse = PlayedForm{definition, setting}.OutOfUse();
        for (const auto& control : outOfUse)
            if (!atDefaults.contains(control)) rules.insert({cause, value, control});
        for (const auto& control : atDefaults)
            if (!outOfUse.contains(control)) rules.insert({cause, defaults.Held(cause), control});
        std::erase_if(always, [&](const std::string& control) { return !outOfUse.contains(control); });
    }
    for (const auto& control : always) rules.insert({"", "", control});
    return rules;
}

bool ReadsTheBookDialog(const standin::Definition& definition) { return static_cast<bool>(definition.bookDialog); }

EVERY_DEFINITION_WHERE(EveryWithABookDialog, ReadsTheBookDialog);

TEST_P(EveryWithABookDialog, DeclaresTheBookDialogOnlyIfItsFormOffersIt) {
    EXPECT_TRUE(PlayedForm(Definition(), {}).OffersTheBookDialog());
}

bool TakesControlsOutOfUse(const standin::Definition& definition) { return !RulesOfTheForm(definition).empty(); }

EVERY_DEFINITION_WHERE(EveryWhoseFormTakesControlsOutOfUse, TakesControlsOutOfUse);

TEST_P(EveryWhoseFormTakesControlsOutOfUse, RefusesAValueThatItsFormWouldIgnore) {
    const auto rules = RulesOfTheForm(Definition());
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
        EXPECT_THAT(refusal, HasSubstr(rule.cause + (rule.value.empty() ? " empty" : " = " + rule.value)));
    }
}

// The table above finds its cases in the forms themselves; these must be among them, and read as the user is told.
TEST(Forms, RefuseWhatTheyWouldIgnore) {
    const struct {
        const char* report;
        standin::ParamValues params;
        const char* refusal;
    } cases[] = {
        {"rlBudgetActualCompare", {{"pConverteMoeda", "0"}, {"pMoeda", "7"}}, "pMoeda does not apply with pConverteMoeda = 0."},
        {"rlBudgetActualPeriod",
         {{"pImpSintetica", "1"}, {"pImpAnalitica", "1"}},
         "pImpSintetica = 1 and pImpAnalitica = 1 exclude each other."},
        {"rlBudgetActualPeriod",
         {{"pImpAnalitica", "1"}, {"pPularLinha", "1"}},
         "pPularLinha does not apply with pImpAnalitica = 1."},
        {"rlEntryVerification",
         {{"pTipoPeriodo", "1"}, {"pHoraInicial", "600"}, {"pHoraFinal", "700"}},
         "pHoraInicial does not apply with pTipoPeriodo = 1."},
        {"rlPartnerGroups",
         {{"pListaClienteFornec", "1"}, {"pOrdenarLista", "2"}},
         "pOrdenarLista does not apply with pListaClienteFornec = 1."},
        {"rlEquityChangesPortrait", {{"pNumeroLivro", "5"}}, "pNumeroLivro does not apply with pInclLivroFol = 0."},
        {"rlEquityChangesPortrait",
         {{"pImpReconhecimentoTodasFolhas", "1"}},
         "pImpReconhecimentoTodasFolhas does not apply with pImpReconhecimento empty."},
        {"rlRuralCashBook", {{"pTotalizacaoMensal", "0"}, {"pNivel", "2"}}, "pNivel does not apply with pTotalizacaoMensal = 0."},
        {"rlRuralCashBook", {{"pCodigoSocio", "2"}}, "pCodigoSocio does not apply with pBasePerc = 0."},
        {"rlMonthlyTrackingChart",
         {{"pInclLivroFol", "0"}, {"pNumeroLivro", "5"}},
         "pNumeroLivro does not apply with pInclLivroFol = 0."},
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

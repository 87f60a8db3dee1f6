// What the analyses do while their parameter form is open, here one without a tool bar.
#include "tests/reports/analysis/analysis_books.h"
#include "tests/support/form_report.h"

namespace analysis {
namespace {

class PlainForm : TnForm {
public:
    explicit PlainForm(const std::string& name) : definition_{support::Catalog().Find(name)} { instance_->DepoisConfigurar(*this); }

    // Sets the value first and then raises the change and the exit, in the order of a user who
    // types in a field and leaves it.
    void Type(const char* name, const char* text) {
        auto& params = report_.Params();
        params.SetValues(name, text);
        instance_->DoParamChange(params[name]);
        instance_->DoParamExit(params[name]);
    }

    TnFraControle& operator[](const char* name) { return report_.Report().EdFindFieldControl(name); }

private:
    // The members are built in this order, as the report needs the definition and the instance
    // needs the report; the instance is destroyed first.
    const standin::Definition& definition_;
    support::FormReport report_{definition_};
    const std::unique_ptr<TnrwBaseDll> instance_ =
        support::Catalog().Load(definition_.library).classDll()->Create(report_.Report());
};

TEST(AnalysisForms, TheVerticalIncomeAnalysisFollowsTheCompanysLayout) {
    PlainForm form{"rlIncomeTrendReview-vertical"};
    form.Type("pImpRelCadaFilial", "1");  // there is no button to enable
    EXPECT_EQ(form["pCodigoDRE"].GetAsString(), "1");
    EXPECT_FALSE(form["pCodigoDRE"].Visible || form["pCodigoEmpresa"].Visible);
    // Both fields are hidden, yet a change of company still updates the layout code, here from 1
    // to 0.
    form.Type("pCodigoEmpresa", "99");
    EXPECT_EQ(form["pCodigoDRE"].GetAsString(), "0");
}

TEST(AnalysisForms, TheFinalDateFollowsThePeriodAndTheBaseDate) {
    PlainForm form{"rlTrialTrendReview"};
    form.Type("pPeriodo", "6");
    EXPECT_EQ(form["pDataFinal"].GetAsString(), "30/06/2026");
    // Three columns of 6 months from 1 November 2023 end on 30 April 2025, so the day typed does
    // not count.
    form.Type("pDataBase", "20/11/2023");
    EXPECT_EQ(form["pDataFinal"].GetAsString(), "30/04/2025");
}

}  // namespace
}  // namespace analysis

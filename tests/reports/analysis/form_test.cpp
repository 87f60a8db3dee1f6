// What the analyses do while their parameter form is open, here one without a tool bar.
#include "standin/engine/report.h"
#include "standin/engine/typed_values.h"
#include "tests/reports/analysis/analysis_books.h"

namespace analysis {
namespace {

class PlainForm : TnForm, standin::PageSink {
public:
    explicit PlainForm(const std::string& name) : definition_{support::Catalog().Find(name)} {
        standin::SetDefaults(definition_, params_);
        instance_->DepoisConfigurar(*this);
    }

    void Type(const char* name, const char* text) {
        params_.SetValues(name, text);
        instance_->DoParamChange(params_[name]);
        instance_->DoParamExit(params_[name]);
    }

    TnFraControle& operator[](const char* name) { return report_.EdFindFieldControl(name); }

private:
    void Write(const standin::Page&) override {}

    const standin::Session session_{support::Sample()};
    const standin::Definition& definition_;
    TnpqPowerParam params_;
    standin::Request request_;
    standin::Outcome outcome_;
    standin::Job job_{request_, *this, outcome_};
    standin::Report report_{definition_, params_, outcome_.mainDataSet, job_};
    const std::unique_ptr<TnrwBaseDll> instance_ = support::Catalog().Load(definition_.library).classDll()->Create(report_);
};

TEST(AnalysisForms, TheVerticalIncomeAnalysisFollowsTheCompanysLayout) {
    PlainForm form{"rlIncomeTrendReview-vertical"};
    form.Type("pImpRelCadaFilial", "1");  // there is no button to enable
    EXPECT_EQ(form["pCodigoDRE"].GetAsString(), "1");
    EXPECT_FALSE(form["pCodigoDRE"].Visible || form["pCodigoEmpresa"].Visible);
    form.Type("pCodigoEmpresa", "99");
    EXPECT_EQ(form["pCodigoDRE"].GetAsString(), "0");
}

TEST(AnalysisForms, TheFinalDateFollowsThePeriodAndTheBaseDate) {
    PlainForm form{"rlTrialTrendReview"};
    form.Type("pPeriodo", "6");
    EXPECT_EQ(form["pDataFinal"].GetAsString(), "30/06/2026");
    form.Type("pDataBase", "20/11/2023");
    EXPECT_EQ(form["pDataFinal"].GetAsString(), "30/04/2025");
}

}  // namespace
}  // namespace analysis

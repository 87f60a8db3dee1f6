// The statement of changes in equity, on portrait paper. Its form also opens the options that depend on another.
#include "equity_changes.h"
#include "frame/form.h"
#include "frame/layout.h"
#include "frame/registration.h"
#include "matrix_plan.h"

namespace {

class TrlEquityChangesPortrait final : public TRelatorioDMPL {
public:
    explicit TrlEquityChangesPortrait(TnrwReport& report)
        : TRelatorioDMPL{report, {.largura = LarguraRetrato, .quebrarAcimaDe = 15}} {}

    void DoParamChange(TnpqParamItem& param) override {
        TRelatorioDMPL::DoParamChange(param);
        const auto texto = Report().EdFindFieldControl(param.Name()).GetAsString();
        if (param.Is("pInclLivroFol")) ExigirControles(Report(), {"pFrenteVerso", "pNumeroLivro", "pNumeroFolha"}, texto == "1");
        if (param.Is("pInclPeriodoAnt")) ExigirControles(Report(), {"pDataInicialPerAnt", "pDataFinalPerAnt"}, texto == "1");
        if (param.Is("pImpReconhecimento")) ExigirControles(Report(), {"pImpReconhecimentoTodasFolhas"}, !texto.empty());
        Report().EdFindFieldControl("pCodigoCont").Enabled = ControleLigado(Report(), "pAssinCont");
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlEquityChangesPortrait)

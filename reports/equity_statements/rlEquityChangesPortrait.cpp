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

    // The base class reacts first. Each rule below is given the parameter that changed, so the
    // form follows the user one option at a time.
    void DoParamChange(TnpqParamItem& param) override {
        TRelatorioDMPL::DoParamChange(param);
        ExigirSe(Report(), param, "pInclLivroFol", {"pNumeroLivro", "pNumeroFolha"});
        ExigirSe(Report(), param, "pInclPeriodoAnt", {"pDataInicialPerAnt", "pDataFinalPerAnt"});
        if (param.Is("pImpReconhecimento")) {
            // This control holds a text rather than a switch: a non-empty one turns on the choice
            // of repeating it on all sheets, and clearing it turns that off again.
            const bool comTermo = !Report().EdFindFieldControl("pImpReconhecimento").GetAsString().empty();
            ExigirControles(Report(), {"pImpReconhecimentoTodasFolhas"}, comTermo);
        }
        // The code can be edited only while pAssinCont is on.
        if (param.Is("pAssinCont")) Report().EdFindFieldControl("pCodigoCont").Enabled = ControleLigado(Report(), "pAssinCont");
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlEquityChangesPortrait)

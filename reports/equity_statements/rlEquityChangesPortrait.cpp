// The statement of changes in equity, on portrait paper. Its form also opens the options that depend on another.
#include "equity_changes.h"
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
        const auto texto = Controle(param.Name()).GetAsString();
        if (param.Is("pInclLivroFol")) Exigir({"pFrenteVerso", "pNumeroLivro", "pNumeroFolha"}, texto == "1");
        if (param.Is("pInclPeriodoAnt")) Exigir({"pDataInicialPerAnt", "pDataFinalPerAnt"}, texto == "1");
        if (param.Is("pImpReconhecimento")) Exigir({"pImpReconhecimentoTodasFolhas"}, !texto.empty());
        Controle("pCodigoCont").Enabled = Controle("pAssinCont").GetAsString() == "1";
    }

private:
    TnFraControle& Controle(std::string_view nome) const { return Report().EdFindFieldControl(nome); }

    void Exigir(TNomes controles, bool exigidos) const {
        for (const auto nome : controles) Controle(nome).Enabled = Controle(nome).Required = exigidos;
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlEquityChangesPortrait)

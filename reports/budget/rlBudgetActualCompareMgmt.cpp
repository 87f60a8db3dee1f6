// The managerial budget of one month against the actual figures of another.
#include "budget_captions.h"
#include "frame/captions.h"
#include "frame/form.h"
#include "frame/registration.h"
#include "month_comparison.h"

namespace {

// Unlike the default variant, every title gets a total after a blank line, and a cancel does not
// cut a company's lines short.
constexpr TVarianteComparativo Variante{.layout = {.sections = SectionsComparativo, .brancoAposQuebra = false},
                                        .estilo = TEstiloComparativo::Espacado,
                                        .cancelavel = false};

class TrlBudgetActualCompareMgmt final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.147.10]"; }

    void DoParamChange(TnpqParamItem& param) override { ExigirSe(Report(), param, "pConverteMoeda", {"pMoeda"}); }

    /// Unlike its siblings, it turns a failure into an error of the message list.
    void ImprimirInterno() override {
        // The printing sits in a method of its own so that reading the options and building the
        // comparison also fall inside the try. The handler only adds the message, and the
        // exception goes no further.
        try {
            ImprimirComparativo();
        } catch (const std::exception& erro) {
            Report().MsgMensagem(TTipoMensagem::Erro, std::string{"Não foi possivel gerar o relatório: "} + erro.what());
        }
    }

private:
    void ImprimirComparativo() {
        TComparativoMensal comparativo{Report(), LerOpcoesOrcamento(Params(), TFlagInvalida::Ligada, TFlagInvalida::Ligada),
                                       Variante};
        const auto meses = ExibirMesesComparados(Params());
        MontarCotacaoDataValor(Params(), "pMoeda", meses.orcado);
        auto provedor = TProvedorOrcamento::Gerencial(Params(), "pMoeda", "pClassifCentro");
        // The managerial provider takes a start and an end for each side. Giving both the same
        // month narrows each range to that one month.
        provedor.Definir({{"pDataOrcamento", meses.orcado},
                          {"pDataFinalOrcamento", meses.orcado},
                          {"pDataRealizado", meses.realizado},
                          {"pDataFinalRealizado", meses.realizado}});
        AvisarFiltrosAtivos(Report(), meses.realizado);
        // An empty company list gets no early exit here: it goes to Imprimir as it is, after the
        // quotation and the filter warning.
        comparativo.Imprimir(ListarEmpresas(Report()), provedor);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlBudgetActualCompareMgmt)

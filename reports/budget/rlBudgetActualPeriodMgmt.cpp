// The managerial budget of one month against the actual figures of that same month.
#include "budget_captions.h"
#include "frame/captions.h"
#include "frame/form.h"
#include "frame/months.h"
#include "frame/registration.h"
#include "month_comparison.h"

namespace {

// Style and cancel are left at their defaults: compact totals, and a cancel that ends the
// company's lines.
constexpr TVarianteComparativo Variante{
    .layout = {.sections = SectionsPeriodo, .primeiroParentese = 1, .mesmoTipo = TMesmoTipo::Repetir}};

class TrlBudgetActualPeriodMgmt final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.14.0]"; }

    void DoParamChange(TnpqParamItem& param) override { ExigirSe(Report(), param, "pConverteMoeda", {"pCodigoMoeda"}); }

    void ImprimirInterno() override {
        TComparativoMensal comparativo{Report(), LerOpcoesOrcamento(Params(), TFlagInvalida::Erro, TFlagInvalida::Erro), Variante};
        // One date drives the whole report: the caption, the quotation, both sides of the
        // comparison and, moved to the end of its month, the filter warning.
        const TData mes = Params().Data("pDataInicial");
        Params().SetValues("R7", MesAno(mes));
        MontarCotacaoDataValor(Params(), "pCodigoMoeda", mes);

        auto provedor = TProvedorOrcamento::Gerencial(Params(), "pCodigoMoeda", "pClassifCentroCusto");
        // The four inputs get the same text, so budget and actual start and end on the same date
        // as far as the provider is told.
        for (const auto* entrada : {"pDataOrcamento", "pDataFinalOrcamento", "pDataRealizado", "pDataFinalRealizado"})
            provedor.Definir({{entrada, Params().Texto("pDataInicial")}});
        // These two switches are fixed for this report and not read from its parameters.
        provedor.Definir({{"pConsiderarFiltroLctoCtb", true}, {"pListarContasMovimentoZero", true}});
        AvisarFiltrosAtivos(Report(), mes.FimDoMes());
        comparativo.Imprimir(ListarEmpresas(Report()), provedor);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlBudgetActualPeriodMgmt)

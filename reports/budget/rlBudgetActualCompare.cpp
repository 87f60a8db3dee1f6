// The accounting budget of one month against the actual figures of another.
#include "budget_captions.h"
#include "frame/captions.h"
#include "frame/form.h"
#include "frame/registration.h"
#include "month_comparison.h"

namespace {

// The style and the cancel keep their defaults, so totals are compact and a cancel ends the lines
// of the company being printed.
constexpr TVarianteComparativo Variante{.layout = {.sections = SectionsComparativo}};

class TrlBudgetActualCompare final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.14.0]"; }

    void DoParamChange(TnpqParamItem& param) override { ExigirSe(Report(), param, "pConverteMoeda", {"pMoeda"}); }

    void ImprimirInterno() override {
        TComparativoMensal comparativo{Report(), LerOpcoesOrcamento(Params(), TFlagInvalida::Erro, TFlagInvalida::Ligada),
                                       Variante};
        // Two separate months come back: the quotation and the budget input below use orcado, the
        // actual input and the filter warning use realizado.
        const auto meses = ExibirMesesComparados(Params());
        const auto empresas = ListarEmpresas(Report());
        // With no company to print, this ends before the quotation is set up and the provider is
        // built.
        if (empresas.empty()) return;

        MontarCotacaoDataValor(Params(), "pMoeda", meses.orcado);
        auto provedor = TProvedorOrcamento::Contabil(Params(), "pMoeda");
        provedor.Definir({{"pDataOrcamento", meses.orcado}, {"pDataRealizado", meses.realizado}});
        AvisarFiltrosAtivos(Report(), meses.realizado);
        comparativo.Imprimir(empresas, provedor);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlBudgetActualCompare)

// The accounting budget of a range of months against the actual figures of a second range.
#include "budget_captions.h"
#include "frame/captions.h"
#include "frame/form.h"
#include "frame/months.h"
#include "frame/registration.h"
#include "period_listing.h"

namespace {

// A range that starts and ends in the same month still names that month on both sides of the " a
// ".
std::string DeMesAMes(TData inicial, TData final) { return MesAno(inicial) + " a " + MesAno(final); }

class TrlBudgetActualPeriod final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.14.0]"; }

    void DoParamChange(TnpqParamItem& param) override {
        ExigirSe(Report(), param, "pConverteMoeda", {"pCodigoMoeda"});
        // Titles alone and analytic accounts alone are opposite choices, so each is tied to the
        // other and to the blank-line option that goes with the other.
        ExigirSeNao(Report(), param, "pImpSintetica", {"pImpAnalitica", "pPularLinhaAnal"});
        ExigirSeNao(Report(), param, "pImpAnalitica", {"pImpSintetica", "pPularLinha"});
        // The listing looks at pListaCtaReal only while accounts with a zero budget are left out.
        ExigirSeNao(Report(), param, "pListaCtaOrcZero", {"pListaCtaReal"});
    }

    void ImprimirInterno() override {
        auto& params = Params();
        // Only the end is moved: a final date of 10 March becomes 31 March, while the start stays
        // as given.
        const TPeriodo orcado{params.Data("pDataInicial"), params.Data("pDataFinal").FimDoMes()};
        params.SetValues("R10", DeMesAMes(orcado.inicial, orcado.final));
        params.SetValues("R11", DeMesAMes(params.Data("pDataRealizadoInicial"), params.Data("pDataRealizadoFinal")));
        TListagemPeriodo listagem{Report()};
        const auto empresas = ListarEmpresas(Report());
        if (empresas.empty()) return;

        MontarCotacaoDataValor(params, "pCodigoMoeda", orcado.inicial);
        auto provedor = TProvedorOrcamento::Contabil(params, "pCodigoMoeda");
        provedor.Definir({{"pDataOrcamento", params.Texto("pDataInicial")}, {"pDataFinal", orcado.final}});
        provedor.Repassar(params, {"pDataRealizadoInicial", "pDataRealizadoFinal"});
        AvisarFiltrosAtivos(Report(), orcado.final);

        for (const auto& empresa : empresas) {
            TLinhasOrcamento linhas;
            // The rows are filled inside the callback, so the test for empty rows must come
            // second. A company that fails the read or has no rows gets no currency notice and no
            // pages.
            if (!LerEmMoeda(Report(), empresa, [&] { linhas = provedor.LerEmpresa(empresa.codigo); }) || linhas.empty()) continue;
            provedor.AvisarMoeda(Report(), empresa);
            // The listing takes the rows by value and alters them, so they are moved in; the next
            // company starts with a fresh list.
            listagem.ImprimirEmpresa(empresa.codigo, std::move(linhas));
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlBudgetActualPeriod)

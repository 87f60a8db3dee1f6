// The cash book: the entries that move the chosen cash accounts, day by day, each day closed by its totals and balances.
#include "cash_days.h"
#include "frame/events.h"
#include "frame/options.h"
#include "frame/registration.h"

namespace {

class TrlCashBook final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }

    void ImprimirInterno() override {
        const auto periodo = PeriodoEstrito(Params());
        ExigirInteiros(Params(), {"pInclLivroFol", "pFrenteVerso"});
        const auto empresas = ListarEmpresas(Report());
        if (empresas.empty()) return;

        // With counterparts shown, the entries are read in account order, otherwise in key order.
        TDiasCaixa dias{
            Report(), {.ordem = Params().Flag("pEmiteContraPart") ? TOrdemCaixa::Conta : TOrdemCaixa::Chave}, periodo.final};
        TnCabecalhoRelatorio cabecalho{Report(), LerCabecalhoCaixa(Params(), scCabecalho, scTitulos)};
        // Declared last and so destroyed first: the handlers are gone before the header they use.
        const TEventos eventos{Report(), cabecalho};

        for (const auto& empresa : empresas) {
            // The book is a single stretch, the whole period, handed over as a list of one.
            const TTrechoCaixa livro{.periodo = periodo};
            // A company refused here is skipped before its header is set up, so it ends no page.
            if (!dias.IniciarEmpresa(empresa, {&livro, 1})) continue;
            cabecalho.Executar(empresa.codigo);
            dias.Imprimir(livro);
            // Keeps the next company off this one's last page.
            Report().SetCSLIsPageEnd();
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCashBook)

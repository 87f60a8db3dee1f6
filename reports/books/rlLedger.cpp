// The general ledger: each account's previous balance and entries with their running balance, in one book per company or branch.
// The lines come from the host's provider or from the caller, and those printed are left in the main dataset.
#include "frame/caller_data.h"
#include "frame/captions.h"
#include "frame/form.h"
#include "frame/options.h"
#include "frame/provider.h"
#include "frame/registration.h"
#include "host/accounting.h"
#include "ledger_lines.h"

namespace {

class TRazao {
public:
    // Every part is built from the arguments, none from another member.
    explicit TRazao(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FPeriodo{PeriodoEstrito(report.GetParams())},
          FTipoSaldoCtb{report.GetParams().Inteiro("pTipoSaldoCtb")},
          FLinhasDoChamador{DataSetDoChamador(report, "pClientRefer")},
          FPaginas{report} {
        ExibirMoeda(FParams);
        ExibirUsuario(FParams);
        FParams.SetValues("pTipoSaldoCtb", FTipoSaldoCtb == tsSocietario ? "Razão – Societário" : "Razão – Fiscal");
        AvisarFiltrosAtivos(report, FPeriodo.final, FParams.Texto("pFiltroOrigemLcto"));
        if (FLinhasDoChamador) return;
        FProvedor.emplace("TnCtbDPConsultaContaCtb");
        FProvedor->Repassar(FParams, {"pContaCtb", "pOrdem", "pContasSemMov", "pOcultarClienteFornecedor", "pFiltroOrigemLcto",
                                      "pCodigoIdioma", "pCodigoMoeda", "pListarDebCred"});
    }

    bool PorFilial() const { return FPaginas.PorFilial(); }

    void ImprimirLivro(const TEmpresa& empresa) {
        // Nothing is printed for one that was not active in the period.
        const auto periodo = PeriodoAtivo(empresa, FPeriodo);
        if (periodo.inicial > periodo.final) return;

        TnClientDataSet* lidas = nullptr;
        if (!LerEmMoeda(FReport, empresa, [&] { lidas = &Linhas(empresa, periodo); })) return;
        auto& linhas = *lidas;
        auto& livro = FPaginas.Livro();
        ExibirMoeda(FParams, empresa.codigo, empresa.filiais, periodo);
        FPaginas.Abrir(empresa, periodo);
        if (linhas.IsEmpty()) return livro.ImprimirSoFolhaSemMovimento();

        VerificarDiferencasLcto(empresa.codigo, FReport);
        FPaginas.PrepararLinhas();
        const int total = FLinhasDoChamador ? linhas.RecordCount() : FProvedor->Propriedade("QtdLinhas").AsInteger();
        livro.Fechar(ImprimirLinhasRazao(FPaginas, linhas, empresa.codigo, FPeriodo.inicial - 1, total));
        livro.ImprimirTermoEAssinaturas();
    }

private:
    TnClientDataSet& Linhas(const TEmpresa& empresa, TPeriodo periodo) {
        if (FLinhasDoChamador) return *FLinhasDoChamador;
        FProvedor->DefinirPeriodo(periodo);
        // Its lines are made as they are read, an account at a time: they are walked once, forward.
        FProvedor->ProcessarEmpresa(
            empresa, {{"pTipoSaldoCtb", PegarTipoSaldoCtbEmpresa(empresa.codigo, FTipoSaldoCtb)}, {"pLerAoAvancar", 1}});
        return FProvedor->Resultado();
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TPeriodo FPeriodo;
    const int FTipoSaldoCtb;
    TnClientDataSet* const FLinhasDoChamador;
    std::optional<TProvedor> FProvedor;
    TPaginasRazao FPaginas;
};

/// Its F6 button stays enabled whatever the options say.
class TrlLedger final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.112.0]"; }

    void DepoisConfigurar(TnForm& form) override { FLivroFolha.CriarBotao(form); }

    void ImprimirInterno() override {
        TRazao razao{Report()};
        for (const auto& empresa : ListarEmpresas(Report(), {.porFilial = razao.PorFilial(), .livroFolha = &FLivroFolha}))
            if (ContarFiliais(empresa.codigo) > 0) razao.ImprimirLivro(empresa);
    }

private:
    TConfiguracaoLivroFolha FLivroFolha{Report()};
};

}  // namespace

REGISTRAR_RELATORIO(TrlLedger)

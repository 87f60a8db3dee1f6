// The cost-centre ledger: the managerial entries in groups and sub-groups, by centre and account or by account and centre, each
// with its opening balance, totals and closing balance. The printed entries and balances are also left in the main dataset.
#include "centre_ledger_blocks.h"
#include "frame/captions.h"
#include "frame/closing.h"
#include "frame/events.h"
#include "frame/form.h"
#include "frame/registration.h"

namespace {

constexpr int LimiteCorpoPagina = 112;

// One object serves the whole run: the constructor sets the title and gives the filter notice
// once, then ImprimirEmpresa runs for each company. The callback held by FLinhas captures this
// object's address, so a copy or a move would still call back into the first one.
class TRazaoGerencial {
public:
    // Every part is built from the arguments, none from another member.
    explicit TRazaoGerencial(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FGrafico{report.GetParams().Flag("pGrafico")},
          FAssinaturas{LerAssinaturas(report.GetParams(), {scAssinaturas, scMaisAssinaturas})},
          // Asked only while the report prints.
          FLinhas{report, [this](int section, int bandas) { FPaginacao.ManterJuntas(section, bandas); }},
          FFonte{report, {"pCodigoMoeda", "pCodigoIdioma", "pListarSaldo"}},
          FCabecalho{report, LerOpcoesCabecalho(report.GetParams(), {}, {scCabecalho}, scTitulos)},
          FPaginacao{report,
                     {.grafico = report.GetParams().Flag("pGrafico"),
                      .sectionFecho = scFecho,
                      .espaco = EspacoComFecho({scLinha, scGrupo, scFimDoGrupo, scTotal, scEspaco, scSaldo, scContinuacaoSubgrupo,
                                                scAssinaturas, scMaisAssinaturas},
                                               {scFecho}),
                      .zebradas = {scLinha, scGrupo, scTotal, scSaldo, scContinuacaoSubgrupo}}} {
        ConfigurarTitulo(FParams, "Razão");
        // Upper-casing also raises a lone "x" between two words, and the replacement lowers it
        // again: "Centro x Conta" becomes "CENTRO X CONTA", then "CENTRO x CONTA".
        if (FGrafico)
            FParams.SetValues("pTituloRelat", StringReplace(AnsiUpperCase(FParams.GetValues("pTituloRelat")), " X ", " x "));
        ExibirMoeda(FParams);
        AvisarFiltrosAtivos(report, FParams.Data("pDataInicial"));
    }

    void ImprimirEmpresa(const TEmpresa& empresa) {
        // Filled in by the callback below, so it may be dereferenced only once LerEmMoeda has
        // returned true.
        TnClientDataSet* lidos = nullptr;
        if (!LerEmMoeda(FReport, empresa, [&] { lidos = &FFonte.Linhas(empresa.codigo); })) return;
        auto& dados = *lidos;
        // A company without lines leaves here, before the header is run, and gets neither blocks
        // nor signatures.
        if (dados.IsEmpty()) return;
        VerificarEmpresa(FReport, empresa.codigo);
        ExibirMoeda(FParams, empresa.codigo, empresa.filiais, LerPeriodo(FParams));
        FCabecalho.Executar(empresa.codigo);
        FLinhas.IniciarEmpresa(empresa.codigo);

        TBlocos blocos{FReport, FLinhas, FPaginacao, dados, FFonte.Total()};
        // Declared after blocos, which its handlers capture by reference, so it is destroyed first
        // and no handler can reach blocks that are gone.
        const TEventos eventos{FReport,
                               {.inicioPagina =
                                    [&] {
                                        FCabecalho.ImpressaoCabecalho();
                                        // Follows the header, so that whatever continues from the
                                        // page before stands beneath it.
                                        blocos.ImprimirContinuacao();
                                    },
                                .antesSection =
                                    [&](int section) {
                                        // Set again ahead of each section, before the pagination
                                        // deals with that section.
                                        FReport.LimiteCorpoPagina = LimiteCorpoPagina;
                                        FPaginacao.AntesDaSection(section);
                                    }}};
        blocos.Imprimir();
        // The handlers are still alive here, so a page started by the signatures also gets its
        // header.
        ImprimeAssinaturas(FReport, FAssinaturas, empresa);
        FPaginacao.FecharMoldura();
    }

private:
    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const bool FGrafico;
    TRecParams FAssinaturas;
    TLinhasRazaoGer FLinhas;
    TFonteRazaoGer FFonte;
    TnCabecalhoRelatorio FCabecalho;
    // Built after FLinhas, whose callback uses it: a call made during construction would reach an
    // object that does not exist yet.
    TPaginacao FPaginacao;
};

class TrlCostCenterLedger final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.30.0]"; }

    void ImprimirInterno() override {
        ExigirInteiros(Params(), {"pImpFolhaInicial"});
        // Built even when the list of companies is empty, so the title and the filter notice do
        // not depend on there being one.
        TRazaoGerencial razao{Report()};
        for (const auto& empresa : ListarEmpresas(Report())) razao.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCostCenterLedger)

// The follow-up by cost centre: for each analytic centre, its accounts month by month, if asked beneath the tree of centres with
// its own totals. The rows behind the lines are left in the main dataset.
#include <algorithm>
#include <utility>

#include "analytic_centres.h"
#include "cost_centre_lines.h"
#include "frame/account_selection.h"
#include "frame/captions.h"
#include "frame/companies.h"
#include "frame/cost_centres.h"
#include "frame/events.h"
#include "frame/months.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/provider.h"
#include "frame/registration.h"
#include "host/accounting.h"

namespace {

// Prints each company's monthly lines from one provider that is run again for every analytic
// centre. ImprimirEmpresa sets the company and then takes one of two routes, the plain list of
// centres or their tree, and both hand each analytic centre to ImprimirContas. The routes share
// FEmpresa, the provider's settings and FReinicioPendente, so neither may run before
// ImprimirEmpresa has prepared them. While a centre's accounts print, FContinuacao holds its title
// for the page-start handler to repeat.
class TAcompanhamentoCentros {
public:
    // The listed value is read once here, so that FValor and FLinhas both receive it as an
    // argument and neither depends on the other's place in the member order.
    TAcompanhamentoCentros(TnrwReport& report, TPeriodo periodo)
        : TAcompanhamentoCentros{report, periodo, LerValorListado(report.GetParams(), TOrdemListar::SaldoPorUltimo)} {}

    /// Cancelling ends only this company.
    void ImprimirEmpresa(const TEmpresa& empresa) {
        FEmpresa = empresa.codigo;
        VerificarDiferencasLcto(FEmpresa, FReport);
        // A company refused here prints no centres and leaves FReinicioPendente as it was, for the
        // next company to use.
        if (!ExigirCotacao(FReport, empresa, FParams.Codigo("pCodigoMoeda"), FPeriodo)) return;
        ExibirMoeda(FParams, empresa.codigo, empresa.filiais, FPeriodo);
        FCabecalho.Executar(FEmpresa);
        // These settings stand for all of the company's runs; the later Processar calls add only
        // the centre and how the plans are merged.
        FProvedor.Definir({{"pCodigoEmpresa", FEmpresa}, {"pContaCtb", ContasComCentroCusto(FEmpresa)}});

        if (FImprimirTotalCentroCusto)
            ImprimirArvore();
        else
            ImprimirCentros();

        ReiniciarPaginas(FReport);
        // Defers the next company's initial sheet until its first centre is fetched.
        FReinicioPendente = true;
    }

private:
    // Every part is built from the arguments, none from another member.
    TAcompanhamentoCentros(TnrwReport& report, TPeriodo periodo, const TValorListado& valor)
        : FReport{report},
          FParams{report.GetParams()},
          FPeriodo{periodo},
          FValor{valor},
          FCodigoCentroCusto{report.GetParams().Texto("pCodigoCentroCusto")},
          FImprimirTotalCentroCusto{report.GetParams().Flag("pTotalizaCentroCusto")},
          FImprimirContaSaldoZero{report.GetParams().Flag("pImprimirSaldoZero")},
          FTextoConta{.comCodigo = report.GetParams().Flag("pIncluiCodReduz"),
                      .comClassif = report.GetParams().Flag("pIncluirClassif")},
          FImpFolhaInicial{report.GetParams().Flag("pImpFolhaInicial") && report.GetParams().Flag("pImpressaoIndividual")},
          FCabecalho{report, CabecalhoSimples(report.GetParams().Texto("pCodigoEstab"))},
          FProvedor{ProvedorSaldosGerenciais, {{"pTipoAgruparData", int{agPorMes}}}},
          FLinhas{report, MesesDoPeriodo(periodo), valor},
          FContinuacao{report, {{scContinuacaoCentro, {"C8"}}}},
          FEventos{report, {.inicioPagina = [this] {
                       // The column titles go above the repeated centre title on each new page.
                       FLinhas.ImprimirTitulosColunas();
                       FContinuacao.Repetir();
                   }}} {
        FParams.SetValues("pTipoMovim", FValor.legenda);
        FProvedor.DefinirPeriodo(periodo);
        FProvedor.Repassar(FParams, {"pCodigoEstab", "pCodigoMoeda", "pCodigoIdioma"});
        // The first company's initial sheet comes out here, before its accounts are known; later
        // companies go by FReinicioPendente.
        ReiniciarComFolhaInicial();
        AvisarFiltrosAtivos(report, periodo.final);
    }

    void ImprimirCentros() {
        const auto centros = ListarCentrosAnaliticos(FEmpresa, FCodigoCentroCusto);
        TProgresso progresso{FReport, centros.size()};
        for (const auto& centro : centros) {
            ImprimirContas(centro);
            // Tested after the centre has printed, so cancelling here does not cut its accounts
            // short.
            if (progresso.Avancar()) return;
        }
    }

    void ImprimirArvore() {
        FProvedor.Processar({{"pCodigoCentroCusto", FCodigoCentroCusto},
                             {"pTipoMesclarPlano", int{mpCentrosComContas}},
                             {"pListaCentroTitulo", true},
                             {"pListarCentroSint", true}});
        // Keeps the rows that carry no account, which are the centres' own totals.
        AplicarFiltroContas(FProvedor.Resultado(), "CONTACTB = null");
        // Read in full before the loop, because ImprimirContas runs the same provider again and
        // changes its result.
        const auto arvore = LerSeriesMensais(FProvedor.Resultado(), "CLASSIFCONTA", "CODIGOCENTROCUSTO");

        int feitos = 0;
        for (const auto& serie : arvore) {
            // Counted before the synthetic centres are skipped, so the count can reach the total:
            // for one synthetic centre followed by two analytic ones, progress shows 2 of 3, then
            // 3 of 3.
            ++feitos;
            const TCentroCusto centro{serie.centro, serie.linha.classif, serie.linha.descricao};
            FLinhas.Imprimir(FEmpresa, serie, centro.Titulo());
            // A synthetic centre has only its line of totals; accounts are fetched for analytic
            // centres.
            if (serie.linha.Sintetica()) continue;
            ImprimirContas(centro);
            if (FReport.CSLShowProgress(feitos, static_cast<int>(arvore.size()))) return;
        }
    }

    void ImprimirContas(const TCentroCusto& centro) {
        FProvedor.Processar({{"pCodigoCentroCusto", centro.codigo},
                             {"pTipoMesclarPlano", int{mpContasComCentros}},
                             {"pListaCentroTitulo", false},
                             {"pListarCentroSint", false}});
        auto& saldos = FProvedor.Resultado();
        // Taken before the test for an empty result, so the company's first centre uses up the
        // restart even when it has no accounts.
        const bool reiniciar = std::exchange(FReinicioPendente, false);
        if (saldos.IsEmpty()) return;
        if (reiniciar) ReiniciarComFolhaInicial();

        // Keeps the rows that carry no centre, which is why each series is given the centre's code
        // below.
        AplicarFiltroContas(saldos, "CODIGOCENTROCUSTO = null");
        auto contas = LerSeriesMensais(saldos, "CLASSIFCONTA;TIPOCONTA;DESCRCONTA", "CONTACTB");
        for (auto& conta : contas) {
            conta.centro = centro.codigo;
            if (!FImprimirContaSaldoZero) OmitirMesesZerados(conta);
        }
        // Runs after the months are dropped, to remove accounts left with none, and before the
        // first account is handed to the heading.
        std::erase_if(contas, [](const TSerieMensal& conta) { return conta.meses.empty(); });

        // With the tree, the centre's line of totals already serves as its heading. In the plain
        // list, a centre whose accounts were all removed still gets a heading, with a null first
        // account, and the closing section; one with no rows has returned above with neither.
        if (!FImprimirTotalCentroCusto) {
            FParams.SetValues("R1", centro.Titulo());
            FLinhas.ImprimirCabecalho(scCentro, contas.empty() ? nullptr : &contas.front());
        }
        // Its heading, or its line of totals, has just printed.
        FContinuacao.Abrir(0, {centro.Titulo()});
        for (const auto& conta : contas) FLinhas.Imprimir(FEmpresa, conta, TextoDaConta(conta.linha, FTextoConta));
        // Closed before the closing section, so the centre no longer counts as printing if that
        // section starts a page.
        FContinuacao.Fechar();
        FReport.RepPrintSection(scFecho);
    }

    /// An account that never has a balance loses all its months; any other keeps each one that has a balance or the value.
    void OmitirMesesZerados(TSerieMensal& conta) const {
        const auto semSaldo = [](const auto& mes) { return EhZero(mes.second.saldoAtual); };
        // Looks at balances alone. With debits listed, balances 100, 0, 0 and debits 0, 30, 0 keep
        // the first two months, but balances 0, 0, 0 with the same debits lose all three.
        if (std::ranges::all_of(conta.meses, semSaldo)) conta.meses.clear();
        std::erase_if(conta.meses, [&](const auto& mes) { return semSaldo(mes) && EhZero(FValor.De(mes.second)); });
    }

    /// The next page is page 1, after an empty initial sheet if that is wanted.
    void ReiniciarComFolhaInicial() {
        ReiniciarPaginas(FReport);
        if (!FImpFolhaInicial) return;
        FReport.BeginPage();
        FReport.FinishPage();
        // The blank sheet has taken a number, so the count goes back to 0 for the next page to be
        // 1.
        FReport.SetPageNo(0);
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TPeriodo FPeriodo;
    const TValorListado FValor;
    // The whole selection of centres, used to list them or build the tree; ImprimirContas passes a
    // single centre's code under the same parameter.
    const std::string FCodigoCentroCusto;
    const bool FImprimirTotalCentroCusto;
    const bool FImprimirContaSaldoZero;
    const TOpcoesTextoConta FTextoConta;
    // True only when pImpressaoIndividual is on as well.
    const bool FImpFolhaInicial;

    TnCabecalhoRelatorio FCabecalho;
    TProvedor FProvedor;
    TLinhasCentros FLinhas;

    TCodigo FEmpresa = 0;
    /// A later company's pages restart at its first analytic centre, and not at all when that one has no accounts.
    bool FReinicioPendente = false;
    /// The centre whose accounts are printing.
    TContinuacao FContinuacao;
    // Last: its handlers reach the members above from the moment it is built.
    TEventos FEventos;
};

class TrlCostCenterTracking final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.14.0]"; }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        const auto periodo = LerPeriodo(Params());
        // A missing or reversed date prints nothing, and is ruled out before the months are
        // counted; a period that starts and ends on the same day passes.
        if (empresas.empty() || periodo.inicial.IsZero() || periodo.final.IsZero() || periodo.final < periodo.inicial) return;
        RecusarMesesDemais(Report(), periodo);
        if (MesesDoPeriodo(periodo).empty()) return;
        // One instance serves all the companies, since FReinicioPendente has to carry over from
        // one to the next.
        TAcompanhamentoCentros acompanhamento{Report(), periodo};
        for (const auto& empresa : empresas) acompanhamento.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCostCenterTracking)

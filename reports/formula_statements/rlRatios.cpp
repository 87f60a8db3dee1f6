// The ratios report: each configured ratio with its numerator, denominator and observation, or its results in three periods side by
// side and as a chart.
#include <array>

#include "formula_balances.h"
#include "formula_pages.h"
#include "frame/amounts.h"
#include "frame/captions.h"
#include "frame/chart.h"
#include "frame/form.h"
#include "frame/options.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/currency.h"
#include "host/format.h"
#include "ratios.h"

namespace {

// These numbers address the bands of the report's layout, through GetSections and RepPrintSection,
// so they may change only together with it.
enum TSection : int {
    scTitulos = 8,
    scSeparador = 9,
    scTitulosPeriodos = 10,
    scIndice = 11,
    scLinhaPeriodos = 12,
    scGrafico = 13,
    scCabecalho = 14,
    scCabecalhoComLogo = 15,
    scAssinaturas = 16,
    scLinhaEmBranco = 17,
    scTermo = 18,
    scDataTermo = 19,
    scMaisAssinaturas = 20,
};

/// The values of pModeloIndice. Any other prints the columns of three periods, but computes only the first.
enum TModeloIndice : int { miUmPeriodo = 1, miTresPeriodos = 2 };

constexpr int AlturaIndice = 7 * AlturaLinha;
// Both the chart's normal height in lines and the divisor that gives the line above it its height;
// see AjustarAlturas.
constexpr int LinhasGrafico = 9;
constexpr int LimiteCorpoPagina = 64;

/// The display parameters of one period.
struct TColunaPeriodo {
    const char* titulo;
    const char* resultado;
    const char* unidade;
};
// The results run one number ahead of their columns because P1 holds the ratio's description: the
// second period has its title in C2, its result in P3 and its unit in PP2.
constexpr std::array<TColunaPeriodo, 3> Colunas{{{"C1", "P2", "PP1"}, {"C2", "P3", "PP2"}, {"C3", "P4", "PP3"}}};

/// The report's period first. One that the model does not compute has no balances.
using TSaldosPeriodos = std::array<TSaldosPorConta, Colunas.size()>;

// Must not give more periods than Colunas has entries, because EscreverPeriodos and GerarSaldos
// index their arrays with its positions.
std::vector<TPeriodo> Periodos(const TnpqPowerParam& params, int modelo) {
    const auto periodo = LerPeriodo(params);
    return modelo == miTresPeriodos ? CalcularPeriodosComparacao(periodo) : std::vector{periodo};
}

/// Refuses, when the accountant signs, a choice of partners that is no whole number.
TOpcoesPaginasFormulas OpcoesPaginas(TnrwReport& report, const TnpqPowerParam& params, int modelo) {
    if (params.Flag("pAssinCont")) ExigirInteiros(params, {"pAssinSocio"});
    auto cabecalho = LerOpcoesCabecalho(params, "pIncluirLogo", SemEComLogo(scCabecalho, scCabecalhoComLogo));
    cabecalho.impressaoIndividual = params.Flag("pImpressaoIndividual", true);
    // The hook captures the report by reference and is kept with the page options, so the report
    // must outlive them.
    return {.cabecalho = cabecalho,
            .sectionsTitulos = {modelo == miUmPeriodo ? scTitulos : scTitulosPeriodos},
            .termo = {.espaco = scLinhaEmBranco, .memo = scTermo, .data = scDataTermo},
            .assinaturas = EscolherAssinaturas(params, {scAssinaturas, scMaisAssinaturas}, PedeAlgumSocio(params)),
            .antesSection = [&report](int section) { LimitarCorpo(report, section, LimiteCorpoPagina); }};
}

// One object serves all companies: the constructor reads the parameters, sets the band heights and
// writes the period titles once. ImprimirEmpresa then loads a company's ratios, generates the
// balances of every computed period and prints each ratio from them.
class TRelatorioIndices {
public:
    // Reads the model once and hands it on, so that the members and the free functions that build
    // them work with the same value.
    explicit TRelatorioIndices(TnrwReport& report)
        : TRelatorioIndices{report, report.GetParams().Inteiro("pModeloIndice", miUmPeriodo)} {}

    void ImprimirEmpresa(const TEmpresa& empresa) {
        FPaginas.Verificar(empresa);
        const auto indices = CarregarIndices(empresa.codigo, FParams.Texto("pCodigoIndice"));
        // Leaves before the balances are generated, as there is nothing to evaluate with them.
        if (indices.empty()) return;
        std::optional<TSaldosPeriodos> saldos;
        // Two ways out, LerEmMoeda declining and GerarSaldos having no answer. Both come before
        // IniciarEmpresa, so such a company starts no pages.
        if (!LerEmMoeda(FReport, empresa, [&] { saldos = GerarSaldos(empresa); }) || !saldos) return;

        FPaginas.IniciarEmpresa(empresa);
        for (const auto& indice : indices) {
            // CarregarIndices also delivers ratios without formula lines; they would print as a
            // bare 0.
            if (!indice.TemFormula()) continue;
            FParams.SetValues("P1", indice.descricao);
            if (FModelo == miUmPeriodo)
                ImprimirCalculo(indice, saldos->front());
            else
                ImprimirPeriodos(indice, *saldos);
        }
        FPaginas.Encerrar();
    }

private:
    // Every part is built from the arguments, none from another member.
    TRelatorioIndices(TnrwReport& report, int modelo)
        : FReport{report},
          FParams{report.GetParams()},
          FModelo{modelo},
          FComGrafico{modelo == miTresPeriodos && report.GetParams().Flag("pImprimirComoGrafico", true)},
          FPeriodos{Periodos(report.GetParams(), modelo)},
          FCifra{TnUtilMoeda{report.GetParams().Codigo("pCodigoMoeda")}.GetCifraOuSimbolo()},
          FPaginas{report, OpcoesPaginas(report, report.GetParams(), modelo)},
          FProvedor{CriarProvedorSaldos(report.GetParams(),
                                        {{"pListarContasMovimentoZero", false}, {"pConsiderarFiltroLctoCtb", true}})} {
        // The other models carry their periods in the column titles instead.
        MostrarObjetos(report, {"EtqPeriodo", "EtqPeriodoLogo"}, FModelo == miUmPeriodo);
        if (FComGrafico) FGrafico.emplace(report);
        AjustarAlturas();
        EscreverPeriodos();
        AvisarFiltrosAtivos(report, FPeriodos.front().final);
    }

    /// The user's spacing goes to the model's tallest band.
    void AjustarAlturas() {
        // The branches below exclude one another, so the spacing is built at most once and for a
        // single band. An unknown model builds none.
        const auto ajustar = [&](int section, int alturaNormal) {
            FEntrelinhas.emplace(
                FReport,
                TEntrelinhas::TOpcoes{.sections = {section}, .aplicar = FParams.Flag("ReportFor"), .alturaNormal = alturaNormal});
        };
        if (FComGrafico) {
            ajustar(scGrafico, LinhasGrafico * AlturaLinha);
            // Read after ajustar, so that a change in the chart's height reaches this line as
            // well. With the chart at its normal 9 * AlturaLinha, the line gets exactly
            // AlturaLinha.
            FReport.GetSections(scLinhaPeriodos).height = FReport.GetSections(scGrafico).height / LinhasGrafico;
        } else if (FModelo == miTresPeriodos) {
            ajustar(scLinhaPeriodos, AlturaLinha);
        } else if (FModelo == miUmPeriodo) {
            ajustar(scIndice, AlturaIndice);
        }
    }

    void EscreverPeriodos() {
        // Has to come before the titles are written, as it would erase them. It also leaves C2 and
        // C3 blank when there is only one period.
        TVariaveisLinha{FParams, {{"P", 4}, {"C", 4}}}.Limpar();
        for (std::size_t n = 0; n < FPeriodos.size(); ++n)
            FParams.SetValues(Colunas[n].titulo, DateToStr(FPeriodos[n].inicial) + " a " + DateToStr(FPeriodos[n].final));
    }

    /// No answer for a company that has nothing in the report's own period.
    std::optional<TSaldosPeriodos> GerarSaldos(const TEmpresa& empresa) {
        TSaldosPeriodos saldos;
        for (std::size_t n = 0; n < FPeriodos.size(); ++n) {
            ProcessarEmpresa(FProvedor, empresa, FPeriodos[n]);
            // Asked right after the first period, while the provider still holds it. Earlier
            // periods may be empty and still print; stopping here also spares their computation.
            if (n == 0 && !FProvedor.ExisteMovimento()) return std::nullopt;
            saldos[n] = TSaldosPorConta{FProvedor.Resultado()};
        }
        return saldos;
    }

    // For a percentage without decimals, numerator 50 and denominator 200 give P2 "50", P3 "200"
    // and P4 " x 100 = 25%". For an amount, 200 over 50 gives P4 " = ", the currency sign and "
    // 4".
    void ImprimirCalculo(const TIndice& indice, const TSaldosPorConta& saldos) {
        const auto resultado = indice.Resultado(saldos);
        FParams.SetValues("P2", indice.Formatar(saldos.Avaliar(indice.numerador)));
        FParams.SetValues("P3", indice.Formatar(saldos.Avaliar(indice.denominador)));
        FParams.SetValues("P4", indice.percentual ? " x 100 = " + resultado + "%" : " = " + FCifra + " " + resultado);
        FParams.SetValues("pDescricao", indice.Observacao(saldos));
        FReport.RepPrintSection(scIndice);
        ImprimirSeCouber(FReport, scSeparador);
    }

    void ImprimirPeriodos(const TIndice& indice, const TSaldosPeriodos& saldos) {
        // Goes over all columns, not just the computed periods. A column without balances has a
        // zero denominator and hence the quotient 0, which replaces the value of the previous
        // ratio.
        for (std::size_t n = 0; n < Colunas.size(); ++n) {
            FParams.SetValues(Colunas[n].resultado, indice.Resultado(saldos[n]));
            // The empty unit must be written too, or the "%" of a previous ratio would stay beside
            // an amount.
            FParams.SetValues(Colunas[n].unidade, indice.percentual ? "%" : "");
        }
        // A chart has no title but the line above it.
        if (FGrafico) ManterJuntas(FReport, {{scLinhaPeriodos}, {scGrafico}});
        FReport.RepPrintSection(scLinhaPeriodos);
        // The separator is printed by ImprimirGrafico, so without a chart the ratios' lines follow
        // one another directly.
        if (FGrafico) ImprimirGrafico(indice, saldos);
    }

    /// It shows the plain quotients, of a percentage too.
    void ImprimirGrafico(const TIndice& indice, const TSaldosPeriodos& saldos) {
        // The same series object serves every ratio; without this the points of the previous one
        // would remain.
        FGrafico->Limpar();
        // The labels are the titles left by EscreverPeriodos. A ratio whose line reads 25% is
        // charted as 0.25.
        for (std::size_t n = 0; n < Colunas.size(); ++n)
            FGrafico->Adicionar(FParams.GetValues(Colunas[n].titulo), {{.valor = indice.Quociente(saldos[n])}});
        FReport.RepPrintSection(scGrafico);
        ImprimirSeCouber(FReport, scSeparador);
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const int FModelo;
    const bool FComGrafico;
    const std::vector<TPeriodo> FPeriodos;
    const std::string FCifra;

    // Both optionals are filled in the constructor's body, because whether they are needed depends
    // on the model. The printing methods test FGrafico itself to know if there is a chart.
    std::optional<TEntrelinhas> FEntrelinhas;
    std::optional<TSeriesGrafico> FGrafico;
    TPaginasFormulas FPaginas;
    TProvedor FProvedor;
};

class TrlRatios final : public TRelatorioLivroFolha<> {
public:
    using TRelatorioLivroFolha::TRelatorioLivroFolha;

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }

    /// The F6 button follows its two options whichever parameter changed.
    void DoParamChange(TnpqParamItem& param) override {
        // The qualified call goes straight to TRelatorioEmpresaAtiva, so an override in
        // TRelatorioLivroFolha would not run.
        TRelatorioEmpresaAtiva::DoParamChange(param);
        FLivroFolha.HabilitarBotao(FLivroFolha.PodeConfigurarLivroFolha());
    }

    void ImprimirInterno() override {
        const auto empresas = EmpresasOuFiliais(Report(), FLivroFolha);
        // Built once, outside the loop, because its constructor changes the band heights and the
        // visible labels of the report.
        TRelatorioIndices relatorio{Report()};
        TProgresso progresso{Report(), empresas.size()};
        for (const auto& empresa : empresas) {
            // A true answer ends the run before the next company is touched.
            if (progresso.Avancar()) return;
            relatorio.ImprimirEmpresa(empresa);
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlRatios)

// The monthly follow-up as charts: a line per account with a point per month, and a page for every few accounts.
#include <algorithm>

#include "follow_up_pages.h"
#include "frame/chart.h"
#include "frame/events.h"
#include "frame/form.h"
#include "frame/months.h"
#include "frame/options.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "frame/request_limits.h"
#include "host/format.h"
#include "periods.h"
#include "pivot.h"

namespace {

constexpr TOpcoesPaginas Paginas{.sectionCabecalho = 8, .assinaturas = {10, 11}, .sempreIndividual = true};
constexpr int scGrafico = 9;
constexpr int SeriesPorPaginaPadrao = 10;

/// The values of pLegenda; any other shows both.
enum TLegenda : int { lgCodigo = 1, lgDescricao = 2 };

class TGraficoMensal {
public:
    /// A date that is no date raises before the pages take the report's events.
    explicit TGraficoMensal(TnrwReport& report) : TGraficoMensal{report, PeriodoEstrito(report.GetParams())} {}

    /// False when the user stopped the provider.
    bool ImprimirEmpresa(const TEmpresa& empresa) {
        FPaginas.IniciarEmpresa(empresa);
        if (!CarregarContas(empresa.codigo)) return false;

        for (const auto& conta : FPivo.Linhas()) {
            if (FSeries.Quantidade() == FQtdSeriesPag) {
                ImprimirGrafico();
                FReport.SetCSLIsPageEnd();
            }
            FSeries.Adicionar(Legenda(conta), Pontos(conta));
        }
        ImprimirGrafico();
        FPaginas.EncerrarEmpresa();
        FReport.SetPageNo(0);
        return true;
    }

private:
    TGraficoMensal(TnrwReport& report, const TPeriodo& periodo)
        : TGraficoMensal{report, periodo, MesesDoPeriodo(periodo),
                         LerValorListado(report.GetParams(), TOrdemListar::SaldoPorUltimo)} {}

    // Every part is built from the arguments, none from another member.
    TGraficoMensal(TnrwReport& report, const TPeriodo& periodo, const std::vector<TPeriodo>& meses, const TValorListado& valor)
        : FReport{report},
          FParams{report.GetParams()},
          FPeriodo{periodo},
          FMeses{meses},
          FRotulos{TitulosDosMeses(meses)},
          FValor{valor},
          FQtdSeriesPag{std::max(report.GetParams().Inteiro("pQtdSeriesPag", SeriesPorPaginaPadrao), 1)},
          FDadoNaLegenda{report.GetParams().Inteiro("pLegenda", lgCodigo)},
          FPivo{report.GetParams(), {.periodos = static_cast<int>(meses.size()), .valor = valor}},
          FProvedor{CriarProvedorSaldos(report.GetParams())},
          FSeries{report},
          FPaginas{report, Paginas, periodo.final},
          FEventos{report, FPaginas.Cabecalho()} {
        FParams.SetValues("C1", FValor.legenda);
        PrepararGrafico();
    }

    void PrepararGrafico() {
        constexpr int AcrescimoBanda = 100, Topo = 6, Altura = 676;
        FReport.GetSections(scGrafico).height += AcrescimoBanda;
        FSeries.Grafico().top = Topo;
        FSeries.Grafico().height = Altura;
    }

    /// Each month counts whole, wherever in it the period starts or ends.
    bool CarregarContas(TCodigo empresa) {
        FPivo.Limpar();
        for (int mes = 0; mes < std::ssize(FMeses); ++mes) {
            FProvedor.DefinirPeriodo(FMeses[mes]);
            if (!FProvedor.Processar({{"pCodigoEmpresa", empresa}})) return false;
            if (FProvedor.ExisteMovimento()) FPivo.Incluir(FProvedor.Resultado(), mes);
        }
        return true;
    }

    std::string Legenda(const TLinhaPivo& conta) const {
        if (FDadoNaLegenda == lgDescricao) return conta.descricao;
        return std::to_string(conta.conta) + (FDadoNaLegenda == lgCodigo ? "" : " " + conta.descricao);
    }

    std::vector<TSerie::TPonto> Pontos(const TLinhaPivo& conta) const {
        std::vector<TSerie::TPonto> pontos;
        for (std::size_t mes = 0; mes < FRotulos.size(); ++mes) pontos.push_back({conta.valores[mes], FRotulos[mes]});
        return pontos;
    }

    void ImprimirGrafico() {
        FReport.RepPrintSection(scGrafico);
        FSeries.Limpar();
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TPeriodo FPeriodo;
    const std::vector<TPeriodo> FMeses;
    const TnStringArray FRotulos;
    const TValorListado FValor;
    const int FQtdSeriesPag;
    const int FDadoNaLegenda;

    TPivo FPivo;
    TProvedor FProvedor;
    TSeriesGrafico FSeries;
    TPaginasAcompanhamento FPaginas;
    // Last: its handlers reach the members above from the moment it is built; it keeps the pages' header by reference.
    TEventos FEventos;
};

class TrlMonthlyTrackingChart final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.112.0]"; }

    /// Months closer than a unit of the chart's width would fall on one point.
    void RecusarMesesDemais() {
        const TPeriodo periodo = PeriodoEstrito(Params());
        const auto* grafico = Report().GraficoByName("Gráfico1");
        if (!grafico || periodo.inicial.IsZero() || periodo.final.IsZero() || periodo.final < periodo.inicial) return;
        RecusarAlemDe(MonthsBetween(periodo.inicial, periodo.final), grafico->width, "meses",
                      "um por unidade dos " + std::to_string(grafico->width) + " da largura do gráfico");
    }

    void DoParamChange(TnpqParamItem& param) override {
        TRelatorioEmpresaAtiva::DoParamChange(param);
        ExigirSe(Report(), param, "pInclLivroFol", {"pNumeroLivro", "pNumeroFolha"});
    }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        if (empresas.empty()) return;
        RecusarMesesDemais();
        TGraficoMensal grafico{Report()};
        TProgresso progresso{Report(), empresas.size()};
        for (const auto& empresa : empresas) {
            if (!grafico.ImprimirEmpresa(empresa)) return;
            progresso.Avancar();
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlMonthlyTrackingChart)

// The yearly follow-up: each account's balance, debits, credits or movement, calendar year by calendar year.
#include "follow_up_lines.h"
#include "frame/amounts.h"
#include "frame/events.h"
#include "frame/form.h"
#include "frame/registration.h"
#include "host/format.h"

namespace {

enum TSection : int { scTitulos = 10, scFimTitulos = 11 };

/// From the year of pAnoInicial to that of pAnoFinal, which are dates.
std::vector<TPeriodo> LerAnos(const TnpqPowerParam& params) {
    // Both dates are read here, before the constructor that receives the list replaces the two
    // parameters with the text of the years.
    const TData inicial = params.Data("pAnoInicial"), final = params.Data("pAnoFinal");
    // A missing date or a first year after the last is refused, so the list that returns holds at
    // least one year; the titles, the pages and the layout take its front and back without
    // testing. Two dates in the same year pass whatever their order.
    if (inicial.IsZero() || final.IsZero() || inicial.Ano() > final.Ano()) throw EErro{"Período inválido!, verifique..."};
    std::vector<TPeriodo> anos;
    // Only the years count, not the days: 15/03/2021 to 02/02/2023 gives 2021, 2022 and 2023, each
    // from January 1 to December 31.
    for (int ano = inicial.Ano(); ano <= final.Ano(); ++ano) anos.push_back({{ano, 1, 1}, {ano, 12, 31}});
    return anos;
}

// One title for each year, in the same order, so that an index means the same year in both lists.
TnStringArray TitulosDosAnos(std::span<const TPeriodo> anos) {
    TnStringArray titulos;
    for (const auto& ano : anos) titulos.push_back(FormatDateTime("yyyy", ano.inicial));
    return titulos;
}

class TAcompanhamentoAnual : TColunasAcompanhamento {
public:
    /// Years out of order raise before the pages take the report's events.
    explicit TAcompanhamentoAnual(TnrwReport& report) : TAcompanhamentoAnual{report, LerAnos(report.GetParams())} {}

    // Runs the provider once for each year and gathers the results in the pivot, where the index
    // of the year is the column. The object serves one company after another, so the pivot is
    // emptied first.
    void ImprimirEmpresa(const TEmpresa& empresa) {
        FPivo.Limpar();
        for (int ano = 0; ano < FIntervalo; ++ano) {
            FProvedor.DefinirPeriodo(FAnos[ano]);
            FProvedor.Processar({{"pCodigoEmpresa", empresa.codigo}});
            FPivo.Incluir(FProvedor.Resultado(), ano);
        }
        // Tested before the pages are started, so a company without rows leaves neither a header
        // nor a closing.
        if (FPivo.Linhas().empty()) return;

        FPaginas.IniciarEmpresa(empresa);
        FLinhas.Imprimir(FPivo.NaOrdemDoPlano());
        FPaginas.EncerrarEmpresa();
    }

private:
    // Second step of the chain: the years are known by now, and the titles and the listed value
    // are worked out once for the several members that need them.
    TAcompanhamentoAnual(TnrwReport& report, const std::vector<TPeriodo>& anos)
        : TAcompanhamentoAnual{report, anos, TitulosDosAnos(anos),
                               LerValorListado(report.GetParams(), TOrdemListar::SaldoPrimeiro)} {}

    // Every part is built from the arguments, none from another member.
    TAcompanhamentoAnual(TnrwReport& report, const std::vector<TPeriodo>& anos, const TnStringArray& titulos,
                         const TValorListado& valor)
        : FParams{report.GetParams()},
          FAnos{anos},
          FIntervalo{static_cast<int>(anos.size())},
          FTitulos{titulos},
          FValor{valor},
          FValores{report.GetParams(), {{"D", LerMaxColunas(report.GetParams())}, {"p", LerMaxColunas(report.GetParams())}}},
          FPivo{report.GetParams(), {.periodos = static_cast<int>(anos.size()), .valor = valor}},
          FProvedor{CriarProvedorSaldos(report.GetParams())},
          FPaginas{report, PaginasDoQuadro, anos.back().final},
          FLinhas{report, *this, {.titulos = titulos, .sectionTitulos = scTitulos, .sectionFimTitulos = scFimTitulos}},
          FEventos{report, {.inicioPagina = [this] { FLinhas.IniciarPagina(FPaginas.Cabecalho()); }}} {
        // From here on these parameters carry the text of the first and last year, so whoever
        // needs the dates has to read them earlier, as LerAnos and ImprimirInterno do.
        FParams.SetValues("pAnoInicial", FTitulos.front());
        FParams.SetValues("pAnoFinal", FTitulos.back());
        FParams.SetValues("pTipoMovim", FValor.legenda);
        AjustarLayout(report, {.periodos = FIntervalo});
    }

    void EscreverValor(int coluna, double valor) override {
        TColunaValor{FParams, Numerado("D", coluna), Numerado("p", coluna)}.Escrever(valor);
    }

    void LimparValores() override { FValores.Limpar(); }

    TnpqPowerParam& FParams;
    // A copy, because the vector that the public constructor passes down is a temporary.
    const std::vector<TPeriodo> FAnos;
    const int FIntervalo;
    const TnStringArray FTitulos;
    const TValorListado FValor;
    const TVariaveisLinha FValores;

    TPivo FPivo;
    TProvedor FProvedor;
    TPaginasAcompanhamento FPaginas;
    TLinhasAcompanhamento FLinhas;
    // Last: its handlers reach the members above from the moment it is built.
    TEventos FEventos;
};

class TrlYearlyTracking final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.112.0]"; }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        if (empresas.empty()) return;
        const TData inicial = Params().Data("pAnoInicial"), final = Params().Data("pAnoFinal");
        // A missing date skips this limit and is left for LerAnos to refuse. Both ends count: 2019
        // to 2023 is 2023 - 2019 + 1 = 5 years.
        if (!inicial.IsZero() && !final.IsZero())
            RecusarPeriodosDemais(Report(), final.Ano() - inicial.Ano() + 1,
                                  {.sectionTitulos = scTitulos, .sectionFimTitulos = scFimTitulos}, "anos");
        // Built once, after the limit on the years was checked, and shared by all the companies.
        TAcompanhamentoAnual acompanhamento{Report()};
        for (const auto& empresa : empresas) acompanhamento.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlYearlyTracking)

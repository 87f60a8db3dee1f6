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
    const TData inicial = params.Data("pAnoInicial"), final = params.Data("pAnoFinal");
    if (inicial.IsZero() || final.IsZero() || inicial.Ano() > final.Ano()) throw EErro{"Período inválido!, verifique..."};
    std::vector<TPeriodo> anos;
    for (int ano = inicial.Ano(); ano <= final.Ano(); ++ano) anos.push_back({{ano, 1, 1}, {ano, 12, 31}});
    return anos;
}

TnStringArray TitulosDosAnos(std::span<const TPeriodo> anos) {
    TnStringArray titulos;
    for (const auto& ano : anos) titulos.push_back(FormatDateTime("yyyy", ano.inicial));
    return titulos;
}

class TAcompanhamentoAnual : TColunasAcompanhamento {
public:
    explicit TAcompanhamentoAnual(TnrwReport& report) : FReport{report} {
        FParams.SetValues("pAnoInicial", FTitulos.front());
        FParams.SetValues("pAnoFinal", FTitulos.back());
        FParams.SetValues("pTipoMovim", FValor.legenda);
        AjustarLayout(report, {.periodos = FIntervalo});
    }

    void ImprimirEmpresa(const TEmpresa& empresa) {
        FPivo.Limpar();
        for (int ano = 0; ano < FIntervalo; ++ano) {
            FProvedor.DefinirPeriodo(FAnos[ano]);
            FProvedor.Processar({{"pCodigoEmpresa", empresa.codigo}});
            FPivo.Incluir(FProvedor.Resultado(), ano);
        }
        if (FPivo.Linhas().empty()) return;

        FPaginas.IniciarEmpresa(empresa);
        FLinhas.Imprimir(FPivo.NaOrdemDoPlano());
        FPaginas.EncerrarEmpresa();
    }

private:
    void EscreverValor(int coluna, double valor) override {
        TColunaValor{FParams, Numerado("D", coluna), Numerado("p", coluna)}.Escrever(valor);
    }

    void LimparValores() override { FValores.Limpar(); }

    TnrwReport& FReport;
    TnpqPowerParam& FParams = FReport.GetParams();
    const std::vector<TPeriodo> FAnos = LerAnos(FParams);
    const int FIntervalo = static_cast<int>(FAnos.size());
    const TnStringArray FTitulos = TitulosDosAnos(FAnos);
    const TValorListado FValor = LerValorListado(FParams, TOrdemListar::SaldoPrimeiro);
    const TVariaveisLinha FValores{FParams, {{"D", LerMaxColunas(FParams)}, {"p", LerMaxColunas(FParams)}}};

    TPivo FPivo{FParams, {.periodos = FIntervalo, .valor = FValor}};
    TProvedor FProvedor = CriarProvedorSaldos(FParams);
    TPaginasAcompanhamento FPaginas{FReport, PaginasDoQuadro, FAnos.back().final};
    TLinhasAcompanhamento FLinhas{
        FReport, *this, {.titulos = FTitulos, .sectionTitulos = scTitulos, .sectionFimTitulos = scFimTitulos}};
    // Last: its handlers reach the members above from the moment it is built.
    TEventos FEventos{FReport, {.inicioPagina = [this] { FLinhas.IniciarPagina(FPaginas.Cabecalho()); }}};
};

class TrlYearlyTracking final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.112.0]"; }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        if (empresas.empty()) return;
        const TData inicial = Params().Data("pAnoInicial"), final = Params().Data("pAnoFinal");
        if (!inicial.IsZero() && !final.IsZero())
            RecusarPeriodosDemais(Report(), final.Ano() - inicial.Ano() + 1,
                                  {.sectionTitulos = scTitulos, .sectionFimTitulos = scFimTitulos}, "anos");
        TAcompanhamentoAnual acompanhamento{Report()};
        for (const auto& empresa : empresas) acompanhamento.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlYearlyTracking)

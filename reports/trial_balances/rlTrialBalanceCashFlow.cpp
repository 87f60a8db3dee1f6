// The cash flow as a trial balance: the debits and credits of the cash accounts, and those of the accounts that the money came
// from or went to.
#include "cash_flow_rows.h"
#include "frame/captions.h"
#include "frame/form.h"
#include "frame/registration.h"
#include "host/currency.h"
#include "host/errors.h"
#include "trial_amounts.h"
#include "trial_layout.h"
#include "trial_lines.h"

namespace {

TOpcoesPaginas PaginasDoFluxo(const TnpqPowerParam& params) {
    auto paginas = PaginasDoBalancete(params, LerAssinaturas(params, SectionsAssinaturasBalancete));
    paginas.entrelinhas.aplicar = params.Inteiro("ReportFor") != 0;
    return paginas;
}

/// The run's query; each company sets its own code and whether its books are in the report's currency.
TConsultaFluxoCaixa ConsultaDoFluxo(const TnpqPowerParam& params) {
    return {.periodo = LerPeriodo(params),
            .classifCaixa = params.Texto("pClassifConta"),
            .filiais = params.Texto("pCodigoEstab"),
            .origens = params.Texto("pFiltroOrigemLcto"),
            .idioma = params.Texto("pCodigoIdioma"),
            .relacionarFiliais = params.Inteiro("pRelacionarFiliais")};
}

class TBalanceteFluxoCaixa : TColunasBalancete {
public:
    // Every part is built from the arguments, none from another member.
    explicit TBalanceteFluxoCaixa(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FCodigoMoeda{report.GetParams().Codigo("pCodigoMoeda")},
          FConsulta{ConsultaDoFluxo(report.GetParams())},
          FLinhas{report,
                  PaginasDoFluxo(report.GetParams()),
                  *this,
                  {.layout = LayoutFluxo, .filtro = LerFiltroContas(report.GetParams()), .totalDasFiliaisEhTitulo = true}} {
        ExibirMoeda(FParams);
        ExibirUsuario(FParams);
        PosicionarColunas(report, LayoutFluxo.geometria);
        AvisarFiltrosAtivos(report, FConsulta.periodo.final, FConsulta.origens);
    }

    void ImprimirEmpresa(const TEmpresa& empresa) {
        FConsulta.empresa = empresa.codigo;
        if (!LerCotacao(empresa)) return;
        ExibirMoeda(FParams, empresa.codigo, empresa.filiais, FConsulta.periodo);
        const auto linhas = CarregarFluxoCaixa(FConsulta);
        if (!linhas.empty()) FLinhas.ImprimirEmpresa(empresa, linhas);
    }

private:
    /// A company that keeps its books in the report's currency has the amounts already; any other's are converted. False when the
    /// company must be left out.
    bool LerCotacao(const TEmpresa& empresa) {
        const auto funcional = VerificarMoedaFuncional(FReport, empresa, FCodigoMoeda, FConsulta.periodo);
        if (!funcional) return false;
        FConsulta.moedaFuncional = *funcional;
        FCotacao = {};
        if (FCodigoMoeda == 0 || *funcional) return true;
        return LerEmMoeda(FReport, empresa, [&] { FCotacao = TnUtilMoeda{FCodigoMoeda}.GetCotacao(FConsulta.periodo.final); });
    }

    void PreencherValoresLinha(const TSaldo& saldo) override {
        EscreverMontantes(
            FParams, LayoutFluxo.montantes,
            {.debito = FCotacao.ConverterValorEmMoeda(saldo.debito), .credito = FCotacao.ConverterValorEmMoeda(saldo.credito)});
    }

    std::optional<TData> UltimoMovimento(const TSaldo& saldo) override {
        if (saldo.semSaldoMov) return std::nullopt;
        return DataUltimoMovimento(saldo,
                                   {.empresa = FConsulta.empresa, .periodo = FConsulta.periodo, .filiais = FConsulta.filiais});
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TCodigo FCodigoMoeda;
    TConsultaFluxoCaixa FConsulta;
    TnUtilCotacao FCotacao;
    TLinhasBalancete FLinhas;
};

class TrlTrialBalanceCashFlow final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.0.0]"; }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        if (empresas.empty()) return;
        TBalanceteFluxoCaixa balancete{Report()};
        for (const auto& empresa : empresas) balancete.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlTrialBalanceCashFlow)

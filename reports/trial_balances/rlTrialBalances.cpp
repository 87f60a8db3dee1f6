// The trial balance: each company's accounts with their balances and movement in a period, in one of six sets of columns. The
// printed lines are also left in the main dataset.
#include "frame/captions.h"
#include "frame/export.h"
#include "frame/form.h"
#include "frame/provider.h"
#include "frame/registration.h"
#include "host/format.h"
#include "host/sql.h"
#include "trial_amounts.h"
#include "trial_layout.h"
#include "trial_lines.h"

namespace {

/// Those who read the export count on this size, and the host cuts nothing by itself.
constexpr int TamanhoDescricaoExportada = 50;

TListaMontantes MontantesImpressos(int tipo) {
    switch (tipo) {
        case tbVerificacao: return MontantesVerificacao;
        case tbMovimento:
        case tbMoeda: return MontantesMovimento;
        case tbResumido:
        case tbPercentual: return MontantesResumo;
        case tbSaldoAtual: return MontantesSaldoAtual;
        default: return {};
    }
}

class TBalancete : TColunasBalancete {
public:
    explicit TBalancete(TnrwReport& report) : FReport{report} {
        EscreverLegendas();
        PosicionarColunas(report, GeometriaDoTipo(FTipo));
        PrepararProvedor();
        AvisarFiltrosAtivos(report, FPeriodo.final, FParams.Texto("pFiltroOrigemLcto"));
    }

    void ImprimirEmpresa(const TEmpresa& empresa) {
        FEmpresa = empresa.codigo;
        FTipoSaldoEmpresa = PegarTipoSaldoCtbEmpresa(FEmpresa, FTipoSaldoCtb);
        const auto processar = [&] { FProvedor.Processar({{"pTipoSaldoCtb", FTipoSaldoEmpresa}, {"pCodigoEmpresa", FEmpresa}}); };
        if (!LerEmMoeda(FReport, empresa, processar)) return;
        auto& saldos = FProvedor.Resultado();
        if (saldos.IsEmpty()) return;

        if (FTipo == tbMoeda) FProvedor.AvisarMoeda(FReport, empresa);
        EscreverMoeda(MoedaDosValores(FParams, FEmpresa, FParams.Texto("pCodigoEstab"), FPeriodo));
        ExibirMoeda(FParams, FEmpresa, FParams.Texto("pCodigoEstab"), FPeriodo);  // with the quotation that converts
        saldos.SetIndexFieldNames(OrdemDoBalancete);
        FLinhas.ImprimirEmpresa(empresa, LerLinhas(saldos));
    }

private:
    void EscreverLegendas() {
        EscreverMoeda(FParams.Codigo("pCodigoMoeda"));
        ExibirUsuario(FParams);
        FParams.SetValues("pTipoSaldoCtb", FTipoSaldoCtb == tsSocietario ? "Balancete – Societário" : "Balancete – Fiscal");
    }

    /// The caption, and the title of the currency layout, name the currency in which the figures print.
    void EscreverMoeda(TCodigo moeda) {
        ExibirMoeda(FParams, moeda);
        if (FTipo != tbMoeda) return;
        const auto nome = NomeDaMoeda(moeda).value_or("Real");
        FParams.SetValues("pNomeMoeda", FParams.Flag("pImprimirGrafico") ? AnsiUpperCase(nome) : nome);
    }

    void PrepararProvedor() {
        FProvedor.DefinirPeriodo(FPeriodo);
        FProvedor.Definir({{"pRelacionarEstab", FParams.Inteiro("pRelacionarFiliais") != rfNao},
                           {"pListarContasMovimentoZero", FParams.Texto("pImpSaldoZero")}});
        FProvedor.Repassar(FParams, {"pCodigoEstab", "pClassifConta", "pFiltroOrigemLcto", "pPercentualCotas", "pCodigoIdioma",
                                     "pCodigoMoeda", "pGerarMoedaFuncionalEmReais"});
    }

    /// Only the list of closing balances has a third way with zeros.
    TOpcoesFiltroContas LerFiltro() const {
        auto filtro = LerFiltroContas(FParams);
        if (FTipo == tbSaldoAtual) filtro.impSaldoZero = FParams.Inteiro("pImpSaldoZero");
        return filtro;
    }

    void IniciarGrupo(const TSaldo& primeira) override {
        FBasePercentual[PegarGrupoClassif(primeira.classif)] = primeira.saldoAtual;
    }

    void PreencherValoresLinha(const TSaldo& saldo) override {
        EscreverMontantes(FParams, FImpressos, saldo);
        if (FTipo == tbPercentual) FPercentual.SetValue(FormatFloat("##0.000", Percentual(saldo)));
    }

    double Percentual(const TSaldo& saldo) const {
        const double base = FBasePercentual.at(PegarGrupoClassif(saldo.classif));
        return EhZero(base) ? 0 : RoundValor(saldo.saldoAtual * 100 / base, 3);
    }

    std::optional<TData> UltimoMovimento(const TSaldo& saldo) override {
        if (!saldo.TemDebitoOuCredito()) return std::nullopt;
        return DataUltimoMovimento(saldo, {.empresa = FEmpresa,
                                           .periodo = FPeriodo,
                                           .filiais = FParams.Texto("pCodigoEstab"),
                                           .tipoSaldoCtb = FTipoSaldoEmpresa,
                                           .moeda = FParams.Codigo("pCodigoMoeda")});
    }

    TFieldDefs CamposExportacao() const {
        TFieldDefs campos{{"CODIGOEMPRESA", TFieldType::Inteiro},
                          {"CONTACTB", TFieldType::Inteiro},
                          {"CLASSIFCONTA", TFieldType::Texto, 30},
                          {"DESCRCONTA", TFieldType::Texto, TamanhoDescricaoExportada}};
        if (FUltMovim) campos.push_back({"ULTIMOMOVIMENTO", TFieldType::Texto, 10});
        AcrescentarCampos(campos, FExportados);
        if (FTipo == tbPercentual) campos.push_back({"PERCENTUAL", TFieldType::Real});
        return campos;
    }

    /// The date and the percentage are exported as they print.
    void GravarLinhaExportacao(const TSaldo& saldo) override {
        TValores linha{FEmpresa, saldo.conta, saldo.classif, Copy(saldo.descricao, 1, TamanhoDescricaoExportada)};
        if (FUltMovim) linha.emplace_back(FParams.GetValues("R4"));
        AcrescentarValores(linha, FExportados, saldo);
        if (FTipo == tbPercentual) linha.emplace_back(StrToFloat(LimparStrToAlphaNumeric(FPercentual.GetAsString(), "0")));
        FExportacao.Dados().AppendRecord(linha);
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams = FReport.GetParams();
    const int FTipo = FParams.Inteiro("pTipoBalancete");
    const int FTipoSaldoCtb = FParams.Inteiro("pTipoSaldoCtb");
    const TPeriodo FPeriodo = LerPeriodo(FParams);
    const bool FUltMovim = FParams.Flag("pUltMovim");
    const TListaMontantes FImpressos = MontantesImpressos(FTipo);
    /// A type that prints no amounts still exports those of the summary.
    const TListaMontantes FExportados = FImpressos.empty() ? MontantesResumo : FImpressos;
    TnpqParamItem& FPercentual = FParams["R8"];

    TPaginasBalancete FPaginas{FReport,
                               PaginasDoBalancete(FParams, MontarParamsAssinaturas(FParams, SectionsAssinaturasBalancete))};
    TLinhasBalancete FLinhas{FPaginas, *this, {.filtro = LerFiltro()}};
    TProvedor FProvedor{ProvedorSaldos};
    TExportacao FExportacao{FReport, CamposExportacao()};

    TCodigo FEmpresa = 0;
    int FTipoSaldoEmpresa = tsSocietario;
    /// By first-level group, since a group's totals may print after the next group has begun.
    std::map<std::string, double> FBasePercentual;
};

class TrlTrialBalances final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }

    void DoParamChange(TnpqParamItem& param) override {
        TRelatorioEmpresaAtiva::DoParamChange(param);
        if (Params().Flag("pTipoAssinatura")) ConfigurarAssinaturas(Report());
    }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        if (empresas.empty()) return;
        TBalancete balancete{Report()};
        for (const auto& empresa : empresas) balancete.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlTrialBalances)

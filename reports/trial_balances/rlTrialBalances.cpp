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

/// What the options make of a run, read before any part of it is built.
struct TEscolhas {
    int tipo;
    // The type asked for in the options. The one used for a company is worked out in
    // ImprimirEmpresa and may differ.
    int tipoSaldoCtb;
    TPeriodo periodo;
    bool ultMovim;
    TLayoutBalancete layout;
    /// A type that prints no amounts still exports those of the summary.
    TColunasMontantes exportados;
};

// The type decides the layout, and the layout decides the amounts exported, so they are read in
// that order.
TEscolhas LerEscolhas(const TnpqPowerParam& params) {
    const int tipo = params.Inteiro("pTipoBalancete");
    const auto layout = LayoutDoTipo(tipo);
    return {.tipo = tipo,
            .tipoSaldoCtb = params.Inteiro("pTipoSaldoCtb"),
            .periodo = LerPeriodo(params),
            .ultMovim = params.Flag("pUltMovim"),
            .layout = layout,
            .exportados = layout.montantes.empty() ? LayoutResumo.montantes : layout.montantes};
}

/// Only the list of closing balances has a third way with zeros.
TOpcoesFiltroContas LerFiltro(const TnpqPowerParam& params, int tipo) {
    auto filtro = LerFiltroContas(params);
    // Replaces the value that LerFiltroContas read with the whole number of the option, so that
    // its third value is not lost.
    if (tipo == tbSaldoAtual) filtro.impSaldoZero = params.Inteiro("pImpSaldoZero");
    return filtro;
}

// The order of these fields is a contract with GravarLinhaExportacao, which appends its values by
// position: four fixed fields, the date if wanted, the amounts, the percentage if the layout has
// one. A change here needs the same change there.
TFieldDefs CamposExportacao(const TEscolhas& escolhas) {
    TFieldDefs campos{{"CODIGOEMPRESA", TFieldType::Inteiro},
                      {"CONTACTB", TFieldType::Inteiro},
                      {"CLASSIFCONTA", TFieldType::Texto, 30},
                      {"DESCRCONTA", TFieldType::Texto, TamanhoDescricaoExportada}};
    if (escolhas.ultMovim) campos.push_back({"ULTIMOMOVIMENTO", TFieldType::Texto, 10});
    AcrescentarCampos(campos, escolhas.exportados);
    if (escolhas.layout.percentual) campos.push_back({"PERCENTUAL", TFieldType::Real});
    return campos;
}

// Hands itself to FLinhas as the source of the columns. FLinhas walks the accounts and calls back
// for the amounts, the date of the last movement, the start of a group and the exported row.
class TBalancete : TColunasBalancete {
public:
    // Delegates so that the options are read once, before the members that depend on them are
    // built.
    explicit TBalancete(TnrwReport& report) : TBalancete{report, LerEscolhas(report.GetParams())} {}

    void ImprimirEmpresa(const TEmpresa& empresa) {
        // The company and its type of balance are set before anything prints, because
        // UltimoMovimento and GravarLinhaExportacao read them during the callbacks.
        FEmpresa = empresa.codigo;
        FTipoSaldoEmpresa = PegarTipoSaldoCtbEmpresa(FEmpresa, FEscolhas.tipoSaldoCtb);
        // Passed as a callable so that LerEmMoeda decides on the run. When that returns false the
        // company is skipped and the old result is not touched.
        const auto processar = [&] { FProvedor.Processar({{"pTipoSaldoCtb", FTipoSaldoEmpresa}, {"pCodigoEmpresa", FEmpresa}}); };
        if (!LerEmMoeda(FReport, empresa, processar)) return;
        auto& saldos = FProvedor.Resultado();
        if (saldos.IsEmpty()) return;

        if (FEscolhas.tipo == tbMoeda) FProvedor.AvisarMoeda(FReport, empresa);
        // EscreverMoeda itself calls the short form of ExibirMoeda, so the full call with company
        // and period has to follow it.
        EscreverMoeda(MoedaDosValores(FParams, FEmpresa, FParams.Texto("pCodigoEstab"), FEscolhas.periodo));
        ExibirMoeda(FParams, FEmpresa, FParams.Texto("pCodigoEstab"), FEscolhas.periodo);  // with the quotation that converts
        // Must precede LerLinhas, which reads the rows in the order of the index.
        saldos.SetIndexFieldNames(OrdemDoBalancete);
        FLinhas.ImprimirEmpresa(empresa, LerLinhas(saldos));
    }

private:
    // Every part is built from the arguments, none from another member.
    TBalancete(TnrwReport& report, const TEscolhas& escolhas)
        : FReport{report},
          FParams{report.GetParams()},
          FEscolhas{escolhas},
          FLinhas{report,
                  PaginasDoBalancete(report.GetParams(), MontarParamsAssinaturas(report.GetParams(), SectionsAssinaturasBalancete)),
                  *this,
                  {.layout = escolhas.layout, .filtro = LerFiltro(report.GetParams(), escolhas.tipo)}},
          FProvedor{ProvedorSaldos},
          FExportacao{report, CamposExportacao(escolhas)} {
        // The provider is prepared once here. For each company only the type of balance and the
        // company code change.
        EscreverLegendas();
        PosicionarColunas(report, FEscolhas.layout.geometria);
        PrepararProvedor();
        AvisarFiltrosAtivos(report, FEscolhas.periodo.final, FParams.Texto("pFiltroOrigemLcto"));
    }

    void EscreverLegendas() {
        EscreverMoeda(FParams.Codigo("pCodigoMoeda"));
        ExibirUsuario(FParams);
        // Overwrites the number of the option with the title to print. From here on the type must
        // be taken from FEscolhas, which was read before.
        FParams.SetValues("pTipoSaldoCtb",
                          FEscolhas.tipoSaldoCtb == tsSocietario ? "Balancete – Societário" : "Balancete – Fiscal");
    }

    /// The caption, and the title of the currency layout, name the currency in which the figures print.
    void EscreverMoeda(TCodigo moeda) {
        ExibirMoeda(FParams, moeda);
        if (FEscolhas.tipo != tbMoeda) return;
        // A currency without a name prints as "Real".
        const auto nome = NomeDaMoeda(moeda).value_or("Real");
        FParams.SetValues("pNomeMoeda", FParams.Flag("pImprimirGrafico") ? AnsiUpperCase(nome) : nome);
    }

    void PrepararProvedor() {
        FProvedor.DefinirPeriodo(FEscolhas.periodo);
        FProvedor.Definir({{"pRelacionarEstab", FParams.Inteiro("pRelacionarFiliais") != rfNao},
                           {"pListarContasMovimentoZero", FParams.Texto("pImpSaldoZero")}});
        FProvedor.Repassar(FParams, {"pCodigoEstab", "pClassifConta", "pFiltroOrigemLcto", "pPercentualCotas", "pCodigoIdioma",
                                     "pCodigoMoeda", "pGerarMoedaFuncionalEmReais"});
    }

    // The first line of a group carries the closing balance that counts as 100% for the group. A
    // later company with the same group overwrites the entry.
    void IniciarGrupo(const TSaldo& primeira) override {
        FBasePercentual[PegarGrupoClassif(primeira.classif)] = primeira.saldoAtual;
    }

    void PreencherValoresLinha(const TSaldo& saldo) override {
        EscreverMontantes(FParams, FEscolhas.layout.montantes, saldo);
        // Layouts without a percentage column leave this name unset, and IniciarGrupo's base then
        // goes unused.
        if (FEscolhas.layout.percentual) FParams.SetValues(FEscolhas.layout.percentual, FormatFloat("##0.000", Percentual(saldo)));
    }

    double Percentual(const TSaldo& saldo) const {
        // at() throws for a group that has no entry, so IniciarGrupo must have run for the group
        // before any of its lines asks for a percentage.
        const double base = FBasePercentual.at(PegarGrupoClassif(saldo.classif));
        // A balance of 1,000 on a base of 3,000 gives 33.333. A base of zero gives 0 and avoids
        // the division.
        return EhZero(base) ? 0 : RoundValor(saldo.saldoAtual * 100 / base, 3);
    }

    std::optional<TData> UltimoMovimento(const TSaldo& saldo) override {
        // An account without debit or credit in the period has no date to look for, which spares
        // the search.
        if (!saldo.TemDebitoOuCredito()) return std::nullopt;
        return DataUltimoMovimento(saldo, {.empresa = FEmpresa,
                                           .periodo = FEscolhas.periodo,
                                           .filiais = FParams.Texto("pCodigoEstab"),
                                           .tipoSaldoCtb = FTipoSaldoEmpresa,
                                           .moeda = FParams.Codigo("pCodigoMoeda")});
    }

    /// The date is exported as it prints.
    void GravarLinhaExportacao(const TSaldo& saldo) override {
        // Values go in by position, in the order of CamposExportacao. The description is cut to
        // the size of its field.
        TValores linha{FEmpresa, saldo.conta, saldo.classif, Copy(saldo.descricao, 1, TamanhoDescricaoExportada)};
        // Takes the text from the print parameter, so the line's parameters must be filled before
        // this runs.
        if (FEscolhas.ultMovim) linha.emplace_back(FParams.GetValues(ParametrosConta.ultimoMovimento));
        AcrescentarValores(linha, FEscolhas.exportados, saldo);
        // Calculated again as a number, since the print parameter holds formatted text.
        if (FEscolhas.layout.percentual) linha.emplace_back(Percentual(saldo));
        FExportacao.Dados().AppendRecord(linha);
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TEscolhas FEscolhas;
    // Built before the provider and the export, and given *this at that moment, so it must not
    // call back until the constructor has finished its members.
    TLinhasBalancete FLinhas;
    TProvedor FProvedor;
    TExportacao FExportacao;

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
        // Runs on the change of any parameter while the flag is set, not only when the flag itself
        // changes.
        if (Params().Flag("pTipoAssinatura")) ConfigurarAssinaturas(Report());
    }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        // Leaves before TBalancete is built, whose constructor already writes captions, moves
        // columns and creates the export.
        if (empresas.empty()) return;
        TBalancete balancete{Report()};
        for (const auto& empresa : empresas) balancete.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlTrialBalances)

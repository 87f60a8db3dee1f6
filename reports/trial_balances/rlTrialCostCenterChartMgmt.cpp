// The trial balance of each cost centre: the accounts that it takes, under the titles of the chart. The printed lines are also left
// in the main dataset.
#include <set>

#include "centre_chart.h"
#include "centre_chart_lines.h"
#include "frame/account_selection.h"
#include "frame/breaks.h"
#include "frame/captions.h"
#include "frame/cost_centres.h"
#include "frame/form.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/accounting.h"
#include "host/sql.h"

namespace {

/// The values of pOrdem.
enum TOrdemCentros : int { ocCodigo = 0, ocClassificacao = 1, ocDescricao = 2 };

/// In a centre's row DESCRCONTA is the centre's description. Any other order keeps the provider's, which is by account.
const char* IndiceDaOrdem(int ordem) {
    // A centre's code, classification and description come before CLASSIFCONTA in each of these
    // orders. That keeps the rows of a centre together, as the break in ImprimirCentros needs.
    switch (ordem) {
        case ocCodigo: return "CODIGOCENTROCUSTO;CLASSIFCENTROCUSTO;DESCRCONTA;CLASSIFCONTA;ID";
        case ocClassificacao: return "CLASSIFCENTROCUSTO;DESCRCONTA;CODIGOCENTROCUSTO;CLASSIFCONTA;ID";
        case ocDescricao: return "DESCRCONTA;CLASSIFCENTROCUSTO;CODIGOCENTROCUSTO;CLASSIFCONTA;ID";
        default: return "";
    }
}

// Adds the classification from the register of centres to the provider's rows, so that it can
// serve as a sort key and give the centre's group.
void AcrescentarClassifCentro(TnClientDataSet& dados, TCodigo empresa) {
    auto centros = ExecutarSQL(R"(
        select CODIGOCENTROCUSTO, CLASSIFCENTROCUSTO from CENTROCUSTO
        where CODIGOEMPRESA = :pCodigoEmpresa order by CODIGOCENTROCUSTO)",
                               {empresa});
    const auto cadastrada = centros["CLASSIFCENTROCUSTO"], centro = dados["CODIGOCENTROCUSTO"];
    const auto classif = dados.AddField({"CLASSIFCENTROCUSTO", TFieldType::Texto, 30});
    for (dados.First(); !dados.Eof(); dados.Next()) {
        // A centre that is not registered keeps its rows, with the new field left empty.
        if (!centros.FindKey({centro.Value()})) continue;
        dados.Edit();
        classif.Set(cadastrada.Value());
        dados.Post();
    }
}

// For each company the provider's rows are loaded and sorted, gathered centre by centre, totalled
// up the chart by TPlanoDosCentros and printed by FLinhas. Groups without a configured nature are
// collected on the way and reported once after the last company.
class TBalancetePorCentro {
public:
    // Every part is built from the arguments, none from another member.
    explicit TBalancetePorCentro(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FLinhas{report, PaginasDoPlanoPorCentro(report.GetParams())},
          FProvedor{CriarProvedorCentros(report, {{"pTipoMesclarPlano", int{mpContasComCentros}},
                                                  {"pListarContasMovimentoZero", true},
                                                  {"pListarCentroSint", true}})} {
        ExibirMoeda(FParams);
        FProvedor.Repassar(FParams, {"pTipoSaldoCtb"});
    }

    void ImprimirEmpresa(const TEmpresa& empresa) {
        VerificarDiferencasLcto(empresa.codigo, FReport);
        const auto contas = ContasComCentroCusto(empresa.codigo);
        // Optional because the dataset comes into being only inside the callable that LerEmMoeda
        // runs. It is read only after that has returned true.
        std::optional<TnClientDataSet> lidos;
        if (!LerEmMoeda(FReport, empresa, [&] { lidos.emplace(CarregarDados(empresa.codigo, contas)); })) return;
        auto& dados = *lidos;
        ExibirMoeda(FParams, empresa.codigo, empresa.filiais, LerPeriodo(FParams));
        FLinhas.Paginas().IniciarEmpresa(empresa);  // also the empty page of a company without rows bears its own name
        if (!dados.IsEmpty()) {
            FLinhas.IniciarEmpresa(empresa.codigo);
            // Loaded before ImprimirCentros, since NaturezaGrupoCentro looks up the nature of each
            // group here.
            curNaturezaPlano = ExecutarSQL("select * from CFGCENTROCUSTO where CODIGOEMPRESA = :pCodigoEmpresa", {empresa.codigo});
            // Read first, so that nothing can throw while the scope is being built.
            const TCodigo idioma = FParams.Inteiro("pCodigoIdioma");
            auto condicao = CondicaoClassif(FParams, "pClassifConta", "pClassifContaExc");
            const TPlanoDosCentros plano{
                {.empresa = empresa.codigo, .idioma = idioma, .contas = contas, .condicao = std::move(condicao)}};
            ImprimirCentros(dados, plano);
            // The closing prints only for a company with rows, while the graphic page below is
            // closed in both cases.
            FLinhas.Paginas().ImprimirEncerramento();
        }
        FLinhas.Paginas().FecharPaginaGrafica();
    }

    void AvisarGruposDesconhecidos() const {
        if (FListaCentroCustoRedefinir.empty()) return;
        // The set has already removed repeats and sorted the groups, so each one is named once
        // even if several companies have it.
        const TnStringArray grupos(FListaCentroCustoRedefinir.begin(), FListaCentroCustoRedefinir.end());
        FReport.MsgMensagem(TTipoMensagem::Erro,
                            " A Classificação do Centro de Custos não corresponde  a Configuração da Máscara cadastrada, favor "
                            "redefinir nova  classificação em: Cadastros \\ Centro de Custos \\ Centro de Custos.  Classificação "
                            "de Centro de Custos que não correspondem: " +
                                Juntar(grupos, ","));
    }

private:
    /// A row for each account and centre, in the order that the user asked for.
    TnClientDataSet CarregarDados(TCodigo empresa, const std::string& contas) {
        FProvedor.Processar({{"pCodigoEmpresa", empresa}, {"pContaCtb", contas}});
        // The filter, the new field and the index go on the clone, so the provider's own result is
        // not rearranged.
        auto dados = CloneCDS(FProvedor.Resultado());
        // Rows without a centre are left out.
        dados.SetFilter("CODIGOCENTROCUSTO <> NULL");
        // Comes before the index: with CLASSIFCENTROCUSTO already a sort key, each edit could move
        // the row under the cursor and upset the walk.
        AcrescentarClassifCentro(dados, empresa);
        dados.SetIndexFieldNames(IndiceDaOrdem(FParams.Inteiro("pOrdem")));
        return dados;
    }

    // One pass over the sorted rows, with the accounts of a centre held until its code changes.
    void ImprimirCentros(TnClientDataSet& dados, const TPlanoDosCentros& plano) {
        // These fields are bound to the dataset, so they show the values of whatever row the
        // cursor is on.
        const TMapSaldo linha{dados};
        const auto codigo = dados["CODIGOCENTROCUSTO"], classif = dados["CLASSIFCENTROCUSTO"];
        // There is no Next here because the inner loop moves the cursor, and it stops on the first
        // row of the next centre.
        for (dados.First(); !dados.Eof();) {
            // Copied now, before the inner loop carries the cursor past this centre.
            const TCentroCusto centro{codigo.AsInteger(), classif.AsString(), linha.DESCRCONTA.AsString()};
            std::vector<TSaldo> contas;
            for (const TQuebra doCentro{dados, {codigo}}; doCentro.Continua(); dados.Next()) {
                // Ends the walk at once. The centre being gathered does not print, since its
                // accounts are incomplete.
                if (InformarProgresso(FReport, dados)) return;
                // The plan returns nothing for an account that it does not take, and the row is
                // then passed over.
                if (auto conta = plano.Linha(linha.CONTACTB.AsInteger(), linha.Montantes())) contas.push_back(std::move(*conta));
            }
            ImprimirCentro(centro, plano, contas);
        }
    }

    void ImprimirCentro(const TCentroCusto& centro, const TPlanoDosCentros& plano, const std::vector<TSaldo>& contas) {
        // Totalled first and filtered after, so a title's total includes accounts that the filter
        // then hides.
        const auto linhas = FLinhas.Filtrar(plano.Totalizar(contas));
        // A centre with nothing to show prints no heading, and its group is not looked up either.
        if (linhas.empty()) return;
        std::optional<TMontantes> total;
        // Calculated from the accounts gathered, not from the lines that print. When the option is
        // off, total stays empty.
        if (FParams.Flag("pTotalizarCentroCusto")) total = plano.TotalizarCentroCusto(contas, NaturezaGrupoCentro(centro));
        FLinhas.ImprimirCentroCusto(centro, total, linhas);
    }

    /// Debit when the group has none.
    int NaturezaGrupoCentro(const TCentroCusto& centro) {
        const auto grupo = PegarGrupoClassif(centro.classif);
        // Each group has a column of its own: group 3 is looked up in NATURGRUPO3.
        const auto natureza = curNaturezaPlano.FindField("NATURGRUPO" + grupo);
        // A group without a column is noted for the final message, and the centre still prints,
        // with a debit nature.
        if (!natureza.Existe()) FListaCentroCustoRedefinir.insert(grupo);
        return natureza.AsInteger() == ntCredora ? ntCredora : ntDevedora;
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    TLinhasCentro FLinhas;
    TProvedor FProvedor;

    // Holds the configuration of the current company and is replaced for each one that has rows.
    TnClientDataSet curNaturezaPlano;
    /// The first levels of centres that are none of the nine groups.
    std::set<std::string> FListaCentroCustoRedefinir;
};

class TrlTrialCostCenterChartMgmt final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.33.1]"; }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        TBalancetePorCentro balancete{Report()};
        for (const auto& empresa : empresas) balancete.ImprimirEmpresa(empresa);
        // After the loop, so that one message covers the whole run.
        balancete.AvisarGruposDesconhecidos();
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlTrialCostCenterChartMgmt)

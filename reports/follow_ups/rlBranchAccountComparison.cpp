// The comparison across branches: a chart per account, with a bar for each branch's balance, debits, credits or movement.
#include "frame/account_selection.h"
#include "frame/captions.h"
#include "frame/chart.h"
#include "frame/companies.h"
#include "frame/listed_value.h"
#include "frame/options.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/provider.h"
#include "frame/registration.h"
#include "host/accounting.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

// The provider runs several times for each company: once per branch, with each result cloned and
// indexed by account, then once more over the whole branch selection. That last result supplies
// the accounts to walk. Each account is looked up in the clones, and the branches that yield a
// value become the series of one chart section. A stop reported by the provider ends the report,
// leaving the later companies unprinted.
constexpr int scGrafico = 8;

// One branch of the current company, with its own copy of the balances so that they outlast the
// provider's next run.
struct TFilial {
    std::string codigo;
    std::string nome;
    /// Keyed by account.
    TnClientDataSet saldos;
};

// Built once for the run and used for each company in turn; only FFiliais and the provider's
// company and branch settings change between them.
class TComparativoFiliais {
public:
    // Every part is built from the arguments, none from another member.
    explicit TComparativoFiliais(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FPeriodo{PeriodoEstrito(report.GetParams())},
          FValor{LerValorListado(report.GetParams(), TOrdemListar::SaldoPrimeiro)},
          FIncluiClassif{report.GetParams().Flag("pIncluiClassif", true)},
          FImpSaldoZero{report.GetParams().Inteiro("pImpSaldoZero") != 0},
          FContasCtb{FiltroDeCodigos(report.GetParams())},
          FSeries{report},
          FCabecalho{report, CabecalhoSimples(report.GetParams().Texto("pCodigoEstab"))},
          FProvedor{ProvedorSaldos} {
        FParams.SetValues("C1", FValor.legenda);
        ExibirUsuario(FParams);
        FProvedor.DefinirPeriodo(FPeriodo);
        AvisarFiltrosAtivos(report, FPeriodo.final);
    }

    /// False when the user stopped the provider.
    bool ImprimirEmpresa(const TEmpresa& empresa) {
        VerificarDiferencasLcto(empresa.codigo, FReport);
        FCabecalho.Executar(empresa.codigo);
        // Set before CarregarFiliais, whose runs pass the branch alone and rely on the company
        // already being there.
        FProvedor.Definir({{"pCodigoEmpresa", empresa.codigo}});
        // The combined run comes last because the loop below reads Resultado() and must find the
        // whole selection there, not the last branch.
        if (!CarregarFiliais(empresa) || !FProvedor.Processar({{"pCodigoEstab", empresa.filiais}})) return false;

        auto& contas = FProvedor.Resultado();
        // Filtering the combined result is enough: the clones are only searched for accounts it
        // lists.
        AplicarFiltroContas(contas, FContasCtb);
        const TMapSaldo linha{contas};
        for (contas.First(); !contas.Eof(); contas.Next()) ImprimirConta(linha.Ler());
        ReiniciarPaginas(FReport);
        return true;
    }

private:
    // False as soon as one branch's run is stopped. With no branch found it returns true, and no
    // account gets a chart.
    bool CarregarFiliais(const TEmpresa& empresa) {
        FFiliais.clear();
        auto filiais = ExecutarSQL("select CodigoEstab, NomeEstab from ESTAB where CodigoEmpresa = :pCodigoEmpresa " +
                                       FilterInterval("CodigoEstab", empresa.filiais) + " order by 1",
                                   {empresa.codigo});
        const auto CodigoEstab = filiais["CodigoEstab"], NomeEstab = filiais["NomeEstab"];
        for (; !filiais.Eof(); filiais.Next()) {
            if (!FProvedor.Processar({{"pCodigoEstab", CodigoEstab.Value()}})) return false;
            FFiliais.push_back({CodigoEstab.AsString(), NomeEstab.AsString(), CloneCDS(FProvedor.Resultado())});
            // FindKey in ImprimirConta matches its argument against this index.
            FFiliais.back().saldos.SetIndexFieldNames("CONTACTB");
        }
        return true;
    }

    /// An account that no branch moves has no chart, unless the branches without a value are asked for.
    void ImprimirConta(const TSaldo& conta) {
        // Clearing comes first, since the previous account's series stay in place after its chart
        // has printed.
        FSeries.Limpar();
        bool comBarras = false;
        for (auto& filial : FFiliais) {
            // A branch with no row for the account gets no bar, even with pImpSaldoZero. Of three
            // branches, one without a row, one at zero and one at 150, the chart shows one bar by
            // default and two with the option.
            if (!filial.saldos.FindKey({conta.conta})) continue;
            const auto saldo = TMapSaldo{filial.saldos}.Ler();
            if (!FImpSaldoZero && !TemValor(saldo, FValor, filial.saldos)) continue;
            // Each branch is a series with a single point: branch 12, "Centro", gives the series
            // "12 Centro" and a point labelled "12".
            FSeries.Adicionar(filial.codigo + " " + filial.nome, {{FValor.De(saldo), filial.codigo}});
            comBarras = true;
        }
        if (!comBarras) return;
        // Without the classification both gaps remain, so six spaces part the number from the
        // description.
        FSeries.Grafico().titulo =
            std::to_string(conta.conta) + "   " + (FIncluiClassif ? conta.classif : "") + "   " + conta.descricao;
        FReport.RepPrintSection(scGrafico);
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TPeriodo FPeriodo;
    const TValorListado FValor;
    const bool FIncluiClassif;
    const bool FImpSaldoZero;
    const std::string FContasCtb;

    TSeriesGrafico FSeries;
    TnCabecalhoRelatorio FCabecalho;
    // Holds the rows of its latest run, a single branch's or the combined ones.
    TProvedor FProvedor;
    std::vector<TFilial> FFiliais;
};

class TrlBranchAccountComparison final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.21.0]"; }

    void ImprimirInterno() override {
        // With no companies the comparison is never built, so its changes to the parameters are
        // not made either.
        const auto empresas = EmpresasDoRelatorio(Report());
        if (empresas.empty()) return;
        TComparativoFiliais comparativo{Report()};
        TProgresso progresso{Report(), empresas.size()};
        for (const auto& empresa : empresas) {
            if (!comparativo.ImprimirEmpresa(empresa)) return;
            progresso.Avancar();
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlBranchAccountComparison)

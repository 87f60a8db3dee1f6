// The revenue statement: each configured revenue, a sum of account balances, under its group and perhaps split by branch; or each
// group month by month.
#include <algorithm>
#include <map>

#include "formula_balances.h"
#include "formula_lines.h"
#include "frame/breaks.h"
#include "frame/captions.h"
#include "frame/form.h"
#include "frame/months.h"
#include "frame/options.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/sql.h"

namespace {

// The values are positions in the report's layout and are passed as such to the printing calls;
// renumbering them here alone would print other bands.
enum TSection : int {
    scTitulo = 8,
    scLinha = 9,
    scGrupo = 10,
    scTitulos = 11,
    scGrupoMensal = 12,
    scLinhaMes = 13,
    scLinhaEmBranco = 14,
    scAssinaturas = 15,
    scInvalidacao = 16,
    scMaisInvalidacao = 17,
    scTracoTotal = 18,
    scCabecalho = 19,
    scCabecalhoComLogo = 20,
    scTermo = 21,
    scDataTermo = 22,
    scMaisAssinaturas = 23,
};

// Any other value of pModelo prints the groups month by month.
constexpr int ModeloLista = 1;
// Shared by the lines of groups, revenues and months, each of which overwrites the one before. The
// monthly heading therefore keeps the group's name in P3, out of their reach.
constexpr TNomesLinha NomesLinha{.texto = "P1", .valor = "P2", .parentese = "pParenteses"};

// The formula may be empty: CarregarReceitas keeps a revenue whose lines all ask for the average
// balance, and it then evaluates to 0.
struct TReceita {
    std::string descricao;
    std::vector<TLinhaFormula> formula;
};

struct TGrupoReceitas {
    std::string descricao;
    /// Those that have formula lines; a group stays even without any.
    std::vector<TReceita> receitas;

    // Gives the group's figure for one month: revenues of 100 and -30 make 70. A group without
    // revenues gives 0, so its months still print.
    double Avaliar(const TSaldosPorConta& saldos) const {
        double total = 0;
        for (const auto& receita : receitas) total += saldos.Avaliar(receita.formula);
        return total;
    }
};
using TGruposReceitas = std::vector<TGrupoReceitas>;

// Reads groups, revenues and formula lines in one pass over a single sorted result. The sort by
// group, revenue and SEQ must agree with the nested breaks below, otherwise a group or revenue
// would be split into several. The left join lets a revenue without formula lines through as one
// row with a null SEQ.
TGruposReceitas CarregarReceitas(TCodigo empresa, std::string_view selecao) {
    auto linhas =
        ExecutarSQL(R"(
        select R.CODIGOGRURECEITA, G.DESCRGRURECEITA, R.CODIGORECEITA, R.DESCRRECEITA, S.SEQ, S.CONTACTB, S.TIPOSALDO, S.OPERACAO
        from PLESPRECEITA R
        join GRURECEITA G on G.CODIGOGRURECEITA = R.CODIGOGRURECEITA
        left join PLESPRECEITASEQ S on S.CODIGOEMPRESA = R.CODIGOEMPRESA and S.CODIGORECEITA = R.CODIGORECEITA
        where R.CODIGOEMPRESA = :pCodigoEmpresa and R.ORIGEMDADO <> 0 )" +
                        FilterInterval("R.CODIGORECEITA", selecao) + " order by R.CODIGOGRURECEITA, R.CODIGORECEITA, S.SEQ",
                    {empresa});
    // Looked up once; they follow the cursor, so seq speaks for the current row at each step.
    const TField codigoGrupo = linhas["CODIGOGRURECEITA"], codigoReceita = linhas["CODIGORECEITA"], seq = linhas["SEQ"];

    TGruposReceitas grupos;
    while (!linhas.Eof()) {
        // Taken before the inner loops move the cursor, which then stands on the next group.
        TGrupoReceitas grupo{.descricao = linhas["DESCRGRURECEITA"].AsString()};
        // This loop has no step of its own because the innermost one calls Next. Advancing here as
        // well would lose the first row of each following revenue.
        for (const TQuebra doGrupo{linhas, {codigoGrupo}}; doGrupo.Continua();) {
            TReceita receita{.descricao = linhas["DESCRRECEITA"].AsString()};
            for (const TQuebra daReceita{linhas, {codigoReceita}}; daReceita.Continua(); linhas.Next())
                if (!seq.IsNull()) receita.formula.push_back(LerLinhaFormula(linhas));
            // Tested before the average-balance lines are removed. A revenue that never had a line
            // is dropped, while one that loses all its lines below remains and prints 0.
            if (receita.formula.empty()) continue;
            // Only ratios know the average balance; here such a line adds nothing.
            std::erase_if(receita.formula, [](const TLinhaFormula& linha) { return linha.tipoSaldo == tsSaldoMedio; });
            grupo.receitas.push_back(std::move(receita));
        }
        grupos.push_back(std::move(grupo));
    }
    return grupos;
}

/// Refuses a first sheet that is no whole number.
TOpcoesPaginasFormulas OpcoesPaginas(const TnpqPowerParam& params, bool modeloLista) {
    ExigirInteiros(params, {"pImpFolhaInicial"});
    auto cabecalho = LerOpcoesCabecalho(params, "pIncluirLogo", SemEComLogo(scCabecalho, scCabecalhoComLogo));
    cabecalho.impressaoIndividual = params.Flag("pImpressaoIndividual", true);
    cabecalho.frenteVerso = params.Flag("pFrenteVerso", true);
    // The monthly model names no title bands because ImprimirCabecalhoGrupo prints scTitulos
    // itself, under each group's name.
    return {.cabecalho = cabecalho,
            .sectionsTitulos = modeloLista ? std::vector<int>{scTitulo, scTitulos} : std::vector<int>{},
            .termo = {.espaco = scLinhaEmBranco, .memo = scTermo, .data = scDataTermo},
            .assinaturas = EscolherAssinaturas(params, {scAssinaturas, scMaisAssinaturas}, PedeAlgumSocio(params)),
            .invalidacao = TInvalidacao{scInvalidacao, scMaisInvalidacao, "R2"}};
}

// Built once per run and then given one company at a time. ImprimirEmpresa loads the revenues,
// reads the balances by branch or by month, according to the model, and starts the pages only when
// both are there. The printing methods evaluate the formulas on those balances and never go back
// to the provider.
class TDemonstrativoReceitas {
public:
    // Every part is built from the arguments, none from another member.
    explicit TDemonstrativoReceitas(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FPeriodo{LerPeriodo(report.GetParams())},
          FModeloLista{report.GetParams().Inteiro("pModelo", ModeloLista) == ModeloLista},
          FRelFiliais{report.GetParams().Flag("pRelacionarFiliais")},
          FTotalEmBaixo{report.GetParams().Flag("pTotalEmBaixo")},
          FLinhaGrupo{report, scGrupo, NomesLinha},
          FLinha{report, scLinha, NomesLinha},
          FLinhaMes{report, scLinhaMes, NomesLinha},
          FEntrelinhas{
              report,
              {.sections = {scLinha, scGrupo, scLinhaMes}, .aplicar = report.GetParams().Flag("ReportFor"), .avisarSeVazio = true}},
          FPaginas{report, OpcoesPaginas(report.GetParams(), report.GetParams().Inteiro("pModelo", ModeloLista) == ModeloLista)},
          FProvedor{
              CriarProvedorSaldos(report.GetParams(), {{"pListarContasMovimentoZero", true}, {"pConsiderarFiltroLctoCtb", true}})} {
        AvisarFiltrosAtivos(report, FPeriodo.final);
    }

    void ImprimirEmpresa(const TEmpresa& empresa) {
        FPaginas.Verificar(empresa);
        const auto grupos = CarregarReceitas(empresa.codigo, FParams.Texto("pCodigoReceita"));
        // A company without selected revenues leaves here, before its balances are generated.
        if (grupos.empty()) return;
        if (FModeloLista) {
            // Declared outside the lambda because the reading hands its result over through it.
            TSaldosFiliais filiais;
            if (!LerEmMoeda(FReport, empresa, [&] { filiais = LerFiliais(empresa); })) return;
            ExibirMoeda(FParams, empresa.codigo, empresa.filiais, FPeriodo);
            FPaginas.IniciarEmpresa(empresa);
            ImprimirModeloLista(grupos, filiais);
        } else {
            std::map<TData, TSaldosPorConta> saldosPorMes;
            if (!LerEmMoeda(FReport, empresa, [&] { saldosPorMes = LerMeses(empresa); })) return;
            FPaginas.IniciarEmpresa(empresa);
            ImprimirModeloMensal(grupos, saldosPorMes);
        }
    }

private:
    TSaldosFiliais LerFiliais(const TEmpresa& empresa) {
        const auto gerar = FRelFiliais ? GerarSaldosPorFilial : GerarSaldosDaEmpresa;
        // No answer becomes an empty list, for which ImprimirModeloLista prints no lines.
        return gerar(FProvedor, empresa, FPeriodo).value_or(TSaldosFiliais{});
    }

    // Keyed by the first day of each month, so the map's order is the order in which the months
    // print.
    std::map<TData, TSaldosPorConta> LerMeses(const TEmpresa& empresa) {
        std::map<TData, TSaldosPorConta> saldosPorMes;
        for (const auto& mes : MesesDoPeriodo(FPeriodo)) {
            ProcessarEmpresa(FProvedor, empresa, mes);
            // Taken before the next month runs through the same provider.
            saldosPorMes.try_emplace(mes.inicial, FProvedor.Resultado());
        }
        return saldosPorMes;
    }

    void ImprimirModeloLista(const TGruposReceitas& grupos, const TSaldosFiliais& filiais) {
        // Also guards the calls of front() and back() further down, which need at least one
        // branch.
        if (filiais.empty()) return;
        for (const auto& grupo : grupos) {
            // The group's heading stays with its first revenue, as a revenue listed by branch stays with its branches.
            if (!grupo.receitas.empty()) ManterJuntas(FReport, {{scGrupo}, {scLinha, LinhasDaReceita(filiais)}});
            FLinhaGrupo.Imprimir(grupo.descricao);
            for (const auto& receita : grupo.receitas) {
                // Without the split, GerarSaldosDaEmpresa was used, and the first entry is the one
                // evaluated for the company.
                if (FRelFiliais)
                    ImprimirPorFilial(receita, filiais);
                else
                    FLinha.Imprimir(receita.descricao, filiais.front().Contas().Avaliar(receita.formula));
            }
        }
        FPaginas.Encerrar();
    }

    /// The last branch has its line even without balance rows.
    static bool TemLinha(const TSaldosFilial& filial, const TSaldosFiliais& filiais) {
        // Compares addresses, so filial must be an element of filiais itself and not a copy. Of
        // three branches where only the first has rows, the first and the third get a line and the
        // second does not.
        return !filial.Linhas().empty() || &filial == &filiais.back();
    }

    /// A revenue's lines: its own, and by branch a line for each branch and perhaps its total below.
    int LinhasDaReceita(const TSaldosFiliais& filiais) const {
        if (!FRelFiliais) return 1;
        const auto ramos = std::ranges::count_if(filiais, [&](const TSaldosFilial& filial) { return TemLinha(filial, filiais); });
        return 1 + static_cast<int>(ramos) + (FTotalEmBaixo ? 1 : 0);
    }

    void ImprimirPorFilial(const TReceita& receita, const TSaldosFiliais& filiais) {
        double total = 0;
        // Summed ahead of the printing, because without pTotalEmBaixo the total stands on the
        // revenue's own line, above the branches.
        for (const auto& filial : filiais) total += filial.Contas().Avaliar(receita.formula);

        // The branches' lines name no revenue, so they stay on its page.
        ManterJuntas(FReport, {{scLinha, LinhasDaReceita(filiais)}});
        // With the total below, this line carries only the description; the amount follows under
        // the last branch.
        FLinha.Imprimir(receita.descricao, FTotalEmBaixo ? std::nullopt : std::optional{total});
        for (const auto& filial : filiais)
            if (TemLinha(filial, filiais))
                FLinha.Imprimir("   Filial: " + filial.Apelido(), filial.Contas().Avaliar(receita.formula));
        if (FTotalEmBaixo) FLinha.Imprimir("*** Total de " + receita.descricao, total);
        ImprimirSeCouber(FReport, scLinhaEmBranco);
    }

    void ImprimirModeloMensal(const TGruposReceitas& grupos, const std::map<TData, TSaldosPorConta>& saldosPorMes) {
        if (saldosPorMes.empty()) return;

        for (const auto& grupo : grupos) {
            std::vector<TValorMes> meses;
            // One value for every month read, even a zero, so all groups show the same months.
            for (const auto& [competencia, saldos] : saldosPorMes) meses.push_back({competencia, grupo.Avaliar(saldos)});
            ImprimirCabecalhoGrupo(grupo.descricao);
            ImprimirMeses(FPaginas, FLinhaMes, scTracoTotal, meses);
        }
    }

    void ImprimirCabecalhoGrupo(const std::string& descricao) {
        FParams.SetValues("P3", descricao);
        // Naming scLinhaMes keeps the group's name and the column titles from ending a page
        // without a first month under them.
        ManterJuntas(FReport, {{scGrupoMensal}, {scTitulos}, {scLinhaMes}});
        FReport.RepPrintSection(scGrupoMensal);
        FReport.RepPrintSection(scTitulos);
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TPeriodo FPeriodo;
    const bool FModeloLista;
    const bool FRelFiliais;
    const bool FTotalEmBaixo;

    // The three differ only in the band they print; they write the same parameters.
    const TLinhaValor FLinhaGrupo;
    const TLinhaValor FLinha;
    const TLinhaValor FLinhaMes;
    TEntrelinhas FEntrelinhas;
    TPaginasFormulas FPaginas;
    TProvedor FProvedor;
};

class TrlRevenue final : public TRelatorioLivroFolha<> {
public:
    using TRelatorioLivroFolha::TRelatorioLivroFolha;

    std::string Versao() const override { return "[versao: 1.1.22.0]"; }

    /// The F6 button stays enabled whatever the options.
    void DoParamChange(TnpqParamItem& param) override { TRelatorioEmpresaAtiva::DoParamChange(param); }

    void ImprimirInterno() override {
        const auto empresas = EmpresasOuFiliais(Report(), FLivroFolha);
        // Leaves before the statement is built, so without companies its parameters are not
        // checked either.
        if (empresas.empty()) return;
        TDemonstrativoReceitas demonstrativo{Report()};
        TProgresso progresso{Report(), empresas.size()};
        for (const auto& empresa : empresas) {
            progresso.Avancar();
            demonstrativo.ImprimirEmpresa(empresa);
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlRevenue)

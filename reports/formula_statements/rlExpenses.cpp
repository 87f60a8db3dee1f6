// The expenses statement: the movement of the accounts under each company's operating-expenses account, as one list for the period
// or as a page of months for each account directly under it.
#include <map>

#include "expense_list.h"
#include "frame/account_roles.h"
#include "frame/captions.h"
#include "frame/form.h"
#include "frame/months.h"
#include "frame/options.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/sql.h"

namespace {

// Any other value of pModelo selects the pages of months.
constexpr int ModeloLista = 1;
constexpr int TamanhoNomeGrupo = 50;

// The classification travels with the code because the two serve different ends: classif confines
// the balances and gives the depth, codigo recognises the account itself among the rows.
struct TContaDespesa {
    TCodigo codigo = 0;
    std::string classif;
};

// Only the first row is read, so with several accounts in this role the one with the lowest
// CONTACTB wins. The inner join drops a configured account that is not in the company's
// PLANOESPEC; that counts as no account at all.
std::optional<TContaDespesa> BuscarContaDespesa(TCodigo empresa) {
    constexpr char sql[] = R"(
        select D.CONTACTB, P.CLASSIFCONTA
        from DEFPLANOESPEC D
        join PLANOESPEC P on P.CODIGOEMPRESA = D.CODIGOEMPRESA and P.CONTACTB = D.CONTACTB
        where D.CODIGOEMPRESA = :pCodigoEmpresa and D.TIPOCONTA = :pPapel
        order by D.CONTACTB)";
    const auto contas = ExecutarSQL(sql, {empresa, int{pcDespesasOperacionais}});
    if (contas.IsEmpty()) return std::nullopt;
    return TContaDespesa{contas["CONTACTB"].AsInteger(), contas["CLASSIFCONTA"].AsString()};
}

/// One page of the monthly model.
struct TContaMensal {
    std::string descricao;
    std::vector<TValorMes> meses;
};

// Called from the constructor's initializer list, hence a free function that is told the model.
// Any pAssinSocio other than asTodos passes false for the partners.
TOpcoesPaginasFormulas OpcoesPaginas(const TnpqPowerParam& params, bool modeloLista) {
    // The legal representatives sign only along with the accountant.
    const bool pedeSocios = params.Inteiro("pAssinSocio") == asTodos;
    return {.cabecalho = LerOpcoesCabecalho(params, "pIncluirLogo", SemEComLogo(scCabecalho, scCabecalhoComLogo)),
            .sectionsTitulos = {modeloLista ? scTitulosLista : scTitulosMensal},
            .termo = {.espaco = scLinhaEmBranco, .memo = scTermo, .data = scDataTermo},
            .assinaturas = EscolherAssinaturas(params, {scAssinaturas, scMaisAssinaturas}, pedeSocios),
            .invalidacao = TInvalidacao{scInvalidacao, scMaisInvalidacao, "R1"}};
}

// One object serves every company of the run. For each, IniciarEmpresa finds the account and
// narrows the shared FProvedor, the balances are read, and only then do the pages start, so a
// company that is skipped on the way has started none.
class TDemonstrativoDespesas {
public:
    // Every part is built from the arguments, none from another member.
    explicit TDemonstrativoDespesas(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FPeriodo{LerPeriodo(report.GetParams())},
          FModeloLista{report.GetParams().Inteiro("pModelo", ModeloLista) == ModeloLista},
          FEntrelinhas{report, {.sections = {scLinha, scLinhaMes}, .aplicar = report.GetParams().Flag("ReportFor")}},
          FPaginas{report, OpcoesPaginas(report.GetParams(), report.GetParams().Inteiro("pModelo", ModeloLista) == ModeloLista)},
          FProvedor{CriarProvedorSaldos(report.GetParams(), {{"pListarContasMovimentoZero", true}})} {
        // Runs once, before the first company, so it cannot touch the errors that IniciarEmpresa
        // reports later.
        report.MsgLimparListaMensagem();
    }

    void Imprimir(const TEmpresas& empresas) {
        if (FModeloLista)
            ImprimirModeloLista(empresas);
        else
            ImprimirModeloMensal(empresas);
    }

private:
    /// Confines the provider to the company's expenses. A company without that account is reported, and has no answer.
    std::optional<TContaDespesa> IniciarEmpresa(const TEmpresa& empresa) {
        auto conta = BuscarContaDespesa(empresa.codigo);
        if (!conta) {
            AvisarEmpresa(FReport, empresa, "A Conta de Despesas Operacionais não foi configurada!", TTipoMensagem::Erro);
            return std::nullopt;
        }
        // Reached only by a company that has the account; the others are not verified.
        FPaginas.Verificar(empresa);
        // The provider outlives the company, so this must be set anew before each reading.
        // Otherwise the previous company's classification would still confine the balances.
        FProvedor.Definir({{"pClassifConta", conta->classif}});
        return conta;
    }

    void ImprimirModeloLista(const TEmpresas& empresas) {
        FProvedor.Definir({{"pConsiderarFiltroLctoCtb", true}});
        FProvedor.Repassar(FParams, {"pCodigoIdioma"});
        AvisarFiltrosAtivos(FReport, FPeriodo.final, FParams.Texto("pFiltroOrigemLcto"));
        // Only rfNao asks for the company as a whole; any other choice splits the balances by
        // branch. Both functions are called alike, so the loop needs no further test.
        const auto gerar = LerRelacionarFiliais(FParams) == rfNao ? GerarSaldosDaEmpresa : GerarSaldosPorFilial;

        for (const auto& empresa : empresas) {
            const auto conta = IniciarEmpresa(empresa);
            if (!conta) continue;
            // The optional tells a generator without an answer, which ends the whole run, from an
            // empty list of branches, which only leaves this company without lines.
            std::optional<TSaldosFiliais> filiais;
            if (!LerEmMoeda(FReport, empresa, [&] { filiais = gerar(FProvedor, empresa, FPeriodo); })) continue;
            if (!filiais) return;
            ExibirMoeda(FParams, empresa.codigo, empresa.filiais, FPeriodo);
            FPaginas.IniciarEmpresa(empresa);
            // A branch without balance rows is not listed. When none remains, the list is not even
            // built, because it would have nothing to show.
            std::erase_if(*filiais, [](const TSaldosFilial& filial) { return filial.Linhas().empty(); });
            if (!filiais->empty()) TListaDespesas{FPaginas, *filiais, conta->codigo}.Imprimir();
        }
    }

    void ImprimirModeloMensal(const TEmpresas& empresas) {
        AvisarFiltrosAtivos(FReport, FPeriodo.final);
        const TLinhaValor linha{FReport, scLinhaMes, NomesLinhaDespesa};

        TProgresso progresso{FReport, empresas.size()};
        for (const auto& empresa : empresas) {
            const auto conta = IniciarEmpresa(empresa);
            if (!conta) continue;
            std::map<TCodigo, TContaMensal> contas;
            if (!LerEmMoeda(FReport, empresa, [&] { contas = LevantarMeses(empresa, *conta); })) continue;
            FPaginas.IniciarEmpresa(empresa);
            for (const auto& [codigo, pagina] : contas) {
                // Must precede ImprimirMeses, or the parameter would still hold the previous
                // account's name while this one's page prints.
                FParams.SetValues("pNomeGrupo", Copy(pagina.descricao, 1, TamanhoNomeGrupo));
                ImprimirMeses(FPaginas, linha, scTracoTotal, pagina.meses);
            }
            progresso.Avancar();
        }
    }

    /// The accounts down to one level under the expenses account, by code.
    std::map<TCodigo, TContaMensal> LevantarMeses(const TEmpresa& empresa, const TContaDespesa& despesa) {
        const bool omitirSemMovimento = OmiteSemMovimento(FParams);
        // With an expenses account of 3 levels this is 4: an account of 4 levels gets a page, one
        // of 5 does not. Only the depth is compared here; that the rows belong to the expenses
        // account rests on the pClassifConta set by IniciarEmpresa.
        const int ultimoNivel = QtdNiveis(despesa.classif) + 1;

        std::map<TCodigo, TContaMensal> contas;
        for (const auto& mes : MesesDoPeriodo(FPeriodo)) {
            ProcessarEmpresa(FProvedor, empresa, mes);
            // Taken right after ProcessarEmpresa, since the next month runs through the same
            // provider.
            const TSaldosFilial saldos{FProvedor};
            for (const auto& saldo : saldos.Linhas()) {
                if (saldo.conta == despesa.codigo || QtdNiveis(saldo.classif) > ultimoNivel) continue;
                // Judged month by month. An account that moved in April but not in March shows
                // April alone, and one that moved in no month never enters the map, so it gets no
                // page.
                if (omitirSemMovimento && !saldos.TemMovimento(saldo.conta)) continue;
                // Creates the page at the account's first accepted month. The months are appended
                // in the order of MesesDoPeriodo, and the description of the last one stays.
                auto& conta = contas[saldo.conta];
                conta.descricao = saldo.descricao;
                conta.meses.push_back({mes.inicial, saldo.movimento});
            }
        }
        return contas;
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TPeriodo FPeriodo;
    const bool FModeloLista;

    TEntrelinhas FEntrelinhas;
    TPaginasFormulas FPaginas;
    TProvedor FProvedor;
};

class TrlExpenses final : public TRelatorioLivroFolha<> {
public:
    using TRelatorioLivroFolha::TRelatorioLivroFolha;

    std::string Versao() const override { return "[versao: 1.1.22.0]"; }

    void ImprimirInterno() override {
        // Checked before the companies are read, so that a bad parameter stops the report before
        // any work is done.
        ExigirInteiros(Params(), {"pAssinCont", "pAssinSocio", "pTotalEmBaixo", "pFrenteVerso", "pIncluirLogo", "pInclLivroFol",
                                  "pImpFolhaInicial", "pImpRelCadaFilial", "pImpressaoIndividual"});
        const auto empresas = EmpresasOuFiliais(Report(), FLivroFolha);
        if (!empresas.empty()) TDemonstrativoDespesas{Report()}.Imprimir(empresas);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlExpenses)

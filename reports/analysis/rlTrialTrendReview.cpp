// The horizontal or vertical analysis of the trial balance: each company's accounts, perhaps with their branches, and their closing
// balance or their movement in three consecutive periods.
#include <set>

#include "analysis_pages.h"
#include "analysis_report.h"
#include "analysis_table.h"
#include "frame/account_filter.h"
#include "frame/account_text.h"
#include "frame/breaks.h"
#include "frame/captions.h"
#include "frame/form.h"
#include "frame/listed_value.h"
#include "frame/provider.h"
#include "frame/registration.h"
#include "frame/totals_below.h"
#include "frame/trial_bands.h"

namespace {

/// The values of pTipoBalancete. Any other shows the movement too, without saying so.
enum TTipoBalancete : int { tbSaldo = 1, tbMovimento = 2 };

TOpcoesPaginasAnalise OpcoesPaginas(const TnpqPowerParam& params) {
    return {.sectionLinha = scLinha,
            .cabecalho = CabecalhoDoBalancete(params),
            .entrelinhas = EntrelinhasDoBalancete(params),
            .paginacao = PaginacaoDoBalancete(params),
            .espacoPreenchimento = {{scFecho, 2}},
            .termo = TermoDoBalancete};
}

/// Accounts without values never print here, whatever pImpSaldoZero says.
TOpcoesFiltroContas LerFiltro(const TnpqPowerParam& params) {
    auto filtro = LerFiltroContas(params);
    filtro.omitirTotalDeUmaFilial = false;
    filtro.impSaldoZero = szOmitirSemMovimento;
    filtro.detalharCliFornec = params.Flag("pDetCliFornec");
    filtro.respeitarNuncaEmitir = false;
    return filtro;
}

/// What pImpSaldoZero does decide: whether an account with values in one branch alone gets its company line.
bool TotalDeUmaFilial(const TnpqPowerParam& params) {
    const int zeradas = params.Inteiro("pImpSaldoZero");
    if (params.Inteiro("pTipoBalancete") != tbSaldo) return zeradas == szImprimir;
    return zeradas != szOmitirSemMovimento && zeradas != szOmitirSaldoZero;
}

class TAnaliseBalancete {
public:
    // Every part is built from the arguments, none from another member.
    explicit TAnaliseBalancete(TnrwBaseAnaliseDll& analise)
        : FAnalise{analise},
          FReport{analise.Report()},
          FParams{analise.Params()},
          FTipo{analise.Params().Inteiro("pTipoBalancete")},
          FValor{analise.Params().Inteiro("pTipoBalancete") == tbSaldo ? ValorSaldo : ValorMovimento},
          FRelacionarFiliais{analise.Params().Inteiro("pRelacionarFiliais")},
          FTotalDeUmaFilial{TotalDeUmaFilial(analise.Params())},
          FQuebraGrupo{analise.Params().Flag("pQuebraGrupo")},
          FPularLinha{analise.Params().Flag("pPularLinha")},
          FColunas{analise, {.valor = "C", .percentual = "D"}},
          FProvedor{ProvedorSaldos},
          FPaginas{analise.Report(), OpcoesPaginas(analise.Params())},
          FContaDetalhada{analise.Params().Inteiro("pRelacionarFiliais")} {
        const auto legenda = FTipo == tbSaldo || FTipo == tbMovimento ? std::string{FValor.legenda} + " " : "";
        FParams.SetValues("pTipoMovim", legenda + analise.GetLabelPeriodo());
        FParams.SetValues("pDescrClassif", "Classificação");
        FProvedor.Definir(
            {{"pRelacionarEstab", FRelacionarFiliais != rfNao}, {"pListarContasMovimentoZero", FParams.Texto("pImpSaldoZero")}});
        FProvedor.Repassar(FParams, {"pCodigoEstab", "pClassifConta", "pFiltroOrigemLcto", "pCodigoIdioma", "pCodigoMoeda"});
        AvisarFiltrosAtivos(FReport, analise.Periodo().final, FParams.Texto("pFiltroOrigemLcto"));
    }

    void ImprimirEmpresa(const TEmpresa& empresa) {
        VerificarDiferencasLcto(empresa.codigo, FReport);
        TQuadroAnalise quadro{FAnalise, "ContaCtb;CodigoEstab"};
        const TFiltroContas filtro{LerFiltro(FParams), empresa.codigo};
        FComVariasFiliais.clear();
        const auto somar = [&] {
            for (const int coluna : ColunasAnalise) SomarColuna(quadro, coluna, empresa.codigo, filtro);
        };
        if (!LerEmMoeda(FReport, empresa, somar) || FAnalise.DadosAnalise().IsEmpty()) return;
        FAnalise.TotalizarAnalise();

        FPaginas.IniciarEmpresa(empresa);
        if (FRelacionarFiliais != rfNao) FApelidoEstab.Refresh(empresa.codigo);
        ImprimirContas(quadro);
        FPaginas.CompletarPagina();
        FPaginas.ImprimirTermo(FAnalise.Periodo().final);
        FPaginas.FecharPagina();
    }

private:
    void SomarColuna(TQuadroAnalise& quadro, int coluna, TCodigo empresa, const TFiltroContas& filtro) {
        FProvedor.DefinirPeriodo(FAnalise.PeriodoColuna(coluna));
        FProvedor.Processar({{"pCodigoEmpresa", empresa}});
        auto& saldos = FProvedor.Resultado();
        if (saldos.IsEmpty()) return;

        auto referencia = CloneCDS(saldos);
        for (const TMapSaldo linha{saldos}; !saldos.Eof(); saldos.Next()) {
            const auto s = linha.Ler();
            if (!filtro.Imprime(s) || !TemValor(s, FValor, referencia)) continue;
            if (s.sintFilial) FComVariasFiliais.insert(s.conta);
            quadro.Somar({s.estab, s.conta, s.descricao, s.tipoConta, s.classif}, coluna, FValor.De(s));
        }
    }

    void ImprimirContas(TQuadroAnalise& quadro) {
        const TMapSaldo linha{FAnalise.DadosAnalise()};
        const auto contas = quadro.Linhas<TSaldo>("ClassifConta;ContaCtb;CodigoEstab", [&] { return linha.Ler(); });
        TMudanca grupo;
        FContaDetalhada.Descartar();
        for (std::size_t indice = 0; indice < contas.size(); ++indice) {
            const auto& [conta, figuras] = contas[indice];
            if (!Imprime(conta)) continue;
            if (FQuebraGrupo && grupo.Mudou(PegarGrupoClassif(conta.classif))) FPaginas.CompletarEFecharPagina();
            ImprimirConta(conta, figuras, LinhasJuntas(std::span{contas}.subspan(indice)));
        }
    }

    /// Decided over all columns, so that a company line that prints is the sum of its branches in each.
    bool Imprime(const TSaldo& conta) const {
        return !SomaFiliais(conta) || FTotalDeUmaFilial || FComVariasFiliais.contains(conta.conta);
    }

    bool Totalizadora(const TSaldo& conta) const { return conta.Sintetica() || SomaFiliais(conta); }

    /// Whether a blank line comes before the line: before a title or a company line when asked, and before the first line after an
    /// account's branches (`outraConta`).
    bool Separada(const TSaldo& conta, bool outraConta) const { return Totalizadora(conta) ? FPularLinha : outraConta; }

    TLinhasJuntas LinhasJuntas(std::span<const std::pair<TSaldo, TFiguras>> aPartir) const {
        if (!Totalizadora(aPartir.front().first)) return {};
        // Every line but the last that a heading keeps is a total line, and a line prints just under each.
        return LinhasEBrancasDoCabecalho(
            aPartir, [&](const auto& linha) { return Imprime(linha.first); },
            [&](const auto& linha, const auto& acima) {
                return Totalizadora(linha.first) && EstaSobTotal(linha.first, acima.first);
            },
            [&](const auto& linha, const auto* acima) {
                return Separada(linha.first,
                                FContaDetalhada.TerminaAbaixoDe(acima->first.conta, SomaFiliais(acima->first), linha.first.conta));
            });
    }

    void ImprimirConta(const TSaldo& conta, const TFiguras& figuras, TLinhasJuntas juntas) {
        const bool totalizadora = Totalizadora(conta);
        if (Separada(conta, FContaDetalhada.TerminaAntesDe(conta.conta, SomaFiliais(conta)))) FPaginas.ImprimirLinhaEmBranco();
        // A heading keeps its first line on its page, with the blank lines that set the lines apart.
        FPaginas.ManterLinhasJuntas(juntas);

        FParams.SetValues("R1", conta.conta);
        FParams.SetValues("R2", totalizadora ? "S" : "");
        FParams.SetValues("R3", conta.classif + AposClassificacao + Descricao(conta));
        FColunas.Escrever(figuras);
        FPaginas.ImprimirLinha(NegritoSe(totalizadora));
    }

    /// The company line of an account whose branches follow it.
    bool SomaFiliais(const TSaldo& conta) const {
        return ComTotalDasFiliais(FRelacionarFiliais) && conta.Analitica() && conta.DaEmpresa();
    }

    std::string Descricao(const TSaldo& conta) const {
        if (FRelacionarFiliais == rfNao) return conta.descricao;
        if (SomaFiliais(conta)) return AnsiUpperCase(conta.descricao);
        return ComApelidoEstab(conta.descricao, FApelidoEstab.PegarApelidoEstab(conta.estab));
    }

    TnrwBaseAnaliseDll& FAnalise;
    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const int FTipo;
    const TValorListado FValor;
    const int FRelacionarFiliais;
    const bool FTotalDeUmaFilial;
    const bool FQuebraGrupo;
    const bool FPularLinha;

    const TColunasAnalise FColunas;
    TProvedor FProvedor;
    TPaginasAnalise FPaginas;

    TnApelidoEstab FApelidoEstab;
    /// The accounts that have values in more than one branch in some column.
    std::set<TCodigo> FComVariasFiliais;
    TContaDetalhada FContaDetalhada;
};

class TrlTrialTrendReview final : public TRelatorioAnalise<TRelatorioEmpresaAtiva<TnrwBaseAnaliseDll>> {
public:
    using TRelatorioAnalise::TRelatorioAnalise;

    std::string Versao() const override { return "[versao: 1.1.38.0]"; }

    TFieldDefs CriarCursorDeDados() const override {
        return {{"CodigoEstab", TFieldType::Inteiro},
                {"ContaCtb", TFieldType::Inteiro},
                {"DESCRCONTA", TFieldType::Texto, 50},
                {"TipoConta", TFieldType::Inteiro},
                {"ClassifConta", TFieldType::Texto, 30}};
    }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        if (empresas.empty() || !IniciarAnalise()) return;
        TAnaliseBalancete analise{*this};
        for (const auto& empresa : empresas) analise.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlTrialTrendReview)

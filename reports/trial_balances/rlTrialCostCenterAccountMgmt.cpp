// The trial balance by cost centre and account: the tree of centres, each centre followed by its accounts. The printed lines are
// also left in the main dataset.
#include "frame/account_selection.h"
#include "frame/form.h"
#include "frame/registration.h"
#include "merged_trial.h"

namespace {

constexpr int scPreenchimento = 17;

// Like its sister form it starts from the shared settings, but it replaces the table of spaces as
// a whole instead of adding to it.
TOpcoesPaginas Paginas(const TnpqPowerParam& params) {
    auto paginas = PaginasDoMesclado(params, "pImprimirModoGrafico");
    paginas.cabecalho.impressaoIndividual = params.Flag("pImpressaoIndividual", true);
    paginas.entrelinhas.sections = {scLinha, scLinhaEmBranco};
    paginas.entrelinhas.avisarSeVazio = true;

    auto& paginacao = paginas.paginacao;
    // The division drops the fraction: a band one and a half lines high asks for 1 + 1 = 2 lines,
    // a band of two for 3.
    const TEspaco linha{{scLinha, LerTamanhoBanda(params) / AlturaLinha + 1}};
    paginacao.sectionPreenchimento = scPreenchimento;
    // Signatures ask for room for the closing band as well as for themselves.
    paginacao.espaco = {{scLinha, linha}, {scLinhaEmBranco, linha}, {scAssinaturas, {{scAssinaturas}, {scFecho, 3}}}};
    // Applies to the sections that have no entry in espaco.
    paginacao.espacoPadrao = {{scLinha, 2}};
    paginacao.zebradas = {scLinha, scLinhaEmBranco};
    paginacao.brancas = {scTermo, scDataTermo, scAssinaturas, scMaisAssinaturas};
    paginacao.corInicial = clCinzaZebra;

    paginas.encerramento.espacoTermo = {{scLinhaEmBranco, 2}, {scTermo}, {scDataTermo, 2}};
    return paginas;
}

// The centre is the outer line and the account the inner one. Both print through the same band,
// and only the centre is set off by space and bold.
class TBalanceteCentroConta final : public TBalanceteMesclado {
public:
    TBalanceteCentroConta(TnrwReport& report, const TnpqPowerParam& params)
        : TBalanceteMesclado{report,
                             {.mesclar = mpCentrosComContas,
                              .paginas = Paginas(params),
                              .condicao = CondicaoClassif(params, "pClassifCentroInc", "pClassifCentroExc"),
                              .parenteses = {.ausente = " "}}} {
        FProvedor.Definir({{"pListarContasMovimentoZero", true}});
        PosicionarColunas();
    }

private:
    void PosicionarColunas() {
        const bool comCodigo = FParams.Flag("pImpCodigoCCusto");
        // Without the code the description moves left into its place, and its right edge stays: 90
        // + 288 and 30 + 348 both end at 378. In the frame the edges are 94 + 294 = 388 and 39 +
        // 348 = 387, so a change of left needs one of width.
        const TRect emTexto = comCodigo ? TRect{.left = 90, .width = 288} : TRect{.left = 30, .width = 348};
        const TRect naMoldura = comCodigo ? TRect{.left = 94, .width = 294} : TRect{.left = 39, .width = 348};
        const TRect& descricao = FPaginas.Grafico() ? naMoldura : emTexto;
        // Set in both cases, so the visibility follows the option whatever the form had before.
        for (auto* objeto : ObjetosDaColuna(FReport, FOrientacao.paginas, "Dados0")) objeto->visible = comCodigo;
        for (auto* objeto : ObjetosDaColuna(FReport, FOrientacao.paginas, "Dados1")) {
            objeto->left = descricao.left;
            objeto->width = descricao.width;
        }
    }

    bool Separada(const TLinhaMesclada& linha, const TLinhaMesclada* /*anterior*/) const override {
        // Accounts follow their centre without a gap, so the previous line does not matter here.
        return FPularLinha && linha.Externa();
    }
    void ImprimirLinha(const TLinhaMesclada& linha, const TLinhaMesclada* /*anterior*/) override {
        FPaginas.ImprimirLinha(NegritoSe(linha.Externa()));
    }

    void FecharEmpresa() override { FPaginas.FecharPaginaGrafica(); }
};

class TrlTrialCostCenterAccountMgmt final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.21.0]"; }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        // With no company the balance is not built, and neither columns nor provider are touched.
        if (empresas.empty()) return;
        TBalanceteCentroConta balancete{Report(), Params()};
        for (const auto& empresa : empresas) balancete.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlTrialCostCenterAccountMgmt)

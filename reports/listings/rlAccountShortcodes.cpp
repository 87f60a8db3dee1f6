// The table of abbreviations, once for each company, with the header, the term and the signatures of its books.
#include "frame/captions.h"
#include "frame/closing.h"
#include "frame/events.h"
#include "frame/form.h"
#include "frame/layout.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "frame/spreadsheet.h"
#include "host/sql.h"

namespace {

enum TSection : int {
    scTexto = 8,
    scEspaco = 9,
    scCabecalho = 10,
    scCabecalhoComLogo = 11,
    scTitulos = 12,
    scAssinaturas = 14,
    scTermo = 16,
    scDataTermo = 17,
    scMaisAssinaturas = 18,
    scAbreviacao = 19,
};

constexpr int LimiteCorpoPagina = 256;

// Starts from the shared options and then changes two of them, so both assignments must follow the
// call. The header is not split by branch, as the table prints once per company.
TOpcoesCabecalho LerCabecalho(const TnpqPowerParam& params) {
    auto opcoes = LerOpcoesCabecalho(params, "pIncluirLogo", SemEComLogo(scCabecalho, scCabecalhoComLogo), scTitulos);
    opcoes.folhaInicial = params.Flag("pImpFolhaInicial");
    opcoes.porFilial = false;
    return opcoes;
}

TnClientDataSet AbrirAbreviacoes(const TnpqPowerParam& params) {
    // The condition 0 = 0 gives the interval filter a where clause to extend and keeps the
    // statement valid when no interval is given.
    return ExecutarSQL("select ABREVIACAO, DESCRICAO from ABREVIACAOCTB where 0 = 0" +
                       FilterInterval("ABREVIACAO", params.Texto("pAbreviacao"), TInclusao::Texto) + " order by ABREVIACAO");
}

// Holds what the companies share. The abbreviations are queried once, without regard to a company,
// and the same rows print again for each one; the header, signatures and event handlers are also
// built a single time.
class TAbreviacoes {
public:
    // Every part is built from the arguments, none from another member.
    explicit TAbreviacoes(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FAssinaturas{LerAssinaturas(report.GetParams(), {scAssinaturas, scMaisAssinaturas})},
          cdsAbreviacao{AbrirAbreviacoes(report.GetParams())},
          FCabecalho{report, LerCabecalho(report.GetParams())},
          FEntrelinhas{report,
                       {.sections = {scTexto, scEspaco}, .aplicar = report.GetParams().Flag("ReportFor"), .avisarSeVazio = true}},
          FPlanilha{CriarPlanilha(report, {report.GetParams().Texto("pCodigoEmpresa"), report.GetParams().Texto("pCodigoEstab"),
                                           report.GetParams().Texto("pDataInicial"), report.GetParams().Texto("pDataFinal")})},
          FEventos{report, FCabecalho, [this](int section) { LimitarCorpo(FReport, section, LimiteCorpoPagina); }} {
        AvisarFiltrosAtivos(report, FAssinaturas.dataFinal);
    }

    // The header block and the company check run even when there are no abbreviations. The term
    // and the signatures are then skipped, since they would close an empty table.
    void ImprimirEmpresa(const TEmpresa& empresa) {
        FCabecalho.Executar(empresa.codigo);
        VerificarEmpresa(FReport, empresa.codigo);
        if (cdsAbreviacao.IsEmpty()) return;

        ImprimirAbreviacoes(empresa.codigo);
        FCabecalho.ImprimeReconhecimento(FParams.Texto("pImpReconhecimento"), FAssinaturas.dataFinal,
                                         {.espaco = scEspaco, .memo = scTermo, .data = scDataTermo});
        ImprimeAssinaturas(FReport, FAssinaturas, empresa);
    }

private:
    void ImprimirAbreviacoes(TCodigo empresa) {
        FReport.RepVar("ctbVSetEmpresa", {std::to_string(empresa)});
        const auto ABREVIACAO = cdsAbreviacao["ABREVIACAO"], DESCRICAO = cdsAbreviacao["DESCRICAO"];
        // The previous company left the cursor at the end, so without First the second company
        // would print no lines.
        for (cdsAbreviacao.First(); !cdsAbreviacao.Eof(); cdsAbreviacao.Next()) {
            FParams.SetValues("R1", ABREVIACAO.AsString());
            FParams.SetValues("R2", DESCRICAO.AsString());
            FReport.RepPrintSection(scAbreviacao);
        }
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TRecParams FAssinaturas;
    TnClientDataSet cdsAbreviacao;
    TnCabecalhoRelatorio FCabecalho;
    /// The abbreviations' own band keeps its height.
    const TEntrelinhas FEntrelinhas;
    // Owned here so that the spreadsheet object lives as long as the printing does; it is released
    // with this object.
    const std::unique_ptr<TnCtbDMPlanilha> FPlanilha;
    // Last: its handlers reach the members above from the moment it is built.
    const TEventos FEventos;
};

/// It has the F6 button of the books, but takes its numbers from the parameters alone.
class TrlAccountShortcodes final : public TRelatorioLivroFolha<> {
public:
    using TRelatorioLivroFolha::TRelatorioLivroFolha;

    std::string Versao() const override { return "[versao: 1.1.31.0]"; }

    // The call names TRelatorioEmpresaAtiva directly, so anything that TRelatorioLivroFolha adds
    // to this handler does not run. The button's state is worked out again after each change and
    // follows pInclLivroFol.
    void DoParamChange(TnpqParamItem& param) override {
        TRelatorioEmpresaAtiva::DoParamChange(param);
        FLivroFolha.HabilitarBotao(ControleLigado(Report(), "pInclLivroFol"));
    }

    // The printing object is built before the loop, so the query runs even if the list of
    // companies is empty. Progress counts companies rather than abbreviations: with 4 companies it
    // advances 4 times, however long the table is.
    void ImprimirInterno() override {
        const auto empresas = ListarEmpresasDasFiliais(Report());
        TAbreviacoes abreviacoes{Report()};
        TProgresso progresso{Report(), empresas.size()};
        for (const auto& empresa : empresas) {
            abreviacoes.ImprimirEmpresa(empresa);
            progresso.Avancar();
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlAccountShortcodes)

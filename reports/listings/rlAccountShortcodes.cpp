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

TOpcoesCabecalho LerCabecalho(const TnpqPowerParam& params) {
    auto opcoes = LerOpcoesCabecalho(params, "pIncluirLogo", SemEComLogo(scCabecalho, scCabecalhoComLogo), scTitulos);
    opcoes.folhaInicial = params.Flag("pImpFolhaInicial");
    opcoes.porFilial = false;
    return opcoes;
}

TnClientDataSet AbrirAbreviacoes(const TnpqPowerParam& params) {
    return ExecutarSQL("select ABREVIACAO, DESCRICAO from ABREVIACAOCTB where 0 = 0" +
                       FilterInterval("ABREVIACAO", params.Texto("pAbreviacao"), TInclusao::Texto) + " order by ABREVIACAO");
}

class TAbreviacoes {
public:
    explicit TAbreviacoes(TnrwReport& report) : FReport{report} { AvisarFiltrosAtivos(report, FAssinaturas.dataFinal); }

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
        for (cdsAbreviacao.First(); !cdsAbreviacao.Eof(); cdsAbreviacao.Next()) {
            FParams.SetValues("R1", ABREVIACAO.AsString());
            FParams.SetValues("R2", DESCRICAO.AsString());
            FReport.RepPrintSection(scAbreviacao);
        }
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams = FReport.GetParams();
    const TRecParams FAssinaturas = LerAssinaturas(FParams, {scAssinaturas, scMaisAssinaturas});
    TnClientDataSet cdsAbreviacao = AbrirAbreviacoes(FParams);
    TnCabecalhoRelatorio FCabecalho{FReport, LerCabecalho(FParams)};
    /// The abbreviations' own band keeps its height.
    const TEntrelinhas FEntrelinhas{FReport,
                                    {.sections = {scTexto, scEspaco}, .aplicar = FParams.Flag("ReportFor"), .avisarSeVazio = true}};
    const std::unique_ptr<TnCtbDMPlanilha> FPlanilha =
        CriarPlanilha(FReport, {FParams.Texto("pCodigoEmpresa"), FParams.Texto("pCodigoEstab"), FParams.Texto("pDataInicial"),
                                FParams.Texto("pDataFinal")});
    // Last: its handlers reach the members above from the moment it is built.
    const TEventos FEventos{FReport, FCabecalho, [this](int section) { LimitarCorpo(FReport, section, LimiteCorpoPagina); }};
};

/// It has the F6 button of the books, but takes its numbers from the parameters alone.
class TrlAccountShortcodes final : public TRelatorioLivroFolha<> {
public:
    using TRelatorioLivroFolha::TRelatorioLivroFolha;

    std::string Versao() const override { return "[versao: 1.1.31.0]"; }

    void DoParamChange(TnpqParamItem& param) override {
        TRelatorioEmpresaAtiva::DoParamChange(param);
        FLivroFolha.HabilitarBotao(ControleLigado(Report(), "pInclLivroFol"));
    }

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

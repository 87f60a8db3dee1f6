// The standard narratives of entries, as one list or under their groups. They belong to no company, but one may head the pages.
#include "frame/breaks.h"
#include "frame/events.h"
#include "frame/form.h"
#include "frame/layout.h"
#include "frame/paging.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/format.h"
#include "host/sql.h"
#include "listing.h"

namespace {

enum TSection : int { scHistorico = 8, scCabecalhoSimples = 9, scCabecalhoComLogo = 10, scCabecalho = 11, scGrupo = 12 };

/// The values of pOrdem. With any other the rows keep the order they came in.
enum TOrdem : int { orCodigo = 1, orDescricao = 2 };
/// The values of pQuebra that group.
enum TAgrupamento : int { agCodigo = 2, agDescricao = 3 };

/// Empty for one list.
std::string ColunaDoGrupo(int quebra) {
    switch (quebra) {
        case agCodigo: return "CodigoGrupoHistCtb";
        case agDescricao: return "DescrGrupoHistCtb";
        default: return {};
    }
}

class THistoricos {
public:
    // Every part is built from the arguments, none from another member.
    explicit THistoricos(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FDados{report.MainDataSet()},
          FColunaGrupo{ColunaDoGrupo(report.GetParams().Inteiro("pQuebra"))},
          FEventos{report, {.inicioPagina = [this] { ImprimirCabecalho(); }}} {
        MostrarObjetos(report, {"EtqLblGrupo", "Step_1.Codigogrupohistctb", "Step_1.Descrgrupohistctb"}, FColunaGrupo.empty());
        PrepararCabecalho();
        Ordenar();
    }

    void Imprimir() {
        // Without groups the field is unbound, so all rows make one run.
        const auto colunaGrupo = FColunaGrupo.empty() ? TField{} : FDados[FColunaGrupo];
        for (FDados.First(); !FDados.Eof();) {
            if (colunaGrupo.Existe()) ImprimirGrupo();
            for (const TQuebra grupo{FDados, {colunaGrupo}}; grupo.Continua(); FDados.Next()) {
                InformarProgresso(FReport, FDados);
                FReport.RepPrintSection(scHistorico);
            }
        }
    }

private:
    void PrepararCabecalho() {
        const TOpcoesCabecalho opcoes{.logotipo = FParams.Flag("pIncluirLogo"),
                                      .livroFolha = FParams.Flag("pInclLivroFol"),
                                      .impressaoIndividual = FParams.Flag("pImpressaoIndividual"),
                                      .frenteVerso = FParams.Flag("pFrenteVerso"),
                                      .folhaInicial = FParams.Flag("pImpFolhaInicial"),
                                      .sections = {scCabecalho, scCabecalho, scCabecalhoComLogo},
                                      .numeroFolha = FParams.Inteiro("pNumeroFolha"),
                                      .numeroLivro = FParams.Inteiro("pNumeroLivro")};
        if (!opcoes.logotipo && !opcoes.livroFolha) return;
        const TCodigo empresa = FParams.Codigo("pCodigoEmpresa");
        FCabecalho.emplace(FReport, opcoes).Executar(empresa);

        if (auto* imagem = FReport.ImageByName("ImgLogotipo"); imagem && opcoes.logotipo)
            imagem->SetImage(
                PegarValorCampo("EMPRESA", "LOGOTIPOEMPRESA", "CODIGOEMPRESA = :pCodigoEmpresa", {empresa}).AsString());
    }

    void Ordenar() {
        TnStringArray colunas;
        const int ordem = FParams.Inteiro("pOrdem");
        if (!FColunaGrupo.empty()) colunas.push_back(FColunaGrupo);
        if (ordem == orDescricao) colunas.push_back("DescrHistCtb");
        if (ordem == orDescricao || ordem == orCodigo) colunas.push_back("CodigoHistCtb");
        FDados.SetIndexFieldNames(Juntar(colunas, ";"));
    }

    void ImprimirCabecalho() {
        if (FCabecalho)
            FCabecalho->ImpressaoCabecalho();
        else
            FReport.RepPrintSection(scCabecalhoSimples);
    }

    void ImprimirGrupo() {
        if (FDados.RecNo() > 1) SepararGrupos();
        const auto codigo = FDados["CODIGOGRUPOHISTCTB"];
        const auto nome = codigo.IsNull() ? "(inexistente)"
                                          : FormatFloat("0000", codigo.AsFloat()) + " " + FDados["DESCRGRUPOHISTCTB"].AsString();
        FParams.SetValues("R1", "Grupo Histórico: " + nome);
        FReport.RepPrintSection(scGrupo);
    }

    /// By a blank line when that, the heading and a narrative still fit, and otherwise by the page's end.
    void SepararGrupos() {
        FParams["R1"].Clear();
        ManterJuntas(FReport, {{scGrupo, 3}});
        if (!FReport.CSLIsPageEnd()) FReport.RepPrintSection(scGrupo);
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    TnClientDataSet& FDados;
    const std::string FColunaGrupo;
    std::optional<TnCabecalhoRelatorio> FCabecalho;
    // Last: its handlers reach the members above from the moment it is built.
    const TEventos FEventos;
};

class TrlEntryNarratives final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.14.0]"; }

    void ImprimirInterno() override { THistoricos{Report()}.Imprimir(); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlEntryNarratives)

// Each account's movement in a period, split over the company's activities: a column for each, and their total.
#include "activity_columns.h"
#include "frame/breaks.h"
#include "frame/captions.h"
#include "frame/closing.h"
#include "frame/events.h"
#include "frame/form.h"
#include "frame/layout.h"
#include "frame/provider.h"
#include "frame/registration.h"
#include "host/classification.h"

namespace {

enum TSection : int {
    scCabecalho = 8,
    scCabecalhoComLogo = 9,
    scTitulos = 10,
    scLinha = 11,
    scLinhaEmBranco = 12,
    scTermo = 13,
    scDataTermo = 14,
    scAssinaturas = 15,
    scMaisAssinaturas = 16,
};

struct TMapSaldoAtividade {
    // Every field is found in the dataset given, none through another member.
    explicit TMapSaldoAtividade(const TnClientDataSet& dados)
        : TipoConta{dados["TipoConta"]},
          ContaCtb{dados["ContaCtb"]},
          DescrConta{dados["DescrConta"]},
          CodigoAtividade{dados["CodigoAtividade"]},
          Saldo{dados["Saldo"]} {}

    TField TipoConta, ContaCtb, DescrConta;
    TField CodigoAtividade, Saldo;
};

TOpcoesCabecalho OpcoesCabecalho(const TnpqPowerParam& params) {
    auto opcoes = LerOpcoesCabecalho(params, "pIncluirLogo", SemEComLogo(scCabecalho, scCabecalhoComLogo), scTitulos);
    opcoes.impressaoIndividual = params.Flag("pImpressaoIndividual", true);
    return opcoes;
}

class TDemonstracaoAtividades {
public:
    // Every part is built from the arguments, none from another member.
    explicit TDemonstracaoAtividades(TnrwBaseDll& relatorio)
        : FReport{relatorio.Report()},
          FParams{relatorio.Report().GetParams()},
          FPeriodo{LerPeriodo(relatorio.Report().GetParams())},
          FPularLinha{relatorio.Report().GetParams().Flag("pPularLinha")},
          FProvedor{"TnCtbDPGerarSaldoCtbAtividade", {{"pListarContasMovimentoZero", false}}},
          FCabecalho{relatorio.Report(), OpcoesCabecalho(relatorio.Report().GetParams())},
          FEncerramento{relatorio.Report(),
                        FCabecalho,
                        {.termo = {.espaco = scLinhaEmBranco, .memo = scTermo, .data = scDataTermo},
                         .assinaturas = LerAssinaturas(relatorio.Report().GetParams(), {scAssinaturas, scMaisAssinaturas})}},
          FEventos{relatorio.Report(), FCabecalho, std::bind_front(&TnrwBaseDll::DoZebradoBeforeSection, &relatorio)} {
        ExibirMoeda(FParams);
        FProvedor.DefinirPeriodo(FPeriodo);
        FProvedor.Repassar(FParams, {"pFiltroOrigemLcto", "pCodigoIdioma", "pCodigoMoeda"});
    }

    void ImprimirEmpresa(const TEmpresa& empresa) {
        // This ends the page before the columns are laid out anew, so that it keeps its own footnote.
        FCabecalho.Executar(empresa.codigo);
        FCabecalho.SetCodigoEstab(empresa.estab != 0 ? empresa.filiais : "");
        const TColunasAtividades colunas{FReport, empresa, FPeriodo};

        if (!LerEmMoeda(FReport, empresa, [&] { FProvedor.ProcessarEmpresa(empresa); })) return;
        auto& saldos = FProvedor.Resultado();
        if (FParams.Flag("pImpSintetica")) saldos.SetFilter("TipoConta = " + std::to_string(tcSintetica));
        if (saldos.IsEmpty()) return;
        const TMapSaldoAtividade saldo{saldos};
        while (!saldos.Eof()) ImprimirConta(colunas, saldos, saldo);
        FEncerramento.IniciarEmpresa(empresa);
        FEncerramento.Imprimir();
    }

private:
    /// Moves past the account's rows, one for each activity.
    void ImprimirConta(const TColunasAtividades& colunas, TnClientDataSet& saldos, const TMapSaldoAtividade& saldo) {
        const bool sintetica = saldo.TipoConta.AsInteger() == tcSintetica;
        FParams.SetValues("pDescricaoConta", saldo.DescrConta.AsString());
        colunas.Limpar();
        double total = 0;
        for (const TQuebra conta{saldos, {saldo.ContaCtb}}; conta.Continua(); saldos.Next())
            if (colunas.Escrever(saldo.CodigoAtividade.AsInteger(), saldo.Saldo.AsFloat())) total += saldo.Saldo.AsFloat();
        colunas.EscreverTotal(total);

        AplicarEstiloSection(FReport, scLinha, NegritoSe(sintetica));
        if (sintetica && FPularLinha) FReport.RepPrintSection(scLinhaEmBranco);
        FReport.RepPrintSection(scLinha);
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TPeriodo FPeriodo;
    const bool FPularLinha;

    TProvedor FProvedor;

    // The closing only keeps the header by reference.
    TnCabecalhoRelatorio FCabecalho;
    TEncerramento FEncerramento;
    // Last: it prints the header above whenever a page starts, from the moment it is built.
    TEventos FEventos;
};

class TrlStatementByActivity final : public TRelatorioLivroFolha<> {
public:
    using TRelatorioLivroFolha::TRelatorioLivroFolha;

    std::string Versao() const override { return "[versao: 1.1.101.0]"; }
    std::vector<int> CriarListaSectionsParaZebrar() const override { return {scLinha}; }
    std::vector<int> CriarListaSectionsTrocaCor() const override { return {scLinha}; }

    /// It offers the book and sheet dialog, but heeds neither its numbers nor its switch: the branches are the database's.
    void ImprimirInterno() override {
        const auto empresas = ListarEmpresas(Report(), {.porFilial = Params().Flag("pImpRelCadaFilial")});
        TDemonstracaoAtividades demonstracao{*this};
        for (const auto& empresa : empresas) demonstracao.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlStatementByActivity)

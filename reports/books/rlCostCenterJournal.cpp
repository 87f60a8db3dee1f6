// The cost-centre journal: the managerial entries by date, grouped by cost centre or by account, without totals or balances.
#include <array>
#include <string>

#include "book_data.h"
#include "centre_rows.h"
#include "frame/amounts.h"
#include "frame/events.h"
#include "frame/form.h"
#include "frame/options.h"
#include "frame/paging.h"
#include "frame/registration.h"
#include "host/accounting.h"
#include "wrapped_line.h"

namespace {

enum TSection : int {
    scTitulos = 8,
    scGrupo = 9,
    scData = 10,
    scLinha = 12,
    scFecho = 13,
    scAntesDaData = 14,
    scCabecalho = 15,
    scContinuacao = 16,
    scFimDoGrupo = 17,
};

constexpr int LimiteCorpoPagina = 176;

class TDiarioGerencial {
public:
    // Every part is built from the arguments, none from another member.
    explicit TDiarioGerencial(TnrwReport& report)
        : FReport{report},
          FParams{report.GetParams()},
          FPorConta{AgrupaPorConta(report.GetParams())},
          FGrafico{report.GetParams().Flag("pImprimirModoGrafico")},
          FImpRelCadaFilial{FlagEstrito(report.GetParams(), "pImpRelCadaFilial")},
          R1{report.GetParams()["R1"]},
          R6{report.GetParams()["R6"]},
          R14{report.GetParams()["R14"]},
          FLinha{report,
                 {.grafico = report.GetParams().Flag("pImprimirModoGrafico"),
                  .section = scLinha,
                  .colunas = {{.variavel = "R5", .objeto = "Memorando1"},
                              {.variavel = "R4", .objeto = "Memorando2"},
                              {.variavel = "R7", .objeto = "Memorando3"}},
                  .soNaPrimeira = {"R6", "R14"}}},
          FFonte{report},
          FCabecalho{report, LerOpcoesCabecalho(report.GetParams(), {}, {scCabecalho})},
          FPaginacao{report,
                     {.grafico = report.GetParams().Flag("pImprimirModoGrafico"),
                      .sectionFecho = scFecho,
                      .espaco = EspacoComFecho({scGrupo, scData, scLinha, scAntesDaData, scFimDoGrupo}, {scFecho, 3}),
                      .zebradas = {scGrupo, scData, scLinha, scAntesDaData}}},
          FEventos{
              report,
              {.inicioPagina = [this] { IniciarPagina(); }, .antesSection = [this](int section) { AntesDaSection(section); }}} {
        ConfigurarTitulo(FParams, "Diário");
        if (FGrafico) FParams.SetValues("pTituloRelat", AnsiUpperCase(FParams.GetValues("pTituloRelat")));
    }

    void ImprimirEmpresa(TCodigo empresa) {
        const std::string porFilial = FImpRelCadaFilial ? "CodigoEstab;" : "";
        auto& linhas = FFonte.Linhas(empresa, porFilial + (FPorConta ? "ContaCtb;Data;CodigoEstab;CodigoCentroCusto"
                                                                     : "CodigoCentroCusto;Data;CodigoEstab;ContaCtb"));
        if (linhas.IsEmpty()) return;
        FCabecalho.Executar(empresa);
        FParams.SetValues("pControleCustoEmpresa", empresa);
        FAnterior.reset();

        const TMapRazaoGer linha{linhas};
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            if (linha.EhLancamento()) ImprimirLancamento(linha);
        if (FAnterior) FReport.RepPrintSection(scFimDoGrupo);
    }

private:
    /// Where a line stands in the book.
    struct TPosicao {
        TCodigo grupo;
        TData data;
        std::string filial;
    };

    void ImprimirLancamento(const TMapRazaoGer& linha) {
        const auto& grupo = FPorConta ? linha.conta : linha.centro;
        const TPosicao posicao{grupo.codigo.AsInteger(), linha.Data.AsDate(), linha.CodigoEstab.AsString()};
        // Each branch's lines come together, and start on a page of their own with their groups headed anew.
        if (FImpRelCadaFilial && !posicao.filial.empty() && (!FAnterior || FAnterior->filial != posicao.filial)) {
            if (FAnterior) FReport.RepPrintSection(scFimDoGrupo);
            FAnterior.reset();
            FPaginacao.FinalizarPagina();
            FCabecalho.SetCodigoEstab(posicao.filial);
        }
        // A page that opens among a group's lines names the group, and the day as well while that day goes on.
        FContinuaGrupo = FAnterior && FAnterior->grupo == posicao.grupo && linha.Ordem.IsNull();
        FContinuaDia = FContinuaGrupo && FAnterior->data == posicao.data;

        const bool outroGrupo = !FAnterior || FAnterior->grupo != posicao.grupo;
        const bool outroDia = outroGrupo || FAnterior->data != posicao.data;
        // The group's and the day's headings keep the entry under them on their page, and the entry keeps its bands.
        TEspaco cabecalhos;
        if (outroGrupo) cabecalhos.push_back({scGrupo});
        if (outroDia && FGrafico) cabecalhos.push_back({scAntesDaData});
        if (outroDia) cabecalhos.push_back({scData});
        const auto textos = Textos(linha);
        FPaginacao.ManterJuntas(cabecalhos, scLinha, static_cast<int>(FLinha.Bandas({textos[0], textos[1], textos[2]})));

        if (outroGrupo) ImprimirGrupo(grupo);
        if (outroDia) ImprimirData(posicao.data);
        ImprimirLinha(linha, textos);
        FAnterior = posicao;
    }

    void ImprimirGrupo(const TMapDimensao& grupo) {
        if (FAnterior) FReport.RepPrintSection(scFimDoGrupo);
        FTituloGrupo = (FPorConta ? "Conta: " : "Centro: ") + grupo.codigo.AsString() + " - " + grupo.classif.AsString() + " " +
                       grupo.descricao.AsString();
        RepObjCaption(FReport, "R2", FTituloGrupo);
        FReport.RepPrintSection(scGrupo);
    }

    void ImprimirData(TData data) {
        R1.SetValue("Data:  " + TValor{data}.AsString());
        if (FGrafico) FReport.RepPrintSection(scAntesDaData);
        FReport.RepPrintSection(scData);
    }

    /// The other dimension, which stands in the column of the line's side.
    std::string Contrapartida(const TMapRazaoGer& linha) const {
        const auto& outra = FPorConta ? linha.centro : linha.conta;
        return (FPorConta ? "Centro: " : "Conta: ") + outra.codigo.AsString() + " - " + outra.descricao.AsString();
    }

    /// The texts that may wrap: the narrative, and the other dimension in the column of the line's side.
    std::array<std::string, 3> Textos(const TMapRazaoGer& linha) const {
        const bool credito = linha.Lado() == ntCredora;
        return {Trim(linha.Historico.AsString()), credito ? Contrapartida(linha) : "", credito ? "" : Contrapartida(linha)};
    }

    void ImprimirLinha(const TMapRazaoGer& linha, const std::array<std::string, 3>& textos) {
        R6.SetValue(FormatarValor(linha.ValorLctoGer.AsFloat()));
        R14.SetValue((FPorConta ? linha.centro : linha.conta).classif.AsString());
        FLinha.Imprimir({textos[0], textos[1], textos[2]});
    }

    void IniciarPagina() {
        FCabecalho.ImpressaoCabecalho();
        FReport.RepPrintSection(scTitulos);
        if (!FContinuaGrupo) return;
        // Like the group heading, then the day.
        const auto dia = FContinuaDia ? "Data:  " + TValor{FAnterior->data}.AsString() + Espacos(3) : std::string{};
        FParams.SetValues("R13", FTituloGrupo + Espacos(3) + dia + "Continuação...");
        FReport.RepPrintSection(scContinuacao);
    }

    void AntesDaSection(int section) {
        LimitarCorpo(FReport, section, LimiteCorpoPagina);
        FPaginacao.AntesDaSection(section);
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const bool FPorConta;
    const bool FGrafico;
    const bool FImpRelCadaFilial;
    TnpqParamItem &R1, &R6, &R14;
    /// The narrative and the credit's caption may both wrap, each in its own column.
    const TLinhaQuebrada FLinha;

    /// Of the company's last line.
    std::optional<TPosicao> FAnterior;
    /// The line being printed has that line's group, and its date too.
    bool FContinuaGrupo = false;
    bool FContinuaDia = false;
    std::string FTituloGrupo;

    TFonteRazaoGer FFonte;
    TnCabecalhoRelatorio FCabecalho;
    TPaginacao FPaginacao;
    // Last: its handlers reach the members above from the moment it is built.
    TEventos FEventos;
};

class TrlCostCenterJournal final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.0.0.0]"; }

    void ImprimirInterno() override {
        ExigirInteiros(Params(), {"pInclLivroFol", "pImpressaoIndividual", "pImpFolhaInicial"});
        TBloqueioDiferencas bloqueio{Report(), PeriodoEstrito(Params()).final};
        TDiarioGerencial diario{Report()};
        for (const auto& empresa : ListarEmpresas(Report()))
            if (!bloqueio.Bloqueada(empresa)) diario.ImprimirEmpresa(empresa.codigo);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCostCenterJournal)

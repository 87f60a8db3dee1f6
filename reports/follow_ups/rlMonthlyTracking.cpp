// The monthly follow-up: each account's balance, debits, credits or movement month by month, with its total and its share of its
// group. The six-column layout may add each month's variation from the average, and leaves its lines in the main dataset.
#include <numeric>
#include <optional>

#include "follow_up_lines.h"
#include "frame/amounts.h"
#include "frame/captions.h"
#include "frame/events.h"
#include "frame/form.h"
#include "frame/layout.h"
#include "frame/months.h"
#include "frame/options.h"
#include "frame/period_totals.h"
#include "frame/registration.h"
#include "host/classification.h"
#include "host/format.h"
#include "monthly_export.h"

namespace {

enum TSection : int { scFimTitulos = 10, scTitulos = 11 };
constexpr TColor clVermelho = 0x0000FF;
constexpr TColor clAzul = 0xFF0000;

int LerTipoRel(const TnpqPowerParam& params) { return params.Inteiro("pTipoRel", trSeisColunas); }

bool ComVariacao(const TnpqPowerParam& params) {
    return LerTipoRel(params) == trSeisColunas && FlagEstrito(params, "pGerarPercentualVariacao");
}

bool LerBooleano(const TnpqPowerParam& params, std::string_view nome) {
    return params.Inteiro(nome) != 0 || SameText(params.Texto(nome), "True");
}

/// These options have no default: one that is no number raises.
void ValidarOpcoes(const TnpqPowerParam& params) {
    ExigirInteiros(params, {"pQuebraGrupo", "pImpSintetica", "pPularLinha", "pImpSaldoZero", "pIncluiCodReduz", "pIncluiClassif",
                            "pImpressaoIndividual", "pListar"});
}

class TAcompanhamentoMensal : TColunasAcompanhamento {
public:
    TAcompanhamentoMensal(TnrwReport& report, TPeriodo periodo)
        : TAcompanhamentoMensal{report, periodo, LerValorListado(report.GetParams(), TOrdemListar::SaldoPrimeiro),
                                LerMaxColunas(report.GetParams())} {}

    void ImprimirEmpresa(const TEmpresa& empresa) {
        FPaginas.IniciarEmpresa(empresa);
        if (FExportacao) FExportacao->SetEmpresa(empresa.codigo);
        FProvedor.Processar({{"pCodigoEmpresa", empresa.codigo}});
        FPivo.Limpar();
        FPivo.Incluir(FProvedor.Resultado(), [&](TData mes) { return MonthsBetween(FPeriodo.inicial, mes) - 1; });

        const auto linhas = FPivo.NaOrdemDoPlano();
        CalcularPercentuais(linhas);
        FLinhas.Imprimir(linhas);
        FPaginas.EncerrarEmpresa();
    }

private:
    // Every part is built from the arguments, none from another member.
    TAcompanhamentoMensal(TnrwReport& report, TPeriodo periodo, const TValorListado& valor, int maxColunas)
        : FReport{report},
          FParams{report.GetParams()},
          FPeriodo{periodo},
          FIntervalo{MonthsBetween(periodo.inicial, periodo.final)},
          FValor{valor},
          FTipoRel{LerTipoRel(report.GetParams())},
          FMax_Col{maxColunas},
          FImpTotal{LerBooleano(report.GetParams(), "pIncluirTotais")},
          FImpPercent{LerBooleano(report.GetParams(), "pIncluirPercent")},
          FGerarPercVariacao{ComVariacao(report.GetParams())},
          FPercVariacao{RoundValor(StrToFloatDef(report.GetParams().GetValues("pPercentualVariacao"), 0))},
          FValores{report.GetParams(), {{"D", ColunaPercentual}, {"PercD", maxColunas}}},
          FMedia{report.GetParams()["DReceitaTotalMedia"]},
          FPivo{report.GetParams(),
                {.periodos = MonthsBetween(periodo.inicial, periodo.final),
                 .valor = valor,
                 .referencia = TOpcoesPivo::TReferencia::TodasAsContas}},
          FProvedor{CriarProvedorSaldos(report.GetParams())},
          FPaginas{report, PaginasDoQuadro, periodo.final},
          FLinhas{report,
                  *this,
                  {.titulos = TitulosDosMeses(MesesDoPeriodo(periodo)),
                   .sectionTitulos = scTitulos,
                   .sectionFimTitulos = scFimTitulos,
                   .contarOcultas = true}},
          FEventos{report,
                   {.inicioPagina = [this] { FLinhas.IniciarPagina(FPaginas.Cabecalho()); },
                    .antesSection = [this](int section) { Exportar(section); }}} {
        FParams.SetValues("pTipoMovim", FValor.legenda);
        // With it a layout can keep Total and Percent off the column of a single month.
        FParams.SetValues("pQtdMeses", FIntervalo);
        if (FImpTotal) FParams.SetValues(Numerado("C", ColunaTotal), "Total");
        if (FImpPercent) FParams.SetValues(Numerado("C", ColunaPercentual), "Perc.");
        AjustarLayout(report, {.tipoRel = FTipoRel, .periodos = FIntervalo, .comTotal = FImpTotal, .comPercentual = FImpPercent});
        if (FTipoRel == trSeisColunas) {
            AjustarLayoutVariacao(report, FGerarPercVariacao);
            FExportacao.emplace(report, std::min(FIntervalo, FMax_Col), FGerarPercVariacao);
        }
        FProvedor.DefinirPeriodo(periodo);
        FProvedor.Definir({{"pTipoAgruparData", int{agPorMes}}});
    }

    /// When no column shows the total of the months, the percentages are those of the last month.
    double Total(const TLinhaPivo& conta) const {
        if (!FImpTotal && !FGerarPercVariacao) return conta.valores.back();
        return RoundValor(TotalDosPeriodos(FValor, conta.valores));
    }

    /// Of whatever the months hold, balances too: it is what their average is made of.
    static double Soma(const TLinhaPivo& conta) {
        return RoundValor(std::accumulate(conta.valores.begin(), conta.valores.end(), 0.0));
    }

    /// Of the topmost listed title over the row: the first-level title of its group, or, where the account filter leaves that
    /// out, the highest title of the group that is listed. A row with no listed title over it is its own base.
    void CalcularPercentuais(std::span<const TLinhaPivo> linhas) {
        FPercentuais.clear();
        // The rows come in the chart's order, so those under a title follow it.
        const TLinhaPivo* topo = nullptr;
        for (const auto& linha : linhas) {
            if (!topo || !EstaSob(linha.classif, topo->classif)) topo = linha.Sintetica() ? &linha : nullptr;
            const auto& base = topo ? *topo : linha;
            FPercentuais[linha.conta] = EhZero(Total(base)) ? 0 : Total(linha) / Total(base) * 100;
        }
    }

    void EscreverValor(int coluna, double valor) override { FParams.SetValues(Numerado("D", coluna), FormatValorCtb(valor)); }

    void CompletarLinha(const TLinhaPivo& conta, const TBloco& bloco) override {
        if (FGerarPercVariacao && conta.Analitica()) EscreverVariacoes(conta, bloco);
        if (!bloco.ultimo) return;
        if (FImpTotal) EscreverValor(ColunaTotal, Total(conta));
        if (FImpPercent)
            FParams.SetValues(Numerado("D", ColunaPercentual), FormatFloat("#,##0.00%;(#,##0.00)%", FPercentuais.at(conta.conta)));
    }

    void EscreverVariacoes(const TLinhaPivo& conta, const TBloco& bloco) {
        const double soma = Soma(conta), media = soma / FIntervalo;
        if (bloco.Primeiro()) FMedia.SetValue(FormatValorCtb(media));
        for (int coluna = 1; coluna <= bloco.colunas; ++coluna) {
            const auto nome = Numerado("PercD", coluna);
            auto* etiqueta = FReport.TextByName(nome);
            // Against an average of nothing a month has no variation to show: 0,00 would read as a month on its average.
            if (EhZero(soma)) {
                FParams.SetValues(nome, "");
                if (etiqueta) etiqueta->font.color = clPreto;
                continue;
            }
            // A month at nothing has fallen by the whole of the average.
            const double variacao = RoundValor((conta.valores[bloco.Periodo(coluna)] - media) / media * 100);
            FParams.SetValues(nome, FormatValorCtb(variacao));
            if (etiqueta) etiqueta->font.color = CorVariacao(variacao);
        }
    }

    TColor CorVariacao(double variacao) const {
        if (variacao < 0 && variacao < -FPercVariacao) return clVermelho;
        return variacao > 0 && variacao > FPercVariacao ? clAzul : clPreto;
    }

    void LimparValores() override {
        FValores.Limpar();
        FMedia.Clear();
    }

    void CompletarTitulos(const TBloco& bloco) override {
        if (!FGerarPercVariacao) return;
        FParams.SetValues("CReceitaTotalMedia", bloco.Primeiro() ? "Rec.Tot.Média" : "");
        for (int coluna = 1; coluna <= FMax_Col; ++coluna)
            FParams.SetValues(Numerado("PercC", coluna), bloco.Primeiro() && coluna <= bloco.colunas ? "%" : "");
    }

    void Exportar(int section) {
        if (!FExportacao) return;
        switch (section) {
            case scTitulos: return FExportacao->IncluirCabecalhoDados();
            case scFimTitulos: return FExportacao->FecharCabecalho();
            case scLinha: return FExportacao->IncluirLinhaDados();
            case scLinhaEmBranco: return FExportacao->IncluirLinhaEmBranco();
        }
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TPeriodo FPeriodo;
    const int FIntervalo;
    const TValorListado FValor;
    const int FTipoRel;
    const int FMax_Col;
    const bool FImpTotal;
    const bool FImpPercent;
    const bool FGerarPercVariacao;
    const double FPercVariacao;
    const TVariaveisLinha FValores;
    TnpqParamItem& FMedia;

    TPivo FPivo;
    std::map<TCodigo, double> FPercentuais;
    TProvedor FProvedor;
    TPaginasAcompanhamento FPaginas;
    TLinhasAcompanhamento FLinhas;
    std::optional<TExportacaoMensal> FExportacao;
    // Last: its handlers reach the members above from the moment it is built.
    TEventos FEventos;
};

void ConfigurarPagina(TnrwReport& report) {
    if (LerTipoRel(report.GetParams()) == trSeisColunas) report.PageSetup() = PapelCarta(ComVariacao(report.GetParams()));
}

class TrlMonthlyTracking final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.138.0]"; }

    void DepoisConfigurar(TnForm& form) override {
        TRelatorioEmpresaAtiva::DepoisConfigurar(form);
        // The handler stays on the report, so it must not need this instance.
        Report().OnBeforePrint = [&report = Report()] { ConfigurarPagina(report); };
    }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        if (empresas.empty()) return;
        ValidarOpcoes(Params());
        const auto periodo = LerPeriodo(Params());
        if (periodo.inicial.IsZero() || periodo.final.IsZero() || periodo.inicial > periodo.final) return;
        RecusarPeriodosDemais(Report(), MonthsBetween(periodo.inicial, periodo.final),
                              {.sectionTitulos = scTitulos, .sectionFimTitulos = scFimTitulos}, "meses");

        TAcompanhamentoMensal acompanhamento{Report(), periodo};
        for (const auto& empresa : empresas) acompanhamento.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlMonthlyTracking)

// The cash movement: each chosen account's entries with a running balance, on pages of its own that carry the balance in and out
// and show their totals.
#include <algorithm>
#include <cmath>

#include "cash_entries.h"
#include "frame/amounts.h"
#include "frame/captions.h"
#include "frame/conversion.h"
#include "frame/entries.h"
#include "frame/events.h"
#include "frame/form.h"
#include "frame/options.h"
#include "frame/paging.h"
#include "frame/registration.h"
#include "host/format.h"
#include "host/partial_accounts.h"

namespace {

enum TSection : int { scLinha = 8, scFecho = 11, scCabecalho = 12, scTitulos = 13 };

/// The values of pQuebra.
enum TQuebraPagina : int { qpDia = 1, qpMes = 2 };

/// How many lines a narrative is expected to take.
int LinhasDoHistorico(const std::string& historico) {
    constexpr double CaracteresPorLinha = 60;
    return std::max(1, static_cast<int>(std::nearbyint(Length(historico) / CaracteresPorLinha)));
}

/// The balance that passes from the foot of one page (D1 to D4) to the top of the next (C1 to C4), and each page's totals. The
/// engine may close a page at any band, so the footer is kept up to date with every line.
class TTransporte {
public:
    // Every part is built from the arguments, none from another member.
    explicit TTransporte(TnpqPowerParam& params)
        : FParams{params},
          D1{params["D1"]},
          D2{params["D2"]},
          D3{params["D3"]},
          D4{params["D4"]},
          FTextoTotalFolha{params["pTextoTotalFolha"]} {
        params.SetValues("C1", "Saldo de transporte");
    }

    void IniciarConta(double saldo, int natureza) {
        FSaldo = saldo;
        FNatureza = natureza;
        FEntradas = FSaidas = 0;
        FParams.SetValues("C4", Saldo());
    }

    void Lancar(bool aumenta, double valor) {
        (aumenta ? FEntradas : FSaidas) += valor;
        FSaldo += aumenta ? valor : -valor;
        D1.SetValue(Saldo());
        D2.SetValue(FormatarValor(FEntradas));
        D3.SetValue(FormatarValor(FSaidas));
        D4.SetValue("Saldo a transportar");
        FTextoTotalFolha.SetValue("Total da folha: ");
    }

    /// The page ends before it is full. The balance stays, since the next page opens with it.
    void OmitirTotais() {
        for (auto* item : {&D2, &D3, &D4, &FTextoTotalFolha}) item->Clear();
    }

    void OmitirSaldo() {
        D1.Clear();
        D4.Clear();
    }

    void AposPagina() {
        FEntradas = FSaidas = 0;
        FParams.SetValues("C4", D1.GetAsString());
    }

    std::string Saldo() const { return FormatarValorNatureza(FSaldo, FNatureza); }

private:
    TnpqPowerParam& FParams;
    TnpqParamItem &D1, &D2, &D3, &D4;
    TnpqParamItem& FTextoTotalFolha;
    int FNatureza = ntDevedora;
    double FSaldo = 0;
    // Of the open page.
    double FEntradas = 0;
    double FSaidas = 0;
};

class TMovimentoCaixa {
public:
    explicit TMovimentoCaixa(TnrwReport& report) : TMovimentoCaixa{report, PeriodoEstrito(report.GetParams())} {}

    void ImprimirEmpresa(const TEmpresa& empresa) {
        VerificarEmpresa(FReport, empresa.codigo);
        // Every figure converts at the end of the period, as the ledger's do, unless the company keeps its books in the currency.
        const auto funcional = VerificarMoedaFuncional(FReport, empresa, FCodigoMoeda, FPeriodo);
        if (!funcional || (!*funcional && !ExigirCotacao(FReport, empresa, FCodigoMoeda, FPeriodo.final))) return;
        ExibirMoeda(FParams, empresa.codigo, empresa.filiais, FPeriodo);
        const TCodigo moedaFuncional = *funcional ? FCodigoMoeda : 0;
        const TConversaoCaixa conversao{.cotacao = *funcional ? TnUtilCotacao{} : CotacaoDoDia(FCodigoMoeda, FPeriodo.final)};
        FContasCtb.BuscarDadosContasCtb(empresa.codigo);
        auto& contas = FContasCtb.DataSet();
        const auto CONTACTB = contas["ContaCtb"], DESCRCONTA = contas["DescrConta"];
        const auto contagens = ContarLancamentos(empresa, moedaFuncional, contas, CONTACTB);
        for (contas.First(); !contas.Eof(); contas.Next()) {
            FParams.SetValues("pDescrConta", DESCRCONTA.AsString());
            const auto contagem = contagens.find(CONTACTB.AsInteger());
            ImprimirConta({.empresa = empresa.codigo,
                           .filiais = empresa.filiais,
                           .contas = CONTACTB.AsString(),
                           .natureza = BuscarNaturezaGrupoCtb(empresa.codigo, CONTACTB.AsInteger()),
                           .moedaFuncional = moedaFuncional},
                          conversao, contagem == contagens.end() ? 0 : contagem->second);
            FReport.SetCSLIsPageEnd();
        }
    }

private:
    // Every part is built from the arguments, none from another member.
    TMovimentoCaixa(TnrwReport& report, const TPeriodo& periodo)
        : FReport{report},
          FParams{report.GetParams()},
          FPeriodo{periodo},
          FQuebra{InteiroEstrito(report.GetParams(), "pQuebra")},
          FCodigoMoeda{report.GetParams().Codigo("pCodigoMoeda")},
          FFiltro{CarregarFiltroAtivo(report, periodo.final)},
          R1{report.GetParams()["R1"]},
          R2{report.GetParams()["R2"]},
          R3{report.GetParams()["R3"]},
          R4{report.GetParams()["R4"]},
          R5{report.GetParams()["R5"]},
          FContasCtb{report.GetParams().Texto("pContaCtb"), report.GetParams().Codigo("pCodigoIdioma")},
          FTransporte{report.GetParams()},
          FCabecalho{report, LerCabecalhoCaixa(report.GetParams(), scCabecalho, scTitulos)},
          FEventos{
              report,
              {.inicioPagina = [this] { FCabecalho.ImpressaoCabecalho(); }, .aposPagina = [this] { FTransporte.AposPagina(); }}} {
        ExibirUsuario(FParams);
        ExibirMoeda(FParams);
    }

    /// Of all the accounts at once, since a count apart would read each account's entries twice.
    std::map<TCodigo, int> ContarLancamentos(const TEmpresa& empresa, TCodigo moedaFuncional, TnClientDataSet& contas,
                                             const TField& CONTACTB) {
        std::string todas;
        for (contas.First(); !contas.Eof(); contas.Next()) todas += (todas.empty() ? "" : ";") + CONTACTB.AsString();
        if (todas.empty()) return {};
        return ContarLancamentosPorConta(
            {.empresa = empresa.codigo, .filiais = empresa.filiais, .contas = todas, .moedaFuncional = moedaFuncional}, FPeriodo);
    }

    // The entries are read as they print; `total`, their count, is for the progress shown. Converted one by one they come to some
    // cents more or less than the trial balance's movement, which a line of their own makes up.
    void ImprimirConta(const TContasCaixa& conta, const TConversaoCaixa& conversao, int total) {
        TLancamentosCaixa lancamentos{conta, FPeriodo, TOrdemCaixa::Chave, FFiltro};
        if (lancamentos.Eof()) return;

        FCabecalho.Executar(conta.empresa);
        // Debits less credits, as the balances of the trial balance.
        TColunaConvertida coluna{LerSomasAnteriores(conta, FPeriodo).Saldo(conversao)};
        FTransporte.IniciarConta(coluna.SaldoInicial() * conta.natureza, conta.natureza);

        std::optional<TData> anterior;
        for (; !lancamentos.Eof(); lancamentos.Next()) {
            const auto& lancamento = lancamentos.Atual();
            if (anterior && Quebra(*anterior, lancamento.data)) QuebrarPagina();
            const double valor = conversao.Converter(lancamento.valor);
            ImprimirLancamento(lancamento.data, lancamento.historico, valor, lancamento.lado == conta.natureza);
            coluna.Somar(lancamento.lado * valor);
            if (FReport.CSLShowProgress(lancamentos.Lidos(), total)) return;
            anterior = lancamento.data;
        }
        const double ajuste = coluna.Ajuste(coluna.SaldoInicial() + lancamentos.Movimento().Movimento(conversao));
        if (conversao.Converte() && !EhZero(ajuste))
            ImprimirLancamento(*anterior, LegendaAjusteConversao, std::abs(ajuste),
                               (ajuste > 0 ? ntDevedora : ntCredora) == conta.natureza);
        FecharConta();
    }

    void ImprimirLancamento(TData data, const std::string& historico, double valor, bool aumenta) {
        // Before the line is counted, so that the page that ends does not include it.
        ManterJuntas(FReport, {{scLinha, LinhasDoHistorico(historico)}});

        FTransporte.Lancar(aumenta, valor);
        R1.SetAsDate(data);
        R2.SetValue(historico);
        R3.SetValue(aumenta ? FormatarValor(valor) : " ");
        R4.SetValue(aumenta ? " " : FormatarValor(valor));
        R5.SetValue(FTransporte.Saldo());
        FReport.RepPrintSection(scLinha);
    }

    bool Quebra(TData anterior, TData data) const {
        return (FQuebra == qpDia && data != anterior) || (FQuebra == qpMes && data.InicioDoMes() != anterior.InicioDoMes());
    }

    void QuebrarPagina() {
        FReport.RepPrintSection(scFecho);
        FTransporte.OmitirTotais();
        FReport.SetCSLIsPageEnd();
    }

    void FecharConta() {
        FTransporte.OmitirSaldo();
        if (!FReport.CanPrintSection(scFecho)) return;
        FReport.RepPrintSection(scFecho);
        FTransporte.OmitirTotais();
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TPeriodo FPeriodo;
    const int FQuebra;
    const TCodigo FCodigoMoeda;
    const std::optional<TFiltroLctoCtb> FFiltro;
    TnpqParamItem &R1, &R2, &R3, &R4, &R5;

    TnContaParcial FContasCtb;
    TTransporte FTransporte;
    TnCabecalhoRelatorio FCabecalho;
    // Last: its handlers reach the members above from the moment it is built.
    TEventos FEventos;
};

class TrlCashActivity final : public TRelatorioEmpresaAtiva<> {
public:
    using TRelatorioEmpresaAtiva::TRelatorioEmpresaAtiva;

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }

    void ImprimirInterno() override {
        ExigirInteiros(Params(), {"pInclLivroFol", "pFrenteVerso"});
        const auto empresas = ListarEmpresas(Report());
        if (empresas.empty()) return;
        TMovimentoCaixa movimento{Report()};
        for (const auto& empresa : empresas) movimento.ImprimirEmpresa(empresa);
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCashActivity)

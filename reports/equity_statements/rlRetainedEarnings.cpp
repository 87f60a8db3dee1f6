// The statement of retained earnings: each company's opening balance, a line for each account that moved it, and the closing
// balance. The detailed model lists the entries under each line; the summary may compare with an earlier period.
#include "frame/amounts.h"
#include "frame/captions.h"
#include "frame/conversion.h"
#include "frame/form.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/accounting.h"
#include "host/format.h"
#include "retained_figures.h"
#include "retained_pages.h"

namespace {

/// The values of pModeloDLPA.
enum TModeloDLPA : int { mdDetalhado = 1, mdResumido = 2 };

/// The blanks that set a line in from the one it belongs to, and the width of each on paper.
constexpr int Recuo = 3;
constexpr int LarguraEspaco = 3;

/// Raises when the earlier period is not earlier.
TOpcoesDLPA LerOpcoes(const TnpqPowerParam& params, int modelo) {
    TOpcoesDLPA opcoes{.periodo = LerPeriodo(params),
                       .comSinteticas = params.Flag("pImpContaSint"),
                       .comLucroPrejuizo = params.Flag("pImpLctoLucPrej")};
    // The detailed model never reads the earlier dates, even with pInclPeriodoAnt on. In the
    // summary an absent pInclPeriodoAnt counts as on, so the dates are then read and checked.
    if (modelo == mdResumido && params.Flag("pInclPeriodoAnt", true)) {
        opcoes.periodoAnterior = {params.Data("pDataInicialPerAnt"), params.Data("pDataFinalPerAnt")};
        ValidarPeriodoAnterior(*opcoes.periodoAnterior, opcoes.periodo, "O período Anterior deve ser inferior à Data Inicial!");
    }
    return opcoes;
}

// Joins the figures to the pages. Each line is printed in two steps: PreencherLinha puts the text
// and amounts into the display parameters, then FPaginas prints the section that shows them. The
// parameters keep their values until the next filling, so the two steps must stay paired and in
// that order.
class TImpressaoDLPA {
public:
    /// Raises on periods out of order, before the pages take the report's events.
    explicit TImpressaoDLPA(TnrwReport& report) : TImpressaoDLPA{report, report.GetParams().Inteiro("pModeloDLPA", mdResumido)} {}

    void ImprimirEmpresa(const TEmpresa& empresa) {
        VerificarDiferencasLcto(empresa.codigo, FReport);
        const auto demonstrativo = FApuracao.Apurar(empresa);
        // Leaves before IniciarEmpresa, so a skipped company gets no header, term or signatures.
        if (!demonstrativo) return;

        FPaginas.IniciarEmpresa(empresa);
        // Without lines not even the balances are printed, but the warnings below and the closing
        // of the company still follow.
        if (!demonstrativo->linhas.empty()) ImprimirDemonstrativo(*demonstrativo);
        for (const auto& [conta, valores] : demonstrativo->semContrapartida) {
            AvisarSemContrapartida(empresa, "O período", conta, valores.atual);
            AvisarSemContrapartida(empresa, "O período anterior", conta, valores.anterior);
        }
        FPaginas.EncerrarEmpresa();
    }

private:
    void ImprimirDemonstrativo(const TDemonstrativoDLPA& demonstrativo) {
        ImprimirSaldoInicial(demonstrativo.saldoInicial);
        for (const auto& linha : demonstrativo.linhas)
            if (linha.imprime) ImprimirConta(linha);
        // One column other than zero is enough to print the adjustment, and then both columns are
        // filled.
        if (const auto& ajuste = demonstrativo.ajusteConversao; ajuste && !(EhZero(ajuste->atual) && EhZero(ajuste->anterior)))
            ImprimirAjusteConversao(*ajuste);
        // The closing balance comes from the figures, not from the lines printed above it, and the
        // two can differ: an opening of 100, a printed line of 50 and a hidden one of -20 close at
        // 130, though the page adds up to 150.
        PreencherLinha(TextoDoSaldo("SALDO FINAL", FOpcoes.periodo.final), demonstrativo.SaldoFinal());
        FPaginas.ImprimirLinha(fsNegrito);
    }

    /// Set like an account's line, and followed by the same space.
    void ImprimirAjusteConversao(const TValoresDLPA& ajuste) {
        PreencherLinha(Espacos(FRecuoConta) + LegendaAjusteConversao, ajuste);
        FPaginas.ImprimirLinha();
        if (FModelo == mdDetalhado || FModelo == mdResumido) FPaginas.ImprimirLinhaEmBranco();
    }

    /// A balance of 0 shows no amount.
    void ImprimirSaldoInicial(TValoresDLPA saldo) {
        PreencherLinha(TextoDoSaldo("SALDO INICIAL", FOpcoes.periodo.inicial), saldo);
        // Has to follow PreencherLinha, which has just written the zero. Each column is judged by
        // itself, so one may stay blank beside the other's amount.
        if (EhZero(saldo.atual)) FAtual.Limpar();
        if (EhZero(saldo.anterior)) FAnterior.Limpar();
        FPaginas.ImprimirLinha(fsNegrito);
        FPaginas.ImprimirLinhaEmBranco();
    }

    // With two periods the label serves two columns whose dates differ, so it names none.
    std::string TextoDoSaldo(const std::string& texto, TData data) const {
        return FOpcoes.periodoAnterior ? texto : texto + " EM " + DateToStr(data);
    }

    void ImprimirConta(const TLinhaDLPA& linha) {
        // A title carries no amount and no blank line after it, which keeps it directly above its
        // accounts.
        if (linha.tipoConta == tcSintetica) {
            PreencherLinha(linha.descricao);
            FPaginas.ImprimirLinha(fsNegrito);
            return;
        }
        PreencherLinha(Espacos(FRecuoConta) + linha.descricao, linha.movimento);
        FPaginas.ImprimirLinha();
        if (FModelo == mdDetalhado)
            for (const auto& lancamento : linha.lancamentos) ImprimirLancamento(lancamento, linha.natureza);
        // Separates the accounts in both models; a pModeloDLPA other than 1 or 2 prints them
        // without the blank.
        if (FModelo == mdDetalhado || FModelo == mdResumido) FPaginas.ImprimirLinhaEmBranco();
    }

    /// The amount stands on the narrative's last line. Every line is set in, so that none reads as an account's.
    void ImprimirLancamento(const TLancamentoDLPA& lancamento, int natureza) {
        // Gives 6 blanks when titles are printed and 3 when they are not, always one step deeper
        // than the account.
        const int recuo = FRecuoConta + Recuo;
        const auto linhas = QuebrarDescricao(DateToStr(lancamento.data) + Espacos(Recuo) + lancamento.historico, recuo);
        for (const auto& linha : linhas) {
            PreencherLinha(Espacos(recuo) + linha);
            // Compares addresses, not text, because two lines of a narrative may read the same.
            // The factor turns the entry to the side of its line: with a natureza of -1, a debito
            // of -500 shows as 500.
            if (&linha == &linhas.back()) FAtual.Escrever(natureza * lancamento.debito);
            FPaginas.ImprimirLinha();
        }
    }

    // Wraps in a copy of the label narrowed by the indent, which the caller adds afterwards: 6
    // blanks take 6 * 3 = 18 off the width. The real label keeps its size. Without that label the
    // text comes back whole, as a single line.
    TnStringArray QuebrarDescricao(const std::string& texto, int recuo) const {
        const auto* descricao = FReport.LabelByName("pDescrConta");
        if (!descricao) return {texto};
        auto espacoLivre = *descricao;
        espacoLivre.width -= recuo * LarguraEspaco;
        return FReport.WrapText(texto, espacoLivre);
    }

    // Clears both amounts first, or a title or a narrative line would repeat those of the line
    // before. The second column is written only when there is an earlier period.
    void PreencherLinha(const std::string& descricao, std::optional<TValoresDLPA> valores = {}) {
        FDescricao.SetValue(descricao);
        FAtual.Limpar();
        FAnterior.Limpar();
        if (valores) FAtual.Escrever(valores->atual);
        if (valores && FOpcoes.periodoAnterior) FAnterior.Escrever(valores->anterior);
    }

    // Called for both periods of each account, so an amount of zero has to end here without a
    // message.
    void AvisarSemContrapartida(const TEmpresa& empresa, const std::string& periodo, TCodigo conta, double valor) const {
        if (EhZero(valor)) return;
        AvisarEmpresa(FReport, empresa,
                      periodo + " apresenta R$ " + FormatarValor(valor) + " correspondentes a lançamentos para a conta " +
                          std::to_string(conta) + " sem contrapartida!",
                      TTipoMensagem::Erro);
    }

    // Reads the options before any member exists, so that the figures and the pages are built from
    // the same ones.
    TImpressaoDLPA(TnrwReport& report, int modelo) : TImpressaoDLPA{report, modelo, LerOpcoes(report.GetParams(), modelo)} {}

    // Every part is built from the arguments, none from another member.
    TImpressaoDLPA(TnrwReport& report, int modelo, const TOpcoesDLPA& opcoes)
        : FReport{report},
          FParams{report.GetParams()},
          FModelo{modelo},
          FOpcoes{opcoes},
          FRecuoConta{opcoes.comSinteticas ? Recuo : 0},
          FDescricao{report.GetParams()["pDescrConta"]},
          FAtual{report.GetParams(), "pMovimento", "pParent1"},
          FAnterior{report.GetParams(), "pMovimentoAnt", "pParent2"},
          FApuracao{report, opcoes},
          FPaginas{report, opcoes.periodoAnterior.has_value()} {
        ExibirMoeda(FParams);
        ExibirUsuario(FParams);
        AvisarFiltrosAtivos(report, FOpcoes.periodo.final);
    }

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const int FModelo;
    const TOpcoesDLPA FOpcoes;
    // 3 when accounts stand under titles, 0 when there are no titles to set them in from.
    const int FRecuoConta;

    TnpqParamItem& FDescricao;
    const TColunaValor FAtual;
    const TColunaValor FAnterior;

    TApuracaoDLPA FApuracao;
    // Being the last member it is destroyed first, so the report is given back while the other
    // members still exist.
    TPaginasDLPA FPaginas;
};

class TrlRetainedEarnings final : public TRelatorioAssinado<> {
public:
    using TRelatorioAssinado::TRelatorioAssinado;

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }

    void ImprimirInterno() override {
        const auto empresas = EmpresasDoRelatorio(Report());
        // Without companies nothing is built: the periods are not checked and the report's layout
        // is not touched.
        if (empresas.empty()) return;
        // One object serves all the companies, so the options are read and the columns placed a
        // single time.
        TImpressaoDLPA impressao{Report()};
        TProgresso progresso{Report(), empresas.size()};
        for (const auto& empresa : empresas) {
            impressao.ImprimirEmpresa(empresa);
            progresso.Avancar();  // this report cannot be cancelled
        }
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlRetainedEarnings)

// The walk that the two cash books share: the entries day by day, each day closed by its totals and balances.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cash_entries.h"
#include "frame/conversion.h"
#include "frame/options.h"
#include "frame/paging.h"

/// The bands of a cash book's layout.
enum TSectionCaixa : int {
    scLinha = 8,
    scDia = 9,
    scFimDoBloco = 10,
    scInicioDoBloco = 11,
    scSubtitulo = 12,
    scCabecalho = 13,
    scTitulos = 14,
    scContinuacaoDia = 15,
    scContinuacaoSubtitulo = 16,
};

/// How one cash book differs from the other.
struct TFormaCaixa {
    TOrdemCaixa ordem = TOrdemCaixa::Chave;
    /// Within a day, a heading names each rural property.
    bool porImovel = false;
    int recuoContrapartida = 0;
    /// Whether a counterpart that is a title account shows its description too.
    bool descreveSinteticas = false;
    /// A trial balance follows each run that prints, converted at the quotation of the run's end.
    bool balancetePorTrecho = false;
};

/// A run of days, which the book's runs follow one after the other.
struct TTrechoCaixa {
    TPeriodo periodo;
    /// The share of every amount that counts.
    double percentual = 100;
};

class TDiasCaixa {
public:
    /// Warns of an entry filter that is active at `dataFiltro`.
    TDiasCaixa(TnrwReport& report, TFormaCaixa forma, TData dataFiltro);

    /// False when pContaCtb stands for none of the company's analytic accounts, or when the book's amounts cannot be had in
    /// pCodigoMoeda: only some of the branches keep their books in it or, when some of the book's `trechos` (in order of date) has
    /// entries, it has no quotation at the end of the last (with a trial balance after each run, nor at the end of the first that
    /// has entries). Every figure of the book converts at the quotation of the last's end, as the ledger's do.
    bool IniciarEmpresa(const TEmpresa& empresa, std::span<const TTrechoCaixa> trechos);
    /// True when it printed a line and was not cancelled.
    bool Imprimir(const TTrechoCaixa& trecho);
    /// For the page event, after the header: a page that goes on with a day names it again, and the property and the counterpart
    /// whose lines it goes on with.
    void AposCabecalho();

private:
    /// In the company's own or functional currency.
    TLancamentosCaixa LerLancamentos(TPeriodo periodo);
    /// The balance that the run opens with.
    double AbrirTrecho(const TTrechoCaixa& trecho, const TConversaoCaixa& conversao);
    double SaldoAnterior(const TTrechoCaixa& trecho, const TConversaoCaixa& conversao);
    /// What a run moved, whose balances the book ties to.
    void SomarMovimento(const TLancamentosCaixa& lancamentos);
    /// At the run's last day, before its totals: the line that makes the run close where the trial balance does.
    void FecharTrecho(const TLancamentosCaixa& lancamentos, const TConversaoCaixa& conversao, TDebitoCredito& totais);
    /// Where the run's last day closes: the balance that the trial balance has at its end, in the same currency, from the book's
    /// opening on. Entries converted one by one come to some cents more or less, which a line of its own makes up.
    double SaldoConvertido(const TConversaoCaixa& conversao) const;
    /// The headings that go before an entry: its property and its counterpart, where they change.
    TnStringArray Subtitulos(const TLancamentoCaixa& lancamento, const TLancamentoCaixa* anterior) const;
    bool MudaImovel(const TLancamentoCaixa& lancamento, const TLancamentoCaixa* anterior) const;
    bool MudaContrapartida(const TLancamentoCaixa& lancamento, const TLancamentoCaixa* anterior) const;
    /// An entry after the day's heading, when it is the first, and its subtitles, all kept on the entry's page, with `seguintes`
    /// too: the bands that must follow it there.
    void ImprimirNoDia(std::string_view dia, const TLancamentoCaixa& lancamento, const TLancamentoCaixa* anterior,
                       const TEspaco& seguintes = {});
    void ImprimirLancamento(const TLancamentoCaixa& lancamento);
    /// Answers the balance after the day.
    double ImprimirBlocoDoDia(TData dia, TDebitoCredito totais, double saldoAnterior);
    void ImprimirAjuste(int lado, double valor);
    void ImprimirValor(std::string_view texto, int lado, double valor);
    void ImprimirSomas(std::string_view texto, TDebitoCredito somas);
    void ImprimirTexto(int section, std::string_view texto);

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const TFormaCaixa FForma;
    const bool FQuebraDiaria;
    const bool FUsaContraPartida;
    const TCodigo FCodigoMoeda;
    const std::optional<TFiltroLctoCtb> FFiltro;
    TnpqParamItem &R1, &R2, &R3, &R4;

    TContasCaixa FCaixa;
    /// None when the book keeps its amounts as they are stored.
    TnUtilCotacao FCotacao;
    /// Where a book rounds its figures one by one, its runs carry the balance from one to the next: from the book's first
    /// opening on, what they printed, and what the runs since then moved as they are stored.
    std::optional<TColunaConvertida> FColuna;
    TSomasCaixa FMovimento;
    /// Only for describing counterparts.
    std::optional<TPlanoContas> FPlano;
    /// The last one shown.
    std::optional<TCodigo> FContraPartida;
    /// The day whose lines are printing, and its property and counterpart.
    TContinuacao FContinuacao;
};

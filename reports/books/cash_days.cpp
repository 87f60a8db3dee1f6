#include "cash_days.h"

#include <algorithm>
#include <cmath>

#include "frame/amounts.h"
#include "frame/captions.h"
#include "frame/entries.h"
#include "frame/layout.h"
#include "host/classification.h"
#include "host/format.h"

namespace {

std::string DescricaoImovel(const TLancamentoCaixa& lancamento) {
    return lancamento.imovel ? std::to_string(*lancamento.imovel) + " " + lancamento.nomeImovel : "Lançamento sem Imóvel informado";
}

}  // namespace

TDiasCaixa::TDiasCaixa(TnrwReport& report, TFormaCaixa forma, TData dataFiltro)
    : FReport{report}, FForma{forma}, FFiltro{CarregarFiltroAtivo(report, dataFiltro)} {
    MostrarObjetos(report, {"Et_Chave", "Et_ChaveDet"}, FlagEstrito(FParams, "pEmiteChave"));
    ExibirUsuario(FParams);
    ExibirMoeda(FParams);
    FParams["pDescrConta"].Clear();
}

bool TDiasCaixa::IniciarEmpresa(const TEmpresa& empresa, std::span<const TTrechoCaixa> trechos) {
    VerificarEmpresa(FReport, empresa.codigo);
    FCaixa = {.empresa = empresa.codigo,
              .filiais = empresa.filiais,
              .contas = PegarContasAnaliticas(empresa.codigo, FParams.Texto("pContaCtb")),
              .natureza = BuscarNaturezaGrupoCtb(empresa.codigo, FParams.Codigo("pContaCtb"))};
    FCotacao = {};
    FColuna.reset();
    FMovimento = {};
    if (FUsaContraPartida) FPlano.emplace(empresa.codigo, FParams.Codigo("pCodigoIdioma"));
    if (FCaixa.contas.empty()) return false;
    if (trechos.empty()) return true;

    const TPeriodo livro{trechos.front().periodo.inicial, trechos.back().periodo.final};
    ExibirMoeda(FParams, empresa.codigo, empresa.filiais, livro);
    if (FCodigoMoeda == 0) return true;
    const auto funcional = VerificarMoedaFuncional(FReport, empresa, FCodigoMoeda, livro);
    if (!funcional) return false;
    if (*funcional) {
        FCaixa.moedaFuncional = FCodigoMoeda;
        return true;
    }
    // Read to the end, so that a statement that fails on its way stops the run as it would while printing.
    const auto imprime = [&](const TTrechoCaixa& trecho) {
        auto lancamentos = LerLancamentos(trecho.periodo);
        const bool algum = !lancamentos.Eof();
        while (!lancamentos.Eof()) lancamentos.Next();
        return algum;
    };
    const auto primeiro = std::ranges::find_if(trechos, imprime);
    if (primeiro == trechos.end()) return true;
    // Of the trial balances, the first run's converts at the earliest date.
    if (FForma.balancetePorTrecho && !ExigirCotacao(FReport, empresa, FCodigoMoeda, primeiro->periodo.final)) return false;
    if (!ExigirCotacao(FReport, empresa, FCodigoMoeda, livro.final)) return false;
    FCotacao = CotacaoDoDia(FCodigoMoeda, livro.final);
    return true;
}

// The entries are read as they print, and counted apart for the progress shown.
bool TDiasCaixa::Imprimir(const TTrechoCaixa& trecho) {
    auto lancamentos = LerLancamentos(trecho.periodo);
    if (lancamentos.Eof()) {
        SomarMovimento(lancamentos);
        return false;
    }

    const TConversaoCaixa conversao{.cotacao = FCotacao, .percentual = trecho.percentual};
    const auto convertido = [&](TLancamentoCaixa lancamento) {
        lancamento.valor = conversao.Converter(lancamento.valor);
        return lancamento;
    };
    double saldo = AbrirTrecho(trecho, conversao);
    FContraPartida.reset();
    const int total = lancamentos.Total();
    while (!lancamentos.Eof()) {
        const TData dia = lancamentos.Atual().data;
        ImprimirTexto(scDia, FormatDateTime(R"( d "de" mmmm "de" yyyy)", dia));
        TDebitoCredito totais;
        // Of the day.
        std::optional<TLancamentoCaixa> anterior;
        for (; !lancamentos.Eof() && lancamentos.Atual().data == dia; lancamentos.Next()) {
            const auto lancamento = convertido(lancamentos.Atual());
            ImprimirSubtitulos(lancamento, anterior ? &*anterior : nullptr);
            ImprimirLancamento(lancamento);
            totais.Somar(lancamento.lado, lancamento.valor);
            if (FReport.CSLShowProgress(lancamentos.Lidos(), total)) return false;
            anterior = lancamento;
        }
        if (lancamentos.Eof()) FecharTrecho(lancamentos, conversao, totais);
        saldo = ImprimirBlocoDoDia(dia, totais, saldo);
        if (FQuebraDiaria) FReport.SetCSLIsPageEnd();
    }
    return true;
}

TLancamentosCaixa TDiasCaixa::LerLancamentos(TPeriodo periodo) {
    return {FCaixa, periodo, FForma.ordem, FFiltro, /*semTransferencias=*/true};
}

// Figures rounded one by one would not open the next run where the last one closed if it opened with its own stored balance.
double TDiasCaixa::AbrirTrecho(const TTrechoCaixa& trecho, const TConversaoCaixa& conversao) {
    if (FColuna) return FColuna->SaldoInicial() + FColuna->Movimentos();
    const double saldo = SaldoAnterior(trecho, conversao);
    if (conversao.Converte() || trecho.percentual != 100) FColuna.emplace(saldo);
    return saldo;
}

void TDiasCaixa::SomarMovimento(const TLancamentosCaixa& lancamentos) {
    if (FColuna) FMovimento += lancamentos.Movimento();
}

void TDiasCaixa::FecharTrecho(const TLancamentosCaixa& lancamentos, const TConversaoCaixa& conversao, TDebitoCredito& totais) {
    SomarMovimento(lancamentos);
    if (!FColuna || !conversao.Converte()) return;
    const double ajuste = RoundValor(FColuna->Ajuste(SaldoConvertido(conversao)) - (totais.debito - totais.credito));
    if (EhZero(ajuste)) return;
    const int lado = ajuste > 0 ? ntDevedora : ntCredora;
    ImprimirAjuste(lado, std::abs(ajuste));
    totais.Somar(lado, std::abs(ajuste));
}

// Debits less credits whatever the nature, since that is how the entries move it.
double TDiasCaixa::SaldoAnterior(const TTrechoCaixa& trecho, const TConversaoCaixa& conversao) {
    return LerSomasAnteriores(FCaixa, trecho.periodo).Saldo(conversao);
}

double TDiasCaixa::SaldoConvertido(const TConversaoCaixa& conversao) const {
    return RoundValor(FColuna->SaldoInicial() + FMovimento.Movimento(conversao));
}

// `anterior` is null for a day's first line.
void TDiasCaixa::ImprimirSubtitulos(const TLancamentoCaixa& lancamento, const TLancamentoCaixa* anterior) {
    if (FForma.porImovel && (!anterior || anterior->imovel != lancamento.imovel))
        ImprimirTexto(scSubtitulo, DescricaoImovel(lancamento));

    if (!FUsaContraPartida || !lancamento.contrapartida || (anterior && lancamento.contrapartida == FContraPartida)) return;
    FContraPartida = lancamento.contrapartida;
    const auto* conta = FPlano->Procurar(*FContraPartida);
    const bool descrita = conta && (!conta->sintetica || FForma.descreveSinteticas);
    ImprimirTexto(scSubtitulo,
                  Espacos(FForma.recuoContrapartida) + std::to_string(*FContraPartida) + " " + (descrita ? conta->descricao : ""));
}

void TDiasCaixa::ImprimirLancamento(const TLancamentoCaixa& lancamento) {
    R4.SetAsInteger(lancamento.chave);
    ImprimirValor(lancamento.historico, lancamento.lado, lancamento.valor);
    R4.Clear();
}

// The balance after the day stands on the side opposite to its sign, so that the two columns add up to the same.
double TDiasCaixa::ImprimirBlocoDoDia(TData dia, TDebitoCredito totais, double saldoAnterior) {
    const double saldoAtual = RoundValor(saldoAnterior + totais.debito - totais.credito);
    if (FColuna) FColuna->Somar(totais.debito - totais.credito);
    auto somas = totais;
    const auto imprimirSaldo = [&](std::string_view texto, bool aDebito, double saldo) {
        const int lado = aDebito ? ntDevedora : ntCredora;
        ImprimirValor(texto, lado, std::abs(saldo));
        somas.Somar(lado, std::abs(saldo));
    };

    FReport.RepPrintSection(scInicioDoBloco);
    ImprimirSomas("Totais do dia " + DateToStr(dia), totais);
    imprimirSaldo("Saldo anterior", EhPositivo(saldoAnterior), saldoAnterior);
    imprimirSaldo("Saldo atual", EhNegativo(saldoAtual), saldoAtual);
    ImprimirSomas("Somas", {RoundValor(somas.debito), RoundValor(somas.credito)});
    FReport.RepPrintSection(scFimDoBloco);
    return saldoAtual;
}

// Under a heading of its own where the lines stand under their counterpart or property, which it has none of.
void TDiasCaixa::ImprimirAjuste(int lado, double valor) {
    constexpr std::string_view texto = LegendaAjusteConversao;
    if (FUsaContraPartida || FForma.porImovel)
        ImprimirTexto(scSubtitulo, Espacos(FUsaContraPartida ? FForma.recuoContrapartida : 0) + std::string{texto});
    ImprimirValor(texto, lado, valor);
}

void TDiasCaixa::ImprimirValor(std::string_view texto, int lado, double valor) {
    R2.SetValue(lado == ntDevedora ? FormatarValor(valor) : " ");
    R3.SetValue(lado == ntDevedora ? " " : FormatarValor(valor));
    ImprimirTexto(scLinha, texto);
}

void TDiasCaixa::ImprimirSomas(std::string_view texto, TDebitoCredito somas) {
    R2.SetValue(FormatarValor(somas.debito));
    R3.SetValue(FormatarValor(somas.credito));
    ImprimirTexto(scLinha, texto);
}

void TDiasCaixa::ImprimirTexto(int section, std::string_view texto) {
    R1.SetValue(texto);
    FReport.RepPrintSection(section);
}

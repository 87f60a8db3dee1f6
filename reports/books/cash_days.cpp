#include "cash_days.h"

#include <algorithm>
#include <cmath>

#include "frame/amounts.h"
#include "frame/captions.h"
#include "frame/entries.h"
#include "frame/layout.h"
#include "frame/paging.h"
#include "host/classification.h"
#include "host/format.h"

namespace {

/// The day's totals, balances and sums.
const TEspaco BandasDoBloco{{scInicioDoBloco}, {scLinha, 4}, {scFimDoBloco}};

/// The levels of the headings that a page which goes on with them repeats.
enum TNivelCaixa : std::size_t { nvDia, nvImovel, nvContrapartida };

std::string DescricaoImovel(const TLancamentoCaixa& lancamento) {
    return lancamento.imovel ? std::to_string(*lancamento.imovel) + " " + lancamento.nomeImovel : "Lançamento sem Imóvel informado";
}

}  // namespace

// Every part is built from the arguments, none from another member.
TDiasCaixa::TDiasCaixa(TnrwReport& report, TFormaCaixa forma, TData dataFiltro)
    : FReport{report},
      FParams{report.GetParams()},
      FForma{forma},
      FQuebraDiaria{FlagEstrito(report.GetParams(), "pQuebraDiaria")},
      FUsaContraPartida{FlagEstrito(report.GetParams(), "pEmiteContraPart")},
      FCodigoMoeda{report.GetParams().Codigo("pCodigoMoeda")},
      FFiltro{CarregarFiltroAtivo(report, dataFiltro)},
      R1{report.GetParams()["R1"]},
      R2{report.GetParams()["R2"]},
      R3{report.GetParams()["R3"]},
      R4{report.GetParams()["R4"]},
      FContinuacao{report, {{scContinuacaoDia, {"C1"}}, {scContinuacaoSubtitulo, {"C2"}}, {scContinuacaoSubtitulo, {"C2"}}}} {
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

// The entries are read as they print, and counted apart for the progress shown. Each prints once the next is read, so that the
// day's last one is known, and goes to the next page with the day's totals rather than leave them alone at its top.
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
    FContinuacao.Fechar();
    const int total = lancamentos.Total();
    while (!lancamentos.Eof()) {
        const TData dia = lancamentos.Atual().data;
        const auto nomeDoDia = FormatDateTime(R"( d "de" mmmm "de" yyyy)", dia);
        TDebitoCredito totais;
        // Of the day: the last one printed, and the one read after it.
        std::optional<TLancamentoCaixa> impresso, lido;
        for (; !lancamentos.Eof() && lancamentos.Atual().data == dia; lancamentos.Next()) {
            const auto lancamento = convertido(lancamentos.Atual());
            if (lido) {
                ImprimirNoDia(nomeDoDia, *lido, impresso ? &*impresso : nullptr);
                impresso = lido;
            }
            totais.Somar(lancamento.lado, lancamento.valor);
            if (FReport.CSLShowProgress(lancamentos.Lidos(), total)) return false;
            lido = lancamento;
        }
        ImprimirNoDia(nomeDoDia, *lido, impresso ? &*impresso : nullptr, BandasDoBloco);
        if (lancamentos.Eof()) FecharTrecho(lancamentos, conversao, totais);
        saldo = ImprimirBlocoDoDia(dia, totais, saldo);
        if (FQuebraDiaria) FReport.SetCSLIsPageEnd();
    }
    return true;
}

void TDiasCaixa::AposCabecalho() { FContinuacao.Repetir(); }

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
TnStringArray TDiasCaixa::Subtitulos(const TLancamentoCaixa& lancamento, const TLancamentoCaixa* anterior) const {
    TnStringArray textos;
    if (MudaImovel(lancamento, anterior)) textos.push_back(DescricaoImovel(lancamento));
    if (!MudaContrapartida(lancamento, anterior)) return textos;
    const TCodigo contrapartida = *lancamento.contrapartida;
    const auto* conta = FPlano->Procurar(contrapartida);
    const bool descrita = conta && (!conta->sintetica || FForma.descreveSinteticas);
    textos.push_back(Espacos(FForma.recuoContrapartida) + std::to_string(contrapartida) + " " + (descrita ? conta->descricao : ""));
    return textos;
}

bool TDiasCaixa::MudaImovel(const TLancamentoCaixa& lancamento, const TLancamentoCaixa* anterior) const {
    return FForma.porImovel && (!anterior || anterior->imovel != lancamento.imovel);
}

bool TDiasCaixa::MudaContrapartida(const TLancamentoCaixa& lancamento, const TLancamentoCaixa* anterior) const {
    return FUsaContraPartida && lancamento.contrapartida && !(anterior && lancamento.contrapartida == FContraPartida);
}

void TDiasCaixa::ImprimirNoDia(std::string_view dia, const TLancamentoCaixa& lancamento, const TLancamentoCaixa* anterior,
                               const TEspaco& seguintes) {
    const auto subtitulos = Subtitulos(lancamento, anterior);
    const bool imovel = MudaImovel(lancamento, anterior);
    const bool contrapartida = MudaContrapartida(lancamento, anterior);
    // A page that these start goes on with none of the headings that they replace.
    if (!anterior || imovel || contrapartida) FContinuacao.Fechar(!anterior ? nvDia : imovel ? nvImovel : nvContrapartida);
    TEspaco juntas{{scSubtitulo, static_cast<int>(subtitulos.size())}, {scLinha}};
    juntas.insert(juntas.end(), seguintes.begin(), seguintes.end());
    if (!anterior) juntas.push_back({scDia});
    if (!anterior || !subtitulos.empty() || !seguintes.empty()) ManterJuntas(FReport, juntas);
    if (!anterior) {
        ImprimirTexto(scDia, dia);
        FContinuacao.Abrir(nvDia, {std::string{dia}});
    }
    for (std::size_t indice = 0; indice < subtitulos.size(); ++indice) {
        ImprimirTexto(scSubtitulo, subtitulos[indice]);
        FContinuacao.Abrir(imovel && indice == 0 ? nvImovel : nvContrapartida, {subtitulos[indice]});
    }
    if (contrapartida) FContraPartida = lancamento.contrapartida;
    ImprimirLancamento(lancamento);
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

    // Its lines add up only together; a text of several lines may have left them no room after all.
    ManterJuntas(FReport, BandasDoBloco);
    FReport.RepPrintSection(scInicioDoBloco);
    ImprimirSomas("Totais do dia " + DateToStr(dia), totais);
    imprimirSaldo("Saldo anterior", EhPositivo(saldoAnterior), saldoAnterior);
    imprimirSaldo("Saldo atual", EhNegativo(saldoAtual), saldoAtual);
    ImprimirSomas("Somas", {RoundValor(somas.debito), RoundValor(somas.credito)});
    FReport.RepPrintSection(scFimDoBloco);
    FContinuacao.Fechar();
    return saldoAtual;
}

// Under a heading of its own where the lines stand under their counterpart or property, which it has none of.
void TDiasCaixa::ImprimirAjuste(int lado, double valor) {
    constexpr std::string_view texto = LegendaAjusteConversao;
    if (FUsaContraPartida || FForma.porImovel) {
        FContinuacao.Fechar(nvImovel);
        TEspaco juntas{{scSubtitulo}, {scLinha}};
        juntas.insert(juntas.end(), BandasDoBloco.begin(), BandasDoBloco.end());
        ManterJuntas(FReport, juntas);
        const auto subtitulo = Espacos(FUsaContraPartida ? FForma.recuoContrapartida : 0) + std::string{texto};
        ImprimirTexto(scSubtitulo, subtitulo);
        FContinuacao.Abrir(nvImovel, {subtitulo});
    }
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

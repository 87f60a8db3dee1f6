/*
 * Walks one company's rows once, in the order given, letting each row's Ordem choose what prints.
 * A heading takes its own row and the opening row after it, which starts the block's balance; each
 * entry then moves the totals and both balances. A block closes only when a later heading or the
 * end is reached, so its total and balances print from state kept in the members while the dataset
 * already stands further on. A page that starts in between comes back through ImprimirContinuacao,
 * which repeats the titles kept here.
 */
#include "centre_ledger_blocks.h"

#include <utility>

#include "frame/events.h"
#include "host/format.h"

namespace {

/// The values of a row's Ordem. Any other is an entry.
enum TOrdemLinha : int { olGrupo = 1, olSubgrupo = 2, olVazia = 4, olSemLancamentos = 5 };

// LerAbertura gives a block its code and assigning {} takes it away, so the code also tells
// whether the block is open.
bool Aberto(const TBloco& bloco) { return !bloco.codigo.IsNull(); }

// The balance is positive on the side of its nature, so a negative one changes column: a creditor
// block at -50 shows under the debits. The negation relies on the two natures being opposite
// numbers.
TLinhaSaldo SaldoAtual(const TBloco& bloco, TData data) {
    TLinhaSaldo saldo{data, "Saldo Atual...", bloco.saldo, {}, bloco.SaldoImpresso()};
    if (bloco.natureza == ntDevedora || bloco.natureza == ntCredora)
        saldo.lado = EhNegativo(bloco.saldo) ? -bloco.natureza : bloco.natureza;
    return saldo;
}

/// The columns that name a group: those of its account, or of its cost centre.
TMapDimensao ChaveDoGrupo(const TnClientDataSet& dados, bool porConta) {
    const TMapRazaoGer linha{dados};
    return porConta ? linha.conta : linha.centro;
}

}  // namespace

// The grouping is read once and handed on, so that the levels and the key columns agree whatever
// order the members are built in.
TBlocos::TBlocos(TnrwReport& report, TLinhasRazaoGer& linhas, TPaginacao& paginacao, TnClientDataSet& dados, int total)
    : TBlocos{report, linhas, paginacao, dados, total, AgrupaPorConta(report.GetParams())} {}

// Every part is built from the arguments, none from another member.
TBlocos::TBlocos(TnrwReport& report, TLinhasRazaoGer& linhas, TPaginacao& paginacao, TnClientDataSet& dados, int total,
                 bool porConta)
    : FReport{report},
      FLinhas{linhas},
      FPaginacao{paginacao},
      cdsRazGer{dados},
      FTotal{total},
      FPorConta{porConta},
      FTipoTotal{report.GetParams().Inteiro("pTotalDebCred")},
      FListarSaldo{report.GetParams().Inteiro("pListarSaldo")},
      FNivelGrupo{porConta ? lsConta : lsCentro},
      FNivelSubgrupo{porConta ? lsCentro : lsConta},
      FDataFinal{report.GetParams().Data("pDataFinal")},
      FLinha{dados},
      FChave{ChaveDoGrupo(dados, porConta)} {}

void TBlocos::Imprimir() {
    // The loop itself does not move: each handler has to pass at least one row, or the same row
    // would come round for ever.
    for (cdsRazGer.First(); !cdsRazGer.Eof();) {
        // A true result ends the walk at once, without the closing totals and balances.
        if (FReport.CSLShowProgress(FPosicao, FTotal)) return;
        switch (FLinha.Ordem.AsInteger()) {
            case olGrupo: IniciarGrupo(); break;
            case olSubgrupo: IniciarSubgrupo(); break;
            case olVazia: Avancar(); break;
            case olSemLancamentos: FinalizarLinha(); break;
            default: ImprimirLancamento();
        }
    }
    FecharUltimoGrupo();
}

// Whatever of the group opens the page: an entry, a subgroup, or the balances that close it.
void TBlocos::ImprimirContinuacao() {
    // While a heading prints, FGrupo still holds the group before; without the flag a page break
    // there would repeat the old group as if it went on.
    if (!Aberto(FGrupo) || FAbrindoGrupo) return;
    FLinhas.ImprimirTituloGrupo(FTituloGrupo, "Continuação...");
    FReport.RepPrintSection(scEspaco);
    if (!FTituloSubgrupo.empty()) FLinhas.ImprimirContinuacaoSubgrupo(FTituloSubgrupo);
}

void TBlocos::IniciarGrupo() {
    if (Aberto(FGrupo)) FecharGrupo();
    {
        const TSinalizador abrindo{FAbrindoGrupo};  // a page that the heading starts goes on with nothing
        ManterComOPrimeiro(/*grupo=*/true);
        FTituloGrupo = FLinha.Historico.AsString();
        FLinhas.ImprimirTituloGrupo(FTituloGrupo);
    }
    FGrupo = LerAbertura();
    // FecharGrupo has already closed the last sub-group; emptied, it is not closed again by this
    // group's first sub-heading.
    FSubgrupo = {};
    FTituloSubgrupo.clear();
    // SaldoAnterior reads the opening row, so it has to run before Avancar leaves it.
    if (const auto saldo = SeListado(SaldoAnterior(FGrupo), FNivelGrupo)) FLinhas.ImprimirSaldo(*saldo, FGrupo);
    FReport.RepPrintSection(scEspaco);
    Avancar();
}

void TBlocos::IniciarSubgrupo() {
    if (Aberto(FSubgrupo)) {
        FecharSubgrupo();
        FReport.RepPrintSection(scEspaco);
    }
    ManterComOPrimeiro(/*grupo=*/false);
    const std::string titulo = Trim(FLinha.Historico.AsString());
    FLinhas.ImprimirTituloSubgrupo(titulo);
    FTituloSubgrupo = titulo;  // a page that the heading starts goes on with none
    FSubgrupo = LerAbertura();
    if (const auto saldo = SeListado(SaldoAnterior(FSubgrupo), FNivelSubgrupo)) FLinhas.ImprimirSaldo(*saldo, FGrupo, &FSubgrupo);
    Avancar();
}

// The opening row's side becomes the block's nature: from then on entries on that side add and the
// others subtract. The day-total flag spoke of the block before, so it is cleared.
TBloco TBlocos::LerAbertura() {
    Avancar();
    FImpTotalDia = false;
    return {.ehConta = FLinha.Historico.AsString().find("  ") != std::string::npos,
            .codigo = FChave.codigo.Value(),
            .classif = FChave.classif.AsString(),
            .estab = FLinha.CodigoEstab.Value(),
            .natureza = FLinha.Lado(),
            .saldo = (FPorConta ? FLinha.ValorLctoCtb : FLinha.ValorLctoGer).AsFloat()};
}

// The only step forward through the rows, which keeps FPosicao level with the current one.
void TBlocos::Avancar() {
    cdsRazGer.Next();
    ++FPosicao;
}

// The side comes from the letter in the row's own text: "150,00 D" gives the debit column, and a
// text with neither letter leaves lado empty.
TLinhaSaldo TBlocos::SaldoAnterior(const TBloco& bloco) const {
    TLinhaSaldo saldo{FLinha.Data.AsDate(), "Saldo Anterior...", bloco.saldo, {}, FLinha.Saldo.AsString()};
    if (saldo.texto.find('C') != std::string::npos) saldo.lado = ntCredora;
    if (saldo.texto.find('D') != std::string::npos) saldo.lado = ntDevedora;
    return saldo;
}

// The order matters: the balances take the amount before LerLancamento exports the group's, and
// the entry and its date are kept before Avancar, because Fechamento and FecharDia need the
// dataset on the following row.
void TBlocos::ImprimirLancamento() {
    const int lado = FLinha.Lado() == ntDevedora ? ntDevedora : ntCredora;
    const double valor = FLinha.ValorLctoGer.AsFloat();
    FTotais.Somar(lado, valor);
    // A debit of 30 takes a creditor group from 100 to 70, but a debtor one from 100 to 130.
    FGrupo.Lancar(lado, valor);
    FSubgrupo.Lancar(lado, valor);
    FImpTotalDia = false;
    const auto lancamento = FLinhas.LerLancamento(FLinha, FGrupo);
    FUltimaData = lancamento.data;
    Avancar();
    if (auto fechamento = Fechamento(); !fechamento.empty()) {
        fechamento.insert(fechamento.begin(), FLinhas.Espaco(lancamento));
        FPaginacao.ManterJuntas(fechamento);
    }
    FLinhas.ImprimirLancamento(lancamento);
    FecharDia(/*eraLancamento=*/true);
}

// Foresees the bands that FecharDia, FecharSubgrupo and FecharGrupo will print, so a change in
// what those print has to be made here too. At the end fechaSubgrupo is already true, and no
// column is read.
TEspaco TBlocos::Fechamento() const {
    const bool fim = cdsRazGer.Eof();
    const int ordem = fim ? 0 : FLinha.Ordem.AsInteger();
    const bool fechaGrupo = fim || ordem == olGrupo;
    const bool fechaSubgrupo = fechaGrupo || ordem == olSubgrupo;
    TEspaco bandas;
    if (FTipoTotal != ttNenhum && (fechaSubgrupo || (FTipoTotal == ttDia && FLinha.Data.AsDate() != FUltimaData)))
        bandas.push_back({scTotal});
    // The company's last balances print whatever the user chose to list.
    if (fechaSubgrupo && (fim || Listado(FNivelSubgrupo))) bandas.push_back({scSaldo});
    if (fechaGrupo && (fim || Listado(FNivelGrupo))) bandas.insert(bandas.end(), {{scEspaco}, {scSaldo}});
    return bandas;
}

void TBlocos::FinalizarLinha() {
    const bool eraLancamento = FLinha.EhLancamento();
    // Taken before Avancar, as is eraLancamento, since both are about the row being left.
    FUltimaData = FLinha.Data.AsDate();
    Avancar();
    FecharDia(eraLancamento);
}

void TBlocos::FecharDia(bool eraLancamento) {
    if (FTipoTotal != ttDia || !eraLancamento || FLinha.Data.AsDate() == FUltimaData) return;
    ImprimirTotal();
    // Set only after printing, since ImprimirTotal returns when it finds it set. A sub-group that
    // closes right after then prints no second total.
    FImpTotalDia = true;
}

void TBlocos::ImprimirTotal() {
    if (FTipoTotal == ttNenhum || FImpTotalDia) return;
    // The block totalled is the sub-group, hence the legend of the level opposite to the group's.
    const auto* doBloco = FPorConta ? "***Total do Centro de Custo:" : "***Total da Conta:";
    FLinhas.ImprimirTotal(FTipoTotal == ttBloco ? doBloco : "***Total do Dia:", std::exchange(FTotais, {}));
}

void TBlocos::FecharSubgrupo() {
    ImprimirTotal();
    if (const auto saldo = SeListado(SaldoAtual(FSubgrupo, FUltimaData), FNivelSubgrupo))
        FLinhas.ImprimirSaldo(*saldo, FGrupo, &FSubgrupo);
    FTituloSubgrupo.clear();  // what follows is the group's, or the next sub-group's
}

void TBlocos::FecharGrupo() {
    FecharSubgrupo();
    // The group's balance is dated by pDataFinal, the sub-group's by its last line.
    EncerrarGrupo(SeListado(SaldoAtual(FGrupo, FDataFinal), FNivelGrupo));
}

void TBlocos::FecharUltimoGrupo() {
    ImprimirTotal();
    FLinhas.ImprimirSaldo(SaldoAtual(FSubgrupo, FUltimaData), FGrupo, &FSubgrupo);
    FTituloSubgrupo.clear();
    EncerrarGrupo(SaldoAtual(FGrupo, FDataFinal));
    FGrupo = {};  // a page that the signatures start continues no group
}

void TBlocos::EncerrarGrupo(const std::optional<TLinhaSaldo>& saldo) {
    if (saldo) {
        FReport.RepPrintSection(scEspaco);
        FLinhas.ImprimirSaldo(*saldo, FGrupo);
    }
    // At a page's foot the frame's own rule closes the group, and no page opens with it.
    if (FPaginacao.Cabe(scFimDoGrupo)) ImprimirSeCouber(FReport, scFimDoGrupo);
}

// The bands follow what IniciarGrupo and IniciarSubgrupo print, and have to change with them. With
// both levels listed a group asks for six: title, balance, blank, sub-group title, its balance and
// one line.
void TBlocos::ManterComOPrimeiro(bool grupo) {
    TEspaco juntas;
    if (grupo) {
        juntas.push_back({scGrupo});
        if (Listado(FNivelGrupo)) juntas.push_back({scSaldo});
        juntas.push_back({scEspaco});
    }
    juntas.push_back({scSaldo});
    if (Listado(FNivelSubgrupo)) juntas.push_back({scSaldo});
    juntas.push_back({scLinha});
    FPaginacao.ManterJuntas(juntas);
}

// With lsConta, for example, an account's balance prints without its amount repeated under a side,
// and a centre's does not print.
std::optional<TLinhaSaldo> TBlocos::SeListado(TLinhaSaldo saldo, int nivel) const {
    if (FListarSaldo == lsAmbos) return saldo;
    if (FListarSaldo != nivel) return std::nullopt;
    saldo.lado.reset();
    return saldo;
}

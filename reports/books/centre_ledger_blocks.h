// The groups and sub-groups of the cost-centre ledger: where each opens and closes, with its totals and balances.
#pragma once

#include <optional>

#include "centre_ledger_lines.h"
#include "frame/paging.h"

/// The values of pTotalDebCred.
enum TTipoTotal : int { ttNenhum = 0, ttBloco = 1, ttDia = 2 };
/// The values of pListarSaldo: whose balance lines print. With both, the amount is repeated in the column of its side.
enum TListarSaldo : int { lsCentro = 1, lsConta = 2, lsAmbos = 3 };

/// The walk over one company's rows. Each heading row is followed by the opening balance of its block.
class TBlocos {
public:
    /// `total` is how many rows `dados` gives, which may come as they are read.
    TBlocos(TnrwReport& report, TLinhasRazaoGer& linhas, TPaginacao& paginacao, TnClientDataSet& dados, int total);

    void Imprimir();
    /// At the top of a page that starts among a group's lines: its title, and the sub-group's whose lines go on.
    void ImprimirContinuacao();

private:
    TBlocos(TnrwReport& report, TLinhasRazaoGer& linhas, TPaginacao& paginacao, TnClientDataSet& dados, int total, bool porConta);

    void IniciarGrupo();
    void IniciarSubgrupo();
    /// Moves from a heading to its opening row. At both levels that row has its own block in the group's columns, and tells an
    /// account by two blanks in its text.
    TBloco LerAbertura();
    void Avancar();
    TLinhaSaldo SaldoAnterior(const TBloco& bloco) const;
    /// The entry keeps on its page, with every band of it, the totals and balances that close under it, which the row after it
    /// tells. Any other entry may end a page among its bands, as those of the other books do.
    void ImprimirLancamento();
    /// What closes after the entry that was read last, before the row now read: its day's total, or its sub-group's total and
    /// balance, and its group's balance.
    TEspaco Fechamento() const;
    void FinalizarLinha();
    /// Past a line, whose date FUltimaData keeps: an entry's day closes with its total, when the totals are by day.
    void FecharDia(bool eraLancamento);
    void ImprimirTotal();
    void FecharSubgrupo();
    void FecharGrupo();
    /// The company's last two balances print in full, whatever the user chose to list.
    void FecharUltimoGrupo();
    void EncerrarGrupo(const std::optional<TLinhaSaldo>& saldo);
    /// Before a heading: it keeps on its page its opening balance and, for a group, the first sub-group's heading and balance, and
    /// the first line under them.
    void ManterComOPrimeiro(bool grupo);
    std::optional<TLinhaSaldo> SeListado(TLinhaSaldo saldo, int nivel) const;
    bool Listado(int nivel) const { return FListarSaldo == lsAmbos || FListarSaldo == nivel; }

    TnrwReport& FReport;
    TLinhasRazaoGer& FLinhas;
    TPaginacao& FPaginacao;
    TnClientDataSet& cdsRazGer;
    const int FTotal;
    /// Of the current row, from 1.
    int FPosicao = 1;
    const bool FPorConta;
    const int FTipoTotal;
    const int FListarSaldo;
    const int FNivelGrupo;
    const int FNivelSubgrupo;
    const TData FDataFinal;
    const TMapRazaoGer FLinha;
    /// The columns of the group's account or centre.
    const TMapDimensao FChave;

    TBloco FGrupo;
    /// What a page that goes on with the group repeats.
    std::string FTituloGrupo;
    bool FAbrindoGrupo = false;
    TBloco FSubgrupo;
    /// What a page that goes on with the sub-group repeats under the group's title; empty from the sub-group's last line on.
    std::string FTituloSubgrupo;
    /// Since the last total line.
    TDebitoCredito FTotais;
    /// The last entry has had its day total.
    bool FImpTotalDia = false;
    TData FUltimaData;
};

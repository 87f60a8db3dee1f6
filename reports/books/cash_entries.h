// The entries and the opening balance of some cash accounts, as the cash books and the cash movement read them.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "book_data.h"
#include "host/accounting.h"
#include "host/sql.h"

struct TContasCaixa {
    TCodigo empresa = 0;
    std::string filiais;
    /// Analytic accounts joined by ";", at least one.
    std::string contas;
    /// Of their group. Within a day, the entries of that side come first.
    int natureza = ntDevedora;
};

/// One side of an entry that moves a cash account.
struct TLancamentoCaixa {
    TData data;
    TCodigo chave = 0;
    int lado = ntDevedora;
    double valor = 0;
    std::string historico;
    std::optional<TCodigo> contrapartida;
    std::optional<TCodigo> imovel;
    std::string nomeImovel;
};

/// How a day's entries are ordered, besides by side and key.
enum class TOrdemCaixa { Chave, Conta, ImovelEConta };

/// The entries by date, read one at a time as they print, without those that the filter leaves out. It stands on the first.
class TLancamentosCaixa {
public:
    /// `semTransferencias` leaves out a transfer between two of the cash accounts, which changes nothing.
    TLancamentosCaixa(const TContasCaixa& caixa, TPeriodo periodo, TOrdemCaixa ordem, const std::optional<TFiltroLctoCtb>& filtro,
                      bool semTransferencias = false);
    /// The fields read the statement's current row.
    TLancamentosCaixa(TLancamentosCaixa&&) = delete;

    bool Eof() const { return FLinhas.Eof(); }
    const TLancamentoCaixa& Atual() const { return FAtual; }
    void Next();
    /// The statement's rows read so far, those left out too, against Total for the progress shown.
    int Lidos() const { return FLidos; }
    /// All of the statement's rows, from a count query.
    int Total() const;

private:
    bool Listado() const;
    /// To the statement's next row.
    void Passar();
    /// From the current row to the first that is listed, which it reads.
    void Avancar();

    const std::optional<TFiltroLctoCtb> FFiltro;
    const std::set<TCodigo> FContasOmitidas;
    const std::string FSQL;
    const TValores FValores;
    TCursorSQL FLinhas;
    const TField DATALCTOCTB = FLinhas["DATALCTOCTB"], CHAVELCTOCTB = FLinhas["CHAVELCTOCTB"], LADO = FLinhas["LADO"];
    const TField VALORLCTOCTB = FLinhas["VALORLCTOCTB"], DESCRHISTCTB = FLinhas["DESCRHISTCTB"], COMPLHIST = FLinhas["COMPLHIST"];
    const TField CONTRAPARTIDA = FLinhas["CONTRAPARTIDA"], ORIGEM = FLinhas["CODIGOORIGLCTOCTB"];
    const TField CODIGOIMOVEL = FLinhas["CODIGOIMOVEL"], NOMEIMOVEL = FLinhas["NOMEIMOVEL"];
    TLancamentoCaixa FAtual;
    int FLidos = 0;
};
/// For each of the accounts, the rows of its own statement, from one count query: the Total of each that prints apart.
std::map<TCodigo, int> ContarLancamentosPorConta(const TContasCaixa& caixa, TPeriodo periodo);

/// All that was posted before the period, whatever the entry filter says. As in the ledger, an initial load dated inside the period
/// counts too, since no line will show it.
TDebitoCredito LerSomasAnteriores(const TContasCaixa& caixa, TPeriodo periodo);

/// The header options of a cash book, whose sheets follow its opening term.
TOpcoesCabecalho LerCabecalhoCaixa(const TnpqPowerParam& params, int section, int sectionTitulos = SemSection);

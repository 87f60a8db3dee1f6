// The entries and the opening balance of some cash accounts, as the cash books and the cash movement read them.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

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
    /// Not 0: the company keeps its books in this currency, whose amounts, initial loads and closing entries are read as they are
    /// stored.
    TCodigo moedaFuncional = 0;
};

/// How a cash book's amounts come into the currency asked: as they are stored, or each converted at one quotation; and as a
/// partner's share. Each figure comes to the cent, so that what prints adds up.
struct TConversaoCaixa {
    /// None: nothing is converted.
    TnUtilCotacao cotacao;
    double percentual = 100;

    double Converter(double valor) const;
    bool Converte() const { return cotacao.valor.has_value(); }
};

/// What some entries or balances come to by account and branch, in the currency in which they are stored.
class TSomasCaixa {
public:
    void Somar(TCodigo conta, TCodigo filial, int lado, double valor);
    /// As a balance converts: debits less credits of each account in each branch.
    double Saldo(const TConversaoCaixa& conversao) const;
    /// As movements convert: the debits and the credits of each account in each branch apart, as the trial balance has them.
    double Movimento(const TConversaoCaixa& conversao) const;
    TSomasCaixa& operator+=(const TSomasCaixa& outras);

private:
    std::map<std::pair<TCodigo, TCodigo>, TDebitoCredito> FSomas;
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
    /// Of the rows read so far that the filter keeps, transfers too.
    const TSomasCaixa& Movimento() const { return FMovimento; }

private:
    bool Filtrado() const;
    bool Listado() const;
    /// To the statement's next row.
    void Passar();
    /// Of the row that the statement stands on.
    void Registrar();
    /// From the current row to the first that is listed, which it reads.
    void Avancar();

    const std::optional<TFiltroLctoCtb> FFiltro;
    const std::set<TCodigo> FContasOmitidas;
    const std::string FSQL;
    const TValores FValores;
    TCursorSQL FLinhas;
    // The columns of the statement above, which they read the current row of: each is taken from it, below it.
    const TField DATALCTOCTB = FLinhas["DATALCTOCTB"], CHAVELCTOCTB = FLinhas["CHAVELCTOCTB"], LADO = FLinhas["LADO"];
    const TField VALORLCTOCTB = FLinhas["VALORLCTOCTB"], DESCRHISTCTB = FLinhas["DESCRHISTCTB"], COMPLHIST = FLinhas["COMPLHIST"];
    const TField CONTRAPARTIDA = FLinhas["CONTRAPARTIDA"], ORIGEM = FLinhas["CODIGOORIGLCTOCTB"];
    const TField CODIGOIMOVEL = FLinhas["CODIGOIMOVEL"], NOMEIMOVEL = FLinhas["NOMEIMOVEL"];
    const TField CONTACTB = FLinhas["CONTACTB"], CODIGOESTAB = FLinhas["CODIGOESTAB"];
    TLancamentoCaixa FAtual;
    TSomasCaixa FMovimento;
    int FLidos = 0;
};
/// For each of the accounts, the rows of its own statement, from one count query: the Total of each that prints apart.
std::map<TCodigo, int> ContarLancamentosPorConta(const TContasCaixa& caixa, TPeriodo periodo);

/// All that was posted before the period, whatever the entry filter says. As in the ledger, an initial load dated inside the period
/// counts too, since no line will show it.
TSomasCaixa LerSomasAnteriores(const TContasCaixa& caixa, TPeriodo periodo);

/// The header options of a cash book, whose sheets follow its opening term.
TOpcoesCabecalho LerCabecalhoCaixa(const TnpqPowerParam& params, int section, int sectionTitulos = SemSection);

// The balance row that the providers deliver, as a value.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "host/accounting.h"
#include "host/classification.h"
#include "host/dataset.h"

/// The five amounts. Balances and movement are positive on the side of the group's nature; debits and credits are gross.
struct TMontantes {
    double saldoAnterior = 0;
    double debito = 0;
    double credito = 0;
    double movimento = 0;
    double saldoAtual = 0;

    TMontantes& operator+=(const TMontantes& outros);

    bool TemDebitoOuCredito() const;
    /// No opening balance, no debits and no credits.
    bool Zerados() const;
};

struct TSaldo : TMontantes {
    TCodigo conta = 0;
    std::string classif;
    std::string descricao;
    int tipoConta = tcAnalitica;
    TCodigo estab = 0;
    bool semSaldoMov = false;
    /// An analytic company row with values in more than one branch.
    bool sintFilial = false;

    bool Sintetica() const { return tipoConta == tcSintetica; }
    bool Analitica() const { return tipoConta == tcAnalitica; }
    /// It sums the selected branches, rather than showing one.
    bool DaEmpresa() const { return estab == 0; }
};

/// A column that the dataset lacks reads as null.
struct TMapSaldo {
    // Every field is found in the dataset given, none through another member.
    explicit TMapSaldo(const TnClientDataSet& dados)
        : CONTACTB{dados.FindField("CONTACTB")},
          CLASSIFCONTA{dados.FindField("CLASSIFCONTA")},
          DESCRCONTA{dados.FindField("DESCRCONTA")},
          TIPOCONTA{dados.FindField("TIPOCONTA")},
          CODIGOESTAB{dados.FindField("CODIGOESTAB")},
          DATASALDO{dados.FindField("DATASALDO")},
          SALDOANTERIOR{dados.FindField("SALDOANTERIOR")},
          DEBITO{dados.FindField("DEBITO")},
          CREDITO{dados.FindField("CREDITO")},
          MOVIMENTO{dados.FindField("MOVIMENTO")},
          SALDOATUAL{dados.FindField("SALDOATUAL")},
          SEMSALDOMOV{dados.FindField("SEMSALDOMOV")},
          SINTFILIAL{dados.FindField("SINTFILIAL")} {}

    TField CONTACTB;
    TField CLASSIFCONTA;
    TField DESCRCONTA;
    TField TIPOCONTA;
    TField CODIGOESTAB;
    TField DATASALDO;
    TField SALDOANTERIOR;
    TField DEBITO;
    TField CREDITO;
    TField MOVIMENTO;
    TField SALDOATUAL;
    TField SEMSALDOMOV;
    TField SINTFILIAL;

    // Of the current row.
    TMontantes Montantes() const;
    TSaldo Ler() const;
};

/// Every row, in the dataset's order.
std::vector<TSaldo> LerLinhas(TnClientDataSet& saldos);

/// Where the date of a row's last movement is sought.
struct TConsultaUltimoMov {
    TCodigo empresa = 0;
    TPeriodo periodo;
    /// The user's branch selection; empty: all.
    std::string filiais;
    int tipoSaldoCtb = tsSocietario;
    TCodigo moeda = 0;
};

/// The date of the account's last entry in the period among the branches whose amounts the row shows: its own for a branch row,
/// else those of the selection. Every report that prints a last movement asks here, so that it never stands beside the figures
/// of other branches.
std::optional<TData> DataUltimoMovimento(const TSaldo& saldo, const TConsultaUltimoMov& consulta);

/// Whether the row, or one of `referencia` beneath it, has an opening balance, a debit or a credit.
bool TemSaldoOuMovimento(const TSaldo& saldo, TnClientDataSet& referencia);

/// Classification, titles first, description, code.
inline constexpr char OrdemDoPlano[] = "CLASSIFCONTA;TIPOCONTA;DESCRCONTA;CONTACTB";
/// The same order as a sort key, for any row with those members.
inline constexpr auto ChaveDoPlano = [](const auto& linha) {
    return std::tie(linha.classif, linha.tipoConta, linha.descricao, linha.conta);
};

/// The place of its first-level group among the nine, counting from 0; none unless it starts with a digit from 1 to 9.
inline std::optional<std::size_t> IndiceDoGrupo(std::string_view classif) {
    if (classif.empty() || classif.front() < '1' || classif.front() > '9') return std::nullopt;
    return classif.front() - '1';
}

/// Whether it lies deeper than the last level that is wanted; 0 or less wants all.
inline bool PassaDoNivel(std::string_view classif, int nivel) { return nivel > 0 && QtdNiveis(classif) > nivel; }

/// A plain test of the text, so "1.1" also begins "1.10". An empty prefix begins nothing.
inline bool IniciaCom(std::string_view prefixo, std::string_view texto) { return !prefixo.empty() && texto.starts_with(prefixo); }

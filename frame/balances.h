// The balance row that the providers deliver, as a value.
#pragma once

#include <string>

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
    const TnClientDataSet& cds;
    TField CONTACTB = cds.FindField("CONTACTB");
    TField CLASSIFCONTA = cds.FindField("CLASSIFCONTA");
    TField DESCRCONTA = cds.FindField("DESCRCONTA");
    TField TIPOCONTA = cds.FindField("TIPOCONTA");
    TField CODIGOESTAB = cds.FindField("CODIGOESTAB");
    TField DATASALDO = cds.FindField("DATASALDO");
    TField SALDOANTERIOR = cds.FindField("SALDOANTERIOR");
    TField DEBITO = cds.FindField("DEBITO");
    TField CREDITO = cds.FindField("CREDITO");
    TField MOVIMENTO = cds.FindField("MOVIMENTO");
    TField SALDOATUAL = cds.FindField("SALDOATUAL");
    TField SEMSALDOMOV = cds.FindField("SEMSALDOMOV");
    TField SINTFILIAL = cds.FindField("SINTFILIAL");

    // Of the current row.
    TMontantes Montantes() const;
    TSaldo Ler() const;
};

/// Classification, titles first, description, code.
inline constexpr char OrdemDoPlano[] = "CLASSIFCONTA;TIPOCONTA;DESCRCONTA;CONTACTB";

/// A plain test of the text, so "1.1" also begins "1.10". An empty prefix begins nothing.
inline bool IniciaCom(std::string_view prefixo, std::string_view texto) { return !prefixo.empty() && texto.starts_with(prefixo); }

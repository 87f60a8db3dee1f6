// The two budget providers, and their rows as values.
#pragma once

#include <string>
#include <vector>

#include "frame/provider.h"
#include "host/classification.h"

/// An account's budget and actual under one budget type, for the whole company or for one branch.
struct TLinhaOrcamento {
    TCodigo tipoOrcamento = 0;
    TCodigo conta = 0;
    int tipoConta = tcAnalitica;
    std::string classif;
    std::string descricao;
    TCodigo estab = 0;
    std::string apelidoEstab;
    /// An analytic company row with values in more than one branch.
    bool sintFilial = false;

    double orcado = 0;
    double realizado = 0;
    double saldo = 0;
    double percentual = 0;

    bool Sintetica() const { return tipoConta == tcSintetica; }
    /// It sums the selected branches, rather than showing one.
    bool DaEmpresa() const { return estab == 0; }

    /// For a title, or an account whose branches are listed: whether the other row is one of those that it sums, and so prints
    /// before its total. None passes into another budget type.
    bool Abrange(const TLinhaOrcamento& outra) const;
};
using TLinhasOrcamento = std::vector<TLinhaOrcamento>;

/// A provider's class, and the names in its result.
struct TFonteOrcamento {
    const char* classe;
    const char* colunaOrcado;
    const char* colunaRealizado;
    const char* ordem;
};

/// A provider that was given the report's selections and conversion. The months are the report's to give.
class TProvedorOrcamento : public TProvedor {
public:
    static TProvedorOrcamento Contabil(const TnpqPowerParam& params, std::string_view paramMoeda);
    static TProvedorOrcamento Gerencial(const TnpqPowerParam& params, std::string_view paramMoeda, std::string_view paramCentros);

    /// Runs it for the company. The rows come by budget type, in chart order, each company row before its branches.
    TLinhasOrcamento LerEmpresa(TCodigo empresa);

private:
    TProvedorOrcamento(const TFonteOrcamento& fonte, const TnpqPowerParam& params, std::string_view paramMoeda);

    TFonteOrcamento FFonte;
};

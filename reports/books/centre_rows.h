// The rows of the managerial ledger, which the cost-centre journal and ledger both print, and the two ways of grouping them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/paging.h"
#include "frame/provider.h"

/// The columns of the account, or those of the cost centre.
struct TMapDimensao {
    TField codigo;
    TField classif;
    TField descricao;
};

struct TMapRazaoGer {
    // Every field is found in the dataset given, none through another member.
    explicit TMapRazaoGer(const TnClientDataSet& dados)
        : Ordem{dados["Ordem"]},
          Data{dados["Data"]},
          Sequencia{dados["Sequencia"]},
          Historico{dados["Historico"]},
          ValorLctoCtb{dados["ValorLctoCtb"]},
          ValorLctoGer{dados["ValorLctoGer"]},
          NaturezaLctoGer{dados["NaturezaLctoGer"]},
          Filial{dados["Filial"]},
          CodigoEstab{dados["CodigoEstab"]},
          Saldo{dados.FindField("Saldo")},
          conta{dados["ContaCtb"], dados["ClassifConta"], dados["DescrConta"]},
          centro{dados["CodigoCentroCusto"], dados["ClassifCentroCusto"], dados["DescrCentroCusto"]} {}

    TField Ordem, Data, Sequencia, Historico;
    TField ValorLctoCtb, ValorLctoGer, NaturezaLctoGer;
    TField Filial, CodigoEstab, Saldo;
    TMapDimensao conta;
    TMapDimensao centro;

    /// The other rows are headings and balances.
    bool EhLancamento() const { return !Sequencia.AsString().empty(); }
    int Lado() const { return static_cast<int>(NaturezaLctoGer.AsInteger()); }
};

/// Any other value of pTipoMesclarPlano than that of accounts with their centres groups by centre.
bool AgrupaPorConta(const TnpqPowerParam& params);

/// pTituloRelat, such as "Razão - Centro Custo x Plano Contábil", and the caption of the other dimension's column, pContaCentro.
void ConfigurarTitulo(TnpqPowerParam& params, const std::string& livro);

/// Each of the bands asks for its own room and for that of `fecho`.
std::map<int, TEspaco> EspacoComFecho(const std::vector<int>& sections, TSectionQtd fecho);

/// The caller's dataset for every company when there is one, else the provider's rows, which are made as they are read: they are
/// walked once, forward.
class TFonteRazaoGer {
public:
    /// Of the report's parameters, the provider gets the period, the selections, the grouping and `outras`.
    explicit TFonteRazaoGer(TnrwReport& report, std::initializer_list<std::string_view> outras = {});

    /// With `ordem`, the columns as SetIndexFieldNames names them, only the entries count, in that order.
    TnClientDataSet& Linhas(TCodigo empresa, std::string_view ordem = {});
    /// How many rows the last Linhas gives, for the progress shown.
    int Total() const;

private:
    TnClientDataSet* FLinhasDoChamador;
    std::optional<TProvedor> FProvedor;
};

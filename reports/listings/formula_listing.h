// The formulas configured on a specific or a standard chart. Each row of the main dataset is an item, which prints as a heading
// and its lines. The user cannot cancel these listings.
#pragma once

#include <string>

#include "listing.h"

/// The two kinds of chart keep their configuration in twin tables.
struct TPlano {
    TDono dono;
    const char* tabelaContas;
    const char* prefixoTabelas;
};
constexpr TPlano PlanoEspecifico{TDono::Empresa, "PLANOESPEC", "PLESP"};
constexpr TPlano PlanoPadrao{TDono::PlanoPadrao, "PLANOPADRAO", "PLPAD"};

/// A line of an item, with its account's description.
struct TMapLinhaFormula {
    // Every field is found in the dataset given, none through another member.
    explicit TMapLinhaFormula(const TnClientDataSet& dados)
        : SEQ{dados["SEQ"]},
          CONTACTB{dados["CONTACTB"]},
          DESCRCONTA{dados["DESCRCONTA"]},
          TIPOSALDO{dados["TIPOSALDO"]},
          OPERACAO{dados["OPERACAO"]} {}

    TField SEQ, CONTACTB, DESCRCONTA;
    TField TIPOSALDO, OPERACAO;

    std::string Conta(std::string_view separador) const;
};

class TListagemFormulas {
public:
    virtual ~TListagemFormulas() = default;

    void Imprimir();

protected:
    enum TSectionFormula : int { scItem = 8, scLinha = 9 };

    struct TOpcoes {
        /// Without the chart's prefix.
        const char* tabelaLinhas;
        const char* colunaItem;
        /// Of the lines, which are S, and their accounts, which are P.
        const char* ordem;
        /// Lists the wanted values of ORIGEMDADO, which only the items of a specific chart have.
        const char* paramOrigens;
        TPaginasListagem::TNumeracao numeracao;
    };

    // Every part is built from the arguments, none from another member.
    TListagemFormulas(TnrwReport& report, const TPlano& plano, TOpcoes opcoes)
        : FReport{report},
          FParams{report.GetParams()},
          FItens{report.MainDataSet()},
          FPlano{plano},
          FOpcoes{opcoes},
          FOrigens{StrToStrArray(report.GetParams().Texto(opcoes.paramOrigens))} {}

    /// Below the heading of the current item.
    virtual void ImprimirLinhas(TnClientDataSet& linhas) = 0;
    /// After every item, also one that the origins leave out. By default, the blank line of pLinhaBranco.
    virtual void FecharItem();
    /// After the last item of a company or chart, which is still the current row.
    virtual void FecharPlano(TCodigo /*dono*/) {}

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    TnClientDataSet& FItens;
    const TPlano FPlano;

private:
    std::string MontarSQLLinhas() const;
    bool OrigemDesejada() const;

    const TOpcoes FOpcoes;
    const TnStringArray FOrigens;
};

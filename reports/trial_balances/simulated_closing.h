// The simulated closing: carries a company's result into its profit or loss account, in the balance rows only.
#pragma once

#include <optional>
#include <vector>

#include "frame/position_accounts.h"

struct TContasLucroPrejuizo {
    TCodigo lucro = 0;
    TCodigo prejuizo = 0;
};

/// None unless the company defines both.
std::optional<TContasLucroPrejuizo> LerContasLucroPrejuizo(TCodigo empresa);

class TEncerramentoSimulado {
public:
    /// The rows are those of every account, moved or not, with the titles totalled.
    TEncerramentoSimulado(TCodigo empresa, TContasLucroPrejuizo contas, TnClientDataSet& saldos);

    /// The earlier result enters the opening balance, and the period's enters debits and credits.
    void EncerrarResultadoPeriodo();
    /// The whole result enters debits and credits.
    void EncerrarResultadoAcumulado();

    // A profit or loss account that was due an amount and did not get it.
    /// It is a title, which can only be the sum of its accounts.
    std::optional<TCodigo> DestinoSintetico() const { return FDestinoSintetico; }
    /// The chart lacks it.
    std::optional<TCodigo> DestinoAusente() const { return FDestinoAusente; }

    bool EhContaResultado(const TSaldo& saldo) const { return FGrupos.Tipo(saldo.classif) == tgResultado; }
    /// Shows each result account without its opening balance, and with the entry that cancels its movement; a result title then
    /// shows the sums of its accounts so closed, as any title does. Only the rows change, not the balance set.
    void EncerrarContasResultado(std::vector<TSaldo>& linhas) const;

private:
    void EncerrarContaResultado(TSaldo& saldo) const;
    void SomarGruposResultado();
    void LancarSaldoAnterior();
    void LancarResultado(double debito, double credito);
    /// Goes to the profit or the loss account's row, by the sign of that balance of the result; none when it takes no amount.
    std::optional<TSaldo> Destino(double TMontantes::*saldo);
    void Gravar(TSaldo destino);
    int Natureza(const TSaldo& saldo) const { return BuscarNaturezaGrupoCtb(FEmpresa, saldo.classif); }
    double SaldoFinal(const TSaldo& saldo) const;

    const TCodigo FEmpresa;
    const TContasLucroPrejuizo FContas;
    const TGruposBalanco FGrupos;
    TnClientDataSet& FSaldos;
    const TMapSaldo FLinha;
    /// The sums of the result groups, by their nature.
    TMontantes FDevedores, FCredores;
    std::optional<TCodigo> FDestinoSintetico, FDestinoAusente;
};

// The pivot behind the monthly, yearly and charted follow-ups: a row per account, with one value per period.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/listed_value.h"
#include "frame/provider.h"

struct TLinhaPivo {
    TCodigo conta = 0;
    std::string classif;
    std::string descricao;
    int tipoConta = tcAnalitica;
    /// 0 for a period in which the account had no row.
    std::vector<double> valores;

    bool Sintetica() const { return tipoConta == tcSintetica; }
    bool Analitica() const { return tipoConta == tcAnalitica; }
};

/// The balance provider for the branches of pCodigoEstab, without the origins of pCodigoOrigLctoCtb.
TProvedor CriarProvedorSaldos(const TnpqPowerParam& params);

struct TOpcoesPivo {
    /// Where a title without value looks for an account that keeps it in.
    enum class TReferencia { TodasAsContas, ContasEscolhidas };

    int periodos = 0;
    TValorListado valor;
    TReferencia referencia = TReferencia::ContasEscolhidas;
};

/// Takes the accounts that the account filter, pImpSintetica and pImpSaldoZero let through.
class TPivo {
public:
    TPivo(const TnpqPowerParam& params, TOpcoesPivo opcoes);

    void Limpar();
    /// Adds a provider's result, which it filters and may delete from. `periodoDe` places a row by its DATASALDO, counting from 0.
    void Incluir(TnClientDataSet& saldos, const std::function<int(TData)>& periodoDe);
    /// The same for a result that covers one period.
    void Incluir(TnClientDataSet& saldos, int periodo);

    /// In order of first appearance.
    const std::vector<TLinhaPivo>& Linhas() const { return FLinhas; }
    std::vector<TLinhaPivo> NaOrdemDoPlano() const;

private:
    TLinhaPivo& LinhaDe(const TSaldo& saldo);

    const TOpcoesPivo FOpcoes;
    const std::string FFiltroContas;
    const bool FImpSintetica;
    const bool FImpSaldoZero;
    std::vector<TLinhaPivo> FLinhas;
    std::map<TCodigo, std::size_t> FPosicoes;
};

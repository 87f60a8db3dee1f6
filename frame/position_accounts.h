// The accounts of a balance sheet, plain, under IFRS or analysed: which groups belong in it, their balances, and which rows print.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "frame/balances.h"
#include "frame/companies.h"
#include "frame/provider.h"
#include "host/accounting.h"

/// The values of TIPOGRUPO1 to TIPOGRUPO9.
enum TTipoGrupo : int { tgSemUso = 0, tgAtivo = 1, tgPassivo = 2, tgResultado = 3 };

/// The first-level groups of one company's chart.
class TGruposBalanco {
public:
    explicit TGruposBalanco(TCodigo empresa);

    /// The type of the group that a classification begins with.
    int Tipo(std::string_view classif) const;
    /// Result groups and unused ones stay out.
    bool EntraNoBalanco(std::string_view classif) const;

    // The group's digit; the highest when several have the type, and empty when none has.
    const std::string& Ativo() const { return FAtivo; }
    const std::string& Passivo() const { return FPassivo; }
    /// Whether the classification lies in one of those two. Only they get a heading.
    bool TemCabecalho(std::string_view classif) const { return IniciaCom(FAtivo, classif) || IniciaCom(FPassivo, classif); }
    /// The nature of the group that a classification begins with.
    int Natureza(std::string_view classif) const;

private:
    std::array<int, 9> FTipos{};
    std::array<int, 9> FNaturezas{};
    std::string FAtivo;
    std::string FPassivo;
};

/// The balance provider, for every account's balance at a date, in the report's currency and language. Each run gives it
/// pCodigoEmpresa and pCodigoEstab.
TProvedor CriarProvedorBalanco(const TnpqPowerParam& params, TData data);

/// The balance-sheet rows of one provider run, in chart order.
class TSaldosBalanco {
public:
    TSaldosBalanco() = default;
    TSaldosBalanco(TnClientDataSet& saldos, const TGruposBalanco& grupos);
    /// From rows that are in order already.
    explicit TSaldosBalanco(std::vector<TSaldo> linhas);

    const std::vector<TSaldo>& Linhas() const { return FLinhas; }
    /// The result groups' balance, positive for a profit: what has not been closed into the equity yet, and so what the
    /// assets exceed the liabilities by. Zero for rows that did not come from a provider run.
    double ResultadoEmAberto() const { return FResultadoEmAberto; }
    /// All zero for an account that the run did not list.
    const TSaldo& Conta(TCodigo conta) const;
    /// The first-level row of the classification's group; empty and zero without one.
    const TSaldo& Grupo(std::string_view classif) const;

private:
    std::vector<TSaldo> FLinhas;
    std::map<TCodigo, std::size_t> FPosicoes;
    double FResultadoEmAberto = 0;
};

/// Tells the user, when the result at that date is not closed into the equity, that the sides differ by it.
void AvisarResultadoEmAberto(TnrwReport& report, const TEmpresa& empresa, TData data, const TSaldosBalanco& saldos);

/// Rows in chart order, cut where the first-level group changes.
std::vector<std::span<const TSaldo>> SepararPorGrupo(std::span<const TSaldo> linhas);

/// Which rows print, by pClassifConta, pClassifContaExc, pImpNivel, pImpSintetica, pEmitirBalanco, pDetalharCliFornec and
/// pListarContasZeradas. Made for each company. It only hides lines: titles and totals keep their balances.
class TFiltroBalanco {
public:
    /// How the accounts' EMITIRBALANCO marks are read.
    enum class TEmissao {
        Balanco,  ///< with pEmitirBalanco 1 and 10 print; without it, all but 9
        Analise,  ///< with pEmitirBalanco only 1 prints; without it, all
    };

    TFiltroBalanco(const TnpqPowerParam& params, TCodigo empresa, TGruposBalanco grupos, TEmissao emissao = TEmissao::Balanco);

    /// Every test but that of zeros. The first-level rows of assets and liabilities fail: they print as heading and total.
    bool Seleciona(const TSaldo& saldo) const;
    /// Only the tests of level, of titles alone and of pEmitirBalanco.
    bool SelecionaPeloNivelEEmissao(const TSaldo& saldo) const;
    bool SoSinteticas() const { return FImpSintetica; }
    /// With pImpNivel 1 no account is in reach, and a group whose own row passes the other tests prints as its heading and
    /// total alone. The first row is the group's; the earlier column is empty on a sheet with one date.
    bool SoOGrupo(std::span<const TSaldo> grupo, const TSaldosBalanco& anteriores) const;
    bool SoOGrupo(std::span<const TSaldo> grupo) const;

    /// The zero rule, for the first of these rows: it has nothing at the final date nor in the earlier column, which is
    /// empty on a sheet with one date. A title is kept while a row under it that may print has a balance at either date.
    bool Zerada(std::span<const TSaldo> linhaESeguintes, const TSaldosBalanco& anteriores) const;
    bool Zerada(std::span<const TSaldo> linhaESeguintes) const;

private:
    /// The tests of Seleciona, of any row.
    bool PassaNosTestes(const TSaldo& saldo) const;
    bool SemValores(const TSaldo& saldo) const;
    bool TemFilhaComSaldo(std::span<const TSaldo> tituloESeguintes, const TSaldosBalanco& anteriores) const;

    TGruposBalanco FGrupos;
    TEmissao FEmissao;
    TnStringArray FLstGrupIncluir;
    TnStringArray FLstGrupExcluir;
    TnStringArray FLstContasCliFor;
    int FImpNivel;
    bool FImpSintetica;
    bool FEmitirBalanco;
    bool FListarContasZeradas;
    TnUtilCtb FControleCTB;
};

// The routine of the two balance listings: under each heading, a line of the five amounts for every date and branch.
#pragma once

#include <optional>
#include <string>

#include "frame/balances.h"
#include "frame/events.h"
#include "frame/paging.h"
#include "frame/provider.h"
#include "host/accounting.h"

struct TOpcoesListagem {
    const char* provedor;
    const char* paramTitulo;
    /// The currency's name follows it.
    const char* titulo;
    /// The table with the natures of the first-level groups.
    const char* naturezas;
    /// Of the headings; branch and date follow it.
    std::string ordem;
    int sectionCabecalho = SemSection;
    int sectionTitulos = SemSection;
    /// Of the second level of headings, if there is one.
    int sectionSubtitulo = SemSection;
};

/// Prints the provider's rows or, with pClientRefer, the caller's. A listing says which rows it wants and prints their headings.
class TListagemSaldos {
public:
    virtual ~TListagemSaldos() = default;

    /// The user cannot cancel it.
    void ImprimirEmpresa(const TEmpresa& empresa);

protected:
    TListagemSaldos(TnrwReport& report, TOpcoesListagem opcoes);

    /// Gives a new provider the inputs that only this listing has.
    virtual void PrepararProvedor(TProvedor& provedor) = 0;
    /// May narrow the rows. A company that is left without any prints nothing.
    virtual void Filtrar(TnClientDataSet& /*saldos*/) {}
    virtual void IniciarEmpresa(TnClientDataSet& saldos) = 0;
    /// `anterior` is the row of the company whose line prints before this one, if any.
    virtual bool Imprime(const TSaldo& saldo, TData data, const TSaldo* anterior) = 0;
    /// Whether a total closes the row's block after its line, given the row whose line prints next, if any: the heading and the
    /// line then keep the total on their page.
    virtual bool FechaComTotal(const TSaldo& /*saldo*/, const TSaldo* /*seguinte*/) const { return false; }
    /// The row's line of values is about to print.
    virtual void AntesDaLinha(const TSaldo& saldo) = 0;
    virtual void EncerrarEmpresa() {}

    /// "Conta: 103", then the title mark, classification and description, on the page of the line, and of the subtitle, that
    /// follow it. A page that goes on with its lines names it again, and so the subtitle.
    void ImprimirTitulo(const std::string& codigo, const TSaldo& saldo, bool comSubtitulo = false);
    void ImprimirSubtitulo(const std::string& texto);
    /// The balances take D or C by the nature of the classification's group.
    void ImprimirValores(const std::string& data, const TSaldo& saldo, const std::string& filial);

    TnrwReport& FReport;
    TnpqPowerParam& FParams;
    const int FTipoCons;
    const bool FImpSaldoZero;
    const bool FRelacionarFiliais;

private:
    void EscreverTitulo();
    /// The line about to print, and the total that may follow it, on the page of what prints first.
    TSectionQtd LinhasSeguintes() const;
    TnClientDataSet& CarregarSaldos(const TEmpresa& empresa);
    /// The company's rows in the order of the listing, each under its headings.
    void ImprimirLinhas(TnClientDataSet& saldos);
    void CarregarNaturezas(TCodigo empresa);
    int Natureza(const std::string& classif) const;

    const TOpcoesListagem FOpcoes;
    const TPeriodo FPeriodo;
    /// When it is null, the provider gives the rows.
    TnClientDataSet* const FDoChamador;
    std::optional<TProvedor> FProvedor;
    /// Whether the block's total follows the line about to print.
    bool FTotalApos = false;
    TValores FNaturezas;
    TnApelidoEstab FApelidoEstab;
    TnCabecalhoRelatorio FCabecalho;
    TContinuacao FContinuacao;
    // Last: its handlers reach the members above from the moment it is built.
    TEventos FEventos;
};

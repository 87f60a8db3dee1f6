// What several books read: the chart of accounts, the cash accounts that fold, and the lock on unbalanced entries.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frame/companies.h"
#include "frame/options.h"
#include "host/currency.h"
#include "host/entry_differences.h"

/// Shows the period in the page header.
void ExibirPeriodo(TnpqPowerParam& params, TPeriodo periodo);

/// For the company's own currency, one that converts nothing.
TnUtilCotacao CotacaoDoDia(TCodigo moeda, TData data);

int ContarFiliais(TCodigo empresa);

struct TDebitoCredito {
    double debito = 0;
    double credito = 0;

    void Somar(int lado, double valor);
    TDebitoCredito& operator+=(const TDebitoCredito& outro);
};

struct TConta {
    TCodigo codigo = 0;
    std::string classif;
    std::string descricao;
    bool sintetica = false;
};

/// One company's accounts, described in the report's language where they have a description in it.
class TPlanoContas {
public:
    explicit TPlanoContas(TCodigo empresa, TCodigo idioma = 0);

    // Null when there is none.
    const TConta* Procurar(TCodigo conta) const;
    const TConta* ProcurarTitulo(const std::string& classif) const;

private:
    std::unordered_map<TCodigo, TConta> FContas;
    std::map<std::string, TCodigo> FTitulos;
};

/// The standard narratives by code, read once rather than joined to every entry.
class THistoricos {
public:
    THistoricos();
    /// Trimmed; empty for none.
    std::string_view Descricao(const TField& codigo) const;

private:
    std::unordered_map<TCodigo, std::string> FDescricoes;
};

/// The narratives under which a cash account's daily sums print.
struct THistoricosCaixa {
    std::string debito;
    std::string credito;
};
/// By account; empty for a company that does not consolidate its cash accounts.
std::map<TCodigo, THistoricosCaixa> LerCaixasConsolidados(TCodigo empresa);

/// Keeps the journals from printing a company whose debits and credits differ on some day.
class TBloqueioDiferencas {
public:
    TBloqueioDiferencas(TnrwReport& report, TData dataFinal);

    /// Examines each company once, and posts an error for one that is blocked.
    bool Bloqueada(const TEmpresa& empresa);

private:
    TnrwReport& FReport;
    std::unique_ptr<TnDMValorSaldoDebCred> FDiferencas;
    std::map<TCodigo, bool> FExaminadas;
};

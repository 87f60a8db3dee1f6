// The entries and the opening balance of some cash accounts, as the cash books and the cash movement read them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book_data.h"
#include "host/accounting.h"

struct TContasCaixa {
    TCodigo empresa = 0;
    std::string filiais;
    /// Analytic accounts joined by ";", at least one.
    std::string contas;
    /// Of their group. Within a day, the entries of that side come first.
    int natureza = ntDevedora;
};

/// One side of an entry that moves a cash account.
struct TLancamentoCaixa {
    TData data;
    TCodigo chave = 0;
    int lado = ntDevedora;
    double valor = 0;
    std::string historico;
    std::optional<TCodigo> contrapartida;
    std::optional<TCodigo> imovel;
    std::string nomeImovel;
};

/// How a day's entries are ordered, besides by side and key.
enum class TOrdemCaixa { Chave, Conta, ImovelEConta };

/// By date, without the entries that the filter leaves out.
std::vector<TLancamentoCaixa> LerLancamentosCaixa(const TContasCaixa& caixa, TPeriodo periodo, TOrdemCaixa ordem,
                                                  const std::optional<TFiltroLctoCtb>& filtro);
/// All that was posted before the period, whatever the entry filter says. As in the ledger, an initial load dated inside the period
/// counts too, since no line will show it.
TDebitoCredito LerSomasAnteriores(const TContasCaixa& caixa, TPeriodo periodo);

/// The header options of a cash book, whose sheets follow its opening term.
TOpcoesCabecalho LerCabecalhoCaixa(const TnpqPowerParam& params, int section, int sectionTitulos = SemSection);

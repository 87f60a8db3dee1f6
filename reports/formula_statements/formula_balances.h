// The balances behind the revenue, ratio and expense statements: of the selected branches together, or of each by itself.
#pragma once

#include <optional>
#include <vector>

#include "frame/formula.h"
#include "frame/provider.h"

/// The account-balance provider with the report's currency and filter of origins.
TProvedor CriarProvedorSaldos(const TnpqPowerParam& params, TProvedor::TEntradas entradas);

/// Runs it for all the branches that the row covers. False when the user stopped it.
bool ProcessarEmpresa(TProvedor& provedor, const TEmpresa& empresa, TPeriodo periodo);

/// The result of one run, kept beyond the next.
class TSaldosFilial {
public:
    /// No name for the sum of the selected branches.
    explicit TSaldosFilial(const TProvedor& provedor, std::string apelido = {});

    const std::string& Apelido() const { return FApelido; }
    const TSaldosPorConta& Contas() const { return FContas; }
    /// In chart order.
    const std::vector<TSaldo>& Linhas() const { return FLinhas; }
    /// The rule for leaving out zeros: the account moved here, or one under it did.
    bool TemMovimento(TCodigo conta) const;

private:
    std::string FApelido;
    /// The host's zero rule keeps its notes in the dataset that it searches.
    mutable TnClientDataSet cdsSaldos;
    TSaldosPorConta FContas;
    std::vector<TSaldo> FLinhas;
};
using TSaldosFiliais = std::vector<TSaldosFilial>;

// Neither has an answer when the user stopped a run.
/// One result for all the branches that the row covers; none when they have no balance and no movement.
std::optional<TSaldosFiliais> GerarSaldosDaEmpresa(TProvedor& provedor, const TEmpresa& empresa, TPeriodo periodo);
/// A result for each of those branches, in order of code, whether it moved or not.
std::optional<TSaldosFiliais> GerarSaldosPorFilial(TProvedor& provedor, const TEmpresa& empresa, TPeriodo periodo);

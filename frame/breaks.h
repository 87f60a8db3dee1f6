// Level breaks: walking the rows of a sorted dataset that share a key, or noticing that it changed.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "host/dataset.h"

/// The run of rows that starts at the current one. The innermost loop moves the dataset:
///
///     for (dados.First(); !dados.Eof();) {
///         ImprimirTitulo();
///         for (const TQuebra conta{dados, {linha.CODIGOEMPRESA, linha.CONTACTB}}; conta.Continua(); dados.Next()) ImprimirLinha();
///         ImprimirTotal();
///     }
class TQuebra {
public:
    TQuebra(const TnClientDataSet& dados, std::initializer_list<TField> campos) : FDados{dados} {
        for (const auto& campo : campos) FChave.emplace_back(campo, campo.Value());
    }

    bool Continua() const {
        for (const auto& [campo, valor] : FChave)
            if (campo.Value() != valor) return false;
        return !FDados.Eof();
    }

private:
    const TnClientDataSet& FDados;
    std::vector<std::pair<TField, TValor>> FChave;
};

/// Follows a key from row to row.
class TMudanca {
public:
    /// Whether it differs from the last one given. The first is no change.
    bool Mudou(const TValor& chave) { return std::exchange(FAnterior, chave).value_or(chave) != chave; }

private:
    std::optional<TValor> FAnterior;
};

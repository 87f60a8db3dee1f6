// One value of a field, a placeholder or a key.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/date.h"

/// The code of a company, branch, account or any other register. Codes pass 32 bits.
using TCodigo = std::int64_t;

enum class TFieldType {
    Inteiro,
    Real,
    Data,
    DataHora,
    Texto,
    Blob,
    Variante,  ///< a query column without a declared type: each value keeps its own kind
};

/// Null, a whole number, a real, a date, a timestamp or a text (a blob is the text of its bytes). It converts on reading:
/// null and empty text read as "", 0 or the zero date; any other text that does not convert raises EConversao.
class TValor {
public:
    using TConteudo = std::variant<std::monostate, std::int64_t, double, TData, TDataHora, std::string>;

    TValor() = default;
    TValor(std::integral auto valor) : FConteudo{static_cast<std::int64_t>(valor)} {}
    TValor(double valor) : FConteudo{valor} {}
    TValor(TData valor) : FConteudo{valor} {}
    TValor(TDataHora valor) : FConteudo{valor} {}
    TValor(std::string valor) : FConteudo{std::move(valor)} {}
    TValor(std::string_view valor) : FConteudo{std::string{valor}} {}
    TValor(const char* valor) : FConteudo{std::string{valor}} {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(FConteudo); }
    /// A whole number is digits only, a fraction has a decimal comma, a date is dd/mm/yyyy.
    std::string AsString() const;
    std::int64_t AsInteger() const;
    double AsFloat() const;
    TData AsDate() const;
    TDataHora AsDateTime() const;
    bool AsBoolean() const { return AsInteger() != 0; }

    const TConteudo& Conteudo() const { return FConteudo; }

    /// Whole numbers and reals compare by value; null equals only null.
    bool operator==(const TValor& outro) const;

private:
    TConteudo FConteudo;
};

using TValores = std::vector<TValor>;

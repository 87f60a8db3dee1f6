// Named text values: a report's options and display parameters, and a provider's inputs and outputs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/value.h"

class TnpqParamItem {
public:
    /// Each value written counts in `geracao`, its list's.
    TnpqParamItem(std::string nome, std::uint64_t& geracao) : FNome{std::move(nome)}, FGeracao{&geracao} {}
    TnpqParamItem(const TnpqParamItem&) = delete;
    TnpqParamItem& operator=(const TnpqParamItem&) = delete;

    const std::string& Name() const { return FNome; }
    /// Compares the name without regard to case.
    bool Is(std::string_view nome) const;

    const std::string& GetAsString() const { return FValor; }
    // Empty text reads as 0 or the zero date; other text that does not convert raises.
    std::int64_t GetAsInteger() const;
    TData GetAsDate() const;

    void SetValue(std::string_view texto) {
        FValor = texto;
        ++*FGeracao;
    }
    void SetAsInteger(std::int64_t valor);
    void SetAsDate(TData data);
    void Clear() {
        FValor.clear();
        ++*FGeracao;
    }

private:
    std::string FNome;
    std::string FValor;
    std::uint64_t* FGeracao;
};

/// Names ignore case. An unknown name reads empty, and writing it creates it. Items never move, so a loop binds them once.
class TnpqPowerParam {
public:
    TnpqPowerParam();
    TnpqPowerParam(const TnpqPowerParam&) = delete;
    TnpqPowerParam& operator=(const TnpqPowerParam&) = delete;
    ~TnpqPowerParam();

    /// Creates the item when there is none.
    TnpqParamItem& Param(std::string_view nome);
    TnpqParamItem& operator[](std::string_view nome) { return Param(nome); }
    /// Null when there is none.
    TnpqParamItem* ParamUnCheck(std::string_view nome) const;
    /// Grows with every value written and every item created, whether it changed anything or not: while it stays the same,
    /// every name reads as it did.
    std::uint64_t Geracao() const { return FGeracao; }
    bool ParamExists(std::string_view nome) const { return ParamUnCheck(nome) != nullptr; }

    const std::string& GetValues(std::string_view nome) const;
    /// Stores the value's text: digits for a code, dd/mm/yyyy for a date, "1" or "0" for a flag.
    void SetValues(std::string_view nome, const TValor& valor);

    // Lenient readers for options: a text that does not convert gives the default.
    /// Trimmed.
    std::string Texto(std::string_view nome) const;
    int Inteiro(std::string_view nome, int padrao = 0) const;
    TCodigo Codigo(std::string_view nome) const;
    /// On when it reads as the number 1.
    bool Flag(std::string_view nome, bool padrao = false) const;
    TData Data(std::string_view nome) const;

private:
    struct TItens;
    std::unique_ptr<TItens> FItens;
    std::uint64_t FGeracao = 0;
};

// The digits of a whole number, for a book that shows a code or a key on every line.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

/// What std::to_string gives, kept in place rather than in a string of its own.
class TDigitos {
public:
    TDigitos() = default;
    explicit TDigitos(std::int64_t numero) { Escrever(numero); }

    void Escrever(std::int64_t numero) {
        const auto fim = std::to_chars(FTexto.data(), FTexto.data() + FTexto.size(), numero).ptr;
        FTamanho = static_cast<std::size_t>(fim - FTexto.data());
    }
    std::string_view Texto() const { return {FTexto.data(), FTamanho}; }

private:
    /// The sign and the nineteen digits of the longest.
    std::array<char, 20> FTexto{};
    std::size_t FTamanho = 0;
};

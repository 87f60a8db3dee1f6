// A line whose texts take as many bands as they need, so that each is striped and tested for room like any other line.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "frame/layout.h"

/// Whether every byte is a character of ASCII that prints, or a blank; told eight bytes at a time, since every line asks.
inline bool SoAscii(std::string_view texto) {
    constexpr std::uint64_t Altos = 0x8080808080808080, Baixos = 0x7F7F7F7F7F7F7F7F, Uns = 0x0101010101010101;
    const auto palavra = [&](std::size_t de) {
        std::uint64_t bytes;
        std::memcpy(&bytes, texto.data() + de, sizeof bytes);
        const std::uint64_t semAlto = bytes & Baixos;
        // Each byte's high bit tells: from 0x80 on, 0x7F, below a blank.
        return (bytes | (semAlto + Uns) | ~(semAlto + 0x60 * Uns)) & Altos;
    };
    std::uint64_t outros = 0;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= texto.size(); i += sizeof(std::uint64_t)) outros |= palavra(i);
    // The last few bytes are told with the word that ends the text, over some told already.
    if (i < texto.size() && i > 0)
        outros |= palavra(texto.size() - sizeof(std::uint64_t));
    else
        for (; i < texto.size(); ++i) outros |= static_cast<unsigned char>(texto[i]) - 0x20u >= 0x5Fu;
    return outros == 0;
}

class TLinhaQuebrada {
public:
    /// A text that may take several bands.
    struct TColuna {
        /// The display parameter of the text, and the object that shows it.
        std::string_view variavel;
        std::string_view objeto;
        /// A text of up to this many characters, without a line break, stays whole.
        int limite = 0;
        /// The text stays whole on the line's first band, however long: it takes more lines only where its memo wraps it. Without
        /// an object it is neither measured nor cut.
        bool inteira = false;
    };
    struct TOpcoes {
        /// Only graphic layouts cut their texts here; in the others a memo does it.
        bool grafico = false;
        int section = SemSection;
        std::vector<TColuna> colunas;
        // The line's other display parameters, by the band that shows them. Held here, so that options returned or kept by value
        // still name them.
        std::vector<std::string_view> soNaPrimeira;
        std::vector<std::string_view> soNaUltima;
        /// Ends the page unless this many bands of the section fit on it together, as the book ends its pages; without it, the
        /// page ends plainly.
        std::function<void(int section, int bandas)> manterJuntas;
    };

    TLinhaQuebrada(TnrwReport& report, const TOpcoes& opcoes);

    /// Prints every band of the line, with a text for each column: each band shows the next part of every text, and a text that
    /// has run out leaves its cell blank. The other parameters are filled before. The bands go to the next page together when
    /// they do not fit on this one.
    void Imprimir(std::initializer_list<std::string_view> textos) const;
    void Imprimir(std::string_view texto) const { Imprimir({texto}); }
    /// How many lines of the page the line takes: the bands that Imprimir prints, or where a text is left whole, the lines that its
    /// memo wraps it into, each counted as a band.
    std::size_t Bandas(std::initializer_list<std::string_view> textos) const;
    /// The same as the room that a fit asks for.
    TSectionQtd Espaco(std::initializer_list<std::string_view> textos) const {
        return {FSection, static_cast<int>(Bandas(textos))};
    }

private:
    struct TColunaDaBanda {
        TnpqParamItem* variavel;
        int limite;
        bool inteira;
        /// Whether the line cuts the text into bands when it is long: in a graphic layout, where the text has an object and is not
        /// left whole.
        bool cortada;
        /// What shows the text, which measures it; null where the layout has none.
        const TnpqText* objeto;
        /// The text wrapped last, as the object was then, and its lines: a line's fit measures the text that it prints next.
        mutable std::string ultimoTexto{};
        mutable int ultimaLargura = -1;
        mutable TFont ultimaFonte{};
        mutable TnStringArray ultimasLinhas{};
        /// How many characters, of the widest, fit a line of the object, as wide and in the font that it had when they were
        /// counted.
        mutable int cabem = 0;
        mutable int larguraContada = -1;
        mutable TFont fonteContada{};
    };
    /// Whether the text takes more than one band, or may.
    static bool Corta(const TColunaDaBanda& coluna, std::string_view texto);
    /// Whether the text, which has an object, takes more than one line, or may.
    static bool Longo(const TColunaDaBanda& coluna, std::string_view texto);
    /// Of the objects that show a text, only a memo wraps it.
    static bool EhMemo(const TnpqText& objeto);
    TnStringArray Partes(const TColunaDaBanda& coluna, std::string_view texto) const;
    /// The text wrapped as its object wraps it.
    const TnStringArray& Linhas(const TColunaDaBanda& coluna, std::string_view texto) const;
    /// Whether the text may take more than one line of its object: whether it breaks, or holds more characters than surely fit.
    bool PodeQuebrar(const TColunaDaBanda& coluna, std::string_view texto) const;
    /// How many characters of any text of ASCII and Latin-1 surely fit a line of the object: as many as of the widest.
    /// Counted again only when the object is moved or changes its font; asked before every line.
    int Cabem(const TColunaDaBanda& coluna) const {
        const auto& memo = *coluna.objeto;
        return coluna.larguraContada == memo.width && coluna.fonteContada == memo.font ? coluna.cabem : ContarCabem(coluna);
    }
    /// The same, counted anew for the object as it is.
    int ContarCabem(const TColunaDaBanda& coluna) const;

    TnrwReport& FReport;
    int FSection;
    /// Graphic layouts cut the texts into bands; in the others the memo wraps them.
    bool FCorta;
    std::function<void(int section, int bandas)> FManterJuntas;
    std::vector<TColunaDaBanda> FColunas;
    std::vector<TnpqParamItem*> FSoNaPrimeira;
    std::vector<TnpqParamItem*> FSoNaUltima;
};

// A line whose texts take as many bands as they need, so that each is striped and tested for room like any other line.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "frame/layout.h"

class TLinhaQuebrada {
public:
    /// A text that may take several bands.
    struct TColuna {
        /// The display parameter of the text, and the object that shows it.
        std::string_view variavel;
        std::string_view objeto;
        /// A text of up to this many characters, without a line break, stays whole.
        int limite = 0;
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
    };

    TLinhaQuebrada(TnrwReport& report, const TOpcoes& opcoes);

    /// Prints every band of the line, with a text for each column: each band shows the next part of every text, and a text that
    /// has run out leaves its cell blank. The other parameters are filled before.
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
        /// Null when nothing is cut.
        const TnpqText* objeto;
        /// The object that shows the text, which wraps it where the line does not cut it; null for a label, which does not.
        const TnpqText* memo;
        /// How many characters, of the widest, fit a line of the memo, as wide and in the font that it had when they were counted.
        mutable int cabem = 0;
        mutable int larguraContada = -1;
        mutable TFont fonteContada;
    };
    /// Whether the text takes more than one band, or may.
    static bool Corta(const TColunaDaBanda& coluna, std::string_view texto);
    TnStringArray Partes(const TColunaDaBanda& coluna, std::string_view texto) const;
    /// Whether the memo surely shows the text on one line, as the count of its characters tells without wrapping it.
    bool CabeInteiro(const TColunaDaBanda& coluna, std::string_view texto) const;
    /// How many characters of any text of ASCII and Latin-1 surely fit a line of the memo: as many as of the widest.
    int Cabem(const TColunaDaBanda& coluna) const;

    TnrwReport& FReport;
    int FSection;
    std::vector<TColunaDaBanda> FColunas;
    std::vector<TnpqParamItem*> FSoNaPrimeira;
    std::vector<TnpqParamItem*> FSoNaUltima;
};

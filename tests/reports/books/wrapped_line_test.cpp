// Whether a line's text can be told to fit without measuring it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "reports/books/wrapped_line.h"

namespace books {
namespace {

/// Asked of the text cut out of a longer one whose bytes around it are not ASCII, so that a byte read beyond either end shows.
bool SoAsciiEntreOutros(const std::string& texto) {
    const std::string fora = "\x80\xC3\xA9\x01\x7F\x80\xC3\xA9";
    const std::string cercado = fora + texto + fora;
    return SoAscii(std::string_view{cercado}.substr(fora.size(), texto.size()));
}

// Texts of every length around two words of eight bytes, with one byte that is not printing ASCII at every place in turn.
TEST(WrappedLine, TellsPrintingAsciiAtEveryPlaceOfTextsOfEveryLength) {
    constexpr std::string_view Outros{"\x00\x1F\x7F\x80\xC3\xFF\n\t", 8};
    for (std::size_t tamanho = 0; tamanho <= 17; ++tamanho) {
        std::string texto;
        // The first and the last that print, a blank, letters and digits.
        for (std::size_t i = 0; i < tamanho; ++i) texto += " ~Az0!"[i % 6];
        EXPECT_TRUE(SoAsciiEntreOutros(texto)) << tamanho << " bytes";
        for (std::size_t lugar = 0; lugar < tamanho; ++lugar)
            for (const char outro : Outros) {
                auto comOutro = texto;
                comOutro[lugar] = outro;
                EXPECT_FALSE(SoAsciiEntreOutros(comOutro))
                    << tamanho << " bytes, " << int{static_cast<unsigned char>(outro)} << " at " << lugar;
            }
    }
}

}  // namespace
}  // namespace books

#include "wrapped_line.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "frame/paging.h"

TLinhaQuebrada::TLinhaQuebrada(TnrwReport& report, const TOpcoes& opcoes)
    : FReport{report}, FSection{opcoes.section}, FCorta{opcoes.grafico}, FManterJuntas{opcoes.manterJuntas} {
    for (const auto& coluna : opcoes.colunas) {
        const TnpqText* objeto = coluna.objeto.empty() ? nullptr : report.TextByName(coluna.objeto);
        FColunas.push_back(
            {&report.GetParams()[coluna.variavel], coluna.limite, coluna.inteira, FCorta && !coluna.inteira && objeto, objeto});
    }
    for (const auto nome : opcoes.soNaPrimeira) FSoNaPrimeira.push_back(&report.GetParams()[nome]);
    for (const auto nome : opcoes.soNaUltima) FSoNaUltima.push_back(&report.GetParams()[nome]);
}

std::size_t TLinhaQuebrada::Bandas(std::initializer_list<std::string_view> textos) const {
    const auto texto = [&](std::size_t coluna) { return coluna < textos.size() ? textos.begin()[coluna] : std::string_view{}; };
    // Measured as the memo wraps it, unless it is too short to wrap.
    std::size_t bandas = 1;
    for (std::size_t coluna = 0; coluna < FColunas.size(); ++coluna) {
        const auto& daColuna = FColunas[coluna];
        if (!daColuna.objeto) continue;
        if (daColuna.inteira) {
            if (EhMemo(*daColuna.objeto)) bandas = std::max(bandas, Linhas(daColuna, texto(coluna)).size());
            continue;
        }
        if (!(FCorta || EhMemo(*daColuna.objeto)) || !PodeQuebrar(daColuna, texto(coluna))) continue;
        bandas = std::max(bandas, Linhas(daColuna, texto(coluna)).size());
    }
    return bandas;
}

void TLinhaQuebrada::Imprimir(std::initializer_list<std::string_view> textos) const {
    const auto texto = [&](std::size_t coluna) { return coluna < textos.size() ? textos.begin()[coluna] : std::string_view{}; };
    // Most lines take one band, which shows the texts as they are; the bands of a line that takes more show them part by part.
    bool corta = false;
    std::size_t indice = 0;
    for (const auto& coluna : FColunas) {
        const auto doTexto = texto(indice++);
        coluna.variavel->SetValue(doTexto);
        corta = corta || Corta(coluna, doTexto);
    }
    if (!corta) return FReport.RepPrintSection(FSection);

    std::vector<TnStringArray> partes;
    std::size_t bandas = 1;
    for (std::size_t coluna = 0; coluna < FColunas.size(); ++coluna) {
        partes.push_back(Partes(FColunas[coluna], texto(coluna)));
        bandas = std::max(bandas, partes.back().size());
    }

    if (bandas > 1) {
        if (FManterJuntas)
            FManterJuntas(FSection, static_cast<int>(bandas));
        else
            ManterJuntas(FReport, {{FSection, static_cast<int>(bandas)}});
    }
    TnStringArray adiados;
    if (bandas > 1)
        for (auto* item : FSoNaUltima) {
            adiados.push_back(item->GetAsString());
            item->Clear();
        }
    for (std::size_t banda = 0; banda < bandas; ++banda) {
        const bool ultima = banda + 1 == bandas;
        if (ultima)
            for (std::size_t i = 0; i < adiados.size(); ++i) FSoNaUltima[i]->SetValue(adiados[i]);
        for (std::size_t coluna = 0; coluna < FColunas.size(); ++coluna) {
            const auto& daColuna = partes[coluna];
            FColunas[coluna].variavel->SetValue(banda < daColuna.size() ? daColuna[banda] : std::string{});
        }
        FReport.RepPrintSection(FSection);
        if (!ultima)
            for (auto* item : FSoNaPrimeira) item->Clear();
    }
}

bool TLinhaQuebrada::EhMemo(const TnpqText& objeto) { return dynamic_cast<const TnpqMemo*>(&objeto) != nullptr; }

bool TLinhaQuebrada::Corta(const TColunaDaBanda& coluna, std::string_view texto) { return coluna.cortada && Longo(coluna, texto); }

bool TLinhaQuebrada::Longo(const TColunaDaBanda& coluna, std::string_view texto) {
    // No text has more characters than bytes.
    const auto longo = [&] { return std::ssize(texto) > coluna.limite && Length(texto) > coluna.limite; };
    return longo() || texto.find('\n') != texto.npos;
}

namespace {

/// The characters whose widths Cabem learns: those of ASCII and Latin-1 that print.
bool Aprendido(char32_t caractere) { return (caractere > ' ' && caractere < 0x7F) || (caractere >= 0xA0 && caractere <= 0xFF); }

/// How many characters the text has, when it has only those, and blanks; none otherwise. A line break or any other control
/// character, or a character of another alphabet, leaves the text to be measured.
std::optional<int> CaracteresAprendidos(std::string_view texto) {
    int caracteres = 0;
    for (std::size_t i = 0; i < texto.size(); ++i, ++caracteres) {
        const auto byte = static_cast<unsigned char>(texto[i]);
        if (byte == ' ' || (byte < 0x80 && Aprendido(byte))) continue;
        // Latin-1 takes two bytes, the first 0xC2 or 0xC3.
        if ((byte != 0xC2 && byte != 0xC3) || i + 1 == texto.size()) return std::nullopt;
        const auto segundo = static_cast<unsigned char>(texto[++i]);
        if ((segundo & 0xC0) != 0x80 || !Aprendido(((byte & 0x1Fu) << 6) | (segundo & 0x3Fu))) return std::nullopt;
    }
    return caracteres;
}

std::string EmUtf8(char32_t caractere) {
    if (caractere < 0x80) return std::string(1, static_cast<char>(caractere));
    return {static_cast<char>(0xC0 | (caractere >> 6)), static_cast<char>(0x80 | (caractere & 0x3F))};
}

}  // namespace

bool TLinhaQuebrada::PodeQuebrar(const TColunaDaBanda& coluna, std::string_view texto) const {
    if (texto.empty()) return false;
    const int cabem = Cabem(coluna);
    // Most texts are of plain ASCII and as short as the line, which tells at once; a character takes no more than two bytes. A line
    // break, like any other control character, leaves the text to be measured.
    if (std::ssize(texto) <= cabem) {
        if (SoAscii(texto)) return false;
    } else if (std::ssize(texto) > 2 * cabem)
        return true;
    const auto caracteres = CaracteresAprendidos(texto);
    return !caracteres || *caracteres > cabem;
}

int TLinhaQuebrada::ContarCabem(const TColunaDaBanda& coluna) const {
    const auto& memo = *coluna.objeto;
    // As many of any text's characters fit as of its widest, which the memo's own font tells: each character is tried, on a line
    // of it alone and on one with blanks between, since a line of fixed columns breaks at a blank where it has fewer columns
    // than the letters need on paper.
    const auto cabe = [&](const std::string& caractere, int quantos) {
        std::string cheia, espacada;
        for (int i = 0; i < quantos; ++i) {
            cheia += caractere;
            espacada += i % 2 == 0 ? caractere : " ";
        }
        return FReport.WrapText(cheia, memo).size() == 1 && FReport.WrapText(espacada, memo).size() == 1;
    };
    // No page is as wide as a thousand characters.
    int cabem = 1024;
    for (char32_t caractere = 0; caractere <= 0xFF; ++caractere) {
        if (!Aprendido(caractere)) continue;
        const auto texto = EmUtf8(caractere);
        if (cabe(texto, cabem)) continue;
        // Wider than every one before: fewer of it fit.
        int dentro = 0, fora = cabem;
        while (fora - dentro > 1) (cabe(texto, (dentro + fora) / 2) ? dentro : fora) = (dentro + fora) / 2;
        cabem = dentro;
    }
    coluna.larguraContada = memo.width;
    coluna.fonteContada = memo.font;
    return coluna.cabem = cabem;
}

TnStringArray TLinhaQuebrada::Partes(const TColunaDaBanda& coluna, std::string_view texto) const {
    auto partes = Corta(coluna, texto) ? Linhas(coluna, texto) : TnStringArray{};
    if (partes.empty()) partes.emplace_back(texto);
    return partes;
}

const TnStringArray& TLinhaQuebrada::Linhas(const TColunaDaBanda& coluna, std::string_view texto) const {
    const TnpqText& objeto = *coluna.objeto;
    if (coluna.ultimoTexto != texto || coluna.ultimaLargura != objeto.width || !(coluna.ultimaFonte == objeto.font)) {
        coluna.ultimasLinhas = FReport.WrapText(texto, objeto);
        coluna.ultimoTexto = texto;
        coluna.ultimaLargura = objeto.width;
        coluna.ultimaFonte = objeto.font;
    }
    return coluna.ultimasLinhas;
}

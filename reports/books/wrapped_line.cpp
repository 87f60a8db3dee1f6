#include "wrapped_line.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

TLinhaQuebrada::TLinhaQuebrada(TnrwReport& report, const TOpcoes& opcoes) : FReport{report}, FSection{opcoes.section} {
    for (const auto& coluna : opcoes.colunas) {
        const auto* objeto = report.TextByName(coluna.objeto);
        // A label shows a single line, whatever its text.
        const auto* memo = dynamic_cast<const TnpqLabel*>(objeto) ? nullptr : objeto;
        FColunas.push_back({&report.GetParams()[coluna.variavel], coluna.limite, opcoes.grafico ? objeto : nullptr, memo});
    }
    for (const auto nome : opcoes.soNaPrimeira) FSoNaPrimeira.push_back(&report.GetParams()[nome]);
    for (const auto nome : opcoes.soNaUltima) FSoNaUltima.push_back(&report.GetParams()[nome]);
}

std::size_t TLinhaQuebrada::Bandas(std::initializer_list<std::string_view> textos) const {
    std::size_t bandas = 1;
    for (std::size_t coluna = 0; coluna < FColunas.size() && coluna < textos.size(); ++coluna) {
        const auto& daColuna = FColunas[coluna];
        const auto texto = textos.begin()[coluna];
        if ((!daColuna.objeto && !daColuna.memo) || texto.empty()) continue;
        const bool quebra = texto.find('\n') != texto.npos;
        int caracteres = -1;
        const auto mais = [&](int quantos) {
            // No text has more characters than bytes.
            if (std::ssize(texto) <= quantos) return false;
            if (caracteres < 0) caracteres = Length(texto);
            return caracteres > quantos;
        };
        if (daColuna.objeto && (quebra || mais(daColuna.limite)))
            bandas = std::max(bandas, FReport.WrapText(texto, *daColuna.objeto).size());
        else if (daColuna.memo && (quebra || mais(Cabem(daColuna))))
            // A text that the line leaves whole, even a short one in a column narrowed to make room for others, is wrapped by
            // its memo.
            bandas = std::max(bandas, FReport.WrapText(texto, *daColuna.memo).size());
    }
    return bandas;
}

void TLinhaQuebrada::Imprimir(std::initializer_list<std::string_view> textos) const {
    const auto texto = [&](std::size_t coluna) { return coluna < textos.size() ? textos.begin()[coluna] : std::string_view{}; };
    // Most lines take one band, which shows the texts as they are.
    bool corta = false;
    for (std::size_t coluna = 0; coluna < FColunas.size() && !corta; ++coluna) corta = Corta(FColunas[coluna], texto(coluna));
    if (!corta) {
        for (std::size_t coluna = 0; coluna < FColunas.size(); ++coluna) FColunas[coluna].variavel->SetValue(texto(coluna));
        return FReport.RepPrintSection(FSection);
    }

    std::vector<TnStringArray> partes;
    std::size_t bandas = 1;
    for (std::size_t coluna = 0; coluna < FColunas.size(); ++coluna) {
        partes.push_back(Partes(FColunas[coluna], texto(coluna)));
        bandas = std::max(bandas, partes.back().size());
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

bool TLinhaQuebrada::Corta(const TColunaDaBanda& coluna, std::string_view texto) {
    // No text has more characters than bytes.
    const auto longo = [&] { return std::ssize(texto) > coluna.limite && Length(texto) > coluna.limite; };
    return coluna.objeto && (longo() || texto.find('\n') != texto.npos);
}

// Counted again only when the memo is moved or changes its font.
int TLinhaQuebrada::Cabem(const TColunaDaBanda& coluna) const {
    const auto& memo = *coluna.memo;
    if (coluna.larguraContada == memo.width && coluna.fonteContada == memo.font) return coluna.cabem;
    // The widest characters of the fonts that the pages use.
    constexpr std::string_view Largos[]{"@", "W", "M", "—"};
    int cabem = std::numeric_limits<int>::max();
    for (const auto largo : Largos) {
        int dentro = 0, fora = 1;
        const auto cabe = [&](int quantos) {
            std::string linha;
            for (int i = 0; i < quantos; ++i) linha += largo;
            return FReport.WrapText(linha, memo).size() == 1;
        };
        // No page is as wide as a thousand characters.
        while (fora < 1024 && cabe(fora)) dentro = std::exchange(fora, fora * 2);
        while (fora - dentro > 1) (cabe((dentro + fora) / 2) ? dentro : fora) = (dentro + fora) / 2;
        cabem = std::min(cabem, dentro);
    }
    coluna.larguraContada = memo.width;
    coluna.fonteContada = memo.font;
    return coluna.cabem = cabem;
}

TnStringArray TLinhaQuebrada::Partes(const TColunaDaBanda& coluna, std::string_view texto) const {
    auto partes = Corta(coluna, texto) ? FReport.WrapText(texto, *coluna.objeto) : TnStringArray{};
    if (partes.empty()) partes.emplace_back(texto);
    return partes;
}

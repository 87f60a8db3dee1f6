#include "wrapped_line.h"

#include <algorithm>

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
    const auto texto = [&](std::size_t coluna) { return coluna < textos.size() ? textos.begin()[coluna] : std::string_view{}; };
    std::size_t bandas = 1;
    for (std::size_t coluna = 0; coluna < FColunas.size(); ++coluna) {
        const auto& daColuna = FColunas[coluna];
        if (Corta(daColuna, texto(coluna)))
            bandas = std::max(bandas, Partes(daColuna, texto(coluna)).size());
        else if (daColuna.memo && !texto(coluna).empty())
            // A text that the line leaves whole, even a short one in a column narrowed to make room for others, is wrapped by
            // its memo.
            bandas = std::max(bandas, FReport.WrapText(texto(coluna), *daColuna.memo).size());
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

TnStringArray TLinhaQuebrada::Partes(const TColunaDaBanda& coluna, std::string_view texto) const {
    auto partes = Corta(coluna, texto) ? FReport.WrapText(texto, *coluna.objeto) : TnStringArray{};
    if (partes.empty()) partes.emplace_back(texto);
    return partes;
}

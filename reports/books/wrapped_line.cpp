#include "wrapped_line.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "frame/paging.h"

TLinhaQuebrada::TLinhaQuebrada(TnrwReport& report, const TOpcoes& opcoes)
    : FReport{report}, FSection{opcoes.section}, FCorta{opcoes.grafico}, FManterJuntas{opcoes.manterJuntas} {
    for (const auto& coluna : opcoes.colunas)
        FColunas.push_back({&report.GetParams()[coluna.variavel], coluna.limite, report.TextByName(coluna.objeto)});
    for (const auto nome : opcoes.soNaPrimeira) FSoNaPrimeira.push_back(&report.GetParams()[nome]);
    for (const auto nome : opcoes.soNaUltima) FSoNaUltima.push_back(&report.GetParams()[nome]);
}

std::size_t TLinhaQuebrada::Bandas(std::initializer_list<std::string_view> textos) const {
    const auto texto = [&](std::size_t coluna) { return coluna < textos.size() ? textos.begin()[coluna] : std::string_view{}; };
    // Measured as the memo wraps it, unless it is too short to wrap.
    std::size_t bandas = 1;
    for (std::size_t coluna = 0; coluna < FColunas.size(); ++coluna) {
        const auto& daColuna = FColunas[coluna];
        if (!daColuna.objeto || !(FCorta || EhMemo(*daColuna.objeto)) || !PodeQuebrar(daColuna, texto(coluna))) continue;
        bandas = std::max(bandas, Linhas(daColuna, texto(coluna)).size());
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

bool TLinhaQuebrada::Corta(const TColunaDaBanda& coluna, std::string_view texto) const { return FCorta && Longo(coluna, texto); }

bool TLinhaQuebrada::Longo(const TColunaDaBanda& coluna, std::string_view texto) {
    // No text has more characters than bytes.
    const auto longo = [&] { return std::ssize(texto) > coluna.limite && Length(texto) > coluna.limite; };
    return coluna.objeto && (longo() || texto.find('\n') != texto.npos);
}

bool TLinhaQuebrada::PodeQuebrar(const TColunaDaBanda& coluna, std::string_view texto) const {
    if (texto.empty()) return false;
    if (texto.find('\n') != texto.npos) return true;
    // No text has more characters than bytes.
    const int cabem = Cabem(coluna);
    return std::ssize(texto) > cabem && Length(texto) > cabem;
}

// Counted again only when the object is moved or changes its font.
int TLinhaQuebrada::Cabem(const TColunaDaBanda& coluna) const {
    const auto& memo = *coluna.objeto;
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

/*
 * Holds the columns of a matrix in groups and divides them over pages. A plan starts with its text
 * column, callers append amount columns through ContinuarGrupo, and DividirPlano copies the plan
 * into one smaller plan per page, each starting with that text column.
 */
#include "matrix_plan.h"

#include <algorithm>
#include <cmath>

int TGrupoMatriz::Largura() const {
    int largura = 0;
    for (const auto& coluna : colunas) largura += coluna.largura;
    return largura;
}

void TGrupoMatriz::SetLarguraColunas(int largura) {
    for (auto& coluna : colunas) coluna.largura = largura;
}

TPlanoMatriz::TPlanoMatriz(std::string caption, std::string campo) {
    grupos.emplace_back().colunas.push_back({.caption = std::move(caption), .campo = std::move(campo), .captionEmNegrito = true});
}

TGrupoMatriz& TPlanoMatriz::ContinuarGrupo(const std::string& caption) {
    // Looks only at the last group, so a caption that returns after another one opens a second
    // group.
    if (grupos.back().caption != caption) grupos.push_back({.caption = caption});
    return grupos.back();
}

int TPlanoMatriz::QtdColunas() const {
    int colunas = 0;
    for (const auto& grupo : grupos) colunas += static_cast<int>(grupo.colunas.size());
    return colunas;
}

int TPlanoMatriz::Largura() const {
    int largura = 0;
    for (const auto& grupo : grupos) largura += grupo.Largura();
    return largura;
}

int DividirArredondando(int dividendo, int divisor) {
    // 5 / 2 gives 2 and 7 / 2 gives 4. Equal shares need not add up to the whole: 100 over 3
    // columns gives 33 each, 99 together.
    return static_cast<int>(std::lrint(static_cast<double>(dividendo) / divisor));
}

void AvisarColunasEstreitas(TnrwReport& report, const TEmpresa& empresa) {
    report.MsgMensagem(TTipoMensagem::Erro, "Empresa: " + std::to_string(empresa.codigo) + " " + empresa.nome +
                                                " - Atenção, talvez não haja espaço o suficiente para gerar todos as colunas "
                                                "do demonstrativo de forma adequada.");
}

// Needs `colunas` of at least 1; with 0 the inner loop would never advance.
std::vector<TPlanoMatriz> DividirPlano(const TPlanoMatriz& plano, int colunas) {
    std::vector<TPlanoMatriz> paginas;
    // Starts as if a page were full, so the first group opens one.
    int ocupadas = colunas;
    const auto novaPagina = [&] {
        paginas.push_back(plano);
        paginas.back().grupos.resize(1);
        ocupadas = 0;
    };
    for (std::size_t i = 1; i < plano.grupos.size(); ++i) {
        const auto& grupo = plano.grupos[i];
        const int tamanho = static_cast<int>(grupo.colunas.size());
        // With 4 per page, a group of 2 after one of 3 moves to a new page. A group of 6 fits on
        // none, so it starts in the one free place and goes on with 4 and 1.
        if (ocupadas + tamanho > colunas && (tamanho <= colunas || ocupadas == colunas)) novaPagina();
        auto coluna = grupo.colunas.begin();
        do {
            if (ocupadas == colunas) novaPagina();
            const auto parte = std::min<std::ptrdiff_t>(colunas - ocupadas, grupo.colunas.end() - coluna);
            paginas.back().grupos.push_back({.caption = grupo.caption, .colunas = {coluna, coluna + parte}});
            coluna += parte;
            ocupadas += static_cast<int>(parte);
        } while (coluna != grupo.colunas.end());
    }
    // A plan with only the text column still gives one page.
    if (paginas.empty()) novaPagina();
    return paginas;
}

#include "matrix_plan.h"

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
    return static_cast<int>(std::lrint(static_cast<double>(dividendo) / divisor));
}

int RepartirLargura(TnrwReport& report, const TEmpresa& empresa, int largura, int colunas) {
    const int parte = DividirArredondando(largura, colunas);
    if (parte < LarguraMinima) {
        report.MsgMensagem(TTipoMensagem::Erro, "Empresa: " + std::to_string(empresa.codigo) + " " + empresa.nome +
                                                    " - Atenção, talvez não haja espaço o suficiente para gerar todos as colunas "
                                                    "do demonstrativo de forma adequada.");
    }
    return parte;
}

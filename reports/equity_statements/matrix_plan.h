// The columns of a statement laid out as a matrix: which there are, how they are grouped and how wide each one is.
#pragma once

#include <string>
#include <vector>

#include "frame/companies.h"

constexpr int LarguraPaisagem = 1104;
constexpr int LarguraRetrato = 775;

struct TColunaMatriz {
    std::string caption;
    /// The column of the data rows that it shows.
    std::string campo;
    bool captionEmNegrito = false;
    int largura = 0;
};

/// Columns side by side under one caption.
struct TGrupoMatriz {
    std::string caption;
    std::vector<TColunaMatriz> colunas;

    int Largura() const;
    void SetLarguraColunas(int largura);
};

/// The first column holds each row's text; all others hold amounts.
struct TPlanoMatriz {
    /// Starts with the text column, in a group without caption.
    TPlanoMatriz(std::string caption, std::string campo);

    /// The last group when it has this caption, else a new one.
    TGrupoMatriz& ContinuarGrupo(const std::string& caption);
    int QtdColunas() const;
    int Largura() const;

    std::vector<TGrupoMatriz> grupos;
};

/// To the nearest whole number, with halves going to the even one.
int DividirArredondando(int dividendo, int divisor);

/// The width of each of the columns that share `largura`.
inline int RepartirLargura(int largura, int colunas) { return DividirArredondando(largura, colunas); }

/// A column narrower than one character of a figure cannot show a figure at all.
constexpr int LarguraDeUmAlgarismo = 5;

/// Reports for the company that a column of its matrix is too narrow for its amounts.
void AvisarColunasEstreitas(TnrwReport& report, const TEmpresa& empresa);

/// The plan as pages of at most `colunas` columns besides the text column, which each page repeats. A group goes whole onto the
/// next page when it does not fit on this one, and is split, under its caption on each page, only when no page holds it.
std::vector<TPlanoMatriz> DividirPlano(const TPlanoMatriz& plano, int colunas);

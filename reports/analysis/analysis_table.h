// The table of an analysis: a row for each account or statement line, with a value and a percentage in each of three periods.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/amounts.h"
#include "host/analysis_base.h"

/// The columns, by the numbers that the host gives them.
constexpr std::array<int, TnrwBaseAnaliseDll::QtdColunas> ColunasAnalise{1, 2, 3};

struct TFigura {
    double valor = 0;
    /// None without a base.
    std::optional<double> percentual;
};
using TFiguras = std::array<TFigura, ColunasAnalise.size()>;

/// The values alone, in the order of the columns.
std::array<double, ColunasAnalise.size()> Valores(const TFiguras& figuras);
/// Whether every column's value is 0: values that only cancel out are not.
bool Zeradas(const TFiguras& figuras);

/// One company's rows in the host's analysis dataset.
class TQuadroAnalise {
public:
    /// Starts empty, whatever an earlier company left. `chave` names the fields that tell one row from another.
    TQuadroAnalise(TnrwBaseAnaliseDll& analise, std::string_view chave);

    /// Adds to a column, given by its number or by a date in it, of the row with these fields. They come in the order of
    /// CriarCursorDeDados, and the row keeps those that came last.
    void Somar(const TValores& campos, auto coluna, double valor) {
        AbrirLinha(campos);
        FAnalise.SomarValorColuna(coluna, valor);
        FDados.Post();
    }

    /// Stands on each row in turn. No sums may follow, since the rows leave the order of their key.
    void Percorrer(std::string_view ordem, const std::function<void(const TFiguras&)>& tratar);

    /// Each row with its figures, as `ler()` reads the row it stands on, so that a heading can see the lines after it. No sums
    /// may follow either.
    template <class TLinha>
    std::vector<std::pair<TLinha, TFiguras>> Linhas(std::string_view ordem, auto&& ler) {
        std::vector<std::pair<TLinha, TFiguras>> linhas;
        Percorrer(ordem, [&](const TFiguras& figuras) { linhas.emplace_back(ler(), figuras); });
        return linhas;
    }

private:
    void AbrirLinha(const TValores& campos);
    TFiguras Figuras() const;

    TnrwBaseAnaliseDll& FAnalise;
    TnClientDataSet& FDados;
    /// Positions among the fields.
    std::vector<int> FChave;
};

/// The display parameters of the three columns: the titles E1 to E3, and a line's values and percentages.
class TColunasAnalise {
public:
    /// The letters before the column's number. The closing parentheses are always p and q.
    struct TLetras {
        std::string valor;
        std::string percentual;
    };

    /// Writes the titles.
    TColunasAnalise(const TnrwBaseAnaliseDll& analise, const TLetras& letras);

    /// How a report shows a value: as it is, or with the sign that the line's nature gives it.
    using TApresentacao = std::function<double(double)>;

    /// A vertical share is shown like its value, since it is a part of the base; a horizontal index is a figure of its own. A
    /// percentage without a base is left blank.
    void Escrever(const TFiguras& figuras, const TApresentacao& apresentar = {}) const;
    void Limpar() const;

private:
    const TnrwBaseAnaliseDll& FAnalise;
    std::vector<TColunaValor> FValores;
    std::vector<TColunaValor> FPercentuais;
};

// Prints a statement whose columns are known only when its data arrive, by adding labels and rules to three empty bands.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "matrix_plan.h"

/// The bands that the layouts of the matrices have in common.
enum TSectionMatriz : int { scCabecalho = 10, scLinha = 11, scGrupos = 12, scColunas = 13 };

/// The before-section event of those layouts.
std::function<void(int section)> LimitarCorpoDaMatriz(TnrwReport& report);

/// Shares a page's width among the columns of a plan.
using TAjusteLarguras = std::function<void(TPlanoMatriz&)>;

struct TOpcoesMatriz {
    /// A row's text is fitted to its column only when it has more characters than this, each line end counting as two.
    int quebrarAcimaDe = 0;
    /// Rows with "Saldo" in their text are bold.
    bool destacarSaldos = false;
};

/// The type of a whole matrix, in points: one size for all its amounts, one for all its captions, one for the text of its rows.
struct TTiposMatriz {
    int valores = 0;
    int captions = 0;
    int textos = 0;
};

class TGerenteDemonstrativo;

/// Prints the matrix with one type for all its amounts and one for all its captions, chosen from the widest. When a page cannot
/// hold every column in readable type, the rows print under the first columns that it can, then on further pages under the next
/// ones, each page repeating the text column. `linhas` prints the rows, once for each such part, through the manager that it gets.
/// False when, even so, a column is too narrow for its amounts in readable type. Raises when `dados` lacks a column of the plan.
[[nodiscard]] bool ImprimirMatriz(TnrwReport& report, const TPlanoMatriz& plano, const TAjusteLarguras& ajustar,
                                  TnClientDataSet& dados, TOpcoesMatriz opcoes,
                                  const std::function<void(TGerenteDemonstrativo&)>& linhas);

/// Made for each part of a statement. It leaves the layout as it found it.
class TGerenteDemonstrativo {
public:
    /// Raises when `dados` lacks a column of the plan.
    TGerenteDemonstrativo(TnrwReport& report, const TPlanoMatriz& plano, const TnClientDataSet& dados, TOpcoesMatriz opcoes,
                          TTiposMatriz tipos);
    ~TGerenteDemonstrativo();

    /// The captions of the groups and of the columns.
    void ImprimirCabecalho();
    /// The current row of the data. When it opens a page, the captions are repeated above it.
    void ImprimirItem();

private:
    struct TRemover {
        TnrwReport* report;
        void operator()(TnpqObject* objeto) const { report->RemoveObject(*objeto); }
    };

    /// A label of the row band, and the parameter that it shows.
    struct TCelula {
        TnpqLabel* label;
        TnpqParamItem* param;
    };

    void CriarGrupo(const TGrupoMatriz& grupo, const std::string& nome, int left);
    void CriarColuna(const TColunaMatriz& coluna, const TField& campo, int left);
    void CriarMoldura(const TPlanoMatriz& plano);
    void AjustarCabecalho(const TPlanoMatriz& plano);
    void CriarCaption(int section, const std::string& nome, const std::string& caption, TFontStyle estilo, int left, int largura);
    TCelula CriarCelula(const std::string& nome, TAlignment alinhamento, TRect posicao);
    TnpqLabel& CriarLabel(int section, const std::string& nome, const std::string& caption, TRect posicao);
    void CriarVertical(int section, const std::string& nome, int left);
    TnpqShape& CriarTraco(int section, const std::string& nome, TRect posicao);

    TnStringArray QuebrarHistorico(const std::string& texto) const;
    void Escrever(const TCelula& celula, const std::string& linha) const;
    void EscreverHistorico(const std::string& texto, const TnStringArray& linhas);
    void AjustarAltura(int altura);
    int Altura(int section) const { return FReport.GetSections(section).height; }

    TnrwReport& FReport;
    const TOpcoesMatriz FOpcoes;
    const TTiposMatriz FTipos;
    const int FAlturaOriginal, FAlturaGrupos, FAlturaColunas;
    std::vector<std::unique_ptr<TnpqObject, TRemover>> FObjetos;

    TField FHistorico;
    /// One for each of the text's first lines.
    std::vector<TCelula> FLinhasHistorico;
    std::vector<std::pair<TField, TCelula>> FValores;
    std::vector<TnpqShape*> FVerticaisDaLinha;
    TnpqShape* FBaseDaLinha = nullptr;
};

// The base of the horizontal and vertical analyses: three consecutive periods, each with a value and a percentage.
#pragma once

#include <array>
#include <optional>

#include "host/report_base.h"

class TnrwBaseAnaliseDll : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    enum class TAnalise { Horizontal, Vertical };
    static constexpr int QtdColunas = 3;

    /// Makes the analysis dataset, applies pPeriodo and runs GerarDatas. An override calls it first.
    void ImprimirInterno() override;
    /// The report's own columns of the analysis dataset; the values and percentages follow them.
    virtual TFieldDefs CriarCursorDeDados() const = 0;
    /// The sums live in its rows, so a report may re-order, filter and empty it.
    TnClientDataSet& DadosAnalise() { return FDadosAnalise; }

    /// 1 is vertical, anything else horizontal.
    void SetAnalise(int tipo);
    TAnalise Analise() const { return FAnalise; }
    std::string GetLabelTipoAnalise() const;

    /// Months per column: 3, 6 or 12, and otherwise 1.
    void SetPeriodo(int meses);
    int MesesPorColuna() const { return FMesesPorColuna; }
    std::string GetLabelPeriodo() const;

    /// From the first day of the month of pDataBase to the last day of column 3, written to pDataInicial and pDataFinal. Both
    /// are the zero date when pDataBase is no date.
    void GerarDatas();
    TPeriodo Periodo() const { return FPeriodo; }
    /// Columns count from 1.
    TPeriodo PeriodoColuna(int coluna) const;
    /// "mm/yyyy" or "mm/yyyy a mm/yyyy"
    std::string PegarDescricaoColuna(int coluna) const;

    /// Adds to a column of the row being edited. A date outside the three periods adds nothing.
    void SomarValorColuna(int coluna, double valor);
    void SomarValorColuna(TData data, double valor);
    /// Works out every row's percentages: of its own column 1 (horizontal), or of the topmost row it lies under (vertical). An
    /// index is negative once the value has the other sign than the base's; a share has the sign of its value. Where there is no
    /// base, or the base is 0, there is no percentage.
    void TotalizarAnalise();
    /// The same, the vertical base being the row whose field holds the code, a layout line before an account row.
    void TotalizarAnalise(TCodigo codigo, std::string_view campo);

    // Of the current row.
    double PegarValorColuna(int coluna) const;
    /// None without a base: a report prints nothing there, since 0,00 would read as a fall to nothing.
    std::optional<double> PegarPercentualColuna(int coluna) const;
    double PegarValorTotal() const;

private:
    using TValoresColunas = std::array<double, QtdColunas>;
    TValoresColunas ValoresDaLinha() const;
    /// `base` answers, for the current row, the values that are 100 %.
    void CalcularPercentuais(const std::function<TValoresColunas()>& base);

    TnClientDataSet FDadosAnalise;
    std::array<TField, QtdColunas> FValores;
    std::array<TField, QtdColunas> FPercentuais;
    TAnalise FAnalise = TAnalise::Horizontal;
    int FMesesPorColuna = 1;
    TPeriodo FPeriodo;
};

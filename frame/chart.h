// The series of a layout's chart, for the length of a run.
#pragma once

#include <string>
#include <vector>

#include "host/report.h"

/// Fills the chart "Gráfico1", and leaves it with its one empty series however the run ends.
class TSeriesGrafico {
public:
    /// Raises when the layout has no such chart.
    explicit TSeriesGrafico(TnrwReport& report);
    TSeriesGrafico(const TSeriesGrafico&) = delete;
    TSeriesGrafico& operator=(const TSeriesGrafico&) = delete;
    ~TSeriesGrafico() { Limpar(); }

    TnpqGrafico& Grafico() const { return FChart; }
    int Quantidade() const { return FQuantidade; }

    /// The first one fills the layout's own series. The chart chooses the colours.
    void Adicionar(std::string titulo, std::vector<TSerie::TPonto> pontos);
    void Limpar();

private:
    TnpqGrafico& FChart;
    int FQuantidade = 0;
};

/*
 * Fills the layout's chart one series at a time, starting from an emptied chart. FQuantidade
 * counts the series added, since the chart keeps one even when none was.
 */
#include "frame/chart.h"

#include "host/errors.h"

namespace {

TnpqGrafico& GraficoDoLayout(TnrwReport& report) {
    auto* grafico = report.GraficoByName("Gráfico1");
    if (!grafico) throw EErro{"O layout do relatório não tem o gráfico \"Gráfico1\"."};
    return *grafico;
}

}  // namespace

TSeriesGrafico::TSeriesGrafico(TnrwReport& report) : FChart{GraficoDoLayout(report)} { Limpar(); }

void TSeriesGrafico::Adicionar(std::string titulo, std::vector<TSerie::TPonto> pontos) {
    // The first call reuses the series that Limpar kept, with its colour; later calls append.
    FChart.series.resize(++FQuantidade);
    FChart.series.back().titulo = std::move(titulo);
    FChart.series.back().pontos = std::move(pontos);
}

void TSeriesGrafico::Limpar() {
    FQuantidade = 0;
    FChart.series.resize(1);
    auto& primeira = FChart.series.front();
    primeira = {.cor = primeira.cor};
}

#include "formula_lines.h"

#include "host/format.h"

TLinhaValor::TLinhaValor(TnrwReport& report, int section, TNomesLinha nomes)
    : FReport{report},
      FSection{section},
      FTexto{report.GetParams()[nomes.texto]},
      FValor{report.GetParams(), nomes.valor, nomes.parentese} {}

void TLinhaValor::Imprimir(std::string_view texto, std::optional<double> valor) const {
    FTexto.SetValue(texto);
    if (valor)
        FValor.Escrever(*valor);
    else
        FValor.Limpar();
    FReport.RepPrintSection(FSection);
}

std::vector<TPeriodo> MesesDoPeriodo(TPeriodo periodo) {
    std::vector<TPeriodo> meses;
    for (int n = 0; n < MonthsBetween(periodo.inicial, periodo.final); ++n) {
        const TData inicio = periodo.inicial.InicioDoMes().IncMonth(n);
        meses.push_back({inicio, inicio.FimDoMes()});
    }
    return meses;
}

void ImprimirMeses(TPaginasFormulas& paginas, const TLinhaValor& linha, int sectionTraco, std::span<const TValorMes> meses) {
    double total = 0;
    for (const auto& [competencia, valor] : meses) {
        linha.Imprimir(FormatDateTime("mmm/yy", competencia), valor);
        total += valor;
    }
    paginas.Report().RepPrintSection(sectionTraco);
    linha.Imprimir("Total", total);
    paginas.Encerrar();
    paginas.Report().SetCSLIsPageEnd();
}

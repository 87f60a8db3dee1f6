/*
 * Prints lines of a text and an optional amount, and builds the month listing and its total from
 * them. All the lines share the same display parameters, so these must be filled before the
 * section is printed.
 */
#include "formula_lines.h"

#include "frame/paging.h"
#include "host/format.h"

TLinhaValor::TLinhaValor(TnrwReport& report, int section, TNomesLinha nomes)
    : FReport{report},
      FSection{section},
      FTexto{report.GetParams()[nomes.texto]},
      FValor{report.GetParams(), nomes.valor, nomes.parentese} {}

void TLinhaValor::Imprimir(std::string_view texto, std::optional<double> valor) const {
    FTexto.SetValue(texto);
    // Without the clearing, the amount of the line before would show again.
    if (valor)
        FValor.Escrever(*valor);
    else
        FValor.Limpar();
    FReport.RepPrintSection(FSection);
}

void ImprimirMeses(TPaginasFormulas& paginas, const TLinhaValor& linha, int sectionTraco, std::span<const TValorMes> meses) {
    // With no months the loop is skipped, and the rule and a total of zero still print.
    double total = 0;
    for (const auto& [competencia, valor] : meses) {
        // The last month goes along with the total.
        if (&competencia == &meses.back().competencia) ManterJuntas(paginas.Report(), {{linha.Section(), 2}, {sectionTraco}});
        linha.Imprimir(FormatDateTime("mmm/yy", competencia), valor);
        total += valor;
    }
    paginas.Report().RepPrintSection(sectionTraco);
    linha.Imprimir("Total", total);
    paginas.Encerrar();
    paginas.Report().SetCSLIsPageEnd();
}

// The line of the revenue and expense statements, a text with one amount, and the month listing that is made of such lines.
#pragma once

#include <span>

#include "formula_pages.h"
#include "frame/amounts.h"

/// The display parameters of a line.
struct TNomesLinha {
    std::string_view texto;
    std::string_view valor;
    std::string_view parentese;
};

class TLinhaValor {
public:
    TLinhaValor(TnrwReport& report, int section, TNomesLinha nomes);

    /// Without an amount, its column stays empty.
    void Imprimir(std::string_view texto, std::optional<double> valor = {}) const;
    int Section() const { return FSection; }

private:
    TnrwReport& FReport;
    int FSection;
    TnpqParamItem& FTexto;
    TColunaValor FValor;
};

struct TValorMes {
    TData competencia;
    double valor = 0;
};

/// A line per month, the rule `sectionTraco` and the total. Each listing is closed and signed by itself, and ends its page.
void ImprimirMeses(TPaginasFormulas& paginas, const TLinhaValor& linha, int sectionTraco, std::span<const TValorMes> meses);

// The body of an explanatory note, and the blocks that it asks for: a table of accounts, the partners' quotas, or some entries.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "frame/spreadsheet.h"
#include "host/report.h"

/// The bands of the notes' layout.
enum TSectionNotas : int {
    snTexto = 8,  ///< holds "Memo"
    snSeparador = 9,
    snCabecalho = 10,
    snCabecalhoComLogo = 11,
    snTitulos = 12,
    snTabela = 13,
    snAssinaturas = 14,
    snSocio = 15,
    snTermo = 16,
    snDataTermo = 17,  ///< also the title of an index
    snMaisAssinaturas = 18,
    snLancamento = 19,
    snFimAssinaturas = 20,
};

class TImpressoraNotas {
public:
    explicit TImpressoraNotas(TnrwReport& report);

    /// Each body, plain or rich text, with its blocks.
    void ImprimirNotas(TCodigo empresa, std::span<const std::string> corpos);

private:
    void ImprimirCorpo(const std::string& corpo);
    void ImprimirTabela(const TnStringArray& pedido);
    void ImprimirSocios(TCodigo empresa, std::string_view condicao);
    void ImprimirLancamentos(TCodigo empresa, const std::string& origem);
    /// The texts go to R1 onwards.
    void ImprimirLinha(int section, const TnStringArray& textos, std::string_view parentese = {});

    TnrwReport& FReport;
    const TPeriodo FPeriodo;
    std::unique_ptr<TnCtbDMPlanilha> FPlanilha;
};

// The body of an explanatory note, and the blocks that it asks for: a table of accounts, the partners' quotas, or some entries.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "frame/spreadsheet.h"
#include "host/report.h"

/// The bands of the notes' layout.
enum TSectionNotas : int {
    scTexto = 8,  ///< holds "Memo"
    scSeparador = 9,
    scCabecalho = 10,
    scCabecalhoComLogo = 11,
    scTitulos = 12,
    scTabela = 13,
    scAssinaturas = 14,
    scSocio = 15,
    scTermo = 16,
    scDataTermo = 17,  ///< also the title of an index
    scMaisAssinaturas = 18,
    scLancamento = 19,
    scFimAssinaturas = 20,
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

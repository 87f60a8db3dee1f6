// What the explanatory notes and the declaration share: texts of each company or branch, closed by the term and the signatures.
#pragma once

#include <functional>

#include "frame/form.h"
#include "frame/layout.h"
#include "note_printer.h"
#include "statement_pages.h"

/// Sets the report up for one run, and takes everything back when it ends.
class TRelatorioNotas {
public:
    explicit TRelatorioNotas(TnrwReport& report);

    /// `imprimir` prints the row's texts; a row that has none gets no term and no signature either.
    void ImprimirEmpresas(const TConfiguracaoLivroFolha& livroFolha, const std::function<void(TCodigo empresa)>& imprimir);

    void ImprimirNotas(TCodigo empresa, std::span<const std::string> corpos) { FImpressora.ImprimirNotas(empresa, corpos); }
    void QuebrarPagina() { FPaginas.QuebrarPagina(); }

private:
    TnrwReport& FReport;
    const TSinalizador FModoRich;
    TPaginasDemonstrativo FPaginas;
    TEntrelinhas FEntrelinhas;
    TImpressoraNotas FImpressora;
};

/// The first column of each row.
TnStringArray LerCorpos(TnClientDataSet& notas);

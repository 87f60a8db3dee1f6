// What surrounds a company's figures in the monthly, yearly and charted follow-ups: header, checks and signatures.
#pragma once

#include <optional>

#include "frame/closing.h"

struct TOpcoesPaginas {
    int sectionCabecalho = SemSection;
    TSectionsAssinaturas assinaturas;
    /// Whatever pImpressaoIndividual says.
    bool sempreIndividual = false;
};

/// Setting it up also shows the user's name and warns of active entry filters.
class TPaginasAcompanhamento {
public:
    TPaginasAcompanhamento(TnrwReport& report, TOpcoesPaginas opcoes, TData dataFinal);

    /// Checks the company's entries and publishes it for the header. Prints nothing.
    void IniciarEmpresa(const TEmpresa& empresa);
    /// For the page event.
    TnCabecalhoRelatorio& Cabecalho() { return FCabecalho; }
    /// Prints the signatures, unless the company printed nothing, and ends the page.
    void EncerrarEmpresa();

private:
    TnrwReport& FReport;
    // The closing only keeps the header by reference.
    TnCabecalhoRelatorio FCabecalho;
    TEncerramento FEncerramento;
    std::optional<TCodigo> FEmpresaVerificada;
};

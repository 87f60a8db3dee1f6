// The pages of a trial balance: header, line spacing, stripes and frame, and each company's term and signatures.
#pragma once

#include "frame/closing.h"
#include "frame/events.h"
#include "frame/layout.h"
#include "frame/paging.h"

/// The bands of the trial balance's layout.
enum TSectionBalancete : int {
    scCabecalho = 8,
    scTitulos = 9,
    scLinha = 10,
    scLinhaEmBranco = 11,
    scTermo = 12,
    scDataTermo = 13,
    scAssinaturas = 14,
    scMaisAssinaturas = 15,
    scFecho = 16,
};

/// Sets the report up for one run, and takes everything back when it ends.
class TPaginasBalancete {
public:
    TPaginasBalancete(TnrwReport& report, const TRecParams& assinaturas);

    TnrwReport& Report() const { return FReport; }

    void IniciarEmpresa(const TEmpresa& empresa);
    /// In graphic mode the line prints in that style.
    void ImprimirLinha(TFontStyle estilo);
    void ImprimirLinhaEmBranco() { FReport.RepPrintSection(scLinhaEmBranco); }
    void QuebrarPagina();
    /// The term and the signatures, for a company that printed a line.
    void EncerrarEmpresa();

private:
    TnrwReport& FReport;
    const bool FGrafico;
    bool FImprimeRec = false;
    TEntrelinhas FEntrelinhas;
    TnCabecalhoRelatorio FCabecalho;
    TPaginacao FPaginacao;
    TEncerramento FEncerramento;
    TEventos FEventos;
};

constexpr TSectionsAssinaturas SectionsAssinaturasBalancete{scAssinaturas, scMaisAssinaturas, scLinha};

// The pages of the statement of retained earnings: header, one or two value columns, stripes and frame, term and signatures.
#pragma once

#include "frame/closing.h"
#include "frame/events.h"
#include "frame/layout.h"
#include "frame/paging.h"

/// Sets the report up for one run, and takes everything back when it ends.
class TPaginasDLPA {
public:
    TPaginasDLPA(TnrwReport& report, bool comPeriodoAnterior);

    /// Prints nothing.
    void IniciarEmpresa(const TEmpresa& empresa);
    /// The line whose display parameters are filled; in graphic mode, in that style.
    void ImprimirLinha(TFontStyle estilo = fsNormal);
    void ImprimirLinhaEmBranco();
    /// The term, the signatures and the end of the page.
    void EncerrarEmpresa();

private:
    TPaginasDLPA(TnrwReport& report, bool comPeriodoAnterior, bool grafico);

    void PosicionarColunas();
    void DoCabecalhoPagina();
    void DoAntesImprimirSection(int section);

    TnrwReport& FReport;
    const bool FInclPerAnt;
    const bool FGrafico;
    TEntrelinhas FEntrelinhas;
    TnCabecalhoRelatorio FCabecalho;
    TPaginacao FPaginacao;
    TEncerramento FEncerramento;
    // Last: its handlers reach the members above from the moment it is built.
    TEventos FEventos;
};

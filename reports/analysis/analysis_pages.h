// The pages of the analyses that run their frame down to the foot: header, line spacing, stripes, fill and recognition term.
#pragma once

#include "frame/companies.h"
#include "frame/events.h"
#include "frame/layout.h"
#include "frame/paging.h"

struct TOpcoesPaginasAnalise {
    int sectionLinha = SemSection;
    /// Without header bands band 1 is the header, and only the column titles follow it.
    TOpcoesCabecalho cabecalho;
    TEntrelinhas::TOpcoes entrelinhas;
    /// Its `sectionEspaco` is the blank line, which also fills the page.
    TOpcoesPaginacao paginacao;
    /// The fill goes on while this fits.
    TEspaco espacoPreenchimento;
    TSectionsTermo termo;
    /// A page that ends for want of room is filled too.
    bool preencherNaQuebra = false;
};

/// Sets the report up for one run, and takes everything back when it ends.
class TPaginasAnalise {
public:
    TPaginasAnalise(TnrwReport& report, const TOpcoesPaginasAnalise& opcoes);

    /// Publishes the company or branch for the header. Prints nothing.
    void IniciarEmpresa(const TEmpresa& empresa) { PosicionarCabecalho(FCabecalho, FOpcoes.cabecalho, empresa); }

    /// In graphic mode the line prints in that style.
    void ImprimirLinha(TFontStyle estilo);
    void ImprimirLinhaEmBranco() { FReport.RepPrintSection(FOpcoes.paginacao.sectionEspaco); }
    /// Ends the page unless that many lines fit on it together: a heading keeps its first line on its page.
    void ManterLinhasJuntas(int linhas) { FPaginacao.ManterJuntas(FOpcoes.sectionLinha, linhas); }
    /// The same with the blank lines among them.
    void ManterLinhasJuntas(TLinhasJuntas juntas) { FPaginacao.ManterJuntas(FOpcoes.sectionLinha, juntas); }
    void ImprimirTermo(TData data);

    /// Blank lines down to the foot of the open page, or of a new one.
    void CompletarPagina();
    /// Closes the frame and ends the page.
    void FecharPagina() { FPaginacao.FecharPagina(); }
    void CompletarEFecharPagina();

private:
    void DoCabecalhoPagina();
    void DoAntesImprimirSection(int section);

    TnrwReport& FReport;
    const TOpcoesPaginasAnalise FOpcoes;
    bool FPreenchendo = false;
    TEntrelinhas FEntrelinhas;
    TnCabecalhoRelatorio FCabecalho;
    TPaginacao FPaginacao;
    // Last: its handlers reach the members above from the moment it is built.
    TEventos FEventos;
};

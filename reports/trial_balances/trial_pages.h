// The pages of a trial balance: header, line spacing, stripes and frame, and each company's term and signatures.
#pragma once

#include <string>
#include <string_view>

#include "frame/closing.h"
#include "frame/events.h"
#include "frame/layout.h"
#include "frame/paging.h"

/// What a layout's bands are for, and the room that they need.
struct TOpcoesPaginas {
    int sectionLinha = SemSection;
    TOpcoesCabecalho cabecalho;
    TEntrelinhas::TOpcoes entrelinhas;
    /// Its `sectionEspaco` is the blank line.
    TOpcoesPaginacao paginacao;
    /// The room that it asks for counts in graphic mode only.
    TOpcoesEncerramento encerramento;
    /// The page after a group starts with a grey stripe.
    bool quebraReiniciaZebra = false;
    /// The heading, marked "Continuação...", that a page going on with a block prints under its header, and the parameter that
    /// names the block.
    TContinuacao::TNivel continuacao;
};

/// The closing of a company: its lines counted, and in text no room kept for the term and the signatures.
TOpcoesEncerramento OpcoesEncerramento(TOpcoesEncerramento encerramento, bool grafico);

/// Sets the report up for one run, and takes everything back when it ends.
class TPaginasBalancete {
public:
    TPaginasBalancete(TnrwReport& report, const TOpcoesPaginas& opcoes);

    TnrwReport& Report() const { return FReport; }
    bool Grafico() const { return FOpcoes.paginacao.grafico; }

    void IniciarEmpresa(const TEmpresa& empresa);
    /// In graphic mode the band prints in that style.
    void ImprimirLinha(int section, TFontStyle estilo);
    void ImprimirLinha(TFontStyle estilo) { ImprimirLinha(FOpcoes.sectionLinha, estilo); }
    void ImprimirLinhaEmBranco() { FReport.RepPrintSection(FOpcoes.paginacao.sectionEspaco); }
    /// The lines of one entry start on the next page unless they all fit on this one, with the blank lines among them.
    void ManterLinhasJuntas(TLinhasJuntas juntas) { FPaginacao.ManterJuntas(FOpcoes.sectionLinha, juntas); }
    void ManterLinhasJuntas(int linhas, int brancas = 0) { ManterLinhasJuntas({.linhas = linhas, .brancas = brancas}); }
    /// Every page that starts from now on names this block under its header, until FecharContinuacao: a page that goes on with a
    /// block says whose it is.
    void AbrirContinuacao(std::string_view bloco) { FContinuacao.Abrir(0, {bloco}); }
    void FecharContinuacao() { FContinuacao.Fechar(); }
    /// The next line continues the last one, on the same stripe.
    void RepetirZebra() { FPaginacao.SetCorZebra(FReport.GetSections(FOpcoes.sectionLinha).color); }

    /// Closes the frame and ends the page.
    void QuebrarPagina();
    /// The term and the signatures.
    void ImprimirEncerramento() { FEncerramento.Imprimir(); }
    /// The same and the closing rule, for a company that printed a line.
    void EncerrarEmpresa();
    /// Ends a company by extending the frame to the foot of the page. One without lines prints nothing.
    void FecharPaginaGrafica();

private:
    void IniciarPagina();

    // Each is built from the arguments alone; the closing only keeps the header and the paging by reference.
    TnrwReport& FReport;
    const TOpcoesPaginas FOpcoes;
    TContinuacao FContinuacao;
    TEntrelinhas FEntrelinhas;
    TnCabecalhoRelatorio FCabecalho;
    TPaginacao FPaginacao;
    TEncerramento FEncerramento;
    // Last: its handlers reach the members above from the moment it is built.
    TEventos FEventos;
};

// The pages of the income statements, the statement by kind and the notes: header, stripes and frame, term and signatures.
#pragma once

#include <optional>

#include "frame/closing.h"
#include "frame/events.h"
#include "frame/paging.h"

struct TOpcoesPaginas {
    TOpcoesCabecalho cabecalho;
    /// By default the text mode.
    TOpcoesPaginacao paginacao;
    TOpcoesEncerramento encerramento;
    /// Told to the host before each page header.
    std::optional<int> limiteCorpoPagina;
};

/// Sets the report up for one run, and takes everything back when it ends.
class TPaginasDemonstrativo {
public:
    TPaginasDemonstrativo(TnrwReport& report, const TOpcoesPaginas& opcoes);

    /// Publishes the company or branch for the header and the term, and checks the company's entries once. Prints nothing.
    void IniciarEmpresa(const TEmpresa& empresa);
    /// Whether a line of the company has printed since.
    bool Imprimiu() const { return FCabecalho.ImprimiuLinhas(); }

    /// The term, then the signatures.
    void Encerrar() { FEncerramento.ImprimirAoFinal(); }
    /// Ends the page, with the term and the signatures when they go on every sheet.
    void QuebrarPagina();
    /// Ends the page unless this many of the band fit on it, above the foot that keeps the term when it goes on every sheet.
    void ManterJuntas(int section, int linhas) { FEncerramento.ManterLinhasJuntas(FPaginacao, section, linhas); }
    /// The same with the blank lines among them.
    void ManterJuntas(int section, TLinhasJuntas juntas) { FEncerramento.ManterLinhasJuntas(FPaginacao, section, juntas); }
    void PreencherFimPagina() { FPaginacao.PreencherFimPagina(); }

private:
    void DoAntesImprimirSection(int section);

    TnrwReport& FReport;
    const TOpcoesPaginas FOpcoes;
    TVerificacaoEmpresa FVerificacao;
    // The closing only keeps the header and the paging by reference.
    TnCabecalhoRelatorio FCabecalho;
    TPaginacao FPaginacao;
    TEncerramento FEncerramento;
    // Last: its handler reaches the members above from the moment it is built.
    TEventos FEventos;
};

/// As MontarParamsAssinaturas, and a pDataFinal that is no date raises too.
TRecParams LerAssinaturasComData(const TnpqPowerParam& params, TSectionsAssinaturas sections);

// What the revenue, ratio and expense statements have around their lines: the page header, and the term, the signatures and the
// invalidated rest of the sheet that close them.
#pragma once

#include <optional>
#include <vector>

#include "frame/closing.h"
#include "frame/events.h"
#include "frame/layout.h"

/// Nobody signs unless the accountant does or `pedeSocios` holds. Then pAssinSocio chooses the partners, by default all.
TRecParams EscolherAssinaturas(const TnpqPowerParam& params, TSectionsAssinaturas sections, bool pedeSocios);
/// pAssinSocio names all partners or the legal representatives.
bool PedeAlgumSocio(const TnpqPowerParam& params);

/// The bands, and the parameter that they show, which fill the rest of a sheet so that nothing can be added to it.
struct TInvalidacao {
    int primeira = SemSection;
    int segunda = SemSection;
    const char* parametro = "";
};

struct TOpcoesPaginasFormulas {
    TOpcoesCabecalho cabecalho;
    /// Printed under the header of every page.
    std::vector<int> sectionsTitulos;
    TSectionsTermo termo;
    TRecParams assinaturas;
    std::optional<TInvalidacao> invalidacao;
    std::function<void(int section)> antesSection;
};

/// Sets the report up for one run, and takes everything back when it ends.
class TPaginasFormulas {
public:
    TPaginasFormulas(TnrwReport& report, const TOpcoesPaginasFormulas& opcoes);

    TnrwReport& Report() const { return FReport; }

    /// Checks the company's entries, once for all its branches.
    void Verificar(const TEmpresa& empresa);
    /// Publishes the company or branch for the header and the term. Prints nothing.
    void IniciarEmpresa(const TEmpresa& empresa);
    /// The term, the signatures and the invalidation.
    void Encerrar();

private:
    void DoCabecalhoPagina();

    TnrwReport& FReport;
    const TOpcoesPaginasFormulas FOpcoes;
    TVerificacaoEmpresa FVerificacao;
    TnCabecalhoRelatorio FCabecalho;
    TEncerramento FEncerramento;
    // Last: its handler prints the header above whenever a page starts, from the moment it is built.
    TEventos FEventos;
};

/*
 * Sets up the page header, titles, signatures and closing that surround a statement's lines. The
 * order is to build the object, start a company, print its lines and then call Encerrar. Page
 * headers come by event, so they also print when a page breaks in the middle of the lines.
 */
#include "formula_pages.h"

#include "frame/captions.h"
#include "frame/options.h"
#include "host/printing.h"

TRecParams EscolherAssinaturas(const TnpqPowerParam& params, TSectionsAssinaturas sections, bool pedeSocios) {
    auto assinaturas = LerAssinaturas(params, sections);
    assinaturas.assinSocio = pedeSocios || assinaturas.assinContador ? params.Inteiro("pAssinSocio", asTodos) : asNenhum;
    return assinaturas;
}

// A missing parameter counts here as no partner, whereas EscolherAssinaturas reads it as all of
// them.
bool PedeAlgumSocio(const TnpqPowerParam& params) {
    const int socios = params.Inteiro("pAssinSocio", asNenhum);
    return socios == asTodos || socios == asResponsaveis;
}

// Every part is built from the arguments, none from another member; the closing only keeps the header by reference.
TPaginasFormulas::TPaginasFormulas(TnrwReport& report, const TOpcoesPaginasFormulas& opcoes)
    : FReport{report},
      FOpcoes{opcoes},
      FCabecalho{report, opcoes.cabecalho},
      FEncerramento{report, FCabecalho, {.termo = opcoes.termo, .assinaturas = opcoes.assinaturas}},
      FEventos{report, {.inicioPagina = [this] { DoCabecalhoPagina(); }, .antesSection = opcoes.antesSection}} {
    ExibirUsuario(report.GetParams());
    ExibirMoeda(report.GetParams());
}

void TPaginasFormulas::Verificar(const TEmpresa& empresa) { FVerificacao.Verificar(FReport, empresa.codigo); }

// The header is set first, since the closing holds it by reference.
void TPaginasFormulas::IniciarEmpresa(const TEmpresa& empresa) {
    PosicionarCabecalho(FCabecalho, FOpcoes.cabecalho, empresa);
    FEncerramento.IniciarEmpresa(empresa);
}

// The invalidation comes last because it fills what the term and the signatures leave of the
// sheet.
void TPaginasFormulas::Encerrar() {
    FEncerramento.Imprimir();
    if (const auto& invalidacao = FOpcoes.invalidacao)
        InvalidarFinalFolha(FReport, invalidacao->primeira, invalidacao->segunda, invalidacao->parametro);
}

void TPaginasFormulas::DoCabecalhoPagina() {
    FCabecalho.ImpressaoCabecalho();
    for (const int section : FOpcoes.sectionsTitulos) FReport.RepPrintSection(section);
}

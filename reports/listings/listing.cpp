/*
 * Gives the listings their common parts: texts for stored codes, header options, page changes
 * between owners, and titles kept with their lines. TPaginasListagem remembers the last owner, so
 * Entrar has to be called before that owner's lines print.
 */
#include "listing.h"

#include "frame/companies.h"
#include "frame/formula.h"
#include "frame/options.h"
#include "frame/paging.h"
#include "host/format.h"

// The first matching entry wins. The result points into the text passed by the caller, which must
// outlive it; string literals do.
std::string_view Legenda(const TField& codigo, std::initializer_list<std::pair<int, std::string_view>> legendas) {
    for (const auto& [valor, texto] : legendas)
        if (valor == codigo.AsInteger()) return texto;
    return {};
}

std::string_view DescricaoOperacao(const TField& operacao) {
    return Legenda(operacao, {{opSomar, "Somar"}, {opSubtrair, "Diminuir"}});
}

TOpcoesCabecalho LerCabecalhoDoPlano(const TnpqPowerParam& params, int sectionCabecalho, int sectionTitulos) {
    return {.livroFolha = FlagEstrito(params, "pInclLivroFol"),
            .impressaoIndividual = params.Flag("pImpressaoIndividual", true),
            .frenteVerso = FlagEstrito(params, "pFrenteVerso"),
            .folhaInicial = params.Flag("pImpFolhaInicial", true),
            .sections = {sectionCabecalho, sectionCabecalho, sectionCabecalho},
            .sectionTitulos = sectionTitulos,
            .numeroFolha = params.Inteiro("pNumeroFolha", FolhaAposTermo),
            .numeroLivro = params.Inteiro("pNumeroLivro", 1)};
}

TPaginasListagem::TPaginasListagem(TnrwReport& report, TDono dono, TNumeracao numeracao) : FReport{report}, FNumeracao{numeracao} {
    // For standard charts the header block stays empty, and Entrar then does nothing beyond the
    // page restart.
    if (dono == TDono::Empresa) FCabecalho.emplace(report, CabecalhoSimples());
}

void TPaginasListagem::Entrar(TCodigo dono) {
    // The restart comes before the header block runs for the new owner.
    if (FDono.Mudou(dono) && FNumeracao == TNumeracao::Reinicia) ReiniciarPaginas(FReport);
    if (FCabecalho) FCabecalho->Executar(dono);
}

void ManterTituloJunto(TnrwReport& report, TLinhasDoPlano sections, TLinhasJuntas juntas) {
    // A count below 2 leaves nothing to keep the line with, so the page is not ended for it.
    if (juntas.linhas < 2) return;
    ManterJuntas(report, {{sections.linha, juntas.linhas}, {sections.branco, juntas.brancas}});
}

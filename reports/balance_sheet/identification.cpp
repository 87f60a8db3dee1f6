/*
 * Fills the parameters R6 to R11 with the company's name, address and registration number, then
 * prints the one band, so every value must be set before the section call.
 */
#include "identification.h"

#include "frame/federal_number.h"
#include "host/format.h"

namespace {

constexpr int scIdentificacao = 10;

}  // namespace

void ImprimirIdentificacao(TPaginasBalanco& paginas, const TEmpresa& empresa, const TEnderecoEstab& endereco) {
    auto& report = paginas.Report();
    // It says whose the term and the signatures are, and keeps them on its sheet.
    paginas.ManterComOTermo({{scIdentificacao}});

    auto& params = report.GetParams();
    // A type that isn't recognised falls back to CNPJ, and both the number's format and its label
    // in R11 follow this one choice, so they agree.
    const auto inscricao = TipoDaInscricao(endereco.tipoInscr).value_or(TTipoInscricao::CNPJ);
    params.SetValues("R6", empresa.CodigoNome());
    params.SetValues("R7", endereco.nomeMunic);
    params.SetValues("R8", FormatarInscrFederal(inscricao, endereco.inscrFederal));
    params.SetValues("R9", endereco.descrTipoLograd + " " + endereco.enderecoEstab + ", " + endereco.numEnderEstab);
    params.SetValues("R10", endereco.siglaEstado);
    params.SetValues("R11", SiglaDaInscricao(inscricao) + ": ");
    report.RepPrintSection(scIdentificacao);
}

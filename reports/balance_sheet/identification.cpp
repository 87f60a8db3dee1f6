#include "identification.h"

#include "host/format.h"

namespace {

constexpr int scIdentificacao = 10;

struct TInscricao {
    TTipoInscricao tipo;
    const char* legenda;
};

/// By TIPOINSCR; what is not known counts as a CNPJ.
TInscricao Inscricao(int tipoInscr) {
    switch (tipoInscr) {
        case 1: return {TTipoInscricao::CPF, "CPF: "};
        case 3: return {TTipoInscricao::CEI, "CEI: "};
        default: return {TTipoInscricao::CNPJ, "CNPJ: "};
    }
}

}  // namespace

void ImprimirIdentificacao(TPaginasBalanco& paginas, const TEmpresa& empresa, const TEnderecoEstab& endereco) {
    auto& report = paginas.Report();
    if (!report.CanPrintSection(scOutrasAssinaturas)) paginas.FinalizarPagina();

    auto& params = report.GetParams();
    const auto inscricao = Inscricao(endereco.tipoInscr);
    params.SetValues("R6", empresa.CodigoNome());
    params.SetValues("R7", endereco.nomeMunic);
    params.SetValues("R8", FormatarInscrFederal(inscricao.tipo, endereco.inscrFederal));
    params.SetValues("R9", endereco.descrTipoLograd + " " + endereco.enderecoEstab + ", " + endereco.numEnderEstab);
    params.SetValues("R10", endereco.siglaEstado);
    params.SetValues("R11", inscricao.legenda);
    report.RepPrintSection(scIdentificacao);
}

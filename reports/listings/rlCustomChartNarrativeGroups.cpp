// Which narrative groups each company's accounts take, by account or by group.
#include "cross_reference.h"
#include "frame/registration.h"

namespace {

// Describes both sides of the relation, accounts first and narrative groups second, as constant
// data that the class hands to ImprimirRelacao with the company as owner.
constexpr TRelacao ContasEGrupos{
    .primeiro =
        {.colunaCodigo = "ContaCtb", .colunaDescricao = "DescrConta", .prefixo = "Conta Contábil: ", .titulo = "Conta Contábil"},
    .segundo = {.colunaCodigo = "CodigoGrupoHistCtb",
                .colunaDescricao = "DescrGrupoHistCtb",
                .prefixo = "Grupo de Hístórico: ",
                .titulo = "Grupo de Histórico"},
    .dono = TDono::Empresa,
};

class TrlCustomChartNarrativeGroups final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.18.0]"; }

    // Passes both sides whatever the request; the choice between by account and by group is not
    // made here.
    void ImprimirInterno() override { ImprimirRelacao(Report(), ContasEGrupos); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlCustomChartNarrativeGroups)

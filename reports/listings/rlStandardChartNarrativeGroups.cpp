// Which narrative groups each standard chart's accounts take, by account or by group.
#include "cross_reference.h"
#include "frame/registration.h"

namespace {

// The accounts are the first side and the narrative groups the second, and .dono marks the
// relation as one of standard charts. Designated initializers must follow the order in which
// TRelacao declares its members, so new ones cannot be added just anywhere.
constexpr TRelacao ContasEGrupos{
    .primeiro = {.colunaCodigo = "ContaCtb", .colunaDescricao = "DescrConta", .prefixo = "Conta : ", .titulo = "Conta"},
    .segundo = {.colunaCodigo = "CodigoGrupoHistCtb",
                .colunaDescricao = "DescrGrupoHistCtb",
                .prefixo = "Grupo Hístórico: ",
                .titulo = "Grupo Histórico"},
    .dono = TDono::PlanoPadrao,
};

class TrlStandardChartNarrativeGroups final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.0.0]"; }

    void ImprimirInterno() override { ImprimirRelacao(Report(), ContasEGrupos); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlStandardChartNarrativeGroups)

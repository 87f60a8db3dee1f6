// Which accounts each standard chart has, by chart or by account.
#include "cross_reference.h"
#include "frame/registration.h"

namespace {

// The two sides of the relation, which ImprimirRelacao receives as data: the columns that each
// side is read from and the words that introduce it. No .dono is given, so that member keeps the
// default of TRelacao.
constexpr TRelacao PlanosEContas{
    .primeiro =
        {.colunaCodigo = "CodigoPadrao", .colunaDescricao = "DescrPlano", .prefixo = "Plano Padrão: ", .titulo = "Plano Padrão"},
    .segundo = {.colunaCodigo = "ContaCtb", .colunaDescricao = "DescrConta", .prefixo = "Conta: ", .titulo = "Conta"},
};

class TrlStandardChartDefinition final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.0.0]"; }

    void ImprimirInterno() override { ImprimirRelacao(Report(), PlanosEContas); }
};

}  // namespace

REGISTRAR_RELATORIO(TrlStandardChartDefinition)

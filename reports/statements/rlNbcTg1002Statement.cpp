// The declarations of compliance with NBC TG 1002 that each company made within a period.
#include "frame/captions.h"
#include "frame/registration.h"
#include "host/sql.h"
#include "notes_report.h"

namespace {

// Both ends of the period are included, and declarations of the same day follow their sequence
// number.
constexpr char SQLDeclaracoes[] = R"(
    select DETALHEDECLARACAO, DATADECLARACAO, SEQDECLARACAO
    from DECLARACAONBCTG1002
    where CODIGOEMPRESA = :pCodigoEmpresa and DATADECLARACAO between :pDataInicial and :pDataFinal
    order by DATADECLARACAO, SEQDECLARACAO)";

class TrlNbcTg1002Statement final : public TRelatorioAssinado<TRelatorioLivroFolha<>> {
public:
    using TRelatorioAssinado::TRelatorioAssinado;

    std::string Versao() const override { return "[versao: 1.1.111.0]"; }

    void ImprimirInterno() override {
        // Read once, so that every company is asked for the same period.
        const auto periodo = LerPeriodo(Params());
        TRelatorioNotas relatorio{Report()};
        // The callback holds the period and the report by reference, and runs one query for the
        // company it is given.
        relatorio.ImprimirEmpresas(FLivroFolha, [&](TCodigo empresa) {
            // The values follow the order of the placeholders: company, first day, last day.
            auto declaracoes = ExecutarSQL(SQLDeclaracoes, {empresa, periodo.inicial, periodo.final});
            relatorio.ImprimirNotas(empresa, LerCorpos(declaracoes));
        });
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlNbcTg1002Statement)

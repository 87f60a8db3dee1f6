// The customers and suppliers that have fiscal entries in a period, with their accounts. Every change of group starts a page.
#include "frame/captions.h"
#include "frame/progress.h"
#include "frame/registration.h"
#include "host/errors.h"
#include "host/sql.h"
#include "listing.h"
#include "persons.h"

namespace {

constexpr int scPessoa = 9;

/// The values of pOrdenar. Any other orders by name.
enum TOrdem : int { orGrupo = 0, orCodigo = 1 };

constexpr TVariaveisPessoa Variaveis{.codigo = "CodigoPessoa",
                                     .nome = "NomePessoa",
                                     .inscricao = "InscricaoFederal",
                                     .contaFornecedor = "ContaFornecedor",
                                     .contaCliente = "ContaCliente"};
/// The page header shows them through parameters of the same names.
constexpr const char* ColunasDoGrupo[] = {"CODIGOGRUPESSOA", "DESCRGRUPESSOA", "INTCONTACLIINI",
                                          "INTCONTACLIFIM",  "INTCONTAFORINI", "INTCONTAFORFIM"};

// LEP and LSP take part in the "distinct": who only buys in one company and only sells in another is listed twice.
constexpr char SQLPessoas[] = R"(
    select distinct P.CODIGOPESSOA, P.NOMEPESSOA, P.INSCRFEDERAL, G.CONTACTBCLI, G.CONTACTBFOR, GP.CODIGOGRUPESSOA,
           GP.DESCRGRUPESSOA, GP.INTCONTACLIINI, GP.INTCONTACLIFIM, GP.INTCONTAFORINI, GP.INTCONTAFORFIM,
           LE.CODIGOPESSOA LEP, LS.CODIGOPESSOA LSP
    from PESSOA P
    join GRUPESSOACONTACTB G on G.CODIGOPESSOA = P.CODIGOPESSOA
    join CFGPLANOESPEC CF on CF.CODIGOGRUPESSOA = G.CODIGOGRUPESSOA
    join GRUPESSOA GP on GP.CODIGOGRUPESSOA = CF.CODIGOGRUPESSOA
    left join (select distinct CODIGOEMPRESA, CODIGOPESSOA from LCTOFISENT
               where DATALCTOFIS between :pDataInicial and :pDataFinal) LE
           on LE.CODIGOEMPRESA = CF.CODIGOEMPRESA and LE.CODIGOPESSOA = P.CODIGOPESSOA
    left join (select distinct CODIGOEMPRESA, CODIGOPESSOA from LCTOFISSAI
               where DATALCTOFIS between :pDataInicial and :pDataFinal) LS
           on LS.CODIGOEMPRESA = CF.CODIGOEMPRESA and LS.CODIGOPESSOA = P.CODIGOPESSOA
    where not (LE.CODIGOPESSOA is null and LS.CODIGOPESSOA is null))";

class TrlPartnerAccountChart final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.0.0.0]"; }

    void ImprimirInterno() override {
        auto pessoas = AbrirPessoas();
        const TMapPessoa pessoa{pessoas};
        const auto CODIGOGRUPESSOA = pessoas["CODIGOGRUPESSOA"];
        TMudanca grupo;
        for (pessoas.First(); !pessoas.Eof(); pessoas.Next()) {
            if (grupo.Mudou(CODIGOGRUPESSOA.Value())) Report().SetCSLIsPageEnd();
            for (const auto* coluna : ColunasDoGrupo) Params().SetValues(coluna, pessoas[coluna].AsString());
            pessoa.Escrever(Params(), Variaveis);
            Report().RepPrintSection(scPessoa);
            InformarProgresso(Report(), pessoas);
        }
    }

private:
    TnClientDataSet AbrirPessoas() const {
        const auto periodo = LerPeriodo(Params());
        if (periodo.inicial > periodo.final) throw EErro{"A Data Inicial deve ser menor que a Data Final!"};
        const auto sql = SQLPessoas + FilterInterval("CF.CODIGOEMPRESA", Params().Texto("pCodigoEmpresa")) +
                         FilterInterval("P.CODIGOPESSOA", Params().Texto("pCodigoPessoa")) +
                         " order by GP.CODIGOGRUPESSOA, P.CODIGOPESSOA";
        auto pessoas = ExecutarSQL(sql, {periodo.inicial, periodo.final});
        if (const int ordem = Params().Inteiro("pOrdenar"); ordem != orGrupo)
            pessoas.SetIndexFieldNames(ordem == orCodigo ? "CODIGOPESSOA" : "NOMEPESSOA");
        return pessoas;
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlPartnerAccountChart)

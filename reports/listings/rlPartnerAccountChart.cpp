// The customers and suppliers that have fiscal entries in a period, with their accounts. Every change of group starts a page.
#include <map>

#include "frame/captions.h"
#include "frame/companies.h"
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

/// A person once for each group, whichever of the group's companies they buy from or sell to.
constexpr char SQLPessoas[] = R"(
    select distinct P.CODIGOPESSOA, P.NOMEPESSOA, P.INSCRFEDERAL, G.CONTACTBCLI, G.CONTACTBFOR, GP.CODIGOGRUPESSOA,
           GP.DESCRGRUPESSOA, GP.INTCONTACLIINI, GP.INTCONTACLIFIM, GP.INTCONTAFORINI, GP.INTCONTAFORFIM)";

/// The companies whose entries each group's lines come from, which its page names.
constexpr char SQLEmpresas[] = R"(
    select distinct GP.CODIGOGRUPESSOA, CF.CODIGOEMPRESA, E.NOMEEMPRESA)";

// Both queries end with this text, so they see the same persons, groups and companies. Each
// derived table cuts the entries of the period to one row for each company and person, which keeps
// the joins from multiplying lines. A person with only purchases matches LE, one with only sales
// matches LS, and the last condition drops those that match neither. The where stays open for the
// filters that Movimento appends.
constexpr char SQLMovimento[] = R"(
    from PESSOA P
    join GRUPESSOACONTACTB G on G.CODIGOPESSOA = P.CODIGOPESSOA
    join CFGPLANOESPEC CF on CF.CODIGOGRUPESSOA = G.CODIGOGRUPESSOA
    join GRUPESSOA GP on GP.CODIGOGRUPESSOA = CF.CODIGOGRUPESSOA
    join EMPRESA E on E.CODIGOEMPRESA = CF.CODIGOEMPRESA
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
        const auto periodo = LerPeriodo(Params());
        // Checked before either query runs. Equal dates pass, so a period can be a single day.
        if (periodo.inicial > periodo.final) throw EErro{"A Data Inicial deve ser menor que a Data Final!"};
        auto pessoas = AbrirPessoas(periodo);
        // Read in full before the loop, because a group's line of companies must be complete when
        // its first person is printed.
        const auto empresas = EmpresasDosGrupos(periodo);
        const TMapPessoa pessoa{pessoas};
        const auto CODIGOGRUPESSOA = pessoas["CODIGOGRUPESSOA"];
        TMudanca grupo;
        for (pessoas.First(); !pessoas.Eof(); pessoas.Next()) {
            // Only neighbouring rows are compared. Ordered by code or name, rows of groups 1, 2, 1
            // end a page at the 2 and again at the second 1.
            if (grupo.Mudou(CODIGOGRUPESSOA.Value())) Report().SetCSLIsPageEnd();
            // at() throws for a group that is not in the map. It relies on both queries sharing
            // Movimento and the same period, which gives every person's group at least one
            // company. The header's parameters are set before the section prints, since that may
            // open a page.
            Params().SetValues("EmpresasDoGrupo", empresas.at(CODIGOGRUPESSOA.AsInteger()));
            for (const auto* coluna : ColunasDoGrupo) Params().SetValues(coluna, pessoas[coluna].AsString());
            pessoa.Escrever(Params(), Variaveis);
            Report().RepPrintSection(scPessoa);
            InformarProgresso(Report(), pessoas);
        }
    }

private:
    std::string Movimento() const {
        return SQLMovimento + FilterInterval("CF.CODIGOEMPRESA", Params().Texto("pCodigoEmpresa")) +
               FilterInterval("P.CODIGOPESSOA", Params().Texto("pCodigoPessoa"));
    }

    // The query's own order serves orGrupo. The other choices put an index on the dataset, which
    // mixes the groups.
    TnClientDataSet AbrirPessoas(TPeriodo periodo) const {
        auto pessoas = ExecutarSQL(SQLPessoas + Movimento() + " order by GP.CODIGOGRUPESSOA, P.CODIGOPESSOA",
                                   {periodo.inicial, periodo.final});
        if (const int ordem = Params().Inteiro("pOrdenar"); ordem != orGrupo)
            pessoas.SetIndexFieldNames(ordem == orCodigo ? "CODIGOPESSOA" : "NOMEPESSOA");
        return pessoas;
    }

    /// "0001 Alfa; 0003 Gama" for each group.
    std::map<TCodigo, std::string> EmpresasDosGrupos(TPeriodo periodo) const {
        auto linhas = ExecutarSQL(SQLEmpresas + Movimento() + " order by GP.CODIGOGRUPESSOA, CF.CODIGOEMPRESA",
                                  {periodo.inicial, periodo.final});
        std::map<TCodigo, std::string> nomes;
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            // The first row of a group creates an empty string here, and that emptiness tells the
            // next line to leave out the separator. The query's distinct names a company once for
            // each group, and its order by puts the companies in order of code.
            auto& nome = nomes[linhas["CODIGOGRUPESSOA"].AsInteger()];
            nome += (nome.empty() ? "" : "; ") + EmpresaDaLinha(linhas).CodigoNome();
        }
        return nomes;
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlPartnerAccountChart)

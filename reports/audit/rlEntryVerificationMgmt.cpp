// The managerial entries of a period: a line for each cost centre's share of an accounting entry.
#include "frame/registration.h"
#include "host/sql.h"
#include "verification.h"
#include "verification_sources.h"

namespace {

/// The values of pOrdem.
enum TOrdem : int { orChave = 1, orData, orCentroCusto, orConta };

// The branch comes from L, the accounting entry, and everything else from LG. Value 3, for
// example, sorts by company, branch, cost centre, date and key. Any other number yields an empty
// string, and the statement then has no "order by".
std::string Ordenacao(int ordem) {
    const std::string porFilial = " order by LG.CODIGOEMPRESA, L.CODIGOESTAB, ";
    switch (ordem) {
        case orChave: return porFilial + "LG.CHAVELCTOCTB, LG.DATALCTOCTB, LG.CODIGOCENTROCUSTO";
        case orData: return porFilial + "LG.DATALCTOCTB, LG.CHAVELCTOCTB, LG.CODIGOCENTROCUSTO";
        case orCentroCusto: return porFilial + "LG.CODIGOCENTROCUSTO, LG.DATALCTOCTB, LG.CHAVELCTOCTB";
        case orConta: return porFilial + "LG.CONTACTB, LG.DATALCTOCTB, LG.CHAVELCTOCTB, LG.CODIGOCENTROCUSTO";
        default: return {};
    }
}

std::string MontarSQL(const TnpqPowerParam& params) {
    // A managerial row has one account and a nature, which the two cases spread over a debit and a
    // credit column. With nature 1 and account 500, CONTACTBDEB is 500 and CONTACTBCRED is null;
    // with nature 2 it is the reverse. The inner join leaves out rows whose accounting entry does
    // not exist.
    std::string sql = R"(
        select LG.CODIGOEMPRESA, L.CODIGOESTAB, LG.CHAVELCTOCTB, LG.DATALCTOCTB, LG.CODIGOCENTROCUSTO,
               case when LG.NATURLCTOCTB = 1 then LG.CONTACTB end CONTACTBDEB,
               case when LG.NATURLCTOCTB <> 1 then LG.CONTACTB end CONTACTBCRED,
               LG.VALORLCTOGER, H.DESCRHISTCTB, L.COMPLHIST
        from LCTOGER LG
        join LCTOCTB L on L.CODIGOEMPRESA = LG.CODIGOEMPRESA and L.CHAVELCTOCTB = LG.CHAVELCTOCTB)";
    sql += JuncoesEFiltros(params, "LG");
    sql += FilterInterval("LG.CODIGOCENTROCUSTO", params.Texto("pCodigoCentroCusto"));
    // One condition is enough here, since each row carries a single account whichever side it is
    // on.
    sql += FilterInterval("LG.CONTACTB", params.Texto("pContaCtb"));
    return sql + Ordenacao(params.Inteiro("pOrdem", orChave));
}

class TrlEntryVerificationMgmt final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.28.0]"; }

    void ImprimirInterno() override {
        // The names must be those of the select's output, so the account case columns and
        // VALORLCTOGER are known here without LG or L.
        ImprimirConferencia(Report(), {.montarSQL = MontarSQL,
                                       .ordemCliente = "CODIGOESTAB;DATALCTOCTB;CHAVELCTOCTB;CODIGOCENTROCUSTO",
                                       .colunaValor = "VALORLCTOGER",
                                       .comCentroCusto = true});
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlEntryVerificationMgmt)

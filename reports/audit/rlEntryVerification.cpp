// The accounting entries of a period, a line each, for checking them against their documents.
#include "frame/form.h"
#include "frame/registration.h"
#include "host/sql.h"
#include "verification.h"
#include "verification_sources.h"

namespace {

/// An entry is taken when either of its accounts is selected.
std::string FiltroContas(std::string_view contas) {
    // The condition is wanted without a leading "and", because the return below adds its own and
    // joins the two sides with "or". The parentheses there keep that "or" from swallowing the
    // filters around it.
    const auto lado = [&](const char* coluna) { return FilterInterval(coluna, contas, TInclusao::Inteiro, TLigacao::Sozinha); };
    const std::string debito = lado("L.CONTACTBDEB");
    // Both sides come from the same text, so an empty debit condition means that no account was
    // selected, and the filter vanishes instead of leaving empty parentheses.
    return debito.empty() ? "" : " and (" + debito + " or " + lado("L.CONTACTBCRED") + ")";
}

std::string MontarSQL(const TnpqPowerParam& params) {
    constexpr int porChave = 1;
    std::string sql = R"(
        select L.CODIGOEMPRESA, L.CODIGOESTAB, L.CHAVELCTOCTB, L.DATALCTOCTB, L.CONTACTBDEB, L.CONTACTBCRED, L.VALORLCTOCTB,
               H.DESCRHISTCTB, L.COMPLHIST
        from LCTOCTB L)";
    // This has to come first: it brings the join behind the alias H, which the select already
    // uses, and the conditions appended after it start with "and".
    sql += JuncoesEFiltros(params, "L");
    sql += FiltroContas(params.Texto("pContaCtb"));
    sql += FiltroLimites("L.VALORLCTOCTB", params.Texto("pValorMin"), params.Texto("pValorMax"));
    sql += FiltroIgual("L.NUMERODCTO", params.Texto("pNumDocumento"), TFieldType::Texto);
    sql += " order by L.CODIGOEMPRESA, L.CODIGOESTAB, ";
    // A pOrdem other than 1 sorts by date, and then by key within a day.
    return sql + (params.Inteiro("pOrdem", porChave) == porChave ? "L.CHAVELCTOCTB" : "L.DATALCTOCTB, L.CHAVELCTOCTB");
}

class TrlEntryVerification final : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() const override { return "[versao: 1.1.29.0]"; }

    /// A period of typing needs its hours, and whose typing it is.
    void DoParamChange(TnpqParamItem& param) override {
        if (param.Name() != "pTipoPeriodo") return;
        const bool porDigitacao = param.GetAsString() == std::to_string(PeriodoPorDigitacao);
        ExigirControles(Report(), {"pHoraInicial", "pHoraFinal"}, porDigitacao);
        // Assigned both ways, so leaving the typing period lifts the requirement again.
        Report().EdFindFieldControl("pCodigoUsuario").Required = porDigitacao;
    }

    void ImprimirInterno() override {
        // The column names must match those that MontarSQL selects, without the table alias.
        ImprimirConferencia(Report(), {.montarSQL = MontarSQL,
                                       .ordemCliente = "CODIGOESTAB;DATALCTOCTB;CHAVELCTOCTB",
                                       .colunaValor = "VALORLCTOCTB",
                                       .comDiferenca = true});
    }
};

}  // namespace

REGISTRAR_RELATORIO(TrlEntryVerification)

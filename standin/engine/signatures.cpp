// The signature block: partners and accountant, two to a band.
#include "host/format.h"
#include "host/header_block.h"
#include "host/sql.h"
#include "standin/engine/companies.h"
#include "standin/engine/report.h"

namespace {

// The TIPOSOCIO value that prints as "Administrador"; a partner with another value prints as
// "Sócio".
constexpr int kAdministrator = 2;

struct Signer {
    std::string name;
    std::string role;
    std::string document;
};
using Signers = std::vector<Signer>;

/// The partner who was named; 0 when the option asks for a kind of partner.
TCodigo NamedPartner(const TRecParams& params) {
    return params.assinSocio == asResponsaveis ? StrToIntDef(params.codigoSocio, 0) : 0;
}

// A partner asked for by code is fetched whatever the dates of the partnership. Otherwise the
// partners in office on one day come in code order, narrowed to RESPLEGAL = 1 when the option is
// asResponsaveis.
TnClientDataSet PartnerRows(TCodigo company, const TRecParams& params) {
    const std::string select =
        "select NOMESOCIO, TIPOSOCIO, TIPOINSCR, INSCRFEDERAL from SOCIO where CODIGOEMPRESA = :pCodigoEmpresa";
    if (const TCodigo named = NamedPartner(params))
        return ExecutarSQL(select + " and CODIGOSOCIO = :pCodigoSocio", {company, named});
    // That day is the final date of the request, or today when it has none. Both ends count, and a
    // null DATAFIMSOCIO means that the partnership is still open.
    return ExecutarSQL(select + " and DATAINICIOSOCIO <= :pData and (DATAFIMSOCIO is null or DATAFIMSOCIO >= :pData)" +
                           (params.assinSocio == asResponsaveis ? " and RESPLEGAL = 1" : "") + " order by CODIGOSOCIO",
                       {company, params.dataFinal.IsZero() ? Hoje() : params.dataFinal});
}

/// Answers the problem, if there is one.
std::string AddPartners(Signers& signers, TCodigo company, const TRecParams& params) {
    if (params.assinSocio != asTodos && params.assinSocio != asResponsaveis) return {};
    TnClientDataSet rows = PartnerRows(company, params);
    const TField name = rows["NOMESOCIO"], role = rows["TIPOSOCIO"], kind = rows["TIPOINSCR"], number = rows["INSCRFEDERAL"];
    for (; !rows.Eof(); rows.Next())
        signers.push_back({name.AsString(), role.AsInteger() == kAdministrator ? "Administrador" : "Sócio",
                           standin::RegistrationText(kind.AsInteger(), Trim(number.AsString()))});

    // Asks IsEmpty and not Eof, which is true after the loop even when partners were added.
    if (!rows.IsEmpty()) return {};
    if (NamedPartner(params) != 0) return "Sócio " + Trim(params.codigoSocio) + " não encontrado para a assinatura.";
    return params.assinSocio == asTodos ? "Nenhum sócio ativo encontrado para a assinatura."
                                        : "Nenhum responsável legal encontrado para a assinatura.";
}

/// Answers the problem, if there is one.
std::string AddAccountant(Signers& signers, const TRecParams& params) {
    if (!params.assinContador) return {};
    const std::string code = Trim(params.codigoCont);
    if (code.empty()) return "Contador não informado para a assinatura.";
    // A code that is no number is searched for as -1, while the message below still quotes it as
    // it was given.
    const TnClientDataSet row =
        ExecutarSQL("select NOMECONT, NUMEROREG from CONTADOR where CODIGOCONT = :pCodigoCont", {StrToIntDef(code, -1)});
    if (row.IsEmpty()) return "Contador " + code + " não encontrado para a assinatura.";
    const std::string registration = Trim(row["NUMEROREG"].AsString());
    signers.push_back({row["NOMECONT"].AsString(), "Contador", registration.empty() ? "" : "CRC: " + registration});
    return {};
}

/// Shows a signer in one half of the band for a scope. A page break may print that sheet's own signatures between the filling
/// and the printing of a band, so what was there before comes back.
class SignerPlace {
public:
    SignerPlace(TnpqPowerParam& params, const std::string& half, const Signer& signer)
        : name_{params["assNome" + half]},
          role_{params["assCargo" + half]},
          document_{params["assDoc" + half]},
          earlier_{name_.GetAsString(), role_.GetAsString(), document_.GetAsString()} {
        Show(signer);
    }
    // A copy would put the earlier texts back a second time, on its own destruction.
    SignerPlace(const SignerPlace&) = delete;
    SignerPlace& operator=(const SignerPlace&) = delete;
    ~SignerPlace() { Show(earlier_); }

private:
    void Show(const Signer& signer) {
        name_.SetValue(signer.name);
        role_.SetValue(signer.role);
        document_.SetValue(signer.document);
    }

    TnpqParamItem& name_;
    TnpqParamItem& role_;
    TnpqParamItem& document_;
    // Declared after the three references, since members are initialised in that order and this
    // one reads the texts through them before the constructor shows the new signer.
    Signer earlier_;
};

}  // namespace

// Gathers the signers just as the printing does, so that both agree on the bands, but drops the
// problems. Rounds up: three signers give 4 / 2 = 2 bands, and none gives 1 / 2 = 0.
int TnControleAssinaturas::ContarSections(TCodigo empresa) const {
    Signers signers;
    AddPartners(signers, empresa, FParams);
    AddAccountant(signers, FParams);
    return static_cast<int>(signers.size() + 1) / 2;
}

// A problem does not stop the printing: whoever was found still signs, and FMsg holds both
// messages, or is empty when there are none.
void TnControleAssinaturas::ImprimirAssinaturas(TCodigo empresa) {
    Signers signers;
    const std::string partnerProblem = AddPartners(signers, empresa, FParams);
    const std::string accountantProblem = AddAccountant(signers, FParams);
    FMsg = Trim(partnerProblem + " " + accountantProblem);

    // An odd count gets a blank signer, which empties the right half of the last band and keeps
    // signers[i + 1] in range.
    if (signers.size() % 2 != 0) signers.emplace_back();
    const auto dressing = standin::Report::Of(FReport).pager().Dressing();
    for (std::size_t i = 0; i < signers.size(); i += 2) {
        // Both places must live until the band is printed. They end with each turn of the loop, so
        // the next band starts from the earlier texts again.
        const SignerPlace left{FReport.GetParams(), "1", signers[i]};
        const SignerPlace right{FReport.GetParams(), "2", signers[i + 1]};
        FReport.RepPrintSection(i == 0 || FParams.segundaSection == SemSection ? FParams.primeiraSection : FParams.segundaSection);
    }
}

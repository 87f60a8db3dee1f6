/*
 * Looks up one branch of a company and turns its row into display text. FindBranch runs the query,
 * trims the columns and joins the parts that are not empty, so a missing number or district leaves
 * no stray separator. RegistrationText puts the label and the mask to the registration number.
 */
#include "standin/engine/companies.h"

#include "host/format.h"
#include "host/sql.h"
#include "host/text.h"

namespace standin {
namespace {

// The left joins keep a branch whose street type or municipality has no match; those columns then
// come back null.
constexpr std::string_view kBranch = R"(
    select F.NOMEESTAB, F.APELIDOESTAB, F.TIPOINSCR, F.INSCRFEDERAL, L.DESCRTIPOLOGRAD, F.ENDERECOESTAB, F.NUMENDERESTAB,
           F.BAIRROENDERESTAB, F.CEPENDERESTAB, M.NOMEMUNIC, F.SIGLAESTADO
    from ESTAB F
    left join TIPOLOGRADOURO L on L.CODIGOTIPOLOGRAD = F.CODIGOTIPOLOGRAD
    left join MUNICIPIO M on M.SIGLAESTADO = F.SIGLAESTADO and M.CODIGOMUNIC = F.CODIGOMUNIC
    where F.CODIGOEMPRESA = :pCodigoEmpresa and F.CODIGOESTAB = :pCodigoEstab)";

// Takes the parts by value, because it erases the empty ones before joining.
std::string JoinGiven(TnStringArray parts, std::string_view separator) {
    std::erase(parts, "");
    return Juntar(parts, separator);
}

}  // namespace

std::optional<Branch> FindBranch(TCodigo company, TCodigo branch) {
    const TnClientDataSet row = ExecutarSQL(kBranch, {company, branch});
    if (row.IsEmpty()) return std::nullopt;
    const auto text = [&](std::string_view column) { return Trim(row[column].AsString()); };

    const std::string street = JoinGiven({text("DESCRTIPOLOGRAD"), text("ENDERECOESTAB")}, " ");
    const std::string postcode = text("CEPENDERESTAB");
    // The address nests its joins, as in "Rua A, 10 - Centro - Santos/SP - CEP 11000000". Without
    // number and district it becomes "Rua A - Santos/SP - CEP 11000000".
    return Branch{
        .name = text("NOMEESTAB").empty() ? text("APELIDOESTAB") : text("NOMEESTAB"),
        .registration = RegistrationText(row["TIPOINSCR"].AsInteger(), text("INSCRFEDERAL")),
        .city = text("NOMEMUNIC"),
        .address = JoinGiven({JoinGiven({street, text("NUMENDERESTAB")}, ", "), text("BAIRROENDERESTAB"),
                              JoinGiven({text("NOMEMUNIC"), text("SIGLAESTADO")}, "/"), postcode.empty() ? "" : "CEP " + postcode},
                             " - "),
    };
}

std::string RegistrationText(std::int64_t kind, std::string_view number) {
    constexpr int kCpf = 1;
    constexpr int kCei = 3;
    if (number.empty()) return {};
    if (kind == kCpf) return "CPF: " + FormatarInscrFederal(TTipoInscricao::CPF, number);
    if (kind == kCei) return "CEI: " + FormatarInscrFederal(TTipoInscricao::CEI, number);
    // Any code other than 1 and 3 ends here.
    return "CNPJ: " + FormatarInscrFederal(TTipoInscricao::CNPJ, number);
}

}  // namespace standin

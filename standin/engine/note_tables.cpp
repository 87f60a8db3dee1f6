// The report variables through which the notes reports set up the module of their tables.
#include "host/format.h"
#include "host/spreadsheet.h"
#include "standin/engine/report.h"
#include "standin/engine/variables.h"

namespace standin {
namespace {

/// Keeps the module's address between the two variables that need it.
constexpr std::string_view kSpreadsheetParam = "ctbPlanilha";

std::string SetParam(Report& report, const TnStringArray& given) {
    enum { kAddress, kCompanies, kBranches, kStart, kEnd, kOrigins, kCount };
    TnStringArray arguments = given;
    arguments.resize(kCount);

    TnCtbDMPlanilha& tables = TnCtbDMPlanilha::NoEndereco(arguments[kAddress]);
    tables.SetCodigoEmpresa(StrToIntDef(arguments[kCompanies], 0));
    tables.SetCodigoEstab(arguments[kBranches]);
    tables.SetPeriodo({StrToDateDef(arguments[kStart]), StrToDateDef(arguments[kEnd])});
    tables.SetFiltroOrigemLcto(arguments[kOrigins]);
    report.GetParams().SetValues(kSpreadsheetParam, arguments[kAddress]);
    return {};
}

std::string SetCompany(Report& report, const TnStringArray& arguments) {
    TnCtbDMPlanilha::NoEndereco(report.GetParams().GetValues(kSpreadsheetParam))
        .SetCodigoEmpresa(StrToInt(arguments.empty() ? "" : arguments.front()));
    return {};
}

const VariableRegistration kSetParam{"ctbVSetParam", SetParam};
const VariableRegistration kSetCompany{"ctbVSetEmpresa", SetCompany};

}  // namespace
}  // namespace standin

/*
 * Runs a definition inside the calling report's job: the constructor sets the defaults, the caller
 * may then change them through GetParams, and Print opens the query before calling the plug-in.
 */
#include "standin/engine/report_module.h"

#include "standin/engine/report.h"

namespace standin {

ReportModule::ReportModule(Catalog& catalog, const std::string& name)
    : definition_{catalog.Find(name)}, plugin_{catalog.Load(definition_.library)} {
    SetDefaults(definition_, params_);
}

void ReportModule::Print(Job& job) {
    TnClientDataSet mainDataSet;
    Report report{definition_, params_, mainDataSet, job};
    report.Open();
    report.Print([&] { plugin_.imprimir(&report); });
    // Without sheets, both parameters keep their values.
    if (const SheetCounter* sheets = report.pager().sheets()) {
        params_["pNumeroLivro"].SetAsInteger(sheets->book());
        params_["pNumeroFolha"].SetAsInteger(sheets->nextPageSheet());
    }
}

}  // namespace standin

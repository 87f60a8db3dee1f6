#include "standin/engine/run.h"

#include <list>

#include "host/format.h"
#include "host/sql.h"
#include "host/text.h"
#include "standin/core/defect.h"
#include "standin/core/module_registry.h"
#include "standin/core/session.h"
#include "standin/engine/form.h"
#include "standin/engine/periods.h"
#include "standin/engine/report_module.h"

namespace standin {
namespace {

void CheckCallerRows(const Definition& definition, const Request& request) {
    if (request.rows && !definition.rows) throw UsageError{"The report " + definition.name + " takes no rows from its caller."};
    if (!request.rows && definition.rows && definition.rows->required)
        throw UsageError{"The report " + definition.name + " prints only its caller's rows, and none were given."};
}

/// A code that MOEDA does not have would print the company's own amounts under a caption with no currency.
void CheckCurrencies(const std::vector<TypedValue>& values) {
    for (const TypedValue& value : values) {
        if (!SameText(value.param->name, "pCodigoMoeda") && !SameText(value.param->name, "pMoeda")) continue;
        const auto code = StrToIntDef(value.text, 0);
        if (code != 0 && PegarQtdRegistro("MOEDA", "CODIGOMOEDA", "CODIGOMOEDA = :pMoeda", {code}) == 0)
            throw UsageError{"The database has no currency " + value.text + " (" + value.param->name + ")."};
    }
}

const TnrwClasse& ReportClass(const Plugin& plugin, const Definition& definition) {
    const TnrwClasse* reportClass = plugin.classDll();
    if (!reportClass) throw Defect{"The library " + definition.library + " has no report class."};
    return *reportClass;
}

/// While they live, CriarDMNovo makes every definition by its name.
std::list<ModuleRegistration> RegisterAsModules(Catalog& catalog) {
    std::list<ModuleRegistration> registrations;
    for (const std::string& name : catalog.Names())
        registrations.emplace_back(name, [&catalog, name] { return std::make_unique<ReportModule>(catalog, name); });
    return registrations;
}

}  // namespace

void Run(Catalog& catalog, const Request& request, PageSink& pages, Outcome& outcome) {
    outcome = {};
    const Definition& definition = catalog.Find(request.report);
    const std::vector<TypedValue> values = CheckValues(definition, request.params);
    CheckCallerRows(definition, request);
    const Plugin plugin = catalog.Load(definition.library);
    const auto modules = RegisterAsModules(catalog);

    TnpqPowerParam params;
    SetDefaults(definition, params);
    Job job{request, pages, outcome};
    Report report{definition, params, outcome.mainDataSet, job};
    if (request.rows) report.SetCallerRows(*request.rows);

    report.Print([&] {
        Form form{report, ReportClass(plugin, definition)};
        form.Play(values, request.books);
        // Checks of the values together, before any work: the form has refused what the options leave unused.
        RefuseReversedPeriods(report);
        CheckCurrencies(values);
        // A report over a period would pass over an entry whose date sorts outside time, as though it had none.
        if (Session::Active())
            for (const char* entries : {"LCTOCTB", "LCTOGER"})
                Session::Current().database().CheckDatesOutsideTime(entries, "DATALCTOCTB");
        report.Open();
        // Imprimir makes a fresh instance, and only the form's own one knows the rows of the book dialog.
        if (request.books.empty())
            plugin.imprimir(&report);
        else
            form.instance().ImprimirInterno();
    });
    for (const auto& warning : Session::TakeWarnings()) report.MsgMensagem(TTipoMensagem::Aviso, warning);
}

}  // namespace standin

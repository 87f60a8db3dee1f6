#include "standin/engine/run.h"

#include <algorithm>
#include <list>

#include "host/format.h"
#include "host/sql.h"
#include "host/text.h"
#include "standin/core/defect.h"
#include "standin/core/module_registry.h"
#include "standin/core/selection.h"
#include "standin/core/session.h"
#include "standin/core/words.h"
#include "standin/engine/form.h"
#include "standin/engine/periods.h"
#include "standin/engine/report_module.h"

namespace standin {
namespace {

void CheckCallerRows(const Definition& definition, const Request& request) {
    if (request.rows && !definition.rows) throw UsageError{Say("The report {1} takes no rows from its caller.", {definition.name})};
    if (!request.rows && definition.rows && definition.rows->required)
        throw UsageError{Say("The report {1} prints only its caller's rows, and none were given.", {definition.name})};
}

/// A code that MOEDA does not have would print the company's own amounts under a caption with no currency.
void CheckCurrencies(const std::vector<TypedValue>& values) {
    for (const TypedValue& value : values) {
        if (!SameText(value.param->name, "pCodigoMoeda") && !SameText(value.param->name, "pMoeda")) continue;
        const auto code = StrToIntDef(value.text, 0);
        if (code != 0 && PegarQtdRegistro("MOEDA", "CODIGOMOEDA", "CODIGOMOEDA = :pMoeda", {code}) == 0)
            throw UsageError{Say("The database has no currency {1} ({2}).", {value.text, value.param->name})};
    }
}

constexpr std::string_view kCompanies = "pCodigoEmpresa";

/// The companies' parameter as the form left it for the report; empty when the report has none or does not read it.
std::optional<std::string> AskedCompanies(Report& report) {
    const auto& params = report.definition().params;
    const auto param = std::ranges::find_if(params, [](const ParamDefinition& p) { return SameText(p.name, kCompanies); });
    if (param == params.end() || !report.EdFindFieldControl(param->name).Enabled) return std::nullopt;
    std::string text = Trim(report.GetParams().GetValues(param->name));
    // A single code of 0 names no company, as the header's company of some listings.
    if (param->kind != ParamDefinition::Kind::Selection && StrToIntDef(text, 0) == 0) return std::nullopt;
    return text;
}

/// A company that EMPRESA does not have would print as if it had nothing to print. An interval is refused only when it holds
/// no company at all.
void RefuseMissingCompanies(const std::optional<std::string>& companies) {
    if (!companies || companies->empty()) return;
    TnClientDataSet rows = ExecutarSQL("select CODIGOEMPRESA from EMPRESA");
    std::vector<TCodigo> known;
    for (rows.First(); !rows.Eof(); rows.Next()) known.push_back(rows["CODIGOEMPRESA"].AsInteger());
    std::ranges::sort(known);

    TnStringArray missing;
    const CodeSelection asked{*companies};
    for (const auto& [first, last] : asked.intervals()) {
        const auto from = std::ranges::lower_bound(known, first);
        if (from != known.end() && *from <= last) continue;
        missing.push_back(first == last ? std::to_string(first) : std::to_string(first) + ".." + std::to_string(last));
    }
    if (missing.size() == 1) throw UsageError{Say("The database has no company {1} ({2}).", {missing.front(), kCompanies})};
    if (!missing.empty()) throw UsageError{Say("The database has no companies {1} ({2}).", {Juntar(missing, ", "), kCompanies})};
}

const TnrwClasse& ReportClass(const Plugin& plugin, const Definition& definition) {
    const TnrwClasse* reportClass = plugin.classDll();
    if (!reportClass) throw Defect{Say("The library {1} has no report class.", {definition.library})};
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
        outcome.asked = {.companies = AskedCompanies(report), .period = AskedPeriod(report)};
        RefuseMissingCompanies(outcome.asked.companies);
        CheckCurrencies(values);
        // A report over a period would pass over an entry whose date is none, or count it in a period, as though it were right.
        if (Session::Active())
            for (const char* entries : {"LCTOCTB", "LCTOGER"})
                Session::Current().database().CheckStoredDates(entries, "DATALCTOCTB");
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

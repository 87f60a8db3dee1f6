// One print request from start to end: the form is played, the main query opened and the plug-in called.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/errors.h"
#include "host/report_base.h"
#include "standin/engine/definition.h"
#include "standin/engine/page.h"

namespace standin {

/// The request itself is wrong: an unknown report, parameter or choice, or a value that is not of its kind.
class UsageError : public EErro {
public:
    using EErro::EErro;
};

struct Plugin {
    TImprimir imprimir = nullptr;
    TClassDll classDll = nullptr;
};

/// Where definitions and their libraries come from.
class Catalog {
public:
    virtual ~Catalog() = default;
    /// Sorted.
    virtual std::vector<std::string> Names() = 0;
    /// Raises UsageError for an unknown name.
    virtual const Definition& Find(const std::string& name) = 0;
    /// The library stays loaded, since exceptions and handlers made by it may outlive the run.
    virtual Plugin Load(const std::string& library) = 0;
};

/// What the user types into one row of the book and sheet dialog.
struct BookRow {
    TCodigo company = 0;
    TCodigo branch = 0;
    int book = 0;
    int sheet = 0;
    bool enabled = true;
};

using ParamValues = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string report;
    ParamValues params;
    std::vector<BookRow> books;
    TnClientDataSet* rows = nullptr;
    /// Told how far the run is; answers true to cancel.
    std::function<bool(int current, int total)> progress;
    /// Takes the rows of a book's export as they are made, so that the run keeps none; the main dataset then holds only those
    /// that came after the last call. Without it, they all stay there.
    std::function<void(TnClientDataSet& rows)> exportRows;
    /// False when the caller neither keeps what exportRows takes nor reads the main dataset after the run, so that a book need
    /// not make its export.
    bool exportRead = true;
    /// Where the pages go, at whose measure prose is wrapped.
    Medium medium = Medium::Paper;
};

struct Message {
    TTipoMensagem kind = TTipoMensagem::Aviso;
    std::string text;
};

/// What the user asked for, as the form left it, to say what had nothing to print. Empty where the report has no such parameter
/// or the form left it unused.
struct Asked {
    /// The selection as typed, or a single code; "" for every company.
    std::optional<std::string> companies;
    /// dd/mm/yyyy
    std::optional<std::pair<std::string, std::string>> period;
};

/// Filled as the run goes, so that it also tells of one that raised.
struct Outcome {
    int pages = 0;
    bool cancelled = false;
    /// The report left a page, band or after-page handler installed.
    bool handlersLeft = false;
    std::vector<Message> messages;
    Asked asked;
    /// The main dataset as the run left it.
    TnClientDataSet mainDataSet;
};

/// Needs a Session. Whatever the report raises passes through.
void Run(Catalog& catalog, const Request& request, PageSink& pages, Outcome& outcome);

}  // namespace standin

/*
 * Ties one definition's layout, controls, parameters and main dataset to a job, and passes what
 * the plug-in asks on to the pager, the layout or the job. Open has to run before the plug-in
 * reads the main dataset, and Print surrounds the plug-in call with the clearing of handlers and
 * the closing of the last page. A report printed within another has its own layout and pager but
 * shares the job, so messages, cancelling and the page counter carry across both.
 */
#include "standin/engine/report.h"

#include "standin/core/defect.h"
#include "standin/core/words.h"
#include "standin/engine/main_query.h"
#include "standin/engine/report_module.h"
#include "standin/engine/typesetting.h"
#include "standin/engine/variables.h"

namespace standin {
namespace {

/// What the rows parameter holds in place of an address.
constexpr std::string_view kCallerRowsHandle = "1";

}  // namespace

void SetDefaults(const Definition& definition, TnpqPowerParam& params) {
    for (const ParamDefinition& param : definition.params) params[param.name].SetValue(param.defaultValue);
}

// Members are initialised in the order of their declaration, so layout_ has to stay declared
// before pager_, which takes it.
Report::Report(const Definition& definition, TnpqPowerParam& params, TnClientDataSet& mainDataSet, Job& job)
    : definition_{definition},
      params_{params},
      mainDataSet_{mainDataSet},
      job_{job},
      controls_{definition, params},
      layout_{definition, params},
      pager_{*this, layout_, {params, mainDataSet}, job},
      firstMessage_{job.outcome.messages.size()} {
    TPageSetup& setup = pager_.setup();
    setup.paisagem = definition.landscape;
    if (definition.landscape) std::swap(setup.width, setup.height);
}

void Report::SetCallerRows(TnClientDataSet& rows) {
    callerRows_ = &rows;
    // The definition must declare a rows parameter, since it is dereferenced unchecked; Run
    // refuses rows for a definition without one before it comes here.
    params_[definition_.rows->param].SetValue(kCallerRowsHandle);
}

TnClientDataSet* Report::DataSetReferido(std::string_view param) {
    // callerRows_ is tested first, so the rows parameter is dereferenced only after SetCallerRows.
    // A parameter that was given another value since then no longer refers to the rows.
    const bool refers = callerRows_ && SameText(param, definition_.rows->param) && params_.GetValues(param) == kCallerRowsHandle;
    return refers ? callerRows_ : nullptr;
}

void Report::Open() {
    const bool hasQuery = !definition_.query.empty();
    if (hasQuery && definition_.forwardOnly)
        forwardQuery_.emplace(definition_, params_, mainDataSet_,
                              [this](TnClientDataSet& rows) { return EntregarExportacao(rows); });
    else if (hasQuery)
        mainDataSet_ = RunMainQuery(definition_, params_);
    // Raised last, so that a handler finds the main query already set up.
    if (OnBeforePrint) OnBeforePrint();
}

int Report::QtdLinhasPrincipal() { return forwardQuery_ ? forwardQuery_->Count() : mainDataSet_.RecordCount(); }

void Report::Print(const std::function<void()>& plugin) {
    {
        // A handler that was left behind belongs to an instance that is gone, so the last page must not call it.
        struct HandlerGuard {
            Report& report;
            ~HandlerGuard() { report.DropHandlers(); }
        } guard{*this};
        plugin();
    }
    pager_.ClosePage();
}

void Report::DropHandlers() {
    // The flag is only ever set here, so a later report that leaves no handler does not clear what
    // an earlier one in the job caused.
    if (OnBeforeSection || OnAfterSection || OnAfterPage) job_.outcome.handlersLeft = true;
    OnBeforeSection = nullptr;
    OnAfterSection = nullptr;
    OnAfterPage = nullptr;
}

void Report::RepInterno(TnDMReport& module) {
    const auto nesting = job_.Nest();
    // The inner report prints through its own pager, so this one's page has to end first. While a
    // header or footer prints, the page cannot be closed and is still open at the next line.
    pager_.ClosePage();
    if (pager_.IsOpen()) throw Defect{Say("A report cannot print another one from its page header or footer.")};
    dynamic_cast<ReportModule&>(module).Print(job_);
}

std::string Report::RepVar(std::string_view name, const TnStringArray& arguments) { return FindVariable(name)(*this, arguments); }

// Only the outermost report's export is the run's.
bool Report::EntregarExportacao(TnClientDataSet& rows) {
    // A report run by ReportModule has a local main dataset, so its address differs from that of
    // the outcome's. On false the rows stay untouched with the caller.
    if (!job_.request.exportRows || &mainDataSet_ != &job_.outcome.mainDataSet) return false;
    job_.request.exportRows(rows);
    rows.EmptyDataSet();
    return true;
}

// A report printed within another leaves its export to the calling one, which may read it.
bool Report::ExportacaoLida() const { return job_.request.exportRead || &mainDataSet_ != &job_.outcome.mainDataSet; }

bool Report::CSLShowProgress(int current, int total) {
    bool& cancelled = job_.outcome.cancelled;
    // Once cancelled, the callback is not asked again, and the answer stays true for every report
    // of the job.
    if (!cancelled && job_.request.progress) cancelled = job_.request.progress(current, total);
    return cancelled;
}

void Report::MsgMensagem(TTipoMensagem kind, std::string_view text) { job_.outcome.messages.push_back({kind, std::string{text}}); }

// Cuts back to the count at construction: if the calling report had left 2 messages and this one
// added 3, the 5 become 2 again.
void Report::MsgLimparListaMensagem() { job_.outcome.messages.resize(firstMessage_); }

TnpqLabel& Report::AddLabel(int band, std::string name, std::string caption, TRect box) {
    return static_cast<TnpqLabel&>(
        layout_.Add(band, {.name = std::move(name), .text = std::move(caption), .box = box, .hang = true}));
}

TnpqShape& Report::AddLine(int band, std::string name, TRect box) {
    // The cast is unchecked and rests on the kind given here.
    return static_cast<TnpqShape&>(layout_.Add(band, {.kind = ObjectDefinition::Kind::Line, .name = std::move(name), .box = box}));
}

TnStringArray Report::WrapText(std::string_view text, const TnpqText& object) const {
    return Wrap(text, object.font, object.width, job_.request.medium);
}

}  // namespace standin

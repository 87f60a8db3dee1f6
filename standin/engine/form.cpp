#include "standin/engine/form.h"

#include "standin/core/words.h"
#include "standin/engine/book_dialog.h"
#include "standin/engine/param_names.h"

namespace standin {
namespace {

bool InUse(const TnFraControle& control) { return control.Enabled && control.Visible; }

}  // namespace

Form::Form(Report& report, const TnrwClasse& reportClass) : report_{report}, instance_{reportClass.Create(report)} {}

TAction* Form::FindAction(std::string_view name) {
    for (TAction& action : actions_)
        if (SameText("act" + action.caption, name)) return &action;
    return nullptr;
}

void Form::Play(std::span<const TypedValue> values, std::span<const BookRow> books) {
    instance_->AntesConfigurar(*this);
    Observe({}, [&] { instance_->DepoisConfigurar(*this); });
    Open();
    for (const TypedValue& value : values) Type(value);
    if (!books.empty()) NumberBooks(books);
    CheckApplies(values);
    for (const TypedValue& value : values) CheckKept(value);
    CheckRequired();
}

// The form loads each value into its control, so that every rule of the report holds before the user types: a control that
// depends on an option left at its default is as disabled as one whose option the user typed. A report's first change event
// may also reset controls and set dates, and that must come before the user's values.
void Form::Open() {
    for (const ParamDefinition& param : report_.definition().params) {
        TnpqParamItem& item = report_.GetParams()[param.name];
        Observe(param.name, [&] { instance_->DoParamChange(item); });
    }
}

void Form::Type(const TypedValue& value) {
    TnpqParamItem& item = report_.GetParams()[value.param->name];
    if (item.GetAsString() != value.text) changed_.insert(value.param->name);
    Observe(value.param->name, [&] {
        instance_->DoParamEnter(item);
        item.SetValue(value.text);
        instance_->DoParamChange(item);
        instance_->DoParamExit(item);
    });
}

void Form::Observe(const std::string& cause, const std::function<void()>& event) {
    const auto& params = report_.definition().params;
    std::vector<bool> before;
    for (const ParamDefinition& param : params) before.push_back(InUse(report_.EdFindFieldControl(param.name)));
    event();
    for (std::size_t i = 0; i < params.size(); ++i) {
        const bool now = InUse(report_.EdFindFieldControl(params[i].name));
        if (before[i] && !now) inapplicable_.insert_or_assign(params[i].name, cause);
        if (!before[i] && now) inapplicable_.erase(params[i].name);
    }
}

void Form::NumberBooks(std::span<const BookRow> books) {
    const Definition& definition = report_.definition();
    if (!definition.bookDialog) throw UsageError{Say("The report {1} does not number books by branch.", {definition.name})};
    const TAction* action = FindAction("actConfiguracao");
    if (!action || !action->onExecute) throw Defect{Say("The report {1} offers no book and sheet dialog.", {definition.name})};

    // The rows number the books of branches: the button starts enabled whatever these flags say.
    const auto isOff = [&](const char* flag) { return FindParam(definition, flag) && !report_.GetParams().Flag(flag); };
    if (!action->enabled || isOff("pInclLivroFol") || isOff("pImpRelCadaFilial"))
        throw UsageError{Say("Books can be numbered by branch only with pInclLivroFol=1 and pImpRelCadaFilial=1.")};
    TypeIntoBookDialog(*action, books);
}

// A value that the control held already changes nothing, whatever the control's state. Two values that put each other out of
// use are refused together.
void Form::CheckApplies(std::span<const TypedValue> values) const {
    for (const TypedValue& value : values) {
        const std::string& name = value.param->name;
        const auto found = inapplicable_.find(name);
        if (found == inapplicable_.end() || !changed_.contains(name)) continue;
        const std::string& cause = found->second;
        if (cause.empty()) throw UsageError{Say("{1} does not apply to {2}.", {name, report_.definition().name})};
        const auto other = inapplicable_.find(cause);
        if (changed_.contains(cause) && other != inapplicable_.end() && other->second == name)
            throw UsageError{Say("{1} = {2} and {3} exclude each other.", {name, value.text, Setting(cause)})};
        throw UsageError{Say("{1} does not apply with {2}.", {name, Setting(cause)})};
    }
}

std::string Form::Setting(const std::string& name) const {
    const std::string held = report_.EdFindFieldControl(name).GetAsString();
    return held.empty() ? Say("{1} empty", {name}) : name + " = " + held;
}

void Form::CheckKept(const TypedValue& value) {
    const std::string& held = report_.GetParams().GetValues(value.param->name);
    if (held == value.text) return;
    if (held.empty())
        throw UsageError{
            Say("The parameter {1} cannot be \"{2}\" with these settings: the report clears it.", {value.param->name, value.text})};
    throw UsageError{Say("The parameter {1} cannot be \"{2}\" with these settings: the report changes it to \"{3}\".",
                         {value.param->name, value.text, held})};
}

void Form::CheckRequired() {
    for (const ParamDefinition& param : report_.definition().params) {
        const TnFraControle& control = report_.EdFindFieldControl(param.name);
        if (control.Required && Trim(control.GetAsString()).empty())
            throw UsageError{Say("The parameter {1} needs a value.", {param.name})};
    }
}

}  // namespace standin

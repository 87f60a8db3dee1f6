#include "standin/engine/form.h"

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

std::vector<Form::Inapplicable> Form::InapplicableControls() const {
    std::vector<Inapplicable> controls;
    for (const ParamDefinition& param : report_.definition().params)
        if (const auto found = inapplicable_.find(param.name); found != inapplicable_.end())
            controls.push_back({param.name, found->second});
    return controls;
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
    if (!definition.bookDialog) throw UsageError{"The report " + definition.name + " does not number books by branch."};
    const TAction* action = FindAction("actConfiguracao");
    if (!action || !action->onExecute) throw Defect{"The report " + definition.name + " offers no book and sheet dialog."};

    // The rows number the books of branches: the button starts enabled whatever these flags say.
    const auto isOff = [&](const char* flag) { return FindParam(definition, flag) && !report_.GetParams().Flag(flag); };
    if (!action->enabled || isOff("pInclLivroFol") || isOff("pImpRelCadaFilial"))
        throw UsageError{"Books can be numbered by branch only with pInclLivroFol=1 and pImpRelCadaFilial=1."};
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
        if (cause.empty()) throw UsageError{name + " não se aplica a " + report_.definition().name + "."};
        const auto other = inapplicable_.find(cause);
        if (changed_.contains(cause) && other != inapplicable_.end() && other->second == name)
            throw UsageError{name + " = " + value.text + " e " + Setting(cause) + " se excluem."};
        throw UsageError{name + " não se aplica com " + Setting(cause) + "."};
    }
}

std::string Form::Setting(const std::string& name) const {
    const std::string held = report_.EdFindFieldControl(name).GetAsString();
    return held.empty() ? name + " vazio" : name + " = " + held;
}

void Form::CheckKept(const TypedValue& value) {
    const std::string& held = report_.GetParams().GetValues(value.param->name);
    if (held == value.text) return;
    throw UsageError{"The parameter " + value.param->name + " cannot be \"" + value.text + "\" with these settings: the report " +
                     (held.empty() ? "clears it." : "changes it to \"" + held + "\".")};
}

void Form::CheckRequired() {
    for (const ParamDefinition& param : report_.definition().params) {
        const TnFraControle& control = report_.EdFindFieldControl(param.name);
        if (control.Required && Trim(control.GetAsString()).empty())
            throw UsageError{"The parameter " + param.name + " needs a value."};
    }
}

}  // namespace standin

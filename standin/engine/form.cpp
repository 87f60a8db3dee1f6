#include "standin/engine/form.h"

#include "standin/engine/book_dialog.h"
#include "standin/engine/param_names.h"

namespace standin {

Form::Form(Report& report, const TnrwClasse& reportClass) : report_{report}, instance_{reportClass.Create(report)} {}

TAction* Form::FindAction(std::string_view name) {
    for (TAction& action : actions_)
        if (SameText("act" + action.caption, name)) return &action;
    return nullptr;
}

void Form::Play(std::span<const TypedValue> values, std::span<const BookRow> books) {
    instance_->AntesConfigurar(*this);
    instance_->DepoisConfigurar(*this);

    // A report's first change event may reset controls and set dates, so it must come before the user's values.
    const auto& params = report_.definition().params;
    if (!params.empty()) instance_->DoParamChange(report_.GetParams()[params.front().name]);

    for (const TypedValue& value : values) Type(value);
    if (!books.empty()) NumberBooks(books);
    for (const TypedValue& value : values) CheckKept(value);
    CheckRequired();
}

void Form::Type(const TypedValue& value) {
    TnpqParamItem& item = report_.GetParams()[value.param->name];
    instance_->DoParamEnter(item);
    item.SetValue(value.text);
    instance_->DoParamChange(item);
    instance_->DoParamExit(item);
}

void Form::NumberBooks(std::span<const BookRow> books) {
    const Definition& definition = report_.definition();
    const TAction* action = FindAction("actConfiguracao");
    if (!action || !action->onExecute) throw UsageError{"The report " + definition.name + " does not number books by branch."};

    // The button starts enabled whatever these flags say, but without them a report pays no heed to the rows.
    const auto isOff = [&](const char* flag) { return FindParam(definition, flag) && !report_.GetParams().Flag(flag); };
    if (!action->enabled || isOff("pInclLivroFol") || isOff("pImpRelCadaFilial"))
        throw UsageError{"Books can be numbered by branch only with pInclLivroFol=1 and pImpRelCadaFilial=1."};
    TypeIntoBookDialog(*action, books);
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

#include "standin/engine/typed_values.h"

#include "host/format.h"
#include "host/sql.h"
#include "standin/engine/param_names.h"

namespace standin {
namespace {

using Kind = ParamDefinition::Kind;

std::string ListOfChoices(const ParamDefinition& param) {
    TnStringArray choices;
    for (const auto& choice : param.choices) choices.push_back(choice.value + " (" + choice.caption + ")");
    return Juntar(choices, ", ");
}

std::string Expected(const ParamDefinition& param) {
    switch (param.kind) {
        case Kind::Integer: return "a whole number";
        case Kind::Decimal: return "a number";
        case Kind::Date: return "a date as dd/mm/yyyy";
        case Kind::Selection: return "a selection such as 1;3;5..9";
        case Kind::Choice: return "one of " + ListOfChoices(param);
        case Kind::Text: break;
    }
    return "a text";
}

TypedValue CheckValue(const Definition& definition, const std::string& name, const std::string& value) {
    const ParamDefinition* param = FindParam(definition, name);
    if (!param) throw UsageError{"The report " + definition.name + " has no parameter " + name + "."};
    if (param->hidden) throw UsageError{"The parameter " + param->name + " of " + definition.name + " cannot be set."};
    auto text = Normalised(*param, value);
    if (!text) throw UsageError{"The parameter " + param->name + " takes " + Expected(*param) + ", not \"" + value + "\"."};
    return {param, std::move(*text)};
}

}  // namespace

std::optional<std::string> Normalised(const ParamDefinition& param, const std::string& value) {
    if (param.kind == Kind::Text) return value;
    const std::string text = Trim(value);
    if (param.kind == Kind::Choice) {
        if (std::ranges::count(param.choices, text, &ParamDefinition::Choice::value) == 0) return std::nullopt;
        return text;
    }
    if (text.empty()) return text;
    try {
        if (param.kind == Kind::Integer) return std::to_string(StrToInt(text));
        if (param.kind == Kind::Decimal) return FloatToStr(StrToFloat(text));
        if (param.kind == Kind::Date) return DateToStr(StrToDate(text));
        FilterInterval("CODIGO", text);  // parses the selection
        return text;
    } catch (const EErro&) {
        return std::nullopt;
    }
}

std::vector<TypedValue> CheckValues(const Definition& definition, const ParamValues& values) {
    std::vector<TypedValue> typed;
    for (const auto& [name, value] : values) typed.push_back(CheckValue(definition, name, value));
    std::ranges::sort(typed, {}, &TypedValue::param);
    if (const auto twice = std::ranges::adjacent_find(typed, {}, &TypedValue::param); twice != typed.end())
        throw UsageError{"The parameter " + twice->param->name + " is given twice."};
    return typed;
}

}  // namespace standin

/*
 * Checks the name and text pairs of a request and turns them into typed values, raising UsageError
 * at the first that cannot be used. CheckValues sends each pair through CheckValue, which finds
 * the parameter, has Normalised rewrite the text in one form, and then asks Refusal about that
 * form. Normalised answers nothing instead of raising for a bad text, so the caller words the
 * error. The results hold pointers to the parameter definitions and must not outlive them.
 */
#include "standin/engine/typed_values.h"

#include "host/format.h"
#include "standin/core/conversions.h"
#include "standin/core/selection.h"
#include "standin/core/words.h"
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
        case Kind::Integer:
            return Say("a whole number from {1} to {2}", {std::to_string(param.minimum), std::to_string(param.maximum)});
        case Kind::Decimal: return Say("a number");
        case Kind::Date: return Say("a date as dd/mm/yyyy");
        case Kind::Selection: return Say("a selection such as 1;3;5..9");
        case Kind::Texts: return Say("a list of texts such as LN;AA..ZZ");
        case Kind::Choice: return Say("one of {1}", {ListOfChoices(param)});
        case Kind::Text: break;
    }
    return Say("a text");
}

/// Why a value that is of the parameter's kind is still refused; empty when it is not.
std::string Refusal(const ParamDefinition& param, const std::string& text) {
    // A selection can be well formed and still select nothing: "9..5" has two valid codes, but its
    // last, 5, is below its first, 9.
    if (param.kind != Kind::Selection) return {};
    const CodeSelection selection{text};
    for (const auto& interval : selection.intervals())
        if (interval.last < interval.first)
            return Say("the interval {1}..{2} ends before it starts",
                       {std::to_string(interval.first), std::to_string(interval.last)});
    return {};
}

TypedValue CheckValue(const Definition& definition, const std::string& name, const std::string& value) {
    const ParamDefinition* param = FindParam(definition, name);
    if (!param) throw UsageError{Say("The report {1} has no parameter {2}.", {definition.name, name})};
    if (param->hidden) throw UsageError{Say("The parameter {1} of {2} cannot be set.", {param->name, definition.name})};
    auto text = Normalised(*param, value);
    // Quotes the value as it was given, not a trimmed or rewritten form.
    if (!text) throw UsageError{Say("The parameter {1} takes {2}, not \"{3}\".", {param->name, Expected(*param), value})};
    if (const std::string refusal = Refusal(*param, *text); !refusal.empty())
        throw UsageError{Say("The parameter {1} selects nothing with \"{2}\": {3}.", {param->name, value, refusal})};
    return {param, std::move(*text)};
}

}  // namespace

std::optional<std::string> Normalised(const ParamDefinition& param, const std::string& value) {
    if (param.kind == Kind::Text) return value;
    // Whether an interval ends before it starts depends on how the report compares it, and it says so itself.
    if (param.kind == Kind::Texts) {
        try {
            // Called only for the exception that it raises.
            TextIntervals(value);
        } catch (const EConversao&) {
            return std::nullopt;
        }
        return value;
    }
    const std::string text = Trim(value);
    // Comes before the test for an empty text, so an empty choice passes only where the definition
    // lists one.
    if (param.kind == Kind::Choice) {
        if (std::ranges::count(param.choices, text, &ParamDefinition::Choice::value) == 0) return std::nullopt;
        return text;
    }
    // An empty number, date or selection is accepted as it is, without a look at the range.
    if (text.empty()) return text;
    if (param.kind == Kind::Integer) {
        const auto number = ParseInteger(text);
        // Both ends belong to the range: from 1 to 12, 12 passes and 13 does not.
        if (!number || *number < param.minimum || *number > param.maximum) return std::nullopt;
        return std::to_string(*number);
    }
    try {
        if (param.kind == Kind::Decimal) return FloatToStr(StrToFloat(text));
        if (param.kind == Kind::Date) return DateToStr(StrToDate(text));
        // Every report then reads the items alike: "'1'" is 1 for all of them.
        const std::vector<std::string> items = SplitSelection(text);
        [[maybe_unused]] const CodeSelection parsed{text};  // raises for an item that is no code or interval
        return Juntar(items, ";");
    } catch (const EErro&) {
        return std::nullopt;
    }
}

std::vector<TypedValue> CheckValues(const Definition& definition, const ParamValues& values) {
    std::vector<TypedValue> typed;
    for (const auto& [name, value] : values) typed.push_back(CheckValue(definition, name, value));
    // Sorting by the parameter's address brings two values of one parameter together, which
    // adjacent_find needs. Comparing parameters, not names, also catches one given under two
    // spellings that FindParam takes for the same.
    std::ranges::sort(typed, {}, &TypedValue::param);
    if (const auto twice = std::ranges::adjacent_find(typed, {}, &TypedValue::param); twice != typed.end())
        throw UsageError{Say("The parameter {1} is given twice.", {twice->param->name})};
    return typed;
}

}  // namespace standin

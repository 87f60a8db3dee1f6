#include "standin/adapters/definition_params.h"

#include <algorithm>

#include "host/text.h"
#include "standin/core/conversions.h"
#include "standin/core/words.h"
#include "standin/engine/caption.h"
#include "standin/engine/typed_values.h"

namespace standin {
namespace {

using Kind = ParamDefinition::Kind;

constexpr std::string_view kParamKeys[] = {"caption", "default", "kind", "choices", "required", "hidden", "min", "max", "reversed"};
constexpr std::pair<std::string_view, Kind> kKinds[] = {
    {"text", Kind::Text}, {"texts", Kind::Texts},         {"integer", Kind::Integer}, {"decimal", Kind::Decimal},
    {"date", Kind::Date}, {"selection", Kind::Selection}, {"flag", Kind::Choice}};

void Declare(std::vector<ParamDefinition>& params, ParamDefinition param) {
    const auto sameName = [&](const ParamDefinition& other) { return SameText(other.name, param.name); };
    if (std::ranges::none_of(params, sameName)) params.push_back(std::move(param));
}

std::vector<ParamDefinition::Choice> ReadChoices(const TomlNode& list) {
    std::vector<ParamDefinition::Choice> choices;
    for (const auto& item : list.Items()) {
        const std::string& text = item.Text();
        const auto equals = text.find('=');
        if (equals == text.npos) item.Fail(Say("the choice {1} must read \"value=caption\"", {Quoted(text)}));
        choices.push_back({text.substr(0, equals), text.substr(equals + 1)});
    }
    if (choices.empty()) list.Fail(Say("\"choices\" is empty"));
    return choices;
}

void ApplyKind(const TomlNode& entry, ParamDefinition& param) {
    const TomlNode* kind = entry.Find("kind");
    const TomlNode* choices = entry.Find("choices");
    if (kind && choices) kind->Fail(Say("a parameter has either \"kind\" or \"choices\""));
    if (choices) {
        param.kind = Kind::Choice;
        param.choices = ReadChoices(*choices);
    } else if (kind) {
        param.kind = Meaning(*kind, kind->Text(), kKinds);
        param.choices.clear();
        if (param.kind == Kind::Choice) param.choices = {{"0", "Não"}, {"1", "Sim"}};
    }
}

std::int64_t BoundOr(const TomlNode& entry, std::string_view key, std::int64_t fallback) {
    const TomlNode* value = entry.Find(key);
    if (!value) return fallback;
    const auto bound = ParseInteger(value->TextOrDigits());
    if (!bound) value->Fail(Say("{1} must be a whole number", {Quoted(std::string{key})}));
    return *bound;
}

/// Changes only the keys that the entry gives.
void Apply(const TomlNode& entry, ParamDefinition& param) {
    if (!entry.IsTable()) {
        param.defaultValue = entry.TextOrDigits();
        param.hidden = true;
        return;
    }
    if (const TomlNode* caption = entry.Find("caption")) param.caption = caption->Text();
    if (const TomlNode* value = entry.Find("default")) param.defaultValue = value->TextOrDigits();
    if (const TomlNode* reversed = entry.Find("reversed")) param.reversed = reversed->Text();
    param.required = entry.BooleanOr("required", param.required);
    param.hidden = entry.BooleanOr("hidden", param.hidden);
    param.minimum = BoundOr(entry, "min", param.minimum);
    param.maximum = BoundOr(entry, "max", param.maximum);
    ApplyKind(entry, param);
}

bool HasValidDefault(const ParamDefinition& param) {
    const auto held = Normalised(param, param.defaultValue);
    // A default is used as it stands, so a choice must be spelt exactly.
    return param.defaultValue.empty() || (held && (param.kind != Kind::Choice || *held == param.defaultValue));
}

/// `entries` are all that describe any parameter, the later ones winning.
ParamDefinition Describe(const std::string& name, const TomlNode& declaration, const std::vector<const TomlNode*>& entries) {
    ParamDefinition param{.name = name};
    const TomlNode* last = nullptr;
    for (const TomlNode* entry : entries) {
        if (!SameText(entry->Key(), name)) continue;
        Apply(*entry, param);
        last = entry;
    }
    if (!last) declaration.Fail(Say("the catalogue has no parameter {1}", {Quoted(name)}));
    if (!HasValidDefault(param))
        last->Fail(Say("the default {1} is not a value that {2} can take", {Quoted(param.defaultValue), name}));
    return param;
}

}  // namespace

std::vector<ParamDefinition> ReadParams(const DefinitionSource& source) {
    const auto declared = source.Entries("params");
    auto entries = source.Entries("catalog");
    entries.insert(entries.end(), declared.begin(), declared.end());
    for (const TomlNode* entry : entries)
        if (entry->IsTable()) entry->AllowOnly(kParamKeys);

    std::vector<ParamDefinition> params;
    for (const TomlNode* list : source.All("use"))
        for (const auto& name : list->OneOrMore()) Declare(params, Describe(name.Text(), name, entries));
    for (const TomlNode* entry : declared) Declare(params, Describe(entry->Key(), *entry, entries));
    return params;
}

void DeclareShownParams(Definition& definition) {
    for (const auto& [number, band] : definition.bands)
        for (const auto& object : band.objects)
            for (const auto& name : Caption::ParamsOf(object.text)) Declare(definition.params, {.name = name, .hidden = true});
}

}  // namespace standin

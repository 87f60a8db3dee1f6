// Builds the sets greedily: each starts from a pair of values that has not met yet, and takes along as many others as it can.
#include "tests/all_definitions/variations.h"

#include <algorithm>
#include <map>
#include <set>

namespace all_definitions {
namespace {

using standin::ParamDefinition;
using standin::ParamValues;
using Kind = ParamDefinition::Kind;
using Params = std::vector<const ParamDefinition*>;

/// The index of a parameter, and that of one of its choices.
using Pick = std::pair<std::size_t, std::size_t>;
using Picks = std::map<std::size_t, std::size_t>;
/// The lesser pick comes first.
using Pairs = std::set<std::pair<Pick, Pick>>;

Params Settable(const standin::Definition& definition, std::initializer_list<Kind> kinds) {
    Params params;
    for (const auto& param : definition.params)
        if (!param.hidden && std::ranges::count(kinds, param.kind) > 0) params.push_back(&param);
    return params;
}

/// Each pick also pairs with itself, so that a lone parameter takes all its values.
Pairs AllPairs(const Params& params) {
    std::vector<Pick> picks;
    for (std::size_t param = 0; param < params.size(); ++param)
        for (std::size_t choice = 0; choice < params[param]->choices.size(); ++choice) picks.emplace_back(param, choice);
    Pairs pairs;
    for (const Pick& one : picks)
        for (const Pick& other : picks)
            if (one.first < other.first || one == other) pairs.emplace(one, other);
    return pairs;
}

/// The choice that makes the most open pairs with what is picked so far; among equals, the one with the most left to make.
std::size_t BestChoice(const Params& params, std::size_t param, const Picks& picked, const Pairs& open) {
    std::vector<std::pair<int, int>> scores(params[param]->choices.size());
    const auto score = [&](Pick own, Pick partner) {
        if (own.first != param) return;
        const auto made = picked.find(partner.first);
        if (made == picked.end())
            ++scores[own.second].second;
        else if (made->second == partner.second)
            ++scores[own.second].first;
    };
    for (const auto& [one, other] : open) {
        score(one, other);
        score(other, one);
    }
    return std::ranges::max_element(scores) - scores.begin();
}

/// The selections leave most rows in, so that a run with many of them still has something to print.
const std::map<std::string, std::string> kSampleCodes{
    {"pClassifCentroCusto", "1;2"},
    {"pClassifCentroExc", "2"},
    {"pClassifCentroInc", "1;2"},
    {"pClassifConta", "1;2;3;4"},
    {"pClassifContaExc", "1.2"},
    {"pClassifContaInc", "1;2;3;4"},
    {"pCodigoCentroCusto", "10..21"},
    {"pCodigoEmpresa", "3"},
    {"pCodigoEstab", "1"},
    {"pCodigoIdioma", "1"},
    {"pCodigoMoeda", "1"},
    {"pCodigoOrigLctoCtb", "ZZ"},
    {"pCodigoSocio", "2"},
    {"pCodigoTipoOrcamento", "1"},
    {"pCodigoUsuario", "1..3"},
    {"pContaCtb", "102..104;303;431"},
    {"pContraPart", "102..431"},
    {"pFiltroOrigemLcto", "ZZ"},
    {"pImpNivel", "3"},
    {"pImpReconhecimento", "Reconhecemos a exatidão."},
    {"pIndiceNotaExplica", "1"},
    {"pPercentualCotas", "60"},
    {"pSocioAdministrador", "1"},
    {"pTipoOrcamento", "2"},
};

ParamValues ValuesOf(const Params& params, const Picks& picks) {
    ParamValues values;
    for (const auto& [param, choice] : picks) {
        const std::string& value = params[param]->choices[choice].value;
        if (value != params[param]->defaultValue) values.emplace_back(params[param]->name, value);
    }
    return values;
}

/// Valid, and of more items than SQLite takes terms in a row.
std::string LongSelection() {
    std::string text = "1";
    for (int item = 0; item < 1100; ++item) text += ";" + std::to_string(900'000 + 2 * item);
    return text;
}

std::string LongText() {
    std::string text(500, 'W');
    for (int word = 0; word < 500; ++word) text += " ação";
    return text;
}

}  // namespace

std::vector<ParamValues> Pairwise(const standin::Definition& definition) {
    const Params params = Settable(definition, {Kind::Choice});
    std::vector<ParamValues> sets;
    for (Pairs open = AllPairs(params); !open.empty();) {
        Picks picks{open.begin()->first, open.begin()->second};
        for (std::size_t param = 0; param < params.size(); ++param)
            if (!picks.contains(param)) picks.emplace(param, BestChoice(params, param, picks, open));
        for (const Pick one : picks)
            for (const Pick other : picks) open.erase({one, other});
        sets.push_back(ValuesOf(params, picks));
    }
    if (sets.empty()) sets.emplace_back();
    return sets;
}

std::vector<ParamValues> PairwiseWithCodes(const standin::Definition& definition) {
    standin::Definition asChoices{.params = definition.params};
    for (auto& param : asChoices.params) {
        const auto code = kSampleCodes.find(param.name);
        if (code == kSampleCodes.end() || param.hidden || param.kind == Kind::Choice) continue;
        param.kind = Kind::Choice;
        param.choices = {{param.defaultValue}, {code->second}};
    }
    return Pairwise(asChoices);
}

std::vector<ParamValues> Hostile(const standin::Definition& definition) {
    // No table has a column "intruso", so the database itself tells when that word has become part of a statement.
    const std::string breaksLiteral = "1' or intruso = '1";
    const std::string values[] = {breaksLiteral, "1) or (intruso = 1", R"(" 100% %s %n :pIntruso $99 \')", LongText(),
                                  LongSelection()};

    // Some texts count only under an option.
    ParamValues lastChoices;
    for (const auto* param : Settable(definition, {Kind::Choice}))
        lastChoices.emplace_back(param->name, param->choices.back().value);

    std::vector<ParamValues> sets;
    for (const auto* param : Settable(definition, {Kind::Text, Kind::Texts, Kind::Selection})) {
        for (const auto& value : values) sets.push_back({{param->name, value}});
        sets.emplace_back(lastChoices).emplace_back(param->name, breaksLiteral);
    }
    return sets;
}

}  // namespace all_definitions

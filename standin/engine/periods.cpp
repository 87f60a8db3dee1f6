#include "standin/engine/periods.h"

#include "host/format.h"
#include "host/text.h"
#include "standin/core/conversions.h"

namespace standin {
namespace {

using Unit = PeriodParams::Unit;

/// The text with the word for a start put as the word for an end; empty when it has none.
std::string AsEnd(const std::string& text, std::initializer_list<std::pair<std::string_view, std::string_view>> words) {
    for (const auto& [start, end] : words)
        if (const auto at = text.find(start); at != text.npos)
            return text.substr(0, at) + std::string{end} + text.substr(at + start.size());
    return {};
}

bool Ends(const ParamDefinition& start, const ParamDefinition& end) {
    const std::string name = AsEnd(start.name, {{"Inicial", "Final"}});
    const std::string caption = AsEnd(start.caption, {{"inicial", "final"}, {"Primeiro", "Último"}});
    return (!name.empty() && SameText(name, end.name)) || (!caption.empty() && caption == end.caption);
}

Unit UnitOf(const ParamDefinition& param) {
    if (param.caption.find("qualquer dia") == std::string::npos) return Unit::Day;
    return (" " + AnsiLowerCase(param.caption) + " ").find(" ano ") != std::string::npos ? Unit::Year : Unit::Month;
}

int InUnits(TData date, Unit unit) {
    switch (unit) {
        case Unit::Year: return date.Ano();
        case Unit::Month: return date.Ano() * 12 + date.Mes() - 1;
        case Unit::Day: break;
    }
    return date.Serial();
}

}  // namespace

std::vector<PeriodParams> PeriodsOf(const Definition& definition) {
    std::vector<PeriodParams> periods;
    for (const ParamDefinition& start : definition.params) {
        if (start.kind != ParamDefinition::Kind::Date || start.hidden) continue;
        for (const ParamDefinition& end : definition.params)
            if (&end != &start && end.kind == start.kind && !end.hidden && Ends(start, end))
                periods.push_back({&start, &end, std::max(UnitOf(start), UnitOf(end))});
    }
    return periods;
}

void RefuseReversedPeriods(Report& report) {
    const TnpqPowerParam& params = report.GetParams();
    for (const PeriodParams& period : PeriodsOf(report.definition())) {
        if (!report.EdFindFieldControl(period.start->name).Enabled || !report.EdFindFieldControl(period.end->name).Enabled)
            continue;
        const auto start = ParseDate(params.GetValues(period.start->name));
        const auto end = ParseDate(params.GetValues(period.end->name));
        if (start && end && InUnits(*end, period.unit) < InUnits(*start, period.unit))
            throw UsageError{"The period ends before it starts: " + period.start->name + " is " + DateToStr(*start) + " and " +
                             period.end->name + " is " + DateToStr(*end) + "."};
    }
}

}  // namespace standin

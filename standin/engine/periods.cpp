/*
 * Pairs a definition's date parameters into periods and checks or reports the dates they hold.
 * PeriodsOf finds the pairs from names and captions alone, and DatesOf then reads the current
 * values from the report, passing over a pair with a disabled control. Both public checks go
 * through these two, so they must run after the form has put the user's values in place.
 */
#include "standin/engine/periods.h"

#include "host/format.h"
#include "host/text.h"
#include "standin/core/conversions.h"
#include "standin/core/words.h"

namespace standin {
namespace {

using Unit = PeriodParams::Unit;

/// The text with the word for a start put as the word for an end; empty when it has none.
std::string AsEnd(const std::string& text, std::initializer_list<std::pair<std::string_view, std::string_view>> words) {
    // The first pair of words found decides, and only its first occurrence is replaced:
    // "pDataInicialPerAnt" gives "pDataFinalPerAnt".
    for (const auto& [start, end] : words)
        if (const auto at = text.find(start); at != text.npos)
            return text.substr(0, at) + std::string{end} + text.substr(at + start.size());
    return {};
}

bool Ends(const ParamDefinition& start, const ParamDefinition& end) {
    const std::string name = AsEnd(start.name, {{"Inicial", "Final"}});
    const std::string caption = AsEnd(start.caption, {{"inicial", "final"}, {"Primeiro", "Último"}});
    // An empty result means that no start word was found. Without the tests for it, such a
    // parameter would match one whose caption is empty.
    return (!name.empty() && SameText(name, end.name)) || (!caption.empty() && caption == end.caption);
}

Unit UnitOf(const ParamDefinition& param) {
    if (param.caption.find("qualquer dia") == std::string::npos) return Unit::Day;
    // The added spaces let "ano" match as the first or last word too, but not inside "plano".
    return (" " + AnsiLowerCase(param.caption) + " ").find(" ano ") != std::string::npos ? Unit::Year : Unit::Month;
}

int InUnits(TData date, Unit unit) {
    switch (unit) {
        case Unit::Year: return date.Ano();
        // Months are numbered without a gap between years: December 2023 is 2023 * 12 + 11 = 24287
        // and January 2024 is 24288.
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

namespace {

struct Dates {
    std::optional<TData> start;
    std::optional<TData> end;
};

/// Empty when the form leaves the user no say over the period.
std::optional<Dates> DatesOf(Report& report, const PeriodParams& period) {
    if (!report.EdFindFieldControl(period.start->name).Enabled || !report.EdFindFieldControl(period.end->name).Enabled)
        return std::nullopt;
    const TnpqPowerParam& params = report.GetParams();
    return Dates{ParseDate(params.GetValues(period.start->name)), ParseDate(params.GetValues(period.end->name))};
}

}  // namespace

void RefuseReversedPeriods(Report& report) {
    for (const PeriodParams& period : PeriodsOf(report.definition())) {
        const auto dates = DatesOf(report, period);
        // Equal units pass: by month, 20/03/2024 to 05/03/2024 is 24290 on both sides, while by
        // day it is refused.
        if (!dates || !dates->start || !dates->end || InUnits(*dates->end, period.unit) >= InUnits(*dates->start, period.unit))
            continue;
        if (!period.start->reversed.empty()) throw UsageError{period.start->reversed};
        throw UsageError{Say("The period ends before it starts: {1} is {2} and {3} is {4}.",
                             {period.start->name, DateToStr(*dates->start), period.end->name, DateToStr(*dates->end)})};
    }
}

std::optional<std::pair<std::string, std::string>> AskedPeriod(Report& report) {
    // A period with an open side is passed over for the next one.
    for (const PeriodParams& period : PeriodsOf(report.definition()))
        if (const auto dates = DatesOf(report, period); dates && dates->start && dates->end)
            return std::pair{DateToStr(*dates->start), DateToStr(*dates->end)};
    return std::nullopt;
}

}  // namespace standin

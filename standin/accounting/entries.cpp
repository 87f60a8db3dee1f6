#include "standin/accounting/entries.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_set>

#include "host/sql.h"
#include "standin/accounting/chart.h"
#include "standin/accounting/entry_tables.h"
#include "standin/core/database.h"

namespace standin {
namespace {

auto KeyOf(const EntrySum& sum) { return std::tie(sum.account, sum.centre, sum.branch, sum.date, sum.activity, sum.narrative); }

std::optional<TCodigo> OptionalCode(const TValor& value) {
    if (value.IsNull()) return std::nullopt;
    return value.AsInteger();
}

/// Leaves out the closing entries of result accounts.
std::string OperatingCondition(TCodigo company, const EntryTable& table, const EntryTable::Side& side) {
    TnStringArray digits;
    for (int digit = 1; const Group& group : Groups::OfAccounts(company).All()) {
        if (group.result) digits.push_back(ValorParaSQL(std::to_string(digit)));
        ++digit;
    }
    if (digits.empty()) return {};
    return " and not (upper(" + table.origin + ") = " + ValorParaSQL(closingOrigin) + " and " + side.account +
           " in (select CONTACTB from PLANOESPEC where CODIGOEMPRESA = " + ValorParaSQL(company) +
           " and substr(CLASSIFCONTA, 1, 1) in (" + Juntar(digits, ", ") + ")))";
}

/// Collects the sums of one selection, a statement for each side of each table.
class Summation {
public:
    Summation(const EntrySelection& selection, Grouping grouping)
        : selection_{selection},
          grouping_{grouping},
          tables_{TablesOf(selection)},
          dates_{DatesOf(selection.period, grouping.date)} {}

    void AddOpening() {
        const TPeriodo period = selection_.period;
        for (const auto& table : tables_) {
            const bool toTheEnd = Opens(table) && period.inicial <= period.final;
            const auto before = toTheEnd ? " <= " + ValorParaSQL(period.final) : " < " + ValorParaSQL(period.inicial);
            for (const auto& side : table.sides) Add(table, side, Part::Opening, " and " + table.date + before);
        }
    }

    void AddPeriod() {
        for (const auto& table : tables_) {
            if (Opens(table)) continue;
            for (const auto& side : table.sides) {
                const auto operating = selection_.operating ? OperatingCondition(selection_.company, table, side) : "";
                Add(table, side, Part::Period, table.Within(selection_.period) + operating);
            }
        }
    }

    std::vector<EntrySum> Finish() {
        if (selection_.accounts) {
            const std::unordered_set<TCodigo> wanted{selection_.accounts->begin(), selection_.accounts->end()};
            std::erase_if(sums_, [&](const EntrySum& sum) { return !wanted.contains(sum.account); });
        }
        std::ranges::sort(sums_, {}, KeyOf);
        std::vector<EntrySum> merged;
        for (const auto& sum : sums_) Merge(merged, sum);
        for (auto& sum : merged)
            for (Cents* amount : {&sum.turnover.opening, &sum.turnover.debit, &sum.turnover.credit})
                *amount = selection_.currency.Convert(*amount);
        return merged;
    }

private:
    enum class Part { Opening, Period };
    enum Column { Account, Branch, Date, Centre, Activity, Narrative, Nature, Amount };

    bool Opens(const EntryTable& table) const { return table.initialLoads && selection_.loadsOpen; }

    static void Merge(std::vector<EntrySum>& sums, const EntrySum& sum) {
        if (!sums.empty() && KeyOf(sums.back()) == KeyOf(sum))
            sums.back().turnover += sum.turnover;
        else
            sums.push_back(sum);
    }

    /// Account, branch and day is the order of the indexes on LCTOCTB, so the database groups without sorting; months are put
    /// together from days for that reason. It adds whole cents, which binary floats do exactly.
    std::string Statement(const EntryTable& table, const EntryTable::Side& side, Part part, const std::string& condition) const {
        const bool byDay = part == Part::Period && grouping_.date != DateGrouping::Period;
        TnStringArray keys{side.account,
                           table.branch,
                           byDay ? table.date : "null",
                           table.centre,
                           grouping_.activity ? table.activity : "null",
                           grouping_.narrative ? table.narrative : "null",
                           side.nature};
        const auto select = "select " + Juntar(keys, ", ") + ", sum(round(" + table.amount + " * 100))";
        std::erase_if(keys, [](const std::string& key) { return key.find('.') == std::string::npos; });  // the constants
        return select + " from " + table.from + " where " + table.where + " and " + AccountCondition(selection_, side) + condition +
               " group by " + Juntar(keys, ", ");
    }

    void Add(const EntryTable& table, const EntryTable::Side& side, Part part, const std::string& condition) {
        ForEachRow(Statement(table, side, part, condition), {}, [&](std::span<const TValor> row) {
            EntrySum sum{.account = row[Account].AsInteger(),
                         .centre = row[Centre].AsInteger(),
                         .branch = row[Branch].AsInteger(),
                         .date = row[Date].IsNull() ? 0 : PlaceOf(row[Date].AsDate()),
                         .activity = OptionalCode(row[Activity]),
                         .narrative = OptionalCode(row[Narrative])};
            const Cents amount = std::llround(row[Amount].AsFloat());
            const bool debit = row[Nature].AsInteger() == ntDevedora;
            if (part == Part::Opening)
                sum.turnover.opening = debit ? amount : -amount;
            else
                (debit ? sum.turnover.debit : sum.turnover.credit) = amount;
            Merge(sums_, sum);
        });
    }

    int PlaceOf(TData day) const { return static_cast<int>(std::ranges::upper_bound(dates_, day) - dates_.begin()) - 1; }

    const EntrySelection& selection_;
    const Grouping grouping_;
    const std::vector<EntryTable> tables_;
    const std::vector<TData> dates_;
    std::vector<EntrySum> sums_;
};

}  // namespace

Cents Currency::Convert(Cents stored) const {
    if (!quotation.valor && share == 100) return stored;
    return ToCents(quotation.ConverterValorEmMoeda(ToAmount(stored)) * share / 100);
}

std::vector<EntrySum> SumEntries(const EntrySelection& selection, Grouping grouping) {
    Summation summation{selection, grouping};
    if (selection.withOpening) summation.AddOpening();
    summation.AddPeriod();
    return summation.Finish();
}

std::vector<EntrySum> SumOpening(const EntrySelection& selection) {
    Summation summation{selection, {}};
    summation.AddOpening();
    return summation.Finish();
}

std::vector<TData> DatesOf(TPeriodo period, DateGrouping grouping) {
    if (grouping == DateGrouping::Period) return {period.final};
    const bool byDay = grouping == DateGrouping::Day;
    // A period that ends before it starts still has a place for the opening balance.
    std::vector dates{byDay ? period.inicial : period.inicial.InicioDoMes()};
    for (;;) {
        const TData last = byDay ? dates.back() : dates.back().FimDoMes();
        if (last >= period.final) return dates;
        dates.push_back(last + 1);
    }
}

std::vector<TCodigo> SelectBranches(TCodigo company, std::string_view branches) {
    std::vector<TCodigo> codes;
    ForEachRow("select CODIGOESTAB from ESTAB where CODIGOEMPRESA = :pCodigoEmpresa" + FilterInterval("CODIGOESTAB", branches) +
                   " order by CODIGOESTAB",
               {company}, [&](std::span<const TValor> row) { codes.push_back(row[0].AsInteger()); });
    return codes;
}

}  // namespace standin

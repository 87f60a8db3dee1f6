/*
 * Builds and runs the SQL that adds up accounting entries, and returns one sum for each
 * combination of account, centre, branch, date place, activity and narrative. For each table,
 * Summation plans passes made of date windows, writes one statement per side, and turns each
 * amount column into an EntrySum. Finish then filters, sorts, merges and converts what the
 * statements collected. The date functions at the end number the places that windows and sums
 * refer to, so DateCount, DateAt and PlaceOf must agree with one another.
 */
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

// Used both to sort and to compare neighbours, so that equal keys end up side by side. It ties
// references, so the sum must outlive the key.
auto KeyOf(const EntrySum& sum) { return std::tie(sum.account, sum.centre, sum.branch, sum.date, sum.activity, sum.narrative); }

std::optional<TCodigo> OptionalCode(const TValor& value) {
    if (value.IsNull()) return std::nullopt;
    return value.AsInteger();
}

/// Leaves out the period's closing entries on result accounts.
std::string OperatingCondition(const EntrySelection& selection, const EntryTable& table, const EntryTable::Side& side) {
    TnStringArray digits;
    for (int digit = 1; const Group& group : Groups::OfAccounts(selection.company).All()) {
        if (group.result) digits.push_back(ValorParaSQL(std::to_string(digit)));
        ++digit;
    }
    // With no result groups there is nothing to leave out, and the list in the condition below
    // would be empty.
    if (digits.empty()) return {};
    // Tests origin, period and account together, so closing entries dated before the period still
    // count towards the opening balance. The first character of the classification picks the
    // group, as in Groups::Of.
    return " and not (upper(" + table.origin + ") = " + ValorParaSQL(kClosingOrigin) + " and " + table.Within(selection.period) +
           " and " + side.account +
           " in (select CONTACTB from PLANOESPEC where CODIGOEMPRESA = " + ValorParaSQL(selection.company) +
           " and substr(CLASSIFCONTA, 1, 1) in (" + Juntar(digits, ", ") + ")))";
}

/// The dates that one amount column of a statement adds up.
struct Window {
    std::string condition;
    bool opening = false;
    // The index in DatesOf that the sum is given when its row carries no day.
    int place = 0;
};

/// One statement for each side of a table.
struct Pass {
    std::vector<Window> windows;
    /// Covers all the windows.
    std::string dates;
    // Rows then carry their own date, and PlaceOf finds the place instead of the window.
    bool byDay = false;
};

/// Collects the sums of one selection. The statements go by account, branch and date, which is the order of the indexes on
/// LCTOCTB, so the database sorts nothing and never visits that table.
class Summation {
public:
    // Only a reference to the selection is kept, so it must outlive this object.
    Summation(const EntrySelection& selection, Grouping grouping)
        : selection_{selection}, grouping_{grouping}, dates_{DateCount(selection.period, grouping.date)} {}

    std::vector<EntrySum> Opening() {
        for (const auto& table : TablesOf(selection_)) Add(table, OpeningPass(table));
        return Finish();
    }

    std::vector<EntrySum> All() {
        for (const auto& table : TablesOf(selection_))
            for (const Pass& pass : PassesOver(table)) Add(table, pass);
        return Finish();
    }

private:
    // The positions in both kinds of statement. GroupingStatement and SeekingStatement must select
    // in this order, with the amounts of the windows starting at FirstWindow.
    enum Column { Account, Branch, Day, Centre, Activity, Narrative, Nature, FirstWindow };

    // Such a table counts as opening balance up to the period's last day, even for entries dated
    // inside the period. A period that ends before it starts goes by the ordinary rule instead.
    bool OpensWhole(const EntryTable& table) const {
        return table.initialLoads && selection_.loadsOpen && selection_.period.inicial <= selection_.period.final;
    }

    Pass OpeningPass(const EntryTable& table) const {
        const auto before =
            OpensWhole(table) ? table.UpTo(selection_.period.final) : table.date + " < " + ValorParaSQL(selection_.period.inicial);
        return {.windows = {{.condition = before, .opening = true}}, .dates = before};
    }

    /// Whether each sum is one stretch of an index.
    bool Seeks(const EntryTable& table) const { return table.indexedBySide && !grouping_.activity && !grouping_.narrative; }

    /// A column for each month is quicker than a row for each day only while the columns are few, or each has its own stretch.
    Pass PeriodPass(const EntryTable& table) const {
        // Without its own index stretches, a period of 12 months gets 12 columns, while one of 13
        // is read by day and gathered into months by PlaceOf.
        const std::size_t mostColumns = Seeks(table) ? 120 : 12;
        const TPeriodo period = selection_.period;
        const auto within = table.Within(period);
        if (grouping_.date == DateGrouping::Period) return {.windows = {{within}}, .dates = within};
        if (grouping_.date == DateGrouping::Day || dates_ > mostColumns)
            return {.windows = {{within}}, .dates = within, .byDay = true};

        Pass pass{.dates = within};
        for (std::size_t place = 0; place < dates_; ++place) {
            // DateAt gives the first day of the month, so the outer months are cut to the period.
            // From 10 January to 20 March the windows are 10 to 31 January, all of February, and 1
            // to 20 March.
            const TData month = DateAt(period, DateGrouping::Month, place);
            pass.windows.push_back(
                {.condition = table.Within({std::max(month, period.inicial), std::min(month.FimDoMes(), period.final)}),
                 .place = static_cast<int>(place)});
        }
        return pass;
    }

    std::vector<Pass> PassesOver(const EntryTable& table) const {
        const Pass opening = OpeningPass(table);
        // Everything in this table is already in the opening window, so a period pass would count
        // its entries twice.
        if (OpensWhole(table)) return selection_.withOpening ? std::vector{opening} : std::vector<Pass>{};
        Pass pass = PeriodPass(table);
        if (!selection_.withOpening) return {pass};
        // Kept as a separate pass, so that the entries before the period are not split into a row
        // for each day.
        if (pass.byDay) return {opening, pass};

        pass.windows.push_back(opening.windows.front());
        // The shared date range must now reach back over the opening window too. Taking the later
        // end keeps that window covered when the period ends before it starts.
        pass.dates = table.UpTo(std::max(selection_.period.inicial, selection_.period.final));
        return {pass};
    }

    std::string FromWhere(const EntryTable& table, const EntryTable::Side& side, const std::string& condition) const {
        return " from " + table.from + " where " + condition +
               (selection_.operating ? OperatingCondition(selection_, table, side) : "");
    }

    /// Tests every row against every window.
    std::string GroupingStatement(const EntryTable& table, const EntryTable::Side& side, const Pass& pass) const {
        // Keys that are not asked for become null but keep their position, so SumOf can read every
        // row alike.
        TnStringArray keys{side.account,
                           table.branch,
                           pass.byDay ? table.date : "null",
                           table.centre,
                           grouping_.activity ? table.activity : "null",
                           grouping_.narrative ? table.narrative : "null",
                           side.nature};
        std::string sql = "select " + Juntar(keys, ", ");
        for (const auto& window : pass.windows)
            sql += ", " + table.SumOfCents() + (window.condition == pass.dates ? "" : " filter (where " + window.condition + ")");
        sql += FromWhere(table, side, table.where + " and " + AccountCondition(selection_, side) + " and " + pass.dates);

        // Real columns are recognised by the dot after their table alias. Constants must leave the
        // group by, where SQLite would take a bare integer for a column position.
        const auto isConstant = [](const std::string& key) { return key.find('.') == std::string::npos; };
        std::erase_if(keys, isConstant);
        return sql + " group by " + Juntar(keys, ", ");
    }

    /// The same columns, each window being looked up in the index, so that twelve months cost little more than one period.
    std::string SeekingStatement(const EntryTable& table, const EntryTable::Side& side, const Pass& pass) const {
        // The subquery K lists each account and branch once, and each window adds a correlated sum
        // for that pair. The day is null, so dates come from the windows.
        std::string sql = "select K.CONTACTB, K.CODIGOESTAB, null, null, null, null, " + side.nature;
        for (const auto& window : pass.windows)
            sql += ", (select " + table.SumOfCents() + FromWhere(table, side, OfSideKey(table, side) + " and " + window.condition) +
                   ")";
        // Given the statistics that the schema sets, SQLite hops from each key to the next by itself here.
        return sql + " from (select distinct " + side.account + " CONTACTB, " + table.branch + " CODIGOESTAB from " + table.from +
               " where " + table.where + " and " + AccountCondition(selection_, side) + ") K";
    }

    std::string Statement(const EntryTable& table, const EntryTable::Side& side, const Pass& pass) const {
        // A pass by day needs a row for each date, which the seeking form cannot give.
        return Seeks(table) && !pass.byDay ? SeekingStatement(table, side, pass) : GroupingStatement(table, side, pass);
    }

    void Add(const EntryTable& table, const Pass& pass) {
        for (const auto& side : table.sides)
            ForEachRow(Statement(table, side, pass), {}, [&](std::span<const TValor> row) {
                // One row yields up to one sum for each window. The column advances even when the
                // amount is null, or later amounts would be read against the wrong window.
                for (std::size_t column = FirstWindow; const Window& window : pass.windows)
                    if (const TValor& cents = row[column++]; !cents.IsNull()) Merge(sums_, SumOf(row, table, window, cents));
            });
    }

    EntrySum SumOf(std::span<const TValor> row, const EntryTable& table, const Window& window, const TValor& cents) const {
        // A null day means that the window decides the place; an opening window keeps place 0, so
        // the opening balance goes to the first date.
        EntrySum sum{.account = row[Account].AsInteger(),
                     .centre = row[Centre].AsInteger(),
                     .branch = row[Branch].AsInteger(),
                     .date = row[Day].IsNull() ? window.place : PlaceOf(selection_.period, grouping_.date, row[Day].AsDate()),
                     .activity = OptionalCode(row[Activity]),
                     .narrative = OptionalCode(row[Narrative])};
        // Passes on the column name without its alias. If there is no dot, npos + 1 wraps to 0 and
        // the whole name is kept.
        const Cents amount = SummedCents(cents, table.table, table.amount.substr(table.amount.find('.') + 1), selection_.company);
        const bool debit = row[Nature].AsInteger() == ntDevedora;
        // The opening balance is one signed figure, positive for debit, while movements keep debit
        // and credit apart without a sign.
        if (window.opening)
            sum.turnover.opening = debit ? amount : -amount;
        else
            (debit ? sum.turnover.debit : sum.turnover.credit) = amount;
        return sum;
    }

    static void Merge(std::vector<EntrySum>& sums, const EntrySum& sum) {
        // Looks only at the last sum. While rows arrive this merely shortens the list; Finish must
        // sort before it can merge every equal key.
        if (!sums.empty() && KeyOf(sums.back()) == KeyOf(sum))
            sums.back().turnover += sum.turnover;
        else
            sums.push_back(sum);
    }

    /// Converts last, so that what cancels out in the stored currency is 0 in any other.
    std::vector<EntrySum> Finish() {
        // No value keeps all accounts, whereas an empty list drops every sum.
        if (selection_.accounts) {
            const std::unordered_set<TCodigo> wanted{selection_.accounts->begin(), selection_.accounts->end()};
            std::erase_if(sums_, [&](const EntrySum& sum) { return !wanted.contains(sum.account); });
        }
        std::ranges::sort(sums_, {}, KeyOf);
        std::vector<EntrySum> merged;
        for (const auto& sum : sums_) Merge(merged, sum);
        // At a quotation of 3, debits of 1.00 and 1.00 against a credit of 2.00 would convert
        // separately to 0.33 + 0.33 - 0.67 = -0.01. An opening balance added up first stays at 0.
        for (auto& sum : merged)
            for (Cents* amount : {&sum.turnover.opening, &sum.turnover.debit, &sum.turnover.credit})
                *amount = selection_.currency.Convert(*amount);
        return merged;
    }

    const EntrySelection& selection_;
    const Grouping grouping_;
    /// How many of DatesOf the period there are.
    const std::size_t dates_;
    std::vector<EntrySum> sums_;
};

}  // namespace

Cents Currency::Convert(Cents stored) const {
    // Returns the stored cents untouched, with no detour through floating point.
    if (!quotation.valor && share == 100) return stored;
    // The share is a percentage: 10.00 at a quotation of 5 with a share of 50 gives 1.00.
    return ToCents(quotation.ConverterValorEmMoeda(ToAmount(stored)) * share / 100);
}

std::vector<EntrySum> SumEntries(const EntrySelection& selection, Grouping grouping) {
    return Summation{selection, grouping}.All();
}

std::vector<EntrySum> SumOpening(const EntrySelection& selection) { return Summation{selection, {}}.Opening(); }

std::vector<TData> DatesOf(TPeriodo period, DateGrouping grouping) {
    std::vector<TData> dates;
    for (std::size_t place = 0; place < DateCount(period, grouping); ++place) dates.push_back(DateAt(period, grouping, place));
    return dates;
}

// A period that ends before it starts still has a place for the opening balance.
std::size_t DateCount(TPeriodo period, DateGrouping grouping) {
    // A single day also has one place, whatever the grouping.
    if (grouping == DateGrouping::Period || period.final <= period.inicial) return 1;
    // Both ends count: from day 1 to day 31 the difference is 30, giving 31 places.
    if (grouping == DateGrouping::Day) return static_cast<std::size_t>(period.final - period.inicial) + 1;
    return static_cast<std::size_t>(MonthsBetween(period.inicial, period.final));
}

TData DateAt(TPeriodo period, DateGrouping grouping, std::size_t place) {
    if (grouping == DateGrouping::Period) return period.final;
    if (grouping == DateGrouping::Day) return period.inicial + static_cast<int>(place);
    // Place 0 of a period that starts on 10 January is 1 January, which lies before the period;
    // PeriodPass cuts it back.
    return period.inicial.InicioDoMes().IncMonth(static_cast<int>(place));
}

int PlaceOf(TPeriodo period, DateGrouping grouping, TData day) {
    if (grouping == DateGrouping::Period) return 0;
    if (grouping == DateGrouping::Day) return day - period.inicial;
    // MonthsBetween counts both end months, hence the subtraction. From 10 January, a day in March
    // counts 3 and gets place 2, the same that DateAt turns into 1 March.
    return MonthsBetween(period.inicial, day) - 1;
}

// Codes come from ESTAB, so a selected branch that the company does not have is absent from the
// result.
std::vector<TCodigo> SelectBranches(TCodigo company, std::string_view branches) {
    std::vector<TCodigo> codes;
    ForEachRow("select CODIGOESTAB from ESTAB where CODIGOEMPRESA = :pCodigoEmpresa" + FilterInterval("CODIGOESTAB", branches) +
                   " order by CODIGOESTAB",
               {company}, [&](std::span<const TValor> row) { codes.push_back(row[0].AsInteger()); });
    return codes;
}

}  // namespace standin

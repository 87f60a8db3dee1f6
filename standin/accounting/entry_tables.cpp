/*
 * Builds the pieces of SQL with which entries, initial loads and closing entries are read by one
 * kind of statement. TablesOf picks the tables for a selection and completes their conditions; a
 * caller then joins a table's from and where with the account condition of one side and a
 * condition on dates. SideKeys and OfSideKey belong together: the first gives a table K of
 * accounts and branches, and the second ties rows to K. The alias L runs through the conditions,
 * so each from text must define it.
 */
#include "standin/accounting/entry_tables.h"

#include <set>

#include "host/sql.h"
#include "standin/core/session.h"

namespace standin {
namespace {

// A row is read once for each side, so an entry of 500 cents counts 500 for its debit account and
// -500 for its credit account. Where one account is null, AccountCondition drops the row on that
// side.
const std::vector<EntryTable::Side> kDebitAndCredit{{"L.CONTACTBDEB", "1"}, {"L.CONTACTBCRED", "-1"}};

EntryTable Entries(const Currency& currency) {
    return {.table = "LCTOCTB",
            .from = "LCTOCTB L",
            .sides = kDebitAndCredit,
            .branch = "L.CODIGOESTAB",
            .date = "L.DATALCTOCTB",
            .amount = currency.functional ? "L.VALORLCTOMOEDA" : "L.VALORLCTOCTB",
            .origin = "L.CODIGOORIGLCTOCTB",
            .activity = "L.CODIGOATIVDIF",
            .narrative = "L.CODIGOHISTCTB",
            .complement = "L.COMPLHIST",
            .document = "L.NUMERODCTO",
            .key = "L.CHAVELCTOCTB",
            .indexedBySide = true};
}

// Starts from the accounting entry because the join keeps it as L: branch, origin, narrative,
// document and key still come from there. Account, date, centre and amount come from the
// managerial row G, whose single side takes its sign from a column.
EntryTable ManagerialEntries(const Currency& currency) {
    EntryTable table = Entries(currency);
    table.table = "LCTOGER";
    table.from = "LCTOGER G join LCTOCTB L on L.CODIGOEMPRESA = G.CODIGOEMPRESA and L.CHAVELCTOCTB = G.CHAVELCTOCTB";
    table.sides = {{"G.CONTACTB", "G.NATURLCTOCTB"}};
    table.date = "G.DATALCTOCTB";
    table.centre = "G.CODIGOCENTROCUSTO";
    // The account is now in G and the branch in L, so the index that Entries promises does not
    // apply.
    table.indexedBySide = false;
    // Must come before the next line, which replaces the accounting amount with the share.
    table.wholeAmount = table.amount;
    table.amount = currency.functional ? "G.VALORLCTOGERMOEDA" : "G.VALORLCTOGER";
    return table;
}

EntryTable FunctionalClosingEntries() {
    return {.table = "ZERAMENTOCTBMOEDA",
            .from = "ZERAMENTOCTBMOEDA L",
            .sides = kDebitAndCredit,
            .branch = "L.CODIGOESTAB",
            .date = "L.DATAZERAMENTO",
            .amount = "L.VALORZERAMENTO",
            .origin = "L.CODIGOORIGLCTOCTB",
            .narrative = "L.CODIGOHISTCTB",
            .complement = "L.COMPLHIST",
            .key = "L.CHAVEZERAMENTO"};
}

// The where text begins with " and " because OfCompany puts it straight after the company. The
// constant origin 'LN' lets Omit treat loads like entries, so omitting the origin LN leaves the
// loads out.
EntryTable InitialLoads(Book book, TCodigo currency) {
    const bool managerial = book == Book::Managerial;
    return {.table = managerial ? "IMPLSALDOGER" : "IMPLSALDOCTB",
            .from = managerial ? "IMPLSALDOGER L" : "IMPLSALDOCTB L",
            .where = " and L.CODIGOMOEDA = " + ValorParaSQL(currency),
            .sides = {{"L.CONTACTB", managerial ? "L.NATURSALDOGER" : "L.NATUREZASALDO"}},
            .branch = "L.CODIGOESTAB",
            .date = "L.DATASALDO",
            .amount = managerial ? "L.VALORSALDOGER" : "L.VALORSALDO",
            .origin = "'LN'",
            .centre = managerial ? "L.CODIGOCENTROCUSTO" : "null",
            .initialLoads = true};
}

std::string OfCompany(const EntryTable& table, const EntrySelection& selection) {
    return "L.CODIGOEMPRESA = " + ValorParaSQL(selection.company) + table.where;
}

/// Leaves out the rows of these origins that also meet the further conditions.
std::string Omit(const EntryTable& table, std::string_view origins, const std::string& further = {}) {
    // Both sides are in upper case, so the match ignores case. The further conditions narrow what
    // is left out, not what is kept. Without a condition on origins nothing is added, since "not
    // ()" is not valid SQL.
    const auto listed = FilterInterval("upper(" + table.origin + ")", AnsiUpperCase(origins), TInclusao::Texto, TLigacao::Sozinha);
    return listed.empty() ? "" : " and not (" + listed + further + ")";
}

constexpr std::size_t kMostListed = 50'000;

// No list at all counts as too many, which is why AtLeast may dereference the codes after this
// test. A list of exactly 50,000 codes is still written out.
bool TooManyToList(const std::optional<std::vector<TCodigo>>& codes) { return !codes || codes->size() > kMostListed; }

/// Keeps the rows with these codes, or with any when they are too many to list.
std::string AtLeast(const std::string& column, const std::optional<std::vector<TCodigo>>& codes) {
    // Rows with other codes pass here too, so whoever reads them must still pick out the codes
    // wanted.
    if (TooManyToList(codes)) return column + " is not null";
    // An empty list, unlike a missing one, asks for nothing. It gets a false condition because "in
    // ()" is not standard SQL.
    if (codes->empty()) return "0 = 1";

    TnStringArray listed;
    for (const TCodigo code : *codes) listed.push_back(std::to_string(code));
    return column + " in (" + Juntar(listed, ", ") + ")";
}

}  // namespace

std::string EntryTable::Within(TPeriodo period) const {
    return date + " >= " + ValorParaSQL(period.inicial) + " and " + UpTo(period.final);
}

// Before the next day, so that a stored day that does not exist, such as 2025-04-31, falls in its month and is read there, and
// not between that month and the next, where no statement would read it.
std::string EntryTable::UpTo(TData last) const {
    const TData kLastDay{9999, 12, 31};
    // The last day of year 9999 has no next day to compare with, so the upper bound is dropped.
    // Rows without a date stay out, as they do under the comparison.
    return last >= kLastDay ? date + " is not null" : date + " < " + ValorParaSQL(last + 1);
}

std::string EntryTable::SumOfCents() const { return Session::Current().database().SumOfCents(table, amount, date); }

std::vector<EntryTable> TablesOf(const EntrySelection& selection) {
    const Currency& currency = selection.currency;
    const bool managerial = selection.book == Book::Managerial;
    std::vector tables{managerial ? ManagerialEntries(currency) : Entries(currency),
                       InitialLoads(selection.book, currency.functional)};
    // In the managerial book, and when no functional currency is set, these entries take no part.
    if (currency.functional && !managerial) tables.push_back(FunctionalClosingEntries());

    for (auto& table : tables) {
        // OfCompany reads the where that the table was created with, so this must run before where
        // is overwritten below.
        table.whereInAnyBranch = OfCompany(table, selection) + Omit(table, Juntar(selection.omittedOrigins, ";"));
        // The filter leaves out its origins within its own period alone: with a filter for
        // January, an entry of such an origin dated in February stays.
        if (const auto& filter = selection.entryFilter)
            table.whereInAnyBranch += Omit(table, filter->origens, " and " + table.Within(filter->periodo));
        if (managerial && selection.centres) table.whereInAnyBranch += " and " + AtLeast(table.centre, selection.centres);
        table.where = table.whereInAnyBranch + FilterInterval(table.branch, selection.branches);
        // The check wants the bare column name, so the alias is cut off: "L.DATASALDO" becomes
        // "DATASALDO".
        Session::Current().database().CheckStoredDates(table.table, table.date.substr(table.date.find('.') + 1));
    }
    return tables;
}

std::string AccountCondition(const EntrySelection& selection, const EntryTable::Side& side) {
    return AtLeast(side.account, selection.accounts);
}

bool KeepsEveryAccount(const EntrySelection& selection) { return TooManyToList(selection.accounts); }

// With codes 3 and 7 the query gives 3, then the least above 3, which is 7, then null, where the
// recursion stops. Without rows it gives a single null. The rows text must already contain a
// where, because a further " and " is added to it.
std::string EachCode(const std::string& name, const std::string& code, const std::string& column, const std::string& rows) {
    const std::string least = "select min(" + column + ") from " + rows;
    return least + " union all select (" + least + " and " + column + " > " + name + "." + code + ") from " + name + " where " +
           code + " is not null";
}

std::string SideKeys(const EntrySelection& selection, const EntryTable& table, const EntryTable::Side& side) {
    const std::string& account = side.account;
    const std::string& branch = table.branch;
    const std::string least = " from " + table.from + " where " + table.where;
    const auto leastOf = [&](const std::string& column, const std::string& condition) {
        return "(select min(" + column + ")" + least + " and " + condition + ")";
    };
    // The accounts listed, or each account after the one before; then each of their branches after the one before. A null ends
    // either walk, and an account listed without rows here has no first branch.
    std::string accounts;
    if (KeepsEveryAccount(selection)) {
        accounts = EachCode("ACCOUNTS", "CONTACTB", account, table.from + " where " + table.where);
    } else if (selection.accounts->empty()) {
        // "values" needs at least one row, so an empty list uses a minimum over no rows instead.
        // Its one null is dropped by the next step.
        accounts = "select min(" + account + ")" + least + " and " + AccountCondition(selection, side);
    } else {
        // The set removes duplicates. An account listed twice would appear twice in K, and a join
        // with K would count its rows twice.
        const std::set<TCodigo> listed(selection.accounts->begin(), selection.accounts->end());
        TnStringArray rows;
        for (const TCodigo code : listed) rows.push_back("(" + std::to_string(code) + ")");
        accounts = "values " + Juntar(rows, ", ");
    }
    // An account 10 with branches 1 and 3 yields (10, 1), (10, 3) and (10, null); the null ends
    // the walk and the last select removes it. The closing K is the alias that OfSideKey refers
    // to.
    return "(with recursive ACCOUNTS (CONTACTB) as (" + accounts + "), KEYS (CONTACTB, CODIGOESTAB) as (select CONTACTB, " +
           leastOf(branch, account + " = ACCOUNTS.CONTACTB") +
           " from ACCOUNTS where CONTACTB is not null union all select CONTACTB, " +
           leastOf(branch, account + " = KEYS.CONTACTB and " + branch + " > KEYS.CODIGOESTAB") +
           " from KEYS where CODIGOESTAB is not null) select CONTACTB, CODIGOESTAB from KEYS where CODIGOESTAB is not null) K";
}

// Given a range of branches as well, SQLite would walk that range instead of going to the key's branch and dates.
std::string OfSideKey(const EntryTable& table, const EntryTable::Side& side) {
    // The selection's branches still hold although whereInAnyBranch lacks them, because SideKeys
    // finds the branches of K under the full where.
    return table.whereInAnyBranch + " and " + side.account + " = K.CONTACTB and " + table.branch + " = K.CODIGOESTAB";
}

// The currency is the argument, not that of the selection. Omitted origins, entry filter,
// accounts, centres and period play no part in the count.
bool HasInitialLoads(const EntrySelection& selection, TCodigo currency) {
    const EntryTable loads = InitialLoads(selection.book, currency);
    const auto condition = OfCompany(loads, selection) + FilterInterval(loads.branch, selection.branches);
    return PegarValorCampo(loads.from, "count(*)", condition).AsInteger() > 0;
}

}  // namespace standin

// The tables that hold entries, described alike, so that one statement text reads any of them.
#pragma once

#include <string>
#include <vector>

#include "standin/accounting/entries.h"

namespace standin {

inline constexpr char kClosingOrigin[] = "ZZ";
inline constexpr char kIfrsAdjustmentOrigin[] = "AI";

/// The members are SQL; "null" stands for a column that the table lacks.
struct EntryTable {
    /// An account that a row posts to, which may be null, and 1 for a debit or -1 for a credit.
    struct Side {
        std::string account;
        std::string nature;
    };

    /// The table that holds the amount and the date.
    std::string table;
    std::string from;
    /// Company, branches, origins and currency; neither dates nor accounts.
    std::string where;
    /// The same without the branches.
    std::string whereInAnyBranch;
    std::vector<Side> sides;
    std::string branch;
    std::string date;
    std::string amount;
    std::string origin;
    std::string centre = "null";
    std::string activity = "null";
    std::string narrative = "null";
    std::string complement = "null";
    std::string document = "null";
    std::string key = "null";
    /// Of a managerial entry: the amount of the accounting entry that it is a share of.
    std::string wholeAmount = "null";
    bool initialLoads = false;
    /// Each side has an index by company, account, branch and date.
    bool indexedBySide = false;

    /// The condition for the rows dated inside the period.
    std::string Within(TPeriodo period) const;
    /// The condition for the rows dated on the day or before.
    std::string UpTo(TData last) const;
    /// The sum of the rows' amounts in whole cents, which stops the statement at a row whose amount or date is none.
    std::string SumOfCents() const;
};

/// The tables that the selection reads.
std::vector<EntryTable> TablesOf(const EntrySelection& selection);

/// A condition that keeps at least the selection's accounts. It keeps all when they are too many to list.
std::string AccountCondition(const EntrySelection& selection, const EntryTable::Side& side);
/// Whether AccountCondition and SideKeys keep every account, as they do when the selection is too many to list.
bool KeepsEveryAccount(const EntrySelection& selection);

/// The body of a recursive query NAME (CODE) that goes from the least value of the column in the rows (a table and its condition)
/// to each next one, a seek for each where an index leads with the condition's equal columns and then the column; its last row
/// is null.
std::string EachCode(const std::string& name, const std::string& code, const std::string& column, const std::string& rows);

/// The accounts and branches to which the side posts in the rows that the table's condition keeps, those of the selection's
/// accounts, as a table K of CONTACTB and CODIGOESTAB. Of a table indexed by side: it seeks from each to the next in the index,
/// so that it takes a few steps for each, however many rows they have, and of accounts listed it seeks those alone.
std::string SideKeys(const EntrySelection& selection, const EntryTable& table, const EntryTable::Side& side);

/// The condition for the rows of the table that post on the side to the account and branch of K, with SideKeys.
std::string OfSideKey(const EntryTable& table, const EntryTable::Side& side);

/// Whether the selection's branches have initial loads in the currency.
bool HasInitialLoads(const EntrySelection& selection, TCodigo currency);

}  // namespace standin

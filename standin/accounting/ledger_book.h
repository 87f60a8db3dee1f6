// A period's entries, posted to their accounts: what the two ledger providers list.
#pragma once

#include <bit>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "standin/accounting/entries.h"

namespace standin {

struct EntryTable;

/// An accounting entry, or a centre's share of one side of it.
struct Entry {
    TData date;
    TCodigo branch = 0;
    TCodigo key = 0;
    /// 0 for an absent side.
    TCodigo debitAccount = 0;
    TCodigo creditAccount = 0;
    Cents amount = 0;
    /// Of a share: the accounting entry's amount.
    Cents wholeAmount = 0;
    std::string history;
    std::string document;
    std::string origin;
};

/// One side of an entry.
struct Posting {
    const Entry* entry;
    int side;

    /// Debits - credits.
    Cents Net() const { return side * entry->amount; }
    TCodigo OtherAccount() const { return side == ntDevedora ? entry->creditAccount : entry->debitAccount; }
};

class LedgerBook {
public:
    /// Of an account or, in the managerial book, of an account and a centre.
    struct Sheet {
        /// Debits - credits before the period, with the initial loads dated inside it.
        Cents opening = 0;
        /// By date, branch and key; an entry's debit before its credit.
        std::vector<Posting> postings;

        bool IsBlank() const { return opening == 0 && postings.empty(); }
    };
    struct SheetKey {
        TCodigo account;
        TCodigo centre = 0;  ///< 0 in the accounting book

        bool operator==(const SheetKey&) const = default;
    };
    struct SheetHash {
        std::size_t operator()(const SheetKey& key) const { return key.account ^ std::rotr<std::uint64_t>(key.centre, 32); }
    };
    /// Accounts outside the selection may have incomplete sheets.
    using Sheets = std::unordered_map<SheetKey, Sheet, SheetHash>;

    explicit LedgerBook(EntrySelection selection);
    LedgerBook(const LedgerBook&) = delete;
    LedgerBook& operator=(const LedgerBook&) = delete;

    const Sheets& sheets() const { return sheets_; }

private:
    void Read(const EntrySelection& selection, const EntryTable& table);

    std::map<TCodigo, std::string> narratives_;
    std::deque<Entry> entries_;
    Sheets sheets_;
};

}  // namespace standin

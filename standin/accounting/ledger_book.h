// A period's entries, posted to their accounts: what the two ledger providers list.
#pragma once

#include <bit>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "standin/accounting/entries.h"
#include "standin/accounting/entry_tables.h"
#include "standin/core/database.h"

namespace standin {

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

/// Each sheet's opening balance, as Sheet has it. Accounts outside the selection may be missing or incomplete.
std::unordered_map<SheetKey, Cents, SheetHash> SumSheetOpenings(EntrySelection selection);

/// The accounting book read one account at a time, for a ledger that lists its accounts in turn: only the account being read is
/// held.
class AccountSheets {
public:
    explicit AccountSheets(EntrySelection selection);
    AccountSheets(const AccountSheets&) = delete;
    AccountSheets& operator=(const AccountSheets&) = delete;

    /// Valid until the next call.
    const Sheet& Read(TCodigo account);
    /// The postings to the selection's accounts, counted by the database.
    std::int64_t CountLines() const;

private:
    struct Source {
        EntryTable table;
        /// Of a table without an index by side, read whole once: few rows.
        std::unordered_map<TCodigo, std::vector<Posting>> postings;
        /// Of one with it: the branches that its rows have, listed so that each side's index serves the period's dates too.
        std::string branches;
    };
    void ReadSide(const Source& source, std::size_t side, TCodigo account);

    EntrySelection selection_;
    std::unordered_map<SheetKey, Cents, SheetHash> openings_;
    std::map<TCodigo, std::string> narratives_;
    std::vector<Source> sources_;
    /// Those of the tables read whole, then those of the account.
    std::deque<Entry> kept_, entries_;
    Sheet sheet_;
};

/// The shares of the managerial book one at a time, in an order that the database sorts: however many there are, only the one at
/// hand is held. Of the initial loads only the opening balances tell, as in a sheet.
class ShareStream {
public:
    /// What the shares are sorted by, before their key and side: an entry's debit comes before its credit.
    enum class Term {
        AccountPlace,  ///< the account's place among the account places given
        CentrePlace,
        Account,  ///< the code
        Centre,
        Date,
        Branch,
    };
    /// A code and its place in the order of its chart.
    struct Place {
        TCodigo code;
        std::size_t place;
    };
    struct Share {
        Entry entry;
        int side = ntDevedora;
        TCodigo account = 0;
        TCodigo centre = 0;

        Posting AsPosting() const { return {&entry, side}; }
    };

    /// The places are needed only by the terms that sort by them; a code without one comes either first or last.
    ShareStream(EntrySelection selection, std::span<const Term> order, std::vector<Place> accounts = {},
                std::vector<Place> centres = {});
    ShareStream(const ShareStream&) = delete;
    ShareStream& operator=(const ShareStream&) = delete;
    ~ShareStream();

    /// Null after the last; valid until the next call. A failure of the database raises, also after some shares.
    const Share* Next();
    /// How many Next gives, counted by the database.
    std::int64_t Count() const;

private:
    EntrySelection selection_;
    EntryTable table_;
    std::map<TCodigo, std::string> narratives_;
    std::unique_ptr<RowStream> rows_;
    Share share_;
};

}  // namespace standin

// A period's entries, posted to their accounts: what the two ledger providers list.
#pragma once

#include <bit>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "standin/accounting/entries.h"
#include "standin/accounting/entry_tables.h"
#include "standin/core/database.h"
#include "standin/core/statement.h"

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

/// In another currency, each sheet's closing balance as the trial balance converts it: each branch's opening, debits and credits
/// apart, where a book converts each entry. Converted one by one, a sheet's entries come to some cents more or less, which the
/// book makes up with a line of its own, so that each sheet closes at the trial balance's figure. None where nothing is converted.
std::optional<std::unordered_map<SheetKey, Cents, SheetHash>> SumConvertedClosings(EntrySelection selection);

/// The columns of an entry's rows as the books select them. Those that the table writes as a literal, such as the centre of a book
/// without centres, are the same in every row: they are not selected, and so not read again for each row.
class EntryColumns {
public:
    EntryColumns() = default;
    explicit EntryColumns(const EntryTable& table);

    const std::vector<std::string>& selected() const { return selected_; }
    /// Date, branch, key, centre, amount, whole amount, narrative, complement, document, origin, then each side's account and
    /// nature.
    std::size_t size() const { return places_.size(); }
    /// Of a row read with the selected columns.
    const TValor& Of(std::span<const TValor> row, std::size_t column) const {
        const int place = places_[column];
        return place < 0 ? literals_[column] : row[place];
    }

private:
    std::vector<std::string> selected_;
    /// In the row read, or -1 for a literal.
    std::vector<int> places_;
    TValores literals_;
};

/// The accounting book read one account at a time, for a ledger that lists its accounts in turn, and each account's postings as
/// they are read: only those at hand are held, however many an account has. They come in the order of a Sheet's postings.
class AccountSheets {
public:
    explicit AccountSheets(EntrySelection selection);
    AccountSheets(const AccountSheets&) = delete;
    AccountSheets& operator=(const AccountSheets&) = delete;
    ~AccountSheets();

    /// Starts the account, in place of the one before: debits - credits before the period.
    Cents Open(TCodigo account);
    /// Whether the account has postings, until the first is taken.
    bool HasPostings() const;
    /// The account's next posting, valid until the next call; null after the last.
    const Posting* Next();
    /// The postings to the selection's accounts, counted by the database.
    std::int64_t CountLines() const;

private:
    struct Source {
        EntryTable table;
        EntryColumns columns;
        /// Of a table without an index by side, read whole once: few rows.
        std::unordered_map<TCodigo, std::vector<Posting>> postings;
        /// Of one with it: for each side and branch, a statement that reads an account's rows there, bound as :pConta, by date.
        /// It meets the side's index on all of its columns but the date, which it ranges over.
        std::vector<std::map<TCodigo, Statement>> bySide;
        /// The sides and branches in which each account has rows, and how many rows those are.
        std::unordered_map<TCodigo, std::vector<std::pair<std::size_t, TCodigo>>> parts;
        std::int64_t count = 0;
    };
    /// An account's postings from one table, side and branch, or those of a table read whole.
    struct Stream {
        struct Read {
            Entry entry;
            int side;
        };
        std::unique_ptr<RowStream> rows;
        const EntryColumns* columns = nullptr;
        /// Of the row's account on the stream's side.
        std::size_t sideColumn = 0;
        /// The index gives a day's rows in no order of their own: the first `count` are the day's, and the one at `count` is
        /// the first of the next day when `ahead`. The places are reused from day to day.
        std::vector<Read> day;
        /// The places of the day's rows by key, of which those from `next` on are still to come.
        std::vector<std::uint32_t> byKey;
        std::size_t next = 0;
        std::size_t count = 0;
        bool ahead = false;
        std::span<const Posting> held;
        std::optional<Posting> head;
    };
    /// Past the head, which was taken, or to the first when there is none.
    void Advance(Stream& stream);
    void ReadDay(Stream& stream);
    void ReadParts(Source& source);
    /// Streams end in the reverse order of their start.
    void Close();

    Database& database_;
    EntrySelection selection_;
    std::unordered_map<SheetKey, Cents, SheetHash> openings_;
    std::map<TCodigo, std::string> narratives_;
    std::vector<Source> sources_;
    /// The entries of the tables read whole.
    std::deque<Entry> kept_;
    /// Of the account being read, in the order in which the whole book would list its postings, so that the first among equals
    /// goes first.
    std::vector<Stream> streams_;
    /// The one whose head was taken last.
    Stream* taken_ = nullptr;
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
    EntryColumns columns_;
    std::map<TCodigo, std::string> narratives_;
    std::unique_ptr<RowStream> rows_;
    Share share_;
};

}  // namespace standin

#include "standin/accounting/ledger_book.h"

#include <algorithm>
#include <tuple>

#include "host/sql.h"
#include "standin/accounting/entry_tables.h"
#include "standin/core/database.h"

namespace standin {
namespace {

/// The account and the nature of each side follow from FirstSide on.
enum Column { Date, Branch, Key, Centre, Amount, WholeAmount, Narrative, Complement, Document, Origin, FirstSide };

/// The rows of the period that post to an account kept by `accounts`.
std::string Statement(const EntrySelection& selection, const EntryTable& table, const std::string& accounts) {
    TnStringArray columns{table.date,        table.branch,    table.key,        table.centre,   table.amount,
                          table.wholeAmount, table.narrative, table.complement, table.document, table.origin};
    for (const auto& side : table.sides) columns.insert(columns.end(), {side.account, side.nature});
    return "select " + Juntar(columns, ", ") + " from " + table.from + " where " + table.where + " and " +
           table.Within(selection.period) + (accounts.empty() ? "" : " and (" + accounts + ")");
}

std::string SelectionCondition(const EntrySelection& selection, const EntryTable& table) {
    if (!selection.accounts) return {};
    TnStringArray accounts;
    for (const auto& side : table.sides) accounts.push_back(AccountCondition(selection, side));
    return Juntar(accounts, " or ");
}

/// A condition on the branch that keeps every row of the table, which rows of no branch could not meet.
std::string ListBranches(const EntryTable& table) {
    TnStringArray branches;
    ForEachRow("select distinct " + table.branch + " from " + table.from + " where " + table.where, {},
               [&](std::span<const TValor> row) { branches.push_back(ValorParaSQL(row[0])); });
    return branches.empty() ? " and 0 = 1" : " and " + table.branch + " in (" + Juntar(branches, ", ") + ")";
}

bool IsDebit(std::span<const TValor> row, std::size_t sideColumn) { return row[sideColumn + 1].AsInteger() == ntDevedora; }

/// The entry of a row, with the accounts of its sides.
Entry MakeEntry(std::span<const TValor> row, const EntrySelection& selection, std::map<TCodigo, std::string>& narratives) {
    const auto amountOf = [&](const TValor& stored) { return selection.currency.Convert(ToCents(stored.AsFloat())); };
    const auto narrative = row[Narrative].IsNull() ? std::string_view{} : narratives[row[Narrative].AsInteger()];
    Entry entry{.date = row[Date].AsDate(),
                .branch = row[Branch].AsInteger(),
                .key = row[Key].AsInteger(),
                .amount = amountOf(row[Amount]),
                .wholeAmount = amountOf(row[WholeAmount]),
                .history = MontarHist(narrative, row[Complement].AsString()),
                .document = row[Document].AsString(),
                .origin = row[Origin].AsString()};
    for (std::size_t column = FirstSide; column < row.size(); column += 2)
        if (!row[column].IsNull()) (IsDebit(row, column) ? entry.debitAccount : entry.creditAccount) = row[column].AsInteger();
    return entry;
}

std::map<TCodigo, std::string> ReadNarratives() {
    std::map<TCodigo, std::string> narratives;
    ForEachRow("select CODIGOHISTCTB, DESCRHISTCTB from HISTORICOCTB", {},
               [&](std::span<const TValor> row) { narratives[row[0].AsInteger()] = row[1].AsString(); });
    return narratives;
}

auto ListingOrder(const Posting& posting) {
    return std::tuple{posting.entry->date, posting.entry->branch, posting.entry->key, posting.side != ntDevedora};
}

}  // namespace

LedgerBook::LedgerBook(EntrySelection selection) {
    selection.loadsOpen = true;
    for (const auto& sum : SumOpening(selection)) sheets_[{sum.account, sum.centre}].opening += sum.turnover.opening;

    narratives_ = ReadNarratives();
    for (const auto& table : TablesOf(selection))
        if (!table.initialLoads) Read(selection, table);
    for (auto& [key, sheet] : sheets_) std::ranges::stable_sort(sheet.postings, {}, ListingOrder);
}

void LedgerBook::Read(const EntrySelection& selection, const EntryTable& table) {
    ForEachRow(Statement(selection, table, SelectionCondition(selection, table)), {}, [&](std::span<const TValor> row) {
        const Entry& entry = entries_.emplace_back(MakeEntry(row, selection, narratives_));
        for (std::size_t column = FirstSide; column < row.size(); column += 2)
            if (!row[column].IsNull()) {
                const int side = IsDebit(row, column) ? ntDevedora : ntCredora;
                sheets_[{row[column].AsInteger(), row[Centre].AsInteger()}].postings.push_back({&entry, side});
            }
    });
}

AccountSheets::AccountSheets(EntrySelection selection) : selection_{std::move(selection)} {
    selection_.loadsOpen = true;
    for (const auto& sum : SumOpening(selection_)) openings_[sum.account] += sum.turnover.opening;
    narratives_ = ReadNarratives();
    for (auto& table : TablesOf(selection_)) {
        if (table.initialLoads) continue;
        Source& source = sources_.emplace_back(Source{.table = std::move(table)});
        if (source.table.indexedBySide) {
            source.branches = ListBranches(source.table);
            continue;
        }
        ForEachRow(
            Statement(selection_, source.table, SelectionCondition(selection_, source.table)), {},
            [&](std::span<const TValor> row) {
                const Entry& entry = kept_.emplace_back(MakeEntry(row, selection_, narratives_));
                for (std::size_t column = FirstSide; column < row.size(); column += 2)
                    if (!row[column].IsNull())
                        source.postings[row[column].AsInteger()].push_back({&entry, IsDebit(row, column) ? ntDevedora : ntCredora});
            });
    }
}

const LedgerBook::Sheet& AccountSheets::Read(TCodigo account) {
    entries_.clear();
    sheet_.postings.clear();
    const auto opening = openings_.find(account);
    sheet_.opening = opening == openings_.end() ? 0 : opening->second;
    // In the order in which the whole book would have them, so that the sort keeps the same among equals.
    for (const Source& source : sources_) {
        if (!source.table.indexedBySide) {
            if (const auto found = source.postings.find(account); found != source.postings.end())
                sheet_.postings.insert(sheet_.postings.end(), found->second.begin(), found->second.end());
            continue;
        }
        for (std::size_t side = 0; side < source.table.sides.size(); ++side) ReadSide(source, side, account);
    }
    std::ranges::stable_sort(sheet_.postings, {}, ListingOrder);
    return sheet_;
}

std::int64_t AccountSheets::CountLines() const {
    std::int64_t count = 0;
    for (const Source& source : sources_) {
        if (!source.table.indexedBySide) {
            for (const auto& [account, postings] : source.postings) count += static_cast<std::int64_t>(postings.size());
            continue;
        }
        for (const auto& side : source.table.sides) {
            const auto where = source.table.where + " and " + source.table.Within(selection_.period) + " and " +
                               AccountCondition(selection_, side);
            count += PegarValorCampo(source.table.from, "count(*)", where).AsInteger();
        }
    }
    return count;
}

void AccountSheets::ReadSide(const Source& source, std::size_t side, TCodigo account) {
    const auto& sides = source.table.sides;
    const std::size_t column = FirstSide + 2 * side;
    ForEachRow(Statement(selection_, source.table, sides[side].account + " = " + ValorParaSQL(account) + source.branches), {},
               [&](std::span<const TValor> row) {
                   const Entry& entry = entries_.emplace_back(MakeEntry(row, selection_, narratives_));
                   sheet_.postings.push_back({&entry, IsDebit(row, column) ? ntDevedora : ntCredora});
               });
}

}  // namespace standin

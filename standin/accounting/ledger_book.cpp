#include "standin/accounting/ledger_book.h"

#include <algorithm>
#include <tuple>

#include "standin/accounting/entry_tables.h"
#include "standin/core/database.h"

namespace standin {
namespace {

/// The account and the nature of each side follow from FirstSide on.
enum Column { Date, Branch, Key, Centre, Amount, WholeAmount, Narrative, Complement, Document, Origin, FirstSide };

std::string Statement(const EntrySelection& selection, const EntryTable& table) {
    TnStringArray columns{table.date,        table.branch,    table.key,        table.centre,   table.amount,
                          table.wholeAmount, table.narrative, table.complement, table.document, table.origin};
    TnStringArray accounts;
    for (const auto& side : table.sides) {
        columns.insert(columns.end(), {side.account, side.nature});
        accounts.push_back(AccountCondition(selection, side));
    }
    return "select " + Juntar(columns, ", ") + " from " + table.from + " where " + table.where + " and " +
           table.Within(selection.period) + (selection.accounts ? " and (" + Juntar(accounts, " or ") + ")" : "");
}

auto ListingOrder(const Posting& posting) {
    return std::tuple{posting.entry->date, posting.entry->branch, posting.entry->key, posting.side != ntDevedora};
}

}  // namespace

LedgerBook::LedgerBook(EntrySelection selection) {
    selection.loadsOpen = true;
    for (const auto& sum : SumOpening(selection)) sheets_[{sum.account, sum.centre}].opening += sum.turnover.opening;

    ForEachRow("select CODIGOHISTCTB, DESCRHISTCTB from HISTORICOCTB", {},
               [&](std::span<const TValor> row) { narratives_[row[0].AsInteger()] = row[1].AsString(); });
    for (const auto& table : TablesOf(selection))
        if (!table.initialLoads) Read(selection, table);
    for (auto& [key, sheet] : sheets_) std::ranges::stable_sort(sheet.postings, {}, ListingOrder);
}

void LedgerBook::Read(const EntrySelection& selection, const EntryTable& table) {
    const auto amountOf = [&](const TValor& stored) { return selection.currency.Convert(ToCents(stored.AsFloat())); };
    ForEachRow(Statement(selection, table), {}, [&](std::span<const TValor> row) {
        const auto narrative = row[Narrative].IsNull() ? std::string_view{} : narratives_[row[Narrative].AsInteger()];
        Entry& entry = entries_.emplace_back(Entry{.date = row[Date].AsDate(),
                                                   .branch = row[Branch].AsInteger(),
                                                   .key = row[Key].AsInteger(),
                                                   .amount = amountOf(row[Amount]),
                                                   .wholeAmount = amountOf(row[WholeAmount]),
                                                   .history = MontarHist(narrative, row[Complement].AsString()),
                                                   .document = row[Document].AsString(),
                                                   .origin = row[Origin].AsString()});
        for (std::size_t column = FirstSide; column < row.size(); column += 2) {
            if (row[column].IsNull()) continue;
            const TCodigo account = row[column].AsInteger();
            const bool debit = row[column + 1].AsInteger() == ntDevedora;
            (debit ? entry.debitAccount : entry.creditAccount) = account;
            sheets_[{account, row[Centre].AsInteger()}].postings.push_back({&entry, debit ? ntDevedora : ntCredora});
        }
    });
}

}  // namespace standin

#include "standin/accounting/ledger_book.h"

#include <algorithm>
#include <tuple>

#include "host/sql.h"
#include "standin/accounting/entry_tables.h"
#include "standin/core/database.h"
#include "standin/core/defect.h"
#include "standin/core/session.h"
#include "standin/core/statement.h"

namespace standin {
namespace {

/// The account and the nature of each side follow from FirstSide on.
enum Column { Date, Branch, Key, Centre, Amount, WholeAmount, Narrative, Complement, Document, Origin, FirstSide };

/// The condition for the rows of the period that post to an account kept by `accounts`.
std::string Condition(const EntrySelection& selection, const EntryTable& table, const std::string& accounts) {
    return table.where + " and " + table.Within(selection.period) + (accounts.empty() ? "" : " and (" + accounts + ")");
}

std::string SelectRows(const EntrySelection& selection, const EntryTable& table, const std::string& accounts) {
    TnStringArray columns{table.date,        table.branch,    table.key,        table.centre,   table.amount,
                          table.wholeAmount, table.narrative, table.complement, table.document, table.origin};
    for (const auto& side : table.sides) columns.insert(columns.end(), {side.account, side.nature});
    return "select " + Juntar(columns, ", ") + " from " + table.from + " where " + Condition(selection, table, accounts);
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

/// The place of the column's code among `places`, which are sorted by code; null for any other code. It is written as a search
/// by halves, so that the database makes a few comparisons for each row.
std::string PlaceAmong(const std::string& column, std::span<const ShareStream::Place> places) {
    constexpr std::size_t kMostListed = 4;
    if (places.empty()) return "null";
    if (places.size() <= kMostListed) {
        std::string listed = "case " + column;
        for (const auto& [code, place] : places) listed += " when " + std::to_string(code) + " then " + std::to_string(place);
        return listed + " end";
    }
    const std::size_t half = places.size() / 2;
    return "case when " + column + " < " + std::to_string(places[half].code) + " then " + PlaceAmong(column, places.first(half)) +
           " else " + PlaceAmong(column, places.subspan(half)) + " end";
}

}  // namespace

std::unordered_map<SheetKey, Cents, SheetHash> SumSheetOpenings(EntrySelection selection) {
    selection.loadsOpen = true;
    std::unordered_map<SheetKey, Cents, SheetHash> openings;
    for (const auto& sum : SumOpening(selection)) openings[{sum.account, sum.centre}] += sum.turnover.opening;
    return openings;
}

AccountSheets::AccountSheets(EntrySelection selection) : selection_{std::move(selection)} {
    selection_.loadsOpen = true;
    openings_ = SumSheetOpenings(selection_);
    narratives_ = ReadNarratives();
    for (auto& table : TablesOf(selection_)) {
        if (table.initialLoads) continue;
        Source& source = sources_.emplace_back(Source{.table = std::move(table)});
        if (source.table.indexedBySide) {
            source.branches = ListBranches(source.table);
            continue;
        }
        ForEachRow(
            SelectRows(selection_, source.table, SelectionCondition(selection_, source.table)), {},
            [&](std::span<const TValor> row) {
                const Entry& entry = kept_.emplace_back(MakeEntry(row, selection_, narratives_));
                for (std::size_t column = FirstSide; column < row.size(); column += 2)
                    if (!row[column].IsNull())
                        source.postings[row[column].AsInteger()].push_back({&entry, IsDebit(row, column) ? ntDevedora : ntCredora});
            });
    }
}

const Sheet& AccountSheets::Read(TCodigo account) {
    entries_.clear();
    sheet_.postings.clear();
    const auto opening = openings_.find({account});
    sheet_.opening = opening == openings_.end() ? 0 : opening->second;
    // In the order in which the statement of a table read whole would give them, so that the sort keeps it among equals.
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
    ForEachRow(SelectRows(selection_, source.table, sides[side].account + " = " + ValorParaSQL(account) + source.branches), {},
               [&](std::span<const TValor> row) {
                   const Entry& entry = entries_.emplace_back(MakeEntry(row, selection_, narratives_));
                   sheet_.postings.push_back({&entry, IsDebit(row, column) ? ntDevedora : ntCredora});
               });
}

ShareStream::ShareStream(EntrySelection selection, std::span<const Term> order, std::vector<Place> accounts,
                         std::vector<Place> centres)
    : selection_{std::move(selection)} {
    for (auto& table : TablesOf(selection_))
        if (!table.initialLoads) table_ = std::move(table);
    if (table_.sides.size() != 1) throw Defect{"Só o livro gerencial se lê por rateio."};
    narratives_ = ReadNarratives();

    for (auto* places : {&accounts, &centres}) std::ranges::sort(*places, {}, &Place::code);
    const std::string& account = table_.sides.front().account;
    TnStringArray terms;
    for (const Term term : order) {
        switch (term) {
            case Term::AccountPlace: terms.push_back(PlaceAmong(account, accounts)); break;
            case Term::CentrePlace: terms.push_back(PlaceAmong(table_.centre, centres)); break;
            case Term::Account: terms.push_back(account); break;
            case Term::Centre: terms.push_back(table_.centre); break;
            case Term::Date: terms.push_back(table_.date); break;
            case Term::Branch: terms.push_back(table_.branch); break;
        }
    }
    terms.insert(terms.end(), {table_.key, table_.sides.front().nature + " desc"});

    Statement statement{SelectRows(selection_, table_, SelectionCondition(selection_, table_)) + " order by " +
                        Juntar(terms, ", ")};
    statement.Bind({});
    rows_ = Session::Current().database().Open(statement.sql(), statement.values());
}

ShareStream::~ShareStream() = default;

const ShareStream::Share* ShareStream::Next() {
    const TValores* row = rows_->Next();
    if (!row) return nullptr;
    share_.entry = MakeEntry(*row, selection_, narratives_);
    share_.side = IsDebit(*row, FirstSide) ? ntDevedora : ntCredora;
    share_.account = (*row)[FirstSide].AsInteger();
    share_.centre = (*row)[Centre].AsInteger();
    return &share_;
}

std::int64_t ShareStream::Count() const {
    return PegarValorCampo(table_.from, "count(*)", Condition(selection_, table_, SelectionCondition(selection_, table_)))
        .AsInteger();
}

}  // namespace standin

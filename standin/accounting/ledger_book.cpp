#include "standin/accounting/ledger_book.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <tuple>

#include "host/sql.h"
#include "standin/accounting/entry_tables.h"
#include "standin/core/conversions.h"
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
    return "select " + Juntar(EntryColumns{table}.selected(), ", ") + " from " + table.from + " where " +
           Condition(selection, table, accounts);
}

/// The value of an expression that is a literal: null, a whole number, or a text in quotes without quotes inside.
std::optional<TValor> Literal(std::string_view expression) {
    if (expression == "null") return TValor{};
    std::int64_t whole = 0;
    const char* end = expression.data() + expression.size();
    if (const auto read = std::from_chars(expression.data(), end, whole);
        read.ec == std::errc{} && read.ptr == end && !expression.empty())
        return TValor{whole};
    const std::string_view inner = expression.size() >= 2 ? expression.substr(1, expression.size() - 2) : std::string_view{};
    if (expression.size() >= 2 && expression.front() == '\'' && expression.back() == '\'' && inner.find('\'') == inner.npos)
        return TValor{inner};
    return {};
}

/// A row that a book's statement read, seen with all of an entry's columns.
class EntryRow {
public:
    EntryRow(const EntryColumns& columns, std::span<const TValor> values) : columns_{columns}, values_{values} {}

    const TValor& operator[](std::size_t column) const { return columns_.Of(values_, column); }
    std::size_t size() const { return columns_.size(); }

private:
    const EntryColumns& columns_;
    std::span<const TValor> values_;
};

std::string SelectionCondition(const EntrySelection& selection, const EntryTable& table) {
    if (!selection.accounts) return {};
    TnStringArray accounts;
    for (const auto& side : table.sides) accounts.push_back(AccountCondition(selection, side));
    return Juntar(accounts, " or ");
}

bool IsDebit(const EntryRow& row, std::size_t sideColumn) { return row[sideColumn + 1].AsInteger() == ntDevedora; }

/// The value's text, viewed where it lies when it is one.
std::string_view TextOf(const TValor& value, std::string& converted) {
    if (const auto* text = std::get_if<std::string>(&value.Conteudo())) return *text;
    return converted = value.AsString();
}

void Overwrite(std::string& text, std::string_view with) {
    text.clear();
    text.append(with);
}

/// The entry of a row, with the accounts of its sides, written over one read before: its texts keep their room.
void ReadEntry(const EntryRow& row, const EntrySelection& selection, std::map<TCodigo, std::string>& narratives, Entry& entry) {
    const auto amountOf = [&](const TValor& stored) { return selection.currency.Convert(ToCents(stored.AsFloat())); };
    const auto narrative = row[Narrative].IsNull() ? std::string_view{} : narratives[row[Narrative].AsInteger()];
    std::string converted;
    entry.date = row[Date].AsDate();
    entry.branch = row[Branch].AsInteger();
    entry.key = row[Key].AsInteger();
    entry.amount = amountOf(row[Amount]);
    entry.wholeAmount = amountOf(row[WholeAmount]);
    WriteHistory(entry.history, narrative, TextOf(row[Complement], converted));
    Overwrite(entry.document, TextOf(row[Document], converted));
    Overwrite(entry.origin, TextOf(row[Origin], converted));
    entry.debitAccount = entry.creditAccount = 0;
    for (std::size_t column = FirstSide; column < row.size(); column += 2)
        if (!row[column].IsNull()) (IsDebit(row, column) ? entry.debitAccount : entry.creditAccount) = row[column].AsInteger();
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

/// The place of the column's code among `places`, which are sorted by code and are not none; null for any other code. It is
/// written as a search by halves, so that the database makes a few comparisons for each row.
std::string PlaceAmong(const std::string& column, std::span<const ShareStream::Place> places) {
    constexpr std::size_t kMostListed = 4;
    if (places.size() <= kMostListed) {
        std::string listed = "case " + column;
        for (const auto& [code, place] : places) listed += " when " + std::to_string(code) + " then " + std::to_string(place);
        return listed + " end";
    }
    const std::size_t half = places.size() / 2;
    return "case when " + column + " < " + std::to_string(places[half].code) + " then " + PlaceAmong(column, places.first(half)) +
           " else " + PlaceAmong(column, places.subspan(half)) + " end";
}

/// The postings of the period to any account in any branch: the period's rows, counted once through the index by date and taken
/// once for each side, less those without an account on a side. Those lie together in the side's index, by branch and date: the
/// count goes from each branch to the next there and counts the branch's rows of the period, so that those of other years are not
/// read. Each branch is taken as the first row in the index's order, not as a least value, which PostgreSQL seeks only after equal
/// columns.
std::int64_t CountPostingsOfEveryAccount(const EntryTable& table, const std::string& period) {
    std::int64_t count = static_cast<std::int64_t>(table.sides.size()) *
                         PegarValorCampo(table.from, "count(*)", table.where + " and " + period).AsInteger();
    for (const auto& side : table.sides) {
        const std::string without = " from " + table.from + " where " + table.where + " and " + side.account + " is null";
        const auto first = [&](const std::string& after) {
            return "(select " + table.branch + without + after + " order by " + side.account + ", " + table.branch + " limit 1)";
        };
        ForEachRow("with recursive BRANCHES (CODIGOESTAB) as (select " + first("") + " union all select " +
                       first(" and " + table.branch + " > BRANCHES.CODIGOESTAB") +
                       " from BRANCHES where CODIGOESTAB is not null) select (select count(*)" + without + " and " + table.branch +
                       " = BRANCHES.CODIGOESTAB and " + period + ") from BRANCHES where CODIGOESTAB is not null",
                   {}, [&](std::span<const TValor> row) { count -= row[0].AsInteger(); });
    }
    return count;
}

}  // namespace

EntryColumns::EntryColumns(const EntryTable& table) {
    std::vector<const std::string*> all{&table.date,        &table.branch,    &table.key,        &table.centre,   &table.amount,
                                        &table.wholeAmount, &table.narrative, &table.complement, &table.document, &table.origin};
    for (const auto& side : table.sides) all.insert(all.end(), {&side.account, &side.nature});
    for (const std::string* expression : all) {
        const auto literal = Literal(*expression);
        places_.push_back(literal ? -1 : static_cast<int>(selected_.size()));
        literals_.push_back(literal.value_or(TValor{}));
        if (!literal) selected_.push_back(*expression);
    }
}

std::unordered_map<SheetKey, Cents, SheetHash> SumSheetOpenings(EntrySelection selection) {
    selection.loadsOpen = true;
    std::unordered_map<SheetKey, Cents, SheetHash> openings;
    for (const auto& sum : SumOpening(selection)) openings[{sum.account, sum.centre}] += sum.turnover.opening;
    return openings;
}

std::optional<std::unordered_map<SheetKey, Cents, SheetHash>> SumConvertedClosings(EntrySelection selection) {
    if (!selection.currency.quotation.valor) return std::nullopt;
    selection.loadsOpen = false;
    std::unordered_map<SheetKey, Cents, SheetHash> closings;
    for (const EntrySum& sum : SumEntries(selection)) closings[{sum.account, sum.centre}] += sum.turnover.Closing();
    return closings;
}

AccountSheets::AccountSheets(EntrySelection selection)
    : database_{Session::Current().database()}, selection_{std::move(selection)} {
    selection_.loadsOpen = true;
    openings_ = SumSheetOpenings(selection_);
    narratives_ = ReadNarratives();
    for (auto& table : TablesOf(selection_)) {
        if (table.initialLoads) continue;
        Source& source = sources_.emplace_back(Source{.table = std::move(table)});
        source.columns = EntryColumns{source.table};
        if (source.table.indexedBySide) {
            ReadParts(source);
            continue;
        }
        ForEachRow(
            SelectRows(selection_, source.table, SelectionCondition(selection_, source.table)), {},
            [&](std::span<const TValor> values) {
                const EntryRow row{source.columns, values};
                const Entry& entry = kept_.emplace_back();
                ReadEntry(row, selection_, narratives_, kept_.back());
                for (std::size_t column = FirstSide; column < row.size(); column += 2)
                    if (!row[column].IsNull())
                        source.postings[row[column].AsInteger()].push_back({&entry, IsDebit(row, column) ? ntDevedora : ntCredora});
            });
        for (auto& [account, postings] : source.postings) std::ranges::stable_sort(postings, {}, ListingOrder);
    }
}

AccountSheets::~AccountSheets() { Close(); }

void AccountSheets::Close() {
    taken_ = nullptr;
    while (!streams_.empty()) streams_.pop_back();
}

// The sides and branches in which each account has rows in the period, and how many: the index holds each one's rows by date.
// Of every account in every branch, the rows on a side are all of the period's but those without an account there: they are
// counted once through the index by date, which is narrower than one by side, and each key only asks whether it has one. Of
// accounts listed, which may be a few of many, or of some branches, which the index by date does not tell apart, each key's rows
// are counted where they lie.
void AccountSheets::ReadParts(Source& source) {
    const EntryTable& table = source.table;
    const std::string period = table.Within(selection_.period);
    const bool atOnce = KeepsEveryAccount(selection_) && selection_.branches.empty();
    if (atOnce) source.count = CountPostingsOfEveryAccount(table, period);
    source.bySide.resize(table.sides.size());
    for (std::size_t side = 0; side < table.sides.size(); ++side) {
        const std::string& account = table.sides[side].account;
        const std::string keyRows = " from " + table.from + " where " + OfSideKey(table, table.sides[side]) + " and " + period;
        const std::string keys = SideKeys(selection_, table, table.sides[side]);
        ForEachRow(atOnce ? "select K.CONTACTB, K.CODIGOESTAB from " + keys + " where exists (select 1" + keyRows + ")"
                          : "select K.CONTACTB, K.CODIGOESTAB, (select count(*)" + keyRows + ") from " + keys,
                   {}, [&](std::span<const TValor> row) {
                       if (!atOnce) {
                           const std::int64_t count = row[2].AsInteger();
                           if (count == 0) return;
                           source.count += count;
                       }
                       const TCodigo branch = row[1].AsInteger();
                       source.parts[row[0].AsInteger()].push_back({side, branch});
                       auto& statements = source.bySide[side];
                       // The account is bound, so that each statement is prepared once for all of them. A branch of its own
                       // in each lets the index give the dates in order, which is what a ledger lists first.
                       if (!statements.contains(branch))
                           statements.emplace(
                               branch, SelectRows(selection_, table,
                                                  account + " = :pConta and " + table.branch + " = " + ValorParaSQL(branch)) +
                                           " order by " + table.date);
                   });
    }
}

Cents AccountSheets::Open(TCodigo account) {
    Close();
    std::size_t count = 0;
    for (const Source& source : sources_) {
        const auto parts = source.parts.find(account);
        count += source.table.indexedBySide ? (parts == source.parts.end() ? 0 : parts->second.size()) : 1;
    }
    // The streams' heads are pointed at where they stand.
    streams_.reserve(count);
    for (Source& source : sources_) {
        if (!source.table.indexedBySide) {
            Stream& stream = streams_.emplace_back();
            if (const auto found = source.postings.find(account); found != source.postings.end()) stream.held = found->second;
            Advance(stream);
            continue;
        }
        const auto parts = source.parts.find(account);
        if (parts == source.parts.end()) continue;
        for (const auto& [side, branch] : parts->second) {
            Statement& statement = source.bySide[side].at(branch);
            Stream& stream = streams_.emplace_back();
            statement.Bind({account});
            stream.rows = database_.Open(statement.sql(), statement.values());
            stream.columns = &source.columns;
            stream.sideColumn = FirstSide + 2 * side;
            Advance(stream);
        }
    }
    const auto opening = openings_.find({account});
    return opening == openings_.end() ? 0 : opening->second;
}

bool AccountSheets::HasPostings() const {
    return std::ranges::any_of(streams_, [](const Stream& stream) { return stream.head.has_value(); });
}

const Posting* AccountSheets::Next() {
    if (taken_) Advance(*taken_);
    taken_ = nullptr;
    for (Stream& stream : streams_)
        if (stream.head && (!taken_ || ListingOrder(*stream.head) < ListingOrder(*taken_->head))) taken_ = &stream;
    return taken_ ? &*taken_->head : nullptr;
}

void AccountSheets::Advance(Stream& stream) {
    if (!stream.rows) {
        stream.head.reset();
        if (stream.held.empty()) return;
        stream.head = stream.held.front();
        stream.held = stream.held.subspan(1);
        return;
    }
    if (stream.head) ++stream.next;
    if (stream.next == stream.count) ReadDay(stream);
    stream.head.reset();
    if (stream.next == stream.count) return;
    const Stream::Read& read = stream.day[stream.byKey[stream.next]];
    stream.head = Posting{&read.entry, read.side};
}

// The rows are read into the places of the day before, and only the first of the next day moves, to the front, where it waits.
void AccountSheets::ReadDay(Stream& stream) {
    std::size_t filled = 0;
    if (stream.ahead) {
        std::swap(stream.day.front(), stream.day[stream.count]);
        stream.ahead = false;
        filled = 1;
    }
    stream.next = stream.count = 0;
    const auto read = [&] {
        const TValores* values = stream.rows->Next();
        if (!values) return false;
        if (filled == stream.day.size()) stream.day.emplace_back();
        Stream::Read& read = stream.day[filled++];
        const EntryRow row{*stream.columns, *values};
        ReadEntry(row, selection_, narratives_, read.entry);
        read.side = IsDebit(row, stream.sideColumn) ? ntDevedora : ntCredora;
        return true;
    };
    if (filled == 0 && !read()) return;
    const TData date = stream.day.front().entry.date;
    while (read()) {
        if (stream.day[filled - 1].entry.date == date) continue;
        stream.ahead = true;
        --filled;
        break;
    }
    stream.count = filled;
    // A branch, a side and a day: the key tells them apart. Their places are sorted, so that no entry moves.
    stream.byKey.resize(filled);
    std::iota(stream.byKey.begin(), stream.byKey.end(), std::uint32_t{0});
    const auto keyAt = [&stream](std::uint32_t place) { return stream.day[place].entry.key; };
    if (!std::ranges::is_sorted(stream.byKey, {}, keyAt)) std::ranges::sort(stream.byKey, {}, keyAt);
}

std::int64_t AccountSheets::CountLines() const {
    std::int64_t count = 0;
    for (const Source& source : sources_) {
        count += source.count;
        for (const auto& [account, postings] : source.postings) count += static_cast<std::int64_t>(postings.size());
    }
    return count;
}

ShareStream::ShareStream(EntrySelection selection, std::span<const Term> order, std::vector<Place> accounts,
                         std::vector<Place> centres)
    : selection_{std::move(selection)} {
    for (auto& table : TablesOf(selection_))
        if (!table.initialLoads) table_ = std::move(table);
    if (table_.sides.size() != 1) throw Defect{"Só o livro gerencial se lê por rateio."};
    columns_ = EntryColumns{table_};
    narratives_ = ReadNarratives();

    for (auto* places : {&accounts, &centres}) std::ranges::sort(*places, {}, &Place::code);
    const std::string& account = table_.sides.front().account;
    TnStringArray terms;
    // Without places every code is one without: they sort alike, and PostgreSQL refuses to sort by a constant.
    const auto byPlace = [&terms](const std::string& column, std::span<const Place> places) {
        if (!places.empty()) terms.push_back(PlaceAmong(column, places));
    };
    for (const Term term : order) {
        switch (term) {
            case Term::AccountPlace: byPlace(account, accounts); break;
            case Term::CentrePlace: byPlace(table_.centre, centres); break;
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
    const TValores* values = rows_->Next();
    if (!values) return nullptr;
    const EntryRow row{columns_, *values};
    ReadEntry(row, selection_, narratives_, share_.entry);
    share_.side = IsDebit(row, FirstSide) ? ntDevedora : ntCredora;
    share_.account = row[FirstSide].AsInteger();
    share_.centre = row[Centre].AsInteger();
    return &share_;
}

std::int64_t ShareStream::Count() const {
    return PegarValorCampo(table_.from, "count(*)", Condition(selection_, table_, SelectionCondition(selection_, table_)))
        .AsInteger();
}

}  // namespace standin

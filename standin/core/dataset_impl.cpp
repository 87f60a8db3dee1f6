/*
 * Keeps a dataset's rows in a table and their visible order in a view, with a cursor over that
 * view. Rows are named by ids that stay the same while their places shift, so the row is what
 * counts and its place is looked up again when stale. A change opens with Append or Edit, goes
 * through Set and reaches the view in Post, which the moves and searches call first. Load and the
 * copying methods write to the table and the view directly, without events.
 */
#include "standin/core/dataset_impl.h"

#include <algorithm>
#include <utility>

#include "standin/core/defect.h"
#include "standin/core/scoped_value.h"

using standin::kNoRow;

namespace {

using standin::Cell;

/// Whether a field of that type holds the value as it is, as with nearly all that is stored.
bool NeedsNoConversion(const Cell& value, TFieldType type) {
    using enum TFieldType;
    // By kind: null goes in any field.
    constexpr TFieldType kHeldIn[] = {Variante, Inteiro, Real, Data, DataHora, Texto};
    // The array is indexed by Cell::Kind and must keep its order: Text is the sixth kind and finds
    // Texto. A text for a Blob or Variante answers no here, and Converted then returns it
    // unchanged.
    return value.IsNull() || kHeldIn[static_cast<std::size_t>(value.kind())] == type;
}

/// The value as a field of that type holds it. A new text is kept in `text`.
Cell Converted(const Cell& value, TFieldType type, std::string& text) {
    // Has to come before the switch, so that a blank text becomes null in a number or date field
    // rather than being converted.
    if (ReadsAsNull(value, type)) return {};
    switch (type) {
        case TFieldType::Inteiro: return Cell::Of(value.AsInteger());
        case TFieldType::Real: return Cell::Of(value.AsFloat());
        case TFieldType::Data: return Cell::Of(value.AsMoment().data);
        case TFieldType::DataHora: return Cell::Of(value.AsMoment());
        case TFieldType::Texto:
        // The new cell only borrows `text`, so the caller's string must live until the cell is
        // stored.
        case TFieldType::Blob: return value.IsText() ? value : Cell::Of(text = value.AsString());
        case TFieldType::Variante: break;
    }
    return value;
}

}  // namespace

// Rows, index, filter and arrival key go before the table is replaced, because they refer to the
// old columns. Emptying first also discards an open row, which SetIndex would otherwise post.
void TDataSetImpl::Create(TFieldDefs fields) {
    Empty();
    SetIndex({});
    SetFilter({});
    SetArrivalKey({});
    table_ = standin::Table{std::move(fields)};
}

void TDataSetImpl::RefuseColumn(int column) {
    throw standin::Defect{"O campo de índice " + std::to_string(column) + " não existe."};
}

void TDataSetImpl::Set(int column, const Cell& value) {
    const TFieldDef& field = Field(column);
    if (pending_ == Pending::None) throw standin::Defect{"O campo " + field.nome + " foi alterado fora de uma edição."};
    // The view orders rows by their key, so the row leaves it before the first key value changes,
    // and Post adds it again. An appended row is not in the view yet and needs no removal.
    if (pending_ == Pending::Edited && view_.IsKeyColumn(column)) {
        view_.Remove(row_);
        pending_ = Pending::Moved;
    }
    Store(row_, column, value);
}

void TDataSetImpl::Store(RowId row, int column, const Cell& value) {
    digest.reset();
    const TFieldType type = table_.fields()[column].tipo;
    if (NeedsNoConversion(value, type)) return table_[column].Set(row, value);
    std::string text;
    table_[column].Set(row, Converted(value, type, text));
}

// position_ is only a guess that IsAt confirms; otherwise the view looks the row up. This lets
// edits and index changes leave it stale.
int TDataSetImpl::Position() {
    if (!IsAt(position_)) position_ = row_ == kNoRow ? 0 : view_.PlaceOf(row_);
    return position_;
}

// Clamps to the rows there are. Of three rows, GoTo(3) stays on place 2 with eof set, and GoTo(-1)
// goes to place 0 without it. An empty view gives no row, place 0 and eof.
void TDataSetImpl::GoTo(int position) {
    const int size = view_.Size();
    eof_ = size == 0 || position >= size;
    position_ = std::max(0, std::min(position, size - 1));
    row_ = size == 0 ? kNoRow : view_[position_];
}

void TDataSetImpl::First() {
    Post();
    GoTo(0);
}

void TDataSetImpl::Last() {
    Post();
    GoTo(view_.Size());
}

void TDataSetImpl::Next() {
    Post();
    // When an edit has hidden the current row, the next one has taken its place.
    const int position = Position();
    // On leaving the last row, refill may bring further rows; if it answers true, reading goes on
    // from the first place.
    if (refill && IsAt(position) && position + 1 == view_.Size() && refill()) return GoTo(0);
    // With B of A, B, C hidden, C already stands in place 1, so adding one would skip it.
    GoTo(IsAt(position) ? position + 1 : position);
}

void TDataSetImpl::Prior() {
    Post();
    GoTo(Position() - 1);
}

int TDataSetImpl::RecNo() { return IsEmpty() ? 0 : Position() + 1; }

void TDataSetImpl::Restore(TnClientDataSet::TSavePoint point) {
    if (point.linha < 0 || point.linha >= table_.RowCount()) return First();
    // Post works on row_, so it must run before row_ changes.
    Post();
    row_ = point.linha;
    // The saved place is tried first and costs no search if the row is still there.
    position_ = std::max(point.lugar, 0);
    GoTo(Position());
    // GoTo clears eof on a row that exists, so a saved end is put back afterwards.
    eof_ |= point.eof;
}

void TDataSetImpl::Append() {
    Post();
    // The row is in the table but not in the view until Post. The state is set before the event so
    // that the event can fill the row through Set.
    row_ = table_.AddRow();
    pending_ = Pending::Appended;
    eof_ = false;
    if (onAppend) onAppend();
}

// More cells than columns also take the slower way, where Set checks each column. Both ways end in
// Post and so run beforePost.
void TDataSetImpl::AppendRow(std::span<const Cell> cells) {
    const auto asHeld = [&] {
        for (int column = 0; column < std::ssize(cells); ++column)
            if (!NeedsNoConversion(cells[column], table_.fields()[column].tipo)) return false;
        return true;
    };
    // Without an event to fill the new row first, a row whose cells its columns hold as they are is made with them.
    if (onAppend || std::ssize(cells) > table_.ColumnCount() || !asHeld()) {
        Append();
        for (int column = 0; column < std::ssize(cells); ++column) Set(column, cells[column]);
        return Post();
    }
    Post();
    if (!cells.empty()) digest.reset();
    row_ = table_.AddRow(cells);
    pending_ = Pending::Appended;
    eof_ = false;
    Post();
}

void TDataSetImpl::Edit() {
    Post();
    // Without a current row, editing starts a new one.
    if (row_ == kNoRow) return Append();
    // Inside beforePost the Post above does nothing, and the state must stay: an appended row
    // turned into an edited one would be reviewed without ever having been added.
    if (pending_ == Pending::None) pending_ = Pending::Edited;
}

void TDataSetImpl::Post() {
    // posting_ stops the event from posting again when it moves the cursor or calls Post itself.
    if (pending_ == Pending::None || posting_) return;
    if (beforePost) {
        const standin::ScopedValue posting{posting_, true};
        // If the event raises, pending_ is unchanged and the row stays open.
        beforePost();
    }
    // An edited row is still in the view and is only reviewed; a moved or appended one has to be
    // added.
    switch (std::exchange(pending_, Pending::None)) {
        case Pending::Edited: view_.Review(row_); break;
        case Pending::Moved:
        case Pending::Appended: view_.Add(row_); break;
        case Pending::None: break;
    }
}

void TDataSetImpl::Delete() {
    digest.reset();
    if (row_ == kNoRow) throw standin::Defect{"Não há registro para excluir."};
    // The pending change is dropped, not posted, so beforePost does not run.
    pending_ = Pending::None;
    const int position = Position();
    view_.Remove(row_);
    // The next row has taken this place. After the last of three is deleted, GoTo(2) finds two
    // rows and stops on place 1 with eof set.
    GoTo(position);
}

void TDataSetImpl::Empty() {
    digest.reset();
    // Cleared before First, whose Post would otherwise add a row that the table no longer has.
    pending_ = Pending::None;
    view_.Clear();
    table_.Clear();
    First();
}

void TDataSetImpl::SetIndex(std::string_view names) {
    Post();
    view_.SetIndex(table_.ColumnsNamed(names));
    // Kept as text so that BecomeCopyOf can set the same index again.
    indexNames_ = names;
}

// Posting first puts an open row in the view, where the search can meet it.
bool TDataSetImpl::Search(std::span<const int> columns, const TValores& values) {
    Post();
    const auto position = view_.Find(columns, values);
    if (position) GoTo(*position);
    return position.has_value();
}

bool TDataSetImpl::FindKey(const TValores& values) { return Search(view_.Key(), values); }

bool TDataSetImpl::Locate(std::string_view names, const TValores& values) { return Search(table_.ColumnsNamed(names), values); }

void TDataSetImpl::SetFilter(std::string_view text) {
    digest.reset();
    Post();
    view_.SetFilter(standin::ParseFilter(text, table_));
    // Stored after parsing, so if ParseFilter raises, the old text still matches the filter in
    // force.
    filterText_ = text;
    First();
}

// Expects a dataset without rows, as CloneCDS gives, since the view is not cleared here. Copying
// the table whole keeps the row ids, so the source's ids can be added as they are. Events are not
// taken over.
void TDataSetImpl::BecomeCopyOf(TDataSetImpl& source) {
    source.Post();
    table_ = source.table_;
    SetArrivalKey(source.view_.arrivalKey());
    SetIndex(source.indexNames_);
    for (const RowId row : source.view_.AllRows()) view_.Add(row);
    SetFilter(source.filterText_);
}

void TDataSetImpl::CopyRowsFrom(TDataSetImpl& source) {
    // Emptying the target would destroy the source when both are the same.
    if (&source == this) return First();
    source.Post();
    if (table_.ColumnCount() == 0) Create(source.table_.fields());
    Empty();
    std::vector<std::optional<int>> origins;
    // A column that the source lacks gets no origin and is left unset in every row.
    for (const TFieldDef& field : table_.fields()) origins.push_back(source.table_.FindColumn(field.nome));
    for (const RowId origin : source.view_.AllRows()) {
        const RowId row = table_.AddRow();
        for (int column = 0; column < table_.ColumnCount(); ++column)
            if (origins[column]) Store(row, column, source.table_[*origins[column]].Get(origin));
        view_.Add(row);
    }
    First();
}

// Adds one row without touching the cursor, so the caller has to place it afterwards.
void TDataSetImpl::Load(std::span<const TValor> values) {
    const RowId row = table_.AddRow();
    for (int column = 0; column < std::ssize(values); ++column) {
        // A union takes its types from its first half, so converting a number here could cut the cents of the second.
        if (Field(column).tipo == TFieldType::Texto)
            Store(row, column, Cell{values[column]});
        else
            table_[column].Set(row, Cell{values[column]});
    }
    view_.Add(row);
}

// The dataset and its fields as reports see them; TDataSetImpl does the work.
#include "host/dataset.h"

#include <algorithm>

#include "host/format.h"
#include "standin/core/dataset_impl.h"
#include "standin/core/defect.h"

using standin::Cell;

namespace {

constexpr int kCurrencyDecimals = 4;

// The getters below share this: a field bound to no dataset reads as null. The cell may borrow its
// text from the dataset, so they convert it at once and do not keep it.
Cell Read(const TDataSetImpl* dataset, int column) { return dataset ? dataset->Get(column) : Cell{}; }

}  // namespace

const std::string& TField::FieldName() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kUnbound;
    return FDataSet ? FDataSet->Field(FIndice).nome : kUnbound;
}

bool TField::IsNull() const { return Read(FDataSet, FIndice).IsNull(); }
TValor TField::Value() const { return Read(FDataSet, FIndice).Value(); }
std::string TField::AsString() const { return Read(FDataSet, FIndice).AsString(); }
std::int64_t TField::AsInteger() const { return Read(FDataSet, FIndice).AsInteger(); }
double TField::AsFloat() const { return Read(FDataSet, FIndice).AsFloat(); }
double TField::AsCurrency() const { return RoundValor(AsFloat(), kCurrencyDecimals); }
// Goes through the moment and drops its time.
TData TField::AsDate() const { return Read(FDataSet, FIndice).AsMoment().data; }

// Unlike reading, writing to an unbound field raises, since the value would be lost. On a bound
// field the dataset must be in an append or edit.
void TField::Set(const TValor& valor) const {
    if (!FDataSet) throw standin::Defect{"O valor \"" + valor.AsString() + "\" foi gravado em um campo que não existe."};
    FDataSet->Set(FIndice, Cell{valor});
}

TnClientDataSet::TnClientDataSet() : FImpl{std::make_unique<TDataSetImpl>()} {}
TnClientDataSet::TnClientDataSet(TFieldDefs campos) : TnClientDataSet{} { CreateDataSet(std::move(campos)); }
// The moves and the destructor are defined here, where TDataSetImpl is complete, as unique_ptr
// needs in order to delete it.
TnClientDataSet::TnClientDataSet(TnClientDataSet&&) noexcept = default;
TnClientDataSet& TnClientDataSet::operator=(TnClientDataSet&&) noexcept = default;
TnClientDataSet::~TnClientDataSet() = default;

void TnClientDataSet::CreateDataSet(TFieldDefs campos) { FImpl->Create(std::move(campos)); }

// The new column is the last one, hence the index.
TField TnClientDataSet::AddField(TFieldDef campo) {
    FImpl->AddColumn(std::move(campo));
    return Fields(FieldCount() - 1);
}

const TFieldDefs& TnClientDataSet::FieldDefs() const { return FImpl->table().fields(); }
int TnClientDataSet::FieldCount() const { return FImpl->table().ColumnCount(); }

TField TnClientDataSet::Fields(int indice) const {
    // Called for its check of the index alone; the result is not used.
    FImpl->Field(indice);
    // The field points to the implementation and not to this object, so it still works after the
    // dataset has been moved elsewhere, but not after the implementation is destroyed.
    return {FImpl.get(), indice};
}

TField TnClientDataSet::FieldByName(std::string_view nome) const { return Fields(FImpl->table().ColumnNamed(nome)); }

// A missing column is no error here: the caller gets an unbound field.
TField TnClientDataSet::FindField(std::string_view nome) const {
    const auto column = FImpl->table().FindColumn(nome);
    return column ? Fields(*column) : TField{};
}

void TnClientDataSet::First() { FImpl->First(); }
void TnClientDataSet::Last() { FImpl->Last(); }
void TnClientDataSet::Next() { FImpl->Next(); }
void TnClientDataSet::Prior() { FImpl->Prior(); }
bool TnClientDataSet::Eof() const { return FImpl->Eof(); }
bool TnClientDataSet::IsEmpty() const { return FImpl->IsEmpty(); }
int TnClientDataSet::RecordCount() const { return FImpl->Count(); }
int TnClientDataSet::RecNo() const { return FImpl->RecNo(); }
TnClientDataSet::TSavePoint TnClientDataSet::SavePoint() const { return FImpl->SavePoint(); }
void TnClientDataSet::RestoreSavePoint(TSavePoint ponto) { FImpl->Restore(ponto); }

// Values are set between Append or Edit and Post. Moving the cursor posts an open row by itself,
// whereas Delete and EmptyDataSet discard the pending change.
void TnClientDataSet::Append() { FImpl->Append(); }
void TnClientDataSet::Edit() { FImpl->Edit(); }
void TnClientDataSet::Post() { FImpl->Post(); }
void TnClientDataSet::Delete() { FImpl->Delete(); }
void TnClientDataSet::EmptyDataSet() { FImpl->Empty(); }
void TnClientDataSet::SetOnAppend(std::function<void()> evento) { FImpl->onAppend = std::move(evento); }
void TnClientDataSet::SetBeforePost(std::function<void()> evento) { FImpl->beforePost = std::move(evento); }

// Values go to the columns by position. The append event runs inside Append, so a value given here
// overrides what the event set, and columns past the end of a short list keep it.
void TnClientDataSet::AppendRecord(const TValores& valores) {
    Append();
    for (int column = 0; column < std::ssize(valores); ++column) FImpl->Set(column, Cell{valores[column]});
    Post();
}

// Set converts each text to the type of its column; a blank one becomes null in a number or date
// column.
void TnClientDataSet::AppendTexts(std::span<const std::string_view> textos) {
    Append();
    for (int column = 0; column < std::ssize(textos); ++column) FImpl->Set(column, Cell::Of(textos[column]));
    Post();
}

// Copies by position, not by name: from three fields into five, the first three are filled. The
// source is read by row id, so its cursor stays where it is.
void TnClientDataSet::AppendFrom(const TnClientDataSet& origem) {
    const standin::RowId row = origem.SavePoint().linha;  // taken first, since the source may be this dataset
    // A source without a current row still adds a row here, with nothing copied into it.
    const int columns = row == standin::kNoRow ? 0 : std::min(FieldCount(), origem.FieldCount());
    Append();
    for (int column = 0; column < columns; ++column) FImpl->Set(column, origem.FImpl->table()[column].Get(row));
    Post();
}

void TnClientDataSet::SetIndexFieldNames(std::string_view nomes) { FImpl->SetIndex(nomes); }
// The values pair with the columns of SetIndexFieldNames, in that order, so the index must be set
// first. Locate names its own columns. Either leaves the cursor in place when nothing is found.
bool TnClientDataSet::FindKey(const TValores& chave) { return FImpl->FindKey(chave); }
bool TnClientDataSet::Locate(std::string_view campos, const TValores& valores) { return FImpl->Locate(campos, valores); }
void TnClientDataSet::SetFilter(std::string_view filtro) { FImpl->SetFilter(filtro); }
const std::string& TnClientDataSet::Filter() const { return FImpl->filterText(); }

// Takes over columns, rows, index and filter. Although the source is const, a row still open in it
// gets posted.
TnClientDataSet Nutildb::CloneCDS(const TnClientDataSet& origem) {
    TnClientDataSet clone;
    clone.Impl().BecomeCopyOf(origem.Impl());
    return clone;
}

// Matches columns by name and keeps those of the target, unless it has none.
void Nutildb::CopyDataCDS(const TnClientDataSet& origem, TnClientDataSet& destino) { destino.Impl().CopyRowsFrom(origem.Impl()); }

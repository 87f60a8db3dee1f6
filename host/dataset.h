// The in-memory table that carries every query result, provider result, work set and export.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/value.h"

struct TFieldDef {
    std::string nome;
    TFieldType tipo = TFieldType::Texto;
    int tamanho = 0;  ///< for the host's information: a size never cuts a text
};
using TFieldDefs = std::vector<TFieldDef>;

class TDataSetImpl;

/// A handle on one column, reading and writing the dataset's current row. It is cheap to copy and stays valid while the dataset
/// lives, also when that is moved or emptied. A map class is a struct of them, bound once:
///
///     struct TMapConta {
///         TnClientDataSet& cds;
///         TField CONTACTB = cds["CONTACTB"], DESCRCONTA = cds["DESCRCONTA"];
///     };
class TField {
public:
    /// Bound to no column: it reads null and raises when written.
    TField() = default;
    TField(TDataSetImpl* dataset, int indice) : FDataSet{dataset}, FIndice{indice} {}

    bool Existe() const { return FDataSet != nullptr; }
    int Index() const { return FIndice; }
    const std::string& FieldName() const;

    // Null reads as "", 0 or the zero date, and so does every field of an empty dataset.
    bool IsNull() const;
    TValor Value() const;
    std::string AsString() const;
    std::int64_t AsInteger() const;
    double AsFloat() const;
    /// Rounded to 4 decimals.
    double AsCurrency() const;
    TData AsDate() const;

    /// Converts to the column's type; empty text in a number or date is null. Needs Append or Edit first.
    void Set(const TValor& valor) const;

private:
    TDataSetImpl* FDataSet = nullptr;
    int FIndice = -1;
};

/// Counts, record numbers, moves and searches see only the rows within the filter.
class TnClientDataSet {
public:
    /// Closed: no columns and no rows.
    TnClientDataSet();
    explicit TnClientDataSet(TFieldDefs campos);
    TnClientDataSet(TnClientDataSet&&) noexcept;
    /// Ends the life of the fields bound to this dataset so far.
    TnClientDataSet& operator=(TnClientDataSet&&) noexcept;
    ~TnClientDataSet();

    // Columns. Names ignore case.
    /// Drops columns, rows, index and filter, and starts empty with these columns.
    void CreateDataSet(TFieldDefs campos);
    /// Adds a column after the others, null in every row.
    TField AddField(TFieldDef campo);
    const TFieldDefs& FieldDefs() const;
    int FieldCount() const;
    TField Fields(int indice) const;
    /// Raises when there is no such column.
    TField FieldByName(std::string_view nome) const;
    TField operator[](std::string_view nome) const { return FieldByName(nome); }
    /// An unbound field when there is no such column.
    TField FindField(std::string_view nome) const;

    // Cursor. A move past either end leaves that row current. Past the last, and in an empty dataset, Eof is set.
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const;
    bool IsEmpty() const;
    int RecordCount() const;
    /// From 1; 0 when empty.
    int RecNo() const;

    /// A position to come back to, whatever index or filter was used meanwhile.
    struct TSavePoint {
        int linha = -1;
        bool eof = true;
        /// Where the row stood, which spares a search when it stands there still.
        int lugar = -1;
    };
    TSavePoint SavePoint() const;
    void RestoreSavePoint(TSavePoint ponto);

    // Editing. A move, a search, Append or Edit posts a pending row first. A posted row stays current.
    void Append();
    void Edit();
    void Post();
    /// Appends and posts a row with these leading values.
    void AppendRecord(const TValores& valores);
    /// The same with texts only, which need no values of their own on the way.
    void AppendTexts(std::span<const std::string_view> textos);
    /// Appends and posts a copy of the other dataset's current row, column by position.
    void AppendFrom(const TnClientDataSet& origem);
    /// Goes to the next row, or sets Eof.
    void Delete();
    /// Removes hidden rows too.
    void EmptyDataSet();
    void SetOnAppend(std::function<void()> evento);
    void SetBeforePost(std::function<void()> evento);

    // Order: ascending, nulls first, texts by bytes, equal keys in insertion order.
    /// Names joined by ";"; empty for insertion order. The current row stays current.
    void SetIndexFieldNames(std::string_view nomes);

    // Searches go to the first match; one that fails does not move. The key is the index or, for a query result without one,
    // its "order by" columns. A leading part of it is enough.
    bool FindKey(const TValores& chave);
    /// Searches by named fields, joined by ";".
    bool Locate(std::string_view campos, const TValores& valores);

    // Changing the filter goes to the first row.
    /// Comparisons, in, like, is null, and, or, not and parentheses over column names and literals. Empty shows every row.
    void SetFilter(std::string_view filtro);
    const std::string& Filter() const;

    /// For the host's data layer.
    TDataSetImpl& Impl() const { return *FImpl; }

private:
    std::unique_ptr<TDataSetImpl> FImpl;
};

inline namespace Nutildb {

/// An independent copy with all rows, the filter and the index, standing on its first row.
TnClientDataSet CloneCDS(const TnClientDataSet& origem);
/// Replaces the target's rows with all rows of the source, matching columns by name.
void CopyDataCDS(const TnClientDataSet& origem, TnClientDataSet& destino);

}  // namespace Nutildb

// Runs statements on the session's database.
#include "host/sql.h"

#include <utility>

#include "standin/core/conversions.h"
#include "standin/core/dataset_impl.h"
#include "standin/core/session.h"
#include "standin/core/sql_cursor.h"
#include "standin/core/statement.h"

namespace standin {
namespace {

using RowVisitor = std::function<void(std::span<const TValor>)>;
using ColumnsVisitor = std::function<void(TFieldDefs&)>;

/// SQLite declares no type for an aggregate or a cast, and gives its dates as text. Only the name tells such a column.
bool MayHoldDateText(const TFieldDef& column) {
    return column.tipo == TFieldType::Variante && AnsiUpperCase(column.nome).find("DATA") != std::string::npos;
}

// Gives nothing for a value that is not text or does not parse, and the callers then keep it as it
// came. A text just as long as a date gives a date alone; a longer one keeps its time.
std::optional<TValor> DateInText(const TValor& value) {
    const Cell cell{value};
    const auto moment = cell.IsText() ? ParseIsoMoment(cell.text()) : std::nullopt;
    if (!moment) return {};
    return cell.text().size() == kIsoDateLength ? TValor{moment->data} : TValor{*moment};
}

/// Hands a result on, with the dates of its undeclared columns recognised.
class TypingSink : public RowSink {
public:
    // Only references are kept, so both visitors must outlive the sink. Run uses it within a
    // single call.
    TypingSink(const ColumnsVisitor& onColumns, const RowVisitor& onRow) : onColumns_{onColumns}, onRow_{onRow} {}

    void Columns(TFieldDefs columns) override {
        if (onColumns_) onColumns_(columns);
        for (std::size_t column = 0; column < columns.size(); ++column)
            if (MayHoldDateText(columns[column])) dateColumns_.push_back(column);
    }

    void Row(std::span<const TValor> values) override {
        // Without date columns the row goes on uncopied. Otherwise it is copied, because the
        // values are read-only, into row_, which the next row overwrites; a visitor must copy what
        // it wants to keep.
        if (dateColumns_.empty()) return onRow_(values);
        row_.assign(values.begin(), values.end());
        for (const std::size_t column : dateColumns_)
            if (auto date = DateInText(row_[column])) row_[column] = std::move(*date);
        onRow_(row_);
    }

private:
    const ColumnsVisitor& onColumns_;
    const RowVisitor& onRow_;
    std::vector<std::size_t> dateColumns_;
    TValores row_;
};

/// `onColumns` may rename the columns before their names are used for typing.
void Run(Statement& statement, const TValores& values, const ColumnsVisitor& onColumns, const RowVisitor& onRow) {
    statement.Bind(values);
    TypingSink sink{onColumns, onRow};
    Session::Current().database().Query(statement.sql(), statement.values(), sink);
}

/// Keeps what a statement gives, and what it raised after that.
class BufferedRows : public RowStream, public RowSink {
public:
    // Once the columns are here, the result counts as started, and Fill treats a failure
    // differently.
    void Columns(TFieldDefs columns) override {
        columns_ = std::move(columns);
        started_ = true;
    }
    void Row(std::span<const TValor> values) override { rows_.emplace_back(values.begin(), values.end()); }

    // Gives the rows in order, then raises a kept failure once, and from then on gives null. A
    // returned pointer holds until the end is reached, when the rows are freed.
    const TValores* Next() override {
        if (next_ < rows_.size()) return &rows_[next_++];
        if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
        rows_.clear();
        return nullptr;
    }

    // A failure before the columns, such as a faulty statement, leaves Open at once. A later one
    // is kept for Next: if the query fails at its third row, the reader gets two rows and the
    // third call raises.
    void Fill(Database& database, const std::string& sql, std::span<const TValor> values) {
        try {
            database.Query(sql, values, *this);
        } catch (...) {
            if (!started_) throw;
            failure_ = std::current_exception();
        }
    }

private:
    bool started_ = false;
    std::vector<TValores> rows_;
    std::size_t next_ = 0;
    std::exception_ptr failure_;
};

}  // namespace

// Runs the query to its end before returning, so the whole result is held in memory.
std::unique_ptr<RowStream> Database::Open(const std::string& sql, std::span<const TValor> values) {
    auto rows = std::make_unique<BufferedRows>();
    rows->Fill(*this, sql, values);
    return rows;
}

// Returns SQL text, not an amount: for VALOR it is "round(VALOR * 100)". The table and the date
// play no part here.
std::string Database::CentsOf(std::string_view, std::string_view amount, std::string_view) {
    return "round(" + std::string{amount} + " * 100)";
}

// Each amount is rounded before the sum, so whole cents are added and fractions cannot pile up:
// 0.1 and 0.2 give 10 + 20.
std::string Database::SumOfCents(std::string_view table, std::string_view amount, std::string_view date) {
    return "sum(" + CentsOf(table, amount, date) + ")";
}

void Database::CheckStoredDates(std::string_view, std::string_view) {}

void ForEachRow(std::string_view sql, const TValores& values, const RowVisitor& visit) {
    Statement statement{sql};
    Run(statement, values, {}, visit);
}

}  // namespace standin

// Loads the whole result into a dataset that stands on its first row. The columns arrive before
// any row, so defineColumns can create the table that Load fills.
TnClientDataSet Nutildb::ExecutarSQL(std::string_view sql, const TValores& valores) {
    TnClientDataSet result;
    TDataSetImpl& dataset = result.Impl();
    standin::Statement statement{sql};
    const auto defineColumns = [&](const TFieldDefs& columns) {
        dataset.Create(columns);
        // OrderColumns looks the columns up in the table, so this must follow Create.
        dataset.SetArrivalKey(statement.OrderColumns(dataset.table()));
    };
    standin::Run(statement, valores, defineColumns, [&](std::span<const TValor> row) { dataset.Load(row); });
    dataset.First();
    return result;
}

// Does for a cursor what TypingSink does for a visitor: the date columns are found once here, and
// Next converts them row by row.
TCursorSQLImpl::TCursorSQLImpl(std::string_view sql, const TValores& values) : statement_{sql} {
    statement_.Bind(values);
    rows_ = standin::Session::Current().database().Open(statement_.sql(), statement_.values());
    for (std::size_t column = 0; column < rows_->Columns().size(); ++column)
        if (standin::MayHoldDateText(rows_->Columns()[column])) dateColumns_.push_back(column);
}

const TValores* TCursorSQLImpl::Next() {
    // Once the end has been reached, the stream is not asked again.
    if (ended_) return nullptr;
    const TValores* row = rows_->Next();
    ended_ = !row;
    // A row without date columns is the stream's own. Any other is a copy in row_, which holds
    // only until the next call.
    if (!row || dateColumns_.empty()) return row;
    row_ = *row;
    for (const std::size_t column : dateColumns_)
        if (auto date = standin::DateInText(row_[column])) row_[column] = std::move(*date);
    return &row_;
}

// The first row is read at once, so Eof is already true after construction when the result is
// empty.
TCursorSQL::TCursorSQL(std::string_view sql, const TValores& valores) : FImpl{std::make_unique<TCursorSQLImpl>(sql, valores)} {
    FLinha.CreateDataSet(FImpl->Columns());
    Next();
}

// Defaulted here, where TCursorSQLImpl is complete, as the unique_ptr needs to delete it.
TCursorSQL::TCursorSQL(TCursorSQL&&) noexcept = default;
TCursorSQL& TCursorSQL::operator=(TCursorSQL&&) noexcept = default;
TCursorSQL::~TCursorSQL() = default;

bool TCursorSQL::Eof() const { return FImpl->Ended(); }

// The row becomes the dataset's only one; after the last, the dataset is empty.
void TCursorSQL::Next() {
    const TValores* row = FImpl->Next();
    TDataSetImpl& linha = FLinha.Impl();
    linha.Empty();
    if (!row) return;
    linha.Load(*row);
    linha.First();
}

// Gives the first row, with one value for each column. The table, fields and condition become part
// of the SQL as they are; only valores are bound.
TValores Nutildb::PegarValorCampos(std::string_view tabela, std::string_view campos, std::string_view condicao,
                                   const TValores& valores) {
    std::string sql = "select " + std::string{campos} + " from " + std::string{tabela};
    if (!standin::Trimmed(condicao).empty()) sql += " where " + std::string{condicao};
    standin::Statement statement{sql + " limit 1"};

    const std::vector<std::string> expressions = standin::SplitExpressions(campos);
    TValores first;
    const auto nameColumns = [&](TFieldDefs& columns) {
        // Sized when the columns arrive, so a query that finds no row still gives an empty value
        // for each column, and PegarValorCampo can rely on at(0).
        first.resize(columns.size());
        // Each column takes its expression as its name, so that "max(DATA)" is recognised as a
        // possible date whatever the engine calls it. With "*" the counts usually differ, and the
        // engine's names stay.
        if (columns.size() != expressions.size()) return;
        for (std::size_t column = 0; column < columns.size(); ++column) columns[column].nome = expressions[column];
    };
    standin::Run(statement, valores, nameColumns, [&](std::span<const TValor> row) { first.assign(row.begin(), row.end()); });
    return first;
}

TValor Nutildb::PegarValorCampo(std::string_view tabela, std::string_view campo, std::string_view condicao,
                                const TValores& valores) {
    return PegarValorCampos(tabela, campo, condicao, valores).at(0);
}

// An aggregate gives a row even when nothing matches, so the result is then 0. For a column, SQL
// counts only the rows where it is not null; "*" counts them all.
int Nutildb::PegarQtdRegistro(std::string_view tabela, std::string_view campo, std::string_view condicao, const TValores& valores) {
    return static_cast<int>(PegarValorCampo(tabela, "count(" + std::string{campo} + ")", condicao, valores).AsInteger());
}

// Counts by wrapping the statement as a table: "select A from T" becomes "select count(*) from
// (select A from T) L limit 1". The order is left out because it cannot change the count.
int Nutildb::PegarQtdLinhas(std::string_view sql, const TValores& valores) {
    return PegarQtdRegistro("(" + std::string{standin::WithoutOrder(sql)} + ") L", "*", "", valores);
}

std::string Nutildb::SomaEmCentavos(std::string_view tabela, std::string_view valor, std::string_view data) {
    return standin::Session::Current().database().SumOfCents(tabela, valor, data);
}

void Nutildb::ConferirDatasGravadas(std::string_view tabela, std::string_view data) {
    standin::Session::Current().database().CheckStoredDates(tabela, data);
}

// What the stand-in host needs of a database engine.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "host/dataset.h"

namespace standin {

/// Receives a query's columns once, also when there is no row, and then its rows.
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual void Columns(TFieldDefs columns) = 0;
    /// The values are valid during the call only.
    virtual void Row(std::span<const TValor> values) = 0;
};

/// A statement's rows as the database reads them, one at a time.
class RowStream {
public:
    virtual ~RowStream() = default;
    const TFieldDefs& Columns() const { return columns_; }
    /// Null after the last row. The row is valid until the next call. A failure raises, also after some rows.
    virtual const TValores* Next() = 0;

protected:
    TFieldDefs columns_;
};

/// A failure raises EErro with one sentence that names what is wrong.
class Database {
public:
    virtual ~Database() = default;

    /// Runs one statement whose placeholders are numbered $1, $2... A whole real is bound as an integer, and empty text as null.
    virtual void Query(const std::string& sql, std::span<const TValor> values, RowSink& rows) = 0;
    /// The same, with the rows coming as they are asked for; other statements may run meanwhile, and streams end in the reverse
    /// order of their start. Unless the engine streams, the rows are read whole first, and a failure after some of them is
    /// raised once those have been taken.
    virtual std::unique_ptr<RowStream> Open(const std::string& sql, std::span<const TValor> values);
    /// Runs a script in one transaction; only on a database opened for writing.
    virtual void Execute(const std::string& script) = 0;

    /// The SQL for a stored amount in whole cents: `amount` and `date` are columns of `table` as the statement names them
    /// ("L.VALORLCTOCTB"). Where the engine's types do not hold the row to an amount that a figure holds and to a date, the
    /// statement stops at a row whose amount is not so, naming it, and the dates of the table are checked first.
    virtual std::string CentsOf(std::string_view table, std::string_view amount, std::string_view date);
    /// The SQL for the sum of those cents, an aggregate that may take a filter, null without a row as sum(). `amount` is a column
    /// that holds the table's amounts as stored, also one that a subquery took from it. A sum over many rows costs an engine
    /// that checks each of them less this way than as a sum of CentsOf.
    virtual std::string SumOfCents(std::string_view table, std::string_view amount, std::string_view date);
    /// Stops at a row of the table whose date in the column is none, which a statement over a period would pass over or put in
    /// the wrong place. Where the engine's types hold the column to dates, there is none.
    virtual void CheckStoredDates(std::string_view table, std::string_view column);
};

/// Like ExecutarSQL, but hands each row over instead of keeping it.
void ForEachRow(std::string_view sql, const TValores& values, const std::function<void(std::span<const TValor>)>& visit);

}  // namespace standin

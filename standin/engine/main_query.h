// A definition's main query, with the run's parameters put in.
#pragma once

#include <functional>
#include <memory>

#include "standin/engine/definition.h"

inline namespace Nutildb {
class TCursorSQLImpl;
}

namespace standin {

/// What the user typed enters the statement only as a placeholder's value or as a parsed selection.
TnClientDataSet RunMainQuery(const Definition& definition, const TnpqPowerParam& params);

/// The main query of a definition that reads it forward, for a book whose lines grow with the entries: the dataset holds a batch
/// of its rows at a time. At the last row, Next first offers those to `handOver`, which answers whether it has taken them and
/// emptied the dataset; the next batch then takes their place, and else follows them. The last batch stays, so that a walk ends
/// on the last row as in a whole result. The dataset must outlive it.
class ForwardMainQuery {
public:
    using HandOver = std::function<bool(TnClientDataSet& rows)>;

    /// Opens the statement, puts its first batch in the dataset, and installs the dataset's refill handler.
    ForwardMainQuery(const Definition& definition, const TnpqPowerParam& params, TnClientDataSet& rows, HandOver handOver);
    ForwardMainQuery(const ForwardMainQuery&) = delete;
    ForwardMainQuery& operator=(const ForwardMainQuery&) = delete;
    /// Removes the refill handler; the rows in the dataset stay.
    ~ForwardMainQuery();

    /// All of the statement's rows, from a count query.
    int Count() const;

private:
    bool Refill();
    /// That row and those after it, up to a batch.
    void Load(const TValores* row);

    std::string sql_;
    TValores values_;
    TnClientDataSet& rows_;
    HandOver handOver_;
    std::unique_ptr<TCursorSQLImpl> cursor_;
    /// While the rows are handed over, whoever takes them walks them without a refill.
    bool handingOver_ = false;
};

}  // namespace standin

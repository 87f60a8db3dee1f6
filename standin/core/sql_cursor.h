// The statement behind TCursorSQL, through which the engine also reads a main query as the report advances.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/sql.h"
#include "standin/core/database.h"
#include "standin/core/statement.h"

inline namespace Nutildb {

/// A statement's rows as the database reads them, typed as ExecutarSQL types them: the dates of undeclared columns recognised.
class TCursorSQLImpl {
public:
    TCursorSQLImpl(std::string_view sql, const TValores& values);

    const TFieldDefs& Columns() const { return rows_->Columns(); }
    /// The next row, valid until the next call; null after the last, and from then on. A failure raises, also after some rows.
    const TValores* Next();
    bool Ended() const { return ended_; }

private:
    standin::Statement statement_;
    std::unique_ptr<standin::RowStream> rows_;
    std::vector<std::size_t> dateColumns_;
    TValores row_;
    bool ended_ = false;
};

}  // namespace Nutildb

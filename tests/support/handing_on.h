// A database that a test puts between a run and the sample, to watch or refuse what the run asks of it.
#pragma once

#include <string>
#include <string_view>

#include "standin/core/database.h"

namespace support {

/// Hands every statement on to the books, and with them how the books' engine reads stored amounts and dates, so that a run
/// through it reads as it would read the books themselves. A watcher overrides what it watches.
class HandingOn : public standin::Database {
public:
    explicit HandingOn(standin::Database& books) : books_{books} {}

    void Query(const std::string& sql, std::span<const TValor> values, standin::RowSink& rows) override {
        books_.Query(sql, values, rows);
    }
    void Execute(const std::string& script) override { books_.Execute(script); }
    std::string CentsOf(std::string_view table, std::string_view amount, std::string_view date) override {
        return books_.CentsOf(table, amount, date);
    }
    std::string SumOfCents(std::string_view table, std::string_view amount, std::string_view date) override {
        return books_.SumOfCents(table, amount, date);
    }
    void CheckStoredDates(std::string_view table, std::string_view column) override { books_.CheckStoredDates(table, column); }

protected:
    standin::Database& Books() const { return books_; }

private:
    standin::Database& books_;
};

}  // namespace support

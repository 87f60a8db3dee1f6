// A database for running one report many times: quickly, and with a failure where a test wants it.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "standin/core/database.h"
#include "tests/support/handing_on.h"

namespace all_definitions {

inline constexpr char kOutage[] = "The database has failed on purpose.";

/// Asks the books each question once, and answers from memory after that.
class Recording : public support::HandingOn {
public:
    explicit Recording(standin::Database& books) : HandingOn{books} {}

    /// Starts a run. Its statement of that index fails with kOutage after half of its rows; later ones work again, so that a
    /// report which overlooks the failure comes to its end.
    Recording& Rewind(std::optional<std::size_t> failing = {});
    /// The text of each statement of the run so far.
    const std::vector<std::string>& Statements() const { return statements_; }

    void Query(const std::string& sql, std::span<const TValor> values, standin::RowSink& rows) override;

private:
    struct Answer : standin::RowSink {
        void Columns(TFieldDefs given) override { columns = std::move(given); }
        void Row(std::span<const TValor> values) override { rows.emplace_back(values.begin(), values.end()); }

        TFieldDefs columns;
        std::vector<TValores> rows;
    };
    const Answer& AnswerTo(const std::string& sql, std::span<const TValor> values);

    std::map<std::string, Answer> answers_;
    std::vector<std::string> statements_;
    std::optional<std::size_t> failing_;
};

}  // namespace all_definitions

// Keeps each answer under its statement and values.
#include "tests/all_definitions/recording.h"

#include "standin/adapters/databases.h"

namespace all_definitions {

// The answers stay when a run starts over, so a repeated report asks the books only what no
// earlier run has asked.
Recording& Recording::Rewind(std::optional<std::size_t> failing) {
    statements_.clear();
    failing_ = failing;
    return *this;
}

void Recording::Query(const std::string& sql, std::span<const TValor> values, standin::RowSink& rows) {
    // The count before this statement is added is its index, from 0; with no failing index set the
    // comparison is false throughout.
    const bool fails = failing_ == statements_.size();
    statements_.push_back(sql);
    const Answer& answer = AnswerTo(sql, values);
    rows.Columns(answer.columns);
    // Half rounds down: a failing statement hands on 2 rows of 5, and none of 1.
    for (const TValores& row : std::span{answer.rows}.first(answer.rows.size() / (fails ? 2 : 1))) rows.Row(row);
    if (fails) throw standin::DatabaseError{kOutage};
}

const Recording::Answer& Recording::AnswerTo(const std::string& sql, std::span<const TValor> values) {
    std::string key = sql;
    // The type's index keeps apart values of different types that read alike as text.
    for (const TValor& value : values) key += '\0' + std::to_string(value.Conteudo().index()) + value.AsString();
    if (const auto known = answers_.find(key); known != answers_.end()) return known->second;
    Answer answer;
    Books().Query(sql, values, answer);
    return answers_.emplace(key, std::move(answer)).first->second;
}

}  // namespace all_definitions

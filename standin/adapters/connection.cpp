#include "standin/adapters/connection.h"

#include "standin/core/conversions.h"
#include "standin/core/utf8.h"
#include "standin/core/words.h"

namespace standin {

void Connection::Execute(const std::string& script) {
    Run("begin");
    try {
        Run(script);
        Run("commit");
    } catch (const DatabaseError&) {
        try {
            Run("rollback");
        } catch (const DatabaseError&) {
            // Some failures end the transaction by themselves; the first error is the one to tell.
        }
        throw;
    }
}

TValor Bindable(const TValor& value) {
    if (const auto* real = std::get_if<double>(&value.Conteudo()))
        if (const auto whole = WholeNumber(*real)) return *whole;
    const auto* text = std::get_if<std::string>(&value.Conteudo());
    if (!text) return value;
    return text->empty() ? TValor{} : TValor{AsUtf8(*text)};
}

std::string LockedMessage(const std::string& database) { return Say("The database {1} is locked by another program.", {database}); }

TValor ReadMoment(std::string_view text, TFieldType type, const std::string& column) {
    if (text.empty()) return {};
    // Other programs write a time after a date, or a zone after a time.
    const auto moment = ParseIsoMoment(text.substr(0, type == TFieldType::Data ? kIsoDateLength : kIsoMomentLength));
    if (!moment) throw DatabaseError{Say("The column {1} holds \"{2}\", which is not a date.", {column, text})};
    return type == TFieldType::Data ? TValor{moment->data} : TValor{*moment};
}

}  // namespace standin

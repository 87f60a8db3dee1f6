/*
 * Runs scripts in a transaction of their own and converts values between the datasets and the
 * engines. On the way in, Bindable prepares a value for a placeholder; on the way out, MomentOf
 * turns stored text into a date or a timestamp, and ReadMoment raises where MomentOf finds none.
 * ReadMoment and RaiseStoredFault both pass the stored text through ShownBytes before it goes into
 * a message.
 */
#include "standin/adapters/connection.h"

#include <cstdio>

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
        // The inner handler has ended by now, so this rethrows the error of the script or the
        // commit, not that of the rollback.
        throw;
    }
}

TValor Bindable(const TValor& value) {
    // A real of 12.0 goes out as the integer 12, while 12.5 falls through and is returned
    // unchanged.
    if (const auto* real = std::get_if<double>(&value.Conteudo()))
        if (const auto whole = WholeNumber(*real)) return *whole;
    const auto* text = std::get_if<std::string>(&value.Conteudo());
    if (!text) return value;
    return text->empty() ? TValor{} : TValor{AsUtf8(*text)};
}

std::string LockedMessage(const std::string& database) { return Say("The database {1} is locked by another program.", {database}); }

std::optional<TValor> MomentOf(std::string_view text, TFieldType type) {
    if (text.empty()) return TValor{};
    // Other programs write a time after a date, or a zone after a time.
    const auto moment = ParseIsoMoment(text.substr(0, type == TFieldType::Data ? kIsoDateLength : kIsoMomentLength));
    if (!moment) return std::nullopt;
    return type == TFieldType::Data ? TValor{moment->data} : TValor{*moment};
}

TValor ReadMoment(std::string_view text, TFieldType type, const std::string& column) {
    auto moment = MomentOf(text, type);
    if (!moment) throw StoredValueError{Say("The column {1} holds \"{2}\", which is not a date.", {column, ShownBytes(text)})};
    return std::move(*moment);
}

std::string ShownBytes(std::string_view bytes) {
    constexpr char32_t kFirstPrintable = 0x20;
    constexpr char32_t kDelete = 0x7F;
    constexpr char32_t kLastControl = 0x9F;
    std::string shown;
    while (!bytes.empty()) {
        std::string_view rest = bytes;
        const char32_t character = TakeCodePoint(rest);
        // A byte that is not UTF-8 comes back alone, as Latin-1.
        const bool utf8 = character < kDelete || rest.size() + 1 < bytes.size();
        const bool control = character < kFirstPrintable || (character >= kDelete && character <= kLastControl);
        if (utf8 && !control) {
            shown.append(bytes.data(), rest.data());
            bytes = rest;
        } else {
            // A control character above ASCII takes two bytes in UTF-8, so U+0085 is shown as
            // \xC2\x85: its first byte is escaped here, and the second comes back alone in the
            // next round.
            char escaped[sizeof "\\xFF"];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(bytes.front()));
            shown += escaped;
            bytes.remove_prefix(1);
        }
    }
    return shown;
}

void RaiseStoredFault(const StoredFault& fault) {
    const std::string value = ShownBytes(fault.value);
    // The order here fixes the numbers in both messages: {1} is the table, {2} the row, {3} the
    // column and {4} the value.
    const std::initializer_list<std::string_view> slots{fault.table, fault.row, fault.column, value};
    if (fault.kind == StoredFault::Kind::Date)
        throw StoredValueError{Say("The row {2} of the table {1} holds \"{4}\" in the column {3}, which is not a date.", slots)};
    throw StoredValueError{Say(
        "The row {2} of the table {1} holds \"{4}\" in the column {3}, which is not an amount that a report can add up.", slots)};
}

}  // namespace standin

/*
 * Turns datasets into CSV text and CSV text back into datasets. On the way out, each Append sends
 * its rows through ToText, Quoted and WriteRecord, the header goes ahead of the first rows, and
 * Finish must come last, because it is what reports a failed stream. On the way in, Reader holds
 * the whole file in memory and cuts it into records; ReadCsv finds each wanted column in the
 * header with PlaceOf, then has Convert check and type the fields. Errors in the content name the
 * line on which the current record began.
 */
#include "standin/adapters/csv.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "host/errors.h"
#include "host/format.h"
#include "host/text.h"
#include "standin/core/conversions.h"
#include "standin/core/words.h"
#include "standin/engine/run.h"

namespace standin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string ToText(const TValor& value) {
    const TValor::TConteudo& content = value.Conteudo();
    // ToReal refuses a comma when the file is read back, so a decimal comma becomes a point here.
    if (const auto* real = std::get_if<double>(&content)) return StringReplace(FloatToStr(*real), ",", ".");
    if (const auto* date = std::get_if<TData>(&content)) return IsoText(*date);
    if (const auto* moment = std::get_if<TDataHora>(&content)) return IsoText(*moment);
    return value.AsString();
}

std::string Quoted(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    return '"' + StringReplace(text, "\"", "\"\"") + '"';
}

void WriteRecord(std::ostream& out, int count, const auto& textOf) {
    std::string line;
    for (int i = 0; i < count; ++i) line.append(i == 0 ? "" : ",").append(Quoted(textOf(i)));
    // A lone null must not look like a blank line, which readers skip.
    out << (line.empty() ? "\"\"" : line) << "\r\n";
}

/// A comma might as well separate thousands, so it is refused.
std::optional<double> ToReal(std::string_view text) { return text.find(',') == text.npos ? ParseReal(text) : std::nullopt; }

/// Cents stay exact in a double up to 2^53 of them; beyond, the figures on the page would not be the ones in the file.
constexpr double kLargestAmount = 9007199254740992.0 / 100;

// The limit itself is allowed, on either side of zero. A NaN fails the comparison and is refused
// too.
bool IsAmount(double value) { return std::abs(value) <= kLargestAmount; }

/// "1.234,56D" or "0,00C", as the pages print a balance and the reports read it back.
bool IsBalance(std::string_view text) {
    if (text.size() < 2 || (text.back() != 'D' && text.back() != 'C')) return false;
    // For "1.234,56D" the letter goes, then the thousands points, and "1234,56" is parsed. The
    // character test keeps out whatever else ParseReal might accept.
    std::string digits{text.substr(0, text.size() - 1)};
    std::erase(digits, '.');
    const auto value = digits.find_first_not_of("0123456789,-") == digits.npos ? ParseReal(digits) : std::nullopt;
    return value && IsAmount(*value);
}

std::optional<TData> ToDate(std::string_view text) {
    const auto moment = ParseIsoMoment(text);
    // ParseIsoMoment also reads times, so the length test refuses a date with a time instead of
    // silently dropping the time.
    return moment && text.size() == kIsoDateLength ? std::optional{moment->data} : std::nullopt;
}

// Holds a view into its own content_ and a reference to the file's name, so it must not be copied
// or moved, and the name must outlive it.
class Reader {
public:
    Reader(std::istream& in, const std::string& fileName) : fileName_{fileName} {
        try {
            if (in) content_.assign(std::istreambuf_iterator<char>{in}, {});
        } catch (const std::ios_base::failure&) {
            in.setstate(std::ios::badbit);
        }
        if (!in) throw EErro{Say("{1} cannot be read.", {fileName})};
        rest_ = content_;
        // Left in place, the mark would become part of the first column's name, and PlaceOf would
        // not find that column.
        Skip(kByteOrderMark);
    }

    /// No fields at the end of the file.
    std::vector<std::string> NextRecord() {
        while (SkipLineEnd()) continue;
        // Set after the blank lines and before the fields, so that an error names the line where
        // the record begins even when a quoted field spans several.
        recordLine_ = line_;
        std::vector<std::string> fields;
        if (rest_.empty()) return fields;
        // A comma promises another field, so "a," gives two, the second one empty, even at the end
        // of the file.
        do fields.push_back(Skip("\"") ? QuotedField() : PlainField());
        while (Skip(","));
        // A plain field ends only at a comma, a line end or the end of the file, so other text can
        // be left over only after a quoted one.
        if (!rest_.empty() && !SkipLineEnd())
            Fail(Say("text follows the closing quote of field {1}", {std::to_string(fields.size())}));
        return fields;
    }

    TValor Convert(const std::string& field, const TFieldDef& column, bool balance) const {
        const std::string text = Trim(field);
        const auto require = [&](const auto& value, const char* kind) -> TValor {
            // This comes before the look at the parse result, so a blank cell is null and no
            // error.
            if (text.empty()) return {};
            if (!value) Fail(Say("column {1} holds \"{2}\", which is not {3}", {column.nome, text, Say(kind)}));
            return *value;
        };
        switch (column.tipo) {
            case TFieldType::Inteiro: return require(ParseInteger(text), SaidLater("a whole number"));
            case TFieldType::Real: {
                const auto value = ToReal(text);
                if (value && !IsAmount(*value))
                    Fail(Say("column {1} holds \"{2}\", which is more than an amount can be", {column.nome, text}));
                return require(value, SaidLater("a number such as -1234.56"));
            }
            case TFieldType::Data: return require(ToDate(text), SaidLater("a date as yyyy-mm-dd"));
            case TFieldType::DataHora: return require(ParseIsoMoment(text), SaidLater("a time as yyyy-mm-dd hh:mm:ss"));
            default:
                if (balance && !text.empty() && !IsBalance(text))
                    Fail(Say("column {1} holds \"{2}\", which is not a balance such as 1.234,56D", {column.nome, text}));
                // Text keeps its surrounding spaces; only the balance check works on the trimmed
                // copy.
                return field.empty() ? TValor{} : TValor{field};
        }
    }

    template <class Error = EErro>
    [[noreturn]] void Fail(const std::string& problem) const {
        throw Error{Say("{1}, line {2}: {3}.", {fileName_, std::to_string(recordLine_), problem})};
    }

private:
    bool Skip(std::string_view text) {
        if (!rest_.starts_with(text)) return false;
        rest_.remove_prefix(text.size());
        return true;
    }

    bool SkipLineEnd() {
        // The pair is tried first, so that CR LF counts as one line and not as two.
        if (!Skip("\r\n") && !Skip("\n") && !Skip("\r")) return false;
        ++line_;
        return true;
    }

    std::string TakeUntil(std::string_view ends) {
        std::string text{rest_.substr(0, rest_.find_first_of(ends))};
        rest_.remove_prefix(text.size());
        return text;
    }

    std::string PlainField() { return TakeUntil(",\r\n"); }

    std::string QuotedField() {
        // The opening quote is already skipped. For "a""b" this takes a, the loop adds one quote
        // and b for the doubled quote, and the last quote closes the field.
        std::string text = TakeUntil("\"");
        while (Skip("\"\"")) text += '"' + TakeUntil("\"");
        if (!Skip("\"")) Fail(Say("a quote is never closed"));
        // Newlines within quotes never pass through SkipLineEnd, so they are counted here for the
        // line numbers of later records.
        line_ += static_cast<int>(std::ranges::count(text, '\n'));
        return text;
    }

    const std::string& fileName_;
    std::string content_;
    std::string_view rest_;
    int line_ = 1;
    int recordLine_ = 1;
};

std::size_t PlaceOf(const TFieldDef& column, const std::vector<std::string>& header, const Reader& reader) {
    const auto isIt = [&](const std::string& name) { return SameText(Trim(name), column.nome); };
    const auto count = std::ranges::count_if(header, isIt);
    // A header that does not name the columns is the caller's mistake, as a wrong option is; a value in a row is its data.
    if (count == 0) reader.Fail<UsageError>(Say("column {1} is missing", {column.nome}));
    if (count > 1) reader.Fail<UsageError>(Say("column {1} appears more than once", {column.nome}));
    return std::ranges::find_if(header, isIt) - header.begin();
}

}  // namespace

void CsvWriter::Append(TnClientDataSet& rows) {
    const int count = rows.FieldCount();
    if (count == 0) return;
    if (!started_) WriteRecord(out_, count, [&](int i) { return rows.FieldDefs()[i].nome; });
    started_ = true;
    const TnClientDataSet::TSavePoint position = rows.SavePoint();
    for (rows.First(); !rows.Eof() && out_; rows.Next())
        WriteRecord(out_, count, [&](int i) { return ToText(rows.Fields(i).Value()); });
    rows.RestoreSavePoint(position);
}

void CsvWriter::Finish() {
    // A stream stays failed once it has failed, so this also catches a write that went wrong in an
    // earlier Append.
    if (!out_.flush()) throw EErro{Say("The CSV file could not be written.")};
}

void WriteCsv(TnClientDataSet& rows, std::ostream& out) {
    if (rows.FieldCount() == 0) return;
    CsvWriter writer{out};
    writer.Append(rows);
    writer.Finish();
}

TnClientDataSet ReadCsv(std::istream& in, const std::string& fileName, const TFieldDefs& columns,
                        const std::vector<std::string>& balances) {
    Reader reader{in, fileName};
    const std::vector<std::string> header = reader.NextRecord();
    std::vector<std::size_t> places;
    for (const TFieldDef& column : columns) places.push_back(PlaceOf(column, header, reader));

    TnClientDataSet rows{columns};
    // No fields means the end of the file; a line that holds just "" gives one empty field and
    // does not end the loop.
    for (auto fields = reader.NextRecord(); !fields.empty(); fields = reader.NextRecord()) {
        if (fields.size() != header.size())
            reader.Fail(
                Say("{1} fields, where the header has {2}", {std::to_string(fields.size()), std::to_string(header.size())}));
        TValores values;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const bool balance = std::ranges::any_of(balances, [&](const auto& name) { return SameText(name, columns[i].nome); });
            values.push_back(reader.Convert(fields[places[i]], columns[i], balance));
        }
        rows.AppendRecord(values);
    }
    rows.First();
    return rows;
}

}  // namespace standin

/*
 * Builds the SQL of a definition's main query and runs it, either whole or forward in batches.
 * MainStatement scans the query text once: it keeps literals, drops line comments, expands
 * conditions in braces and collects a value for each placeholder. RunMainQuery executes the result
 * at once. ForwardMainQuery opens a cursor on it and installs a refill handler in the dataset,
 * through which the following batches arrive as the rows are walked.
 */
#include "standin/engine/main_query.h"

#include <iterator>
#include <sstream>

#include "host/format.h"
#include "host/sql.h"
#include "standin/core/dataset_impl.h"
#include "standin/core/defect.h"
#include "standin/core/scoped_value.h"
#include "standin/core/selection.h"
#include "standin/core/sql_cursor.h"
#include "standin/core/statement.h"
#include "standin/core/words.h"
#include "standin/engine/param_names.h"

namespace standin {
namespace {

using Kind = ParamDefinition::Kind;

// Blank text is null for every kind. A choice of digits only, such as "3", becomes an integer,
// while "A" or "-1" stays text.
TValor ValueAs(Kind kind, const std::string& text) {
    if (Trim(text).empty()) return {};
    switch (kind) {
        case Kind::Integer: return StrToInt(text);
        case Kind::Decimal: return StrToFloat(text);
        case Kind::Date: return StrToDate(text);
        case Kind::Choice: return std::ranges::all_of(text, IsDigit) ? TValor{StrToInt(text)} : TValor{text};
        case Kind::Text:
        case Kind::Texts:
        case Kind::Selection: break;
    }
    return text;
}

/// Copies the query piece by piece, expanding the conditions and collecting the placeholders' values.
class MainStatement {
public:
    // The whole scan happens here. Each piece takes at least one character off `rest_`, so the
    // loop ends.
    MainStatement(const Definition& definition, const TnpqPowerParam& params)
        : definition_{definition}, params_{params}, rest_{definition.query} {
        while (!rest_.empty()) CopyPiece();
    }

    TnClientDataSet Run() const { return ExecutarSQL(sql_, values_); }
    const std::string& sql() const { return sql_; }
    const TValores& values() const { return values_; }

private:
    void CopyPiece() {
        // The order of the tests matters. Literals come first, so that the colon in '10:30' starts
        // no placeholder, and a doubled quote simply reads as two literals side by side. "::" must
        // be tried before ":", or a cast would be read as a parameter.
        if (rest_.starts_with('\''))
            sql_ += TakeThrough('\'');
        else if (rest_.starts_with("--"))
            Take(rest_.find('\n'));
        else if (rest_.starts_with('{'))
            sql_ += Condition(TakeThrough('}'));
        else if (rest_.starts_with("::"))
            sql_ += Take(2);
        else if (rest_.starts_with(':'))
            CopyPlaceholder();
        else
            sql_ += Take(1);
    }

    // A count past the end takes what is left, so a "--" comment on the last line, where find
    // gives npos, is dropped whole.
    std::string_view Take(std::size_t count) {
        const std::string_view piece = rest_.substr(0, count);
        rest_.remove_prefix(piece.size());
        return piece;
    }

    std::string_view TakeThrough(char closing) {
        // Starts at 1 to pass over the opening character, which for a literal is the same as the
        // closing one.
        const std::size_t end = rest_.find(closing, 1);
        if (end == rest_.npos) Fail(Say("The query of {1} lacks a closing {2}.", {definition_.name, std::string(1, closing)}));
        return Take(end + 1);
    }

    void CopyPlaceholder() {
        const std::string name{LeadingName(rest_.substr(1))};
        sql_ += Take(name.size() + 1);
        // A name used again, in whatever case, keeps its placeholder in the statement but adds no
        // second value: ":pA, :pB, :PA" collects two values, in the order of first use.
        if (AnsiMatchText(name, names_)) return;
        // A parameter that the definition does not declare, but the run has, goes in as text.
        const ParamDefinition* declared = FindParam(definition_, name);
        values_.push_back(ValueAs(declared ? declared->kind : Kind::Text, Text(name)));
        names_.push_back(name);
    }

    /// "{COLUMN in name}", "{COLUMN in text name}" or "{COLUMN under name}", or a sum: "{cents COLUMN of TABLE dated DATE}"
    std::string Condition(std::string_view written) const {
        std::istringstream stream{std::string{written.substr(1, written.size() - 2)}};
        const TnStringArray words(std::istream_iterator<std::string>{stream}, {});
        if (!words.empty() && words.front() == "cents") return SumOfCents(written, words);
        // The words between the first and the last are the test: "{CODE in text pList}" gives "in
        // text", with CODE as the column and pList as the parameter. Fewer than three words leave
        // it empty, which is refused below.
        const std::string test = words.size() > 2 ? Juntar(std::span{words}.subspan(1, words.size() - 2), " ") : "";
        if (test != "in" && test != "in text" && test != "under")
            Fail(Say("The query of {1} has the unknown condition {2}.", {definition_.name, written}));

        const std::string& column = words.front();
        const std::string& selection = Text(words.back());
        const TInclusao items = test == "in" ? TInclusao::Inteiro : TInclusao::Texto;
        const std::string condition =
            test == "under" ? UnderAnyInStatement(column, selection) : FilterInterval(column, selection, items, TLigacao::Sozinha);
        // A selection that restricts nothing still has to leave a condition, or an "and" before
        // the braces would have nothing after it.
        return condition.empty() ? " (0 = 0) " : condition;
    }

    std::string SumOfCents(std::string_view written, const TnStringArray& words) const {
        // The words go into the statement as they are written, so each must be a name: the table's, and the columns', perhaps with
        // the name that the statement gives their table.
        const auto isName = [](std::string_view word) {
            return !word.empty() && !IsDigit(word.front()) && std::ranges::all_of(word, IsNameCharacter);
        };
        // A column may have one prefix, as in "e.VALUE", and both parts must then be names. The
        // table's own name is checked without that allowance.
        const auto isColumn = [&](std::string_view word) {
            const auto dot = word.find('.');
            return dot == std::string_view::npos ? isName(word) : isName(word.substr(0, dot)) && isName(word.substr(dot + 1));
        };
        // The count is tested first, so that the indexes after it exist. "{cents VALUE of ENTRIES
        // dated DAY}" passes on ENTRIES, VALUE and DAY, in that order.
        if (words.size() != 6 || words[2] != "of" || words[4] != "dated" || !isColumn(words[1]) || !isName(words[3]) ||
            !isColumn(words[5]))
            Fail(Say("The query of {1} has the unknown condition {2}.", {definition_.name, written}));
        return SomaEmCentavos(words[3], words[1], words[5]);
    }

    const std::string& Text(const std::string& name) const {
        if (!params_.ParamExists(name)) Fail(Say("The query of {1} names the unknown parameter {2}.", {definition_.name, name}));
        return params_.GetValues(name);
    }

    [[noreturn]] static void Fail(const std::string& fault) { throw Defect{fault}; }

    const Definition& definition_;
    const TnpqPowerParam& params_;
    std::string_view rest_;
    std::string sql_;
    // The names already given a value, one for each entry of `values_`.
    TnStringArray names_;
    TValores values_;
};

}  // namespace

TnClientDataSet RunMainQuery(const Definition& definition, const TnpqPowerParam& params) {
    return MainStatement{definition, params}.Run();
}

ForwardMainQuery::ForwardMainQuery(const Definition& definition, const TnpqPowerParam& params, TnClientDataSet& rows,
                                   HandOver handOver)
    : rows_{rows}, handOver_{std::move(handOver)} {
    const MainStatement statement{definition, params};
    // Kept beyond the constructor because Count runs the same statement again.
    sql_ = statement.sql();
    values_ = statement.values();
    cursor_ = std::make_unique<TCursorSQLImpl>(sql_, values_);
    // Replaces whatever the dataset held, so that its columns are the cursor's before the first
    // row is loaded.
    rows_ = TnClientDataSet{cursor_->Columns()};
    Load(cursor_->Next());
    rows_.First();
    // Installed only after the first batch is in. The handler holds this object's address, which
    // is why the object cannot be copied.
    rows_.Impl().refill = [this] { return Refill(); };
}

// The dataset outlives this object, and its handler would otherwise call into a destroyed one.
ForwardMainQuery::~ForwardMainQuery() { rows_.Impl().refill = nullptr; }

int ForwardMainQuery::Count() const { return PegarQtdLinhas(sql_, values_); }

bool ForwardMainQuery::Refill() {
    // A walk by whoever takes the rows also reaches the last row and asks for more. The answer
    // false ends that walk there, without moving the cursor.
    if (handingOver_) return false;
    // Read before anything is handed over, so that the last batch stays when there is no more.
    const TValores* next = cursor_->Next();
    if (!next) return false;
    bool taken = false;
    {
        // The flag is lowered at the end of this block, also when the handler raises.
        const ScopedValue handingOver{handingOver_, true};
        taken = handOver_(rows_);
    }
    // The row already read goes in first, or it would be lost. It replaces the old rows if they
    // were taken, and follows them if not.
    Load(next);
    return taken;
}

void ForwardMainQuery::Load(const TValores* row) {
    constexpr int kBatch = 1000;
    TDataSetImpl& rows = rows_.Impl();
    for (int loaded = 1; row; row = cursor_->Next(), ++loaded) {
        rows.Load(*row);
        // Returns before the loop's step can read a row that would then be dropped. Of 2500 rows,
        // the batches hold 1000, 1000 and 500. An empty result has a null first row and loads
        // nothing.
        if (loaded == kBatch) return;
    }
}

}  // namespace standin

// A dataset filter is refused, or splits the rows with its own negation.
#include <string>

#include "host/dataset.h"
#include "host/errors.h"
#include "tests/fuzz/target.h"

namespace {

// V holds a number, a text and a date in turn, and the last record gives no values, so a filter
// meets mixed types and missing fields.
TnClientDataSet Rows() {
    using enum TFieldType;
    TnClientDataSet rows{{{"I", Inteiro}, {"R", Real}, {"D", Data}, {"H", DataHora}, {"T", Texto}, {"V", Variante}}};
    const TData day{2024, 2, 29};
    rows.AppendRecord({1, 0.5, day, TDataHora{day, 3600}, "Ação d'água", 7});
    rows.AppendRecord({-9'000'000'000'000'000'000, 1e300, TData{}, TDataHora{}, "12", "1.1.01"});
    rows.AppendRecord({0, -1e-300, TData{9999, 12, 31}, TDataHora{TData{1, 1, 1}}, "", day});
    rows.AppendRecord({});
    return rows;
}

}  // namespace

void fuzz::Try(std::string_view text) {
    TnClientDataSet rows = Rows();
    const int all = rows.RecordCount();
    try {
        rows.SetFilter(text);
        const int shown = rows.RecordCount();
        // The line break keeps the closing parenthesis apart from whatever the text's last line
        // ends with.
        rows.SetFilter("not (" + std::string{text} + "\n)");
        // With 4 rows, a filter that shows 1 needs a negation that shows 3; a row that met neither
        // would break the sum.
        Require(shown + rows.RecordCount() == all, "each row meets either a filter or its negation");
    } catch (const EErro&) {
        rows.SetFilter("");
        Require(rows.RecordCount() == all, "a refused filter leaves the dataset usable");
    }
}

// A typed selection is refused, or becomes a well-formed condition that picks what was typed.
#include "standin/core/selection.h"

#include "host/errors.h"
#include "host/sql.h"
#include "host/text.h"
#include "tests/fuzz/target.h"

namespace {

// Gives each value a row of its own, duplicates included, and leaves the filter set, so the
// RecordCount of the result is the number of values picked.
TnClientDataSet RowsPicked(std::string_view selection, TInclusao kind, const TValores& values) {
    TnClientDataSet rows{{{"CODIGO", kind == TInclusao::Inteiro ? TFieldType::Inteiro : TFieldType::Texto}}};
    for (const TValor& value : values) rows.AppendRecord({value});
    rows.SetFilter(FilterInterval("CODIGO", selection, kind, TLigacao::Sozinha));
    return rows;
}

void TryAsCodes(std::string_view text) {
    const standin::CodeSelection selection{text};
    // 0, 1 and 7 are tried whatever the text says, so codes outside the selection can be among the
    // rows. For 3..5 the rows are 0, 1, 7, 3 and 5, and both sides must count 2.
    TValores codes{0, 1, 7};
    for (const auto& interval : selection.intervals()) codes.insert(codes.end(), {interval.first, interval.last});
    int contained = 0;
    for (const TValor& code : codes) contained += selection.Contains(code.AsInteger());
    fuzz::Require(RowsPicked(text, TInclusao::Inteiro, codes).RecordCount() == contained, "the condition picks the selected codes");
}

// Intervals are left out, as their text is not a value in itself. An item typed twice makes two
// rows, and both must be picked.
void TryAsTexts(std::string_view text) {
    TValores singles;
    for (const std::string& item : standin::SplitSelection(text))
        if (item.find("..") == item.npos) singles.emplace_back(item);
    fuzz::Require(RowsPicked(text, TInclusao::Texto, singles).RecordCount() == std::ssize(singles), "each item picks itself");
}

void TryAsOneValue(std::string_view text) {
    if (Trim(text).empty()) return;
    TnClientDataSet rows{{{"CODIGO", TFieldType::Texto}}};
    // The second row begins with the value but is longer, so a condition that matched by prefix
    // would count 2.
    for (const std::string& value : {Trim(text), Trim(text) + "x"}) rows.AppendRecord({value});
    rows.SetFilter(FiltroIgual("CODIGO", text, TFieldType::Texto, TLigacao::Sozinha));
    fuzz::Require(rows.RecordCount() == 1, "a value picks itself and no other");
}

}  // namespace

void fuzz::Try(std::string_view text) {
    for (const auto attempt : {TryAsCodes, TryAsTexts, TryAsOneValue}) {
        // The try is inside the loop, so a text refused as codes is still tried as texts and as
        // one value.
        try {
            attempt(text);
        } catch (const EConversao&) {
            // The ways to refuse it; a condition that is no filter raises another error.
        } catch (const EPedidoInviavel&) {
        }
    }
}

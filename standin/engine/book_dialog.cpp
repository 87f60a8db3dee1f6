/*
 * Plays the user in front of the dialog. TypeIntoBookDialog leaves the rows in a variable and runs
 * the report's action; the dialog that the report makes picks them up in ShowModal. There the
 * selected branches are loaded first, and the given book, sheet and switch are then written over
 * the matching rows. Rows still waiting after the action mean that no dialog took them.
 */
#include "standin/engine/book_dialog.h"

#include <set>

#include "host/sql.h"
#include "standin/core/scoped_value.h"
#include "standin/core/words.h"

namespace {

using standin::BookRow;
using standin::UsageError;

// The two states of a branch, kept in INDICE.
constexpr int kSwitchedOff = 0;
constexpr int kSwitchedOn = -2;

/// What the user is about to type. The report makes the dialog itself, so this cannot be handed to it.
std::span<const BookRow> pendingRows;

// The columns of Load's query, plus INDICE and CHAVE, which Load sets row by row afterwards.
const TFieldDefs kColumns{
    {"CODIGOEMPRESA", TFieldType::Inteiro}, {"NOMEEMPRESA", TFieldType::Texto},  {"LOGOTIPOEMPRESA", TFieldType::Blob},
    {"CODIGOESTAB", TFieldType::Inteiro},   {"SIGLAESTADO", TFieldType::Texto},  {"INSCRFEDERAL", TFieldType::Texto},
    {"INSCRESTAD", TFieldType::Texto},      {"NUMEROREGIST", TFieldType::Texto}, {"TIPOINFCABECALHO", TFieldType::Inteiro},
    {"LIVRO", TFieldType::Inteiro},         {"FOLHA", TFieldType::Inteiro},      {"INDICE", TFieldType::Inteiro},
    {"CODIGOFILIAL", TFieldType::Inteiro},  {"CHAVE", TFieldType::Texto},
};

void Load(TnClientDataSet& dialog, const std::string& companies, const std::string& branches) {
    // The condition 0 = 0 keeps the where clause whole even if neither interval adds anything.
    // Book and sheet start at 0, and a company without a configuration gets heading kind 1.
    const std::string sql = R"(
        select E.CODIGOEMPRESA, E.NOMEEMPRESA, E.LOGOTIPOEMPRESA, F.CODIGOESTAB, F.SIGLAESTADO, F.INSCRFEDERAL, F.INSCRESTAD,
               F.NUMEROREGIST, coalesce(C.TIPOINFCABECALHO, 1) TIPOINFCABECALHO, 0 LIVRO, 0 FOLHA, F.CODIGOESTAB CODIGOFILIAL
        from EMPRESA E
        join ESTAB F on F.CODIGOEMPRESA = E.CODIGOEMPRESA
        left join CFGEMPRESAGEM C on C.CODIGOEMPRESA = E.CODIGOEMPRESA
        where 0 = 0 )" + FilterInterval("E.CODIGOEMPRESA", companies) +
                            FilterInterval("F.CODIGOESTAB", branches) + " order by E.CODIGOEMPRESA, F.CODIGOESTAB";
    CopyDataCDS(ExecutarSQL(sql), dialog);
    const TField index = dialog["INDICE"], key = dialog["CHAVE"];
    for (dialog.First(); !dialog.Eof(); dialog.Next()) {
        dialog.Edit();
        index.Set(kSwitchedOn);
        key.Set(companies + ";" + branches);
        dialog.Post();
    }
}

// Only writes over a row that Load has brought: a branch outside the selection is refused, not
// added.
void Type(TnClientDataSet& dialog, const BookRow& row) {
    if (!dialog.Locate("CODIGOEMPRESA;CODIGOESTAB", {row.company, row.branch}))
        throw UsageError{standin::Say("A book is given for branch {1} of company {2}, which is not among the selected branches.",
                                      {std::to_string(row.branch), std::to_string(row.company)})};
    dialog.Edit();
    dialog["LIVRO"].Set(row.book);
    dialog["FOLHA"].Set(row.sheet);
    dialog["INDICE"].Set(row.enabled ? kSwitchedOn : kSwitchedOff);
    dialog.Post();
}

}  // namespace

TnFrmDlgConfLivroFolha::TnFrmDlgConfLivroFolha() : FDados{kColumns} {}

void TnFrmDlgConfLivroFolha::SetCodigoEmpresa(std::string_view selecao) {
    FCodigoEmpresa = selecao;
    // Only marks the rows as out of date. The query waits for ShowModal, so that setting both
    // companies and branches costs one load.
    FCarregar = true;
}

void TnFrmDlgConfLivroFolha::SetCodigoEstab(std::string_view selecao) {
    FCodigoEstab = selecao;
    FCarregar = true;
}

void TnFrmDlgConfLivroFolha::ShowModal() {
    // Without a new selection since the last showing, the rows are kept with what was typed into
    // them.
    if (std::exchange(FCarregar, false)) Load(FDados, FCodigoEmpresa, FCodigoEstab);
    // Emptied before the first row is typed, so that a second dialog in the same action does not
    // get the rows again and the caller can tell that they were taken.
    for (const BookRow& row : std::exchange(pendingRows, {})) Type(FDados, row);
    FDados.First();
}

void standin::TypeIntoBookDialog(const TAction& action, std::span<const BookRow> rows) {
    std::set<std::pair<TCodigo, TCodigo>> seen;
    // Checked before the action runs, since the second row of a branch would silently replace the
    // first.
    for (const BookRow& row : rows)
        if (!seen.emplace(row.company, row.branch).second)
            throw UsageError{Say("The book of branch {1} of company {2} is given twice.",
                                 {std::to_string(row.branch), std::to_string(row.company)})};

    // The span only borrows the caller's rows, which must stay alive until the action returns.
    const ScopedValue typing{pendingRows, rows};
    action.onExecute();
    // Passes when no rows were given, whether or not a dialog was shown.
    if (!pendingRows.empty()) throw UsageError{Say("The report did not ask for the books that were given.")};
}

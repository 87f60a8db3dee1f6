// Reading the accounting database. One statement text must run on every engine, and what a user typed enters it only as a
// placeholder's value or through the routines at the end of this file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/dataset.h"

inline namespace Nutildb {

/// Every row of the statement, standing on the first. Placeholders (":pCodigoEmpresa") take one value per distinct name, in
/// order of first appearance; surplus values are ignored and empty text is null.
TnClientDataSet ExecutarSQL(std::string_view sql, const TValores& valores = {});

class TCursorSQLImpl;

/// The rows of a statement one at a time, as the database reads them: for a book, whose lines grow with the entries. It holds only
/// the current row, which fields bound to it read; it moves only forward, and cannot count, search or filter, so a count query
/// tells how many rows there will be. Other statements may run while it is open. It stands on the first row; placeholders take
/// their values as in ExecutarSQL.
class TCursorSQL {
public:
    explicit TCursorSQL(std::string_view sql, const TValores& valores = {});
    TCursorSQL(TCursorSQL&&) noexcept;
    TCursorSQL& operator=(TCursorSQL&&) noexcept;
    ~TCursorSQL();

    bool Eof() const;
    /// Past the last row every field reads null.
    void Next();
    /// Raises when there is no such column.
    TField operator[](std::string_view nome) const { return FLinha.FieldByName(nome); }
    TField FindField(std::string_view nome) const { return FLinha.FindField(nome); }

private:
    std::unique_ptr<TCursorSQLImpl> FImpl;
    TnClientDataSet FLinha;
};

/// A column or aggregate of the first row that meets the condition, which may have placeholders; null without a row.
TValor PegarValorCampo(std::string_view tabela, std::string_view campo, std::string_view condicao, const TValores& valores = {});
/// The same for a comma-separated list; without a row, a null for each.
TValores PegarValorCampos(std::string_view tabela, std::string_view campos, std::string_view condicao,
                          const TValores& valores = {});
int PegarQtdRegistro(std::string_view tabela, std::string_view campo, std::string_view condicao, const TValores& valores = {});
/// How many rows the statement gives, counted by the database: for the progress of a report that reads them one at a time. The
/// order that ends it is left out, unless a limit follows it.
int PegarQtdLinhas(std::string_view sql, const TValores& valores = {});

/// For a statement that adds up stored amounts: the sum in whole cents of the amount column `valor` of `tabela`, named as the
/// statement names it ("L.VALORLCTOCTB", or a subquery's column taken from it), whose dates are in the column `data`. An
/// aggregate, which may take a filter, and null without a row. A sum of the column itself would count text as nothing and
/// add amounts that no figure holds; this one stops the run at the first such row, naming it, and first at a date of the
/// table that is none, which a condition on the period would pass over.
std::string SomaEmCentavos(std::string_view tabela, std::string_view valor, std::string_view data);

/// Stops the run at a row of `tabela` whose date in the column `data` is none, naming it: a statement that reads a period of the
/// table would pass over such a row, or count it in the wrong period. For a report whose own query reads a table by its dates;
/// SomaEmCentavos checks its table so by itself.
void ConferirDatasGravadas(std::string_view tabela, std::string_view data);

}  // namespace Nutildb

inline namespace Nutil {

/// A literal of the value's own kind, or of the given type; text that is not of that type raises.
std::string ValorParaSQL(const TValor& valor, TFieldType tipo = TFieldType::Variante);
/// The same for a dataset filter.
std::string ValorParaFiltro(const TValor& valor, TFieldType tipo = TFieldType::Variante);

}  // namespace Nutil

inline namespace Nutilinclusao {

enum class TInclusao {
    Inteiro = 1,  ///< whole numbers and intervals: "1;3;5..9" or "5.9"
    Texto = 2,    ///< texts; only ".." makes an interval
};

enum class TLigacao {
    And,      ///< " and (...) ", to follow another condition
    Sozinha,  ///< " (...) "
};

/// The condition for a user's selection, valid as SQL and as a dataset filter; empty for an empty selection. The text is parsed,
/// never pasted, and raises when it is no selection.
std::string FilterInterval(std::string_view coluna, std::string_view selecao, TInclusao tipo = TInclusao::Inteiro,
                           TLigacao ligacao = TLigacao::And);
/// The same for one value.
std::string FiltroIgual(std::string_view coluna, std::string_view valor, TFieldType tipo = TFieldType::Inteiro,
                        TLigacao ligacao = TLigacao::And);

}  // namespace Nutilinclusao

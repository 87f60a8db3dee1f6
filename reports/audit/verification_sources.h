// Where the two entry verifications take their rows from: their own statement, or a dataset that a caller filled.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/report.h"

/// Entries in printing order, with the columns CODIGOESTAB, CHAVELCTOCTB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED and the amount,
/// walked forward from the first.
class TFonteLancamentos {
public:
    virtual ~TFonteLancamentos() = default;

    virtual bool Eof() const = 0;
    virtual void Next() = 0;
    /// Reads the current row.
    virtual TField Campo(std::string_view nome) const = 0;
    /// How many rows there are, for the progress shown.
    virtual int Total() const = 0;

    // Of the current row.
    virtual bool Listado() const = 0;
    virtual TCodigo Empresa() const = 0;
    virtual std::string ApelidoEstab() const = 0;
    virtual std::string Historico() const = 0;
};

/// The statement must end with its order, and also give CODIGOEMPRESA, DESCRHISTCTB and COMPLHIST. Only the rows whose complement
/// holds pComplementoHist are listed.
std::unique_ptr<TFonteLancamentos> LancamentosSQL(const TnpqPowerParam& params, std::string_view sql);

/// All rows are listed, as entries of pCodigoEmpresa. The dataset must also have HISTORICO and APELIDOESTAB; it keeps the order.
std::unique_ptr<TFonteLancamentos> LancamentosCliente(const TnpqPowerParam& params, TnClientDataSet& dados, std::string_view ordem);

/// What follows the "from" of both statements, which name the accounting entry L: the other tables, and the conditions that they
/// share. `tabela` is the alias of the table whose rows are listed.
std::string JuncoesEFiltros(const TnpqPowerParam& params, const std::string& tabela);

/// The conditions of a lower and an upper bound, each after an "and"; a bound of 0 is none.
std::string FiltroLimites(const std::string& coluna, std::string_view minimo, std::string_view maximo);

/// The value of pTipoPeriodo by which the period applies to when the entries were typed, rather than to their date.
constexpr int PeriodoPorDigitacao = 2;

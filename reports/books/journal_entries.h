// The entries of one book of the journal, by date and key, with their amounts in the report's currency.
#pragma once

#include <string>

#include "book_data.h"
#include "host/accounting.h"
#include "host/sql.h"

/// One company's or branch's book.
struct TLivroDiario {
    TEmpresa empresa;
    TPeriodo periodo;
    TCodigo moeda = 0;
    /// The entries are kept in that currency too, with closing entries of their own, so nothing is converted.
    bool moedaFuncional = false;
    /// Its owner was not active in the period, so it has no entries.
    bool semAtividade = false;
};

struct TLancamento {
    TCodigo chave = 0;
    // 0 for a side that the entry lacks.
    TCodigo contaDebito = 0;
    TCodigo contaCredito = 0;
    double valor = 0;
    std::string historico;
    std::string documento;
    /// "1 - Matriz"
    std::string_view filial;
};

class TLancamentosDiario {
public:
    TLancamentosDiario(TnrwReport& report, const TLivroDiario& livro);

    bool Eof() const { return curLctoCtb.Eof(); }
    /// Of the entry that comes next.
    TData Data() const { return DATALCTOCTB.AsDate(); }
    bool RestaNoDia(TData dia) const { return !Eof() && Data() == dia; }
    TLancamento Proximo();
    /// Shows how many were read. True once the user has cancelled.
    bool Cancelado() const { return FReport.CSLShowProgress(FLidos, FTotal); }

private:
    const std::string& Filial(TCodigo estab);

    TnrwReport& FReport;
    TCursorSQL curLctoCtb;
    // The columns of the statement above, which they read the current row of: each is taken from it, below it.
    const TField DATALCTOCTB = curLctoCtb["DATALCTOCTB"], CHAVELCTOCTB = curLctoCtb["CHAVELCTOCTB"];
    const TField CONTACTBDEB = curLctoCtb["CONTACTBDEB"], CONTACTBCRED = curLctoCtb["CONTACTBCRED"];
    const TField VALORLCTOCTB = curLctoCtb["VALORLCTOCTB"], NUMERODCTO = curLctoCtb["NUMERODCTO"];
    const TField CODIGOHISTCTB = curLctoCtb["CODIGOHISTCTB"], COMPLHIST = curLctoCtb["COMPLHIST"];
    const TField CODIGOESTAB = curLctoCtb["CODIGOESTAB"];
    const int FTotal;
    int FLidos = 0;
    TnUtilCotacao FCotacao;
    TnApelidoEstab FApelidos;
    const THistoricos FHistoricos;
    std::map<TCodigo, std::string> FFiliais;
};

/*
 * Supplies the verification with its rows, either from a statement run here or from a dataset that
 * the caller owns, behind one interface. The SQL source can pass over rows by their complement and
 * takes the company from each row; the dataset source lists every row under one fixed company. The
 * remaining functions build the text that follows the "from" of a statement, with the period as
 * the first condition and the others appended to it.
 */
#include "verification_sources.h"

#include <chrono>

#include "audit_common.h"
#include "frame/captions.h"
#include "host/accounting.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

class TLancamentosSQL final : public TFonteLancamentos {
public:
    /// The entries are read as they print, and counted apart without the order that ends the statement.
    TLancamentosSQL(const TnpqPowerParam& params, std::string_view sql)
        : FProcurado{AnsiUpperCase(params.Texto("pComplementoHist"))}, FTotal{PegarQtdLinhas(sql)}, cdsLancamentos{sql} {
        // The fields of the cursor, once it is open.
        CODIGOEMPRESA = cdsLancamentos["CODIGOEMPRESA"];
        DESCRHISTCTB = cdsLancamentos["DESCRHISTCTB"];
        COMPLHIST = cdsLancamentos["COMPLHIST"];
    }

    bool Eof() const override { return cdsLancamentos.Eof(); }
    void Next() override { cdsLancamentos.Next(); }
    TField Campo(std::string_view nome) const override { return cdsLancamentos[nome]; }
    int Total() const override { return FTotal; }

    bool Listado() const override {
        // Case is ignored, as both texts are put in capitals: "nota" finds "Pagto NOTA 12". Rows
        // left out here are still counted in FTotal.
        return FProcurado.empty() || AnsiUpperCase(COMPLHIST.AsString()).find(FProcurado) != std::string::npos;
    }

    TCodigo Empresa() const override { return CODIGOEMPRESA.AsInteger(); }

    std::string ApelidoEstab() const override {
        TnApelidoEstab apelidos;
        apelidos.Refresh(Empresa());
        return apelidos.PegarApelidoEstab(cdsLancamentos["CODIGOESTAB"].AsInteger());
    }

    std::string Historico() const override { return MontarHist(Trim(DESCRHISTCTB.AsString()), Trim(COMPLHIST.AsString())); }

private:
    const std::string FProcurado;
    const int FTotal;
    TCursorSQL cdsLancamentos;
    TField CODIGOEMPRESA, DESCRHISTCTB, COMPLHIST;
};

class TLancamentosCliente final : public TFonteLancamentos {
public:
    TLancamentosCliente(TCodigo empresa, TnClientDataSet& dados) : FEmpresa{empresa}, FDados{dados}, HISTORICO{dados["HISTORICO"]} {
        // The caller may have left the dataset on any row, and the walk only goes forward. The
        // position is not put back afterwards.
        FDados.First();
    }

    bool Eof() const override { return FDados.Eof(); }
    void Next() override { FDados.Next(); }
    TField Campo(std::string_view nome) const override { return FDados[nome]; }
    int Total() const override { return FDados.RecordCount(); }
    bool Listado() const override { return true; }
    TCodigo Empresa() const override { return FEmpresa; }
    std::string ApelidoEstab() const override { return FDados["APELIDOESTAB"].AsString(); }
    std::string Historico() const override { return HISTORICO.AsString(); }

private:
    const TCodigo FEmpresa;
    TnClientDataSet& FDados;
    const TField HISTORICO;
};

/// The minutes count from the date's midnight, and may pass into another day.
TDataHora Momento(TData data, std::string_view minutos) {
    using namespace std::chrono;
    // Text that is not a number counts as 0, which is midnight. 1500 minutes make 90000 seconds:
    // one day, and 3600 seconds into the next.
    const auto tempo = round<seconds>(duration<double, minutes::period>{StrToFloatDef(minutos, 0)});
    // Rounding down keeps the remainder between 0 and 86399 even for negative minutes: -30 gives
    // the day before, at 84600 seconds.
    const auto dias = floor<days>(tempo);
    return {data + static_cast<int>(dias.count()), static_cast<int>((tempo - dias).count())};
}

std::string Entre(const std::string& coluna, const TValor& inicio, const TValor& fim) {
    return coluna + " between " + ValorParaSQL(inicio) + " and " + ValorParaSQL(fim);
}

std::string CondicaoPeriodo(const TnpqPowerParam& params, const std::string& tabela) {
    const auto [inicial, final] = LerPeriodo(params);
    // The date is that of the listed table, while the typing moment is taken from L whatever
    // tabela is. Both bounds are included.
    if (params.Inteiro("pTipoPeriodo") != PeriodoPorDigitacao) return Entre(tabela + ".DATALCTOCTB", inicial, final);
    return Entre("L.DATAHORALCTOCTB", Momento(inicial, params.Texto("pHoraInicial")), Momento(final, params.Texto("pHoraFinal")));
}

}  // namespace

std::unique_ptr<TFonteLancamentos> LancamentosSQL(const TnpqPowerParam& params, std::string_view sql) {
    return std::make_unique<TLancamentosSQL>(params, sql);
}

std::unique_ptr<TFonteLancamentos> LancamentosCliente(const TnpqPowerParam& params, TnClientDataSet& dados,
                                                      std::string_view ordem) {
    // Has to come before the source is made, since its constructor goes to the first row in this
    // order.
    dados.SetIndexFieldNames(ordem);
    return std::make_unique<TLancamentosCliente>(params.Codigo("pCodigoEmpresa"), dados);
}

// The first three joins only leave out the entries of an unregistered company or branch. Names are looked up once per block, so
// that they are not sorted and stored with every entry.
std::string JuncoesEFiltros(const TnpqPowerParam& params, const std::string& tabela) {
    // The text ends in "where", so CondicaoPeriodo comes first and without an "and"; whatever is
    // appended after it must start with one. The left join keeps the entries that have no matching
    // history.
    return R"(
        join EMPRESA E on E.CODIGOEMPRESA = L.CODIGOEMPRESA
        join ESTAB F on F.CODIGOEMPRESA = L.CODIGOEMPRESA and F.CODIGOESTAB = L.CODIGOESTAB
        join CFGEMPRESACTB CFG on CFG.CODIGOEMPRESA = L.CODIGOEMPRESA
        left join HISTORICOCTB H on H.CODIGOHISTCTB = L.CODIGOHISTCTB
        where )" +
           CondicaoPeriodo(params, tabela) + FilterInterval(tabela + ".CODIGOEMPRESA", params.Texto("pCodigoEmpresa")) +
           FiltroLimites(tabela + ".CHAVELCTOCTB", params.Texto("pChaveInicial"), params.Texto("pChaveFinal")) +
           FiltrosDeLancamento(params);
}

std::string FiltroLimites(const std::string& coluna, std::string_view minimo, std::string_view maximo) {
    const auto limite = [&](const char* comparacao, std::string_view texto) {
        // Text that is not a number gives 0 as well. Limits of "10" and "0" leave just the
        // condition " >= 10", and two zeros add nothing.
        const double valor = StrToFloatDef(texto, 0);
        return valor == 0 ? "" : " and " + coluna + comparacao + ValorParaSQL(valor);
    };
    return limite(" >= ", minimo) + limite(" <= ", maximo);
}

/*
 * Runs the balance provider for a company as a whole or branch by branch and turns each run into a
 * copy that outlasts it. One provider is reused for all the runs, so a result must be copied
 * before the next one starts. Callers must tell two outcomes apart: no value means that the user
 * stopped, an empty list that there is nothing to show.
 */
#include "formula_balances.h"

#include "frame/listed_value.h"
#include "host/accounting.h"
#include "host/sql.h"

TProvedor CriarProvedorSaldos(const TnpqPowerParam& params, TProvedor::TEntradas entradas) {
    TProvedor provedor{ProvedorSaldos, entradas};
    provedor.Repassar(params, {"pFiltroOrigemLcto", "pCodigoMoeda"});
    return provedor;
}

bool ProcessarEmpresa(TProvedor& provedor, const TEmpresa& empresa, TPeriodo periodo) {
    provedor.DefinirPeriodo(periodo);
    return provedor.ProcessarEmpresa(empresa);
}

TSaldosFilial::TSaldosFilial(const TProvedor& provedor, std::string apelido)
    : FApelido{std::move(apelido)}, cdsSaldos{CloneCDS(provedor.Resultado())} {
    // Both are read from the copy, once it is whole.
    FContas = TSaldosPorConta{cdsSaldos};
    FLinhas = LerLinhas(cdsSaldos);
}

// An account that is not in this result counts as not moved.
bool TSaldosFilial::TemMovimento(TCodigo conta) const {
    const auto* saldo = FContas.Procurar(conta);
    return saldo && TemValor(*saldo, ValorMovimento, cdsSaldos);
}

std::optional<TSaldosFiliais> GerarSaldosDaEmpresa(TProvedor& provedor, const TEmpresa& empresa, TPeriodo periodo) {
    if (!ProcessarEmpresa(provedor, empresa, periodo)) return std::nullopt;
    TSaldosFiliais saldos;
    if (provedor.ExisteMovimento()) saldos.emplace_back(provedor);
    return saldos;
}

std::optional<TSaldosFiliais> GerarSaldosPorFilial(TProvedor& provedor, const TEmpresa& empresa, TPeriodo periodo) {
    auto estabs = ExecutarSQL("select CODIGOESTAB from ESTAB where CODIGOEMPRESA = :pCodigoEmpresa " +
                                  FilterInterval("CODIGOESTAB", empresa.filiais) + " order by CODIGOESTAB",
                              {empresa.codigo});
    // Bound once; it gives the code of whichever row the loop stands on.
    const TField estab = estabs["CODIGOESTAB"];
    TnApelidoEstab apelidos;
    apelidos.Refresh(empresa.codigo);

    TSaldosFiliais filiais;
    for (; !estabs.Eof(); estabs.Next()) {
        // The branch's code alone is passed as the selection, so each run covers one branch. A
        // stop discards the branches already gathered.
        if (!ProcessarEmpresa(provedor, {.codigo = empresa.codigo, .filiais = estab.AsString()}, periodo)) return std::nullopt;
        filiais.emplace_back(provedor, apelidos.PegarApelidoEstab(estab.AsInteger()));
    }
    return filiais;
}

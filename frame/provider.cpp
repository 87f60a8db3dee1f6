/*
 * Wraps one host module: inputs are written to its parameters, Processar runs it, and results and
 * warning flags are then read from the same module. Inputs stay set between runs, so a later run
 * passes only what changes.
 */
#include "frame/provider.h"

#include "host/accounting.h"

TProvedor::TProvedor(std::string_view classe, TEntradas entradas) : FModulo{CriarDMNovo<TnDMPowerParam>(classe)} {
    Definir(entradas);
}

void TProvedor::Definir(TEntradas entradas) {
    for (const auto& [nome, valor] : entradas) FModulo->Params().SetValues(nome, valor);
}

void TProvedor::DefinirPeriodo(TPeriodo periodo) { Definir({{"pDataInicial", periodo.inicial}, {"pDataFinal", periodo.final}}); }

void TProvedor::Repassar(const TnpqPowerParam& params, std::initializer_list<std::string_view> nomes) {
    // A parameter the report lacks is skipped, leaving the module's own value untouched.
    for (const auto nome : nomes)
        if (params.ParamExists(nome)) FModulo->Params().SetValues(nome, params.Texto(nome));
}

bool TProvedor::Processar(TEntradas entradas) {
    Definir(entradas);
    FModulo->Processar();
    return !FModulo->Cancelado();
}

bool TProvedor::ProcessarEmpresa(const TEmpresa& empresa, TEntradas entradas) {
    Definir({{"pCodigoEmpresa", empresa.codigo}, {"pCodigoEstab", empresa.filiais}});
    return Processar(entradas);
}

// Reads flags that the last run left in the module, so call it after that company's run and before
// the next one. Both warnings may be posted.
void TProvedor::AvisarMoeda(TnrwReport& report, const TEmpresa& empresa) const {
    // The two texts bring their own separator.
    const auto avisar = [&](const char* saida, const char* texto) {
        if (FModulo->Params().Flag(saida)) report.MsgMensagem(TTipoMensagem::Aviso, "Empresa: " + empresa.CodigoNome() + texto);
    };
    avisar("pUsouValorCotacaoInvalida", nCtbSDPGerSaldoIndCotDesatualizada);
    avisar("pImplSaldoMoedaInvalida", nCtbSDPGerSaldoIndSemImpSaldo);
}

int PegarTipoSaldoCtbEmpresa(TCodigo empresa, int tipoPedido) {
    // A company that did not opt gets tsSocietario, whatever type was asked for.
    return TnUtilOpcaoIFRS{empresa}.GetEhOptanteIFRS() ? tipoPedido : tsSocietario;
}

#include "frame/captions.h"

#include "host/accounting.h"
#include "host/currency.h"
#include "host/errors.h"
#include "host/globals.h"
#include "host/sql.h"

TPeriodo LerPeriodo(const TnpqPowerParam& params) { return {params.Data("pDataInicial"), params.Data("pDataFinal")}; }

void ValidarPeriodoAnterior(TPeriodo anterior, TPeriodo atual, const std::string& mensagem) {
    if (anterior.inicial >= atual.inicial || anterior.final >= atual.inicial) throw EErro{mensagem};
}

void ExibirUsuario(TnpqPowerParam& params) {
    std::string texto;
    if (params.Flag("pDemonstrarUsuario"))
        texto = "Usuário: " +
                PegarValorCampo("USUARIO", "NOMEUSUARIO", "CODIGOUSUARIO = :pUsuario", {CodigoUsuarioLogado()}).AsString();
    params.SetValues("pUsuarioExibir", texto);
}

void ExibirMoeda(TnpqPowerParam& params) { ExibirMoeda(params, params.Codigo("pCodigoMoeda")); }

void ExibirMoeda(TnpqPowerParam& params, TCodigo moeda) {
    params.SetValues("pValoresExpressos", TnUtilMoeda{moeda}.GetTextoValoresExpressosEmMoeda());
}

std::optional<std::string> NomeDaMoeda(const TnpqPowerParam& params) { return NomeDaMoeda(params.Codigo("pCodigoMoeda")); }

std::optional<std::string> NomeDaMoeda(TCodigo moeda) {
    const auto nome = moeda == 0 ? TValor{} : PegarValorCampo("MOEDA", "NOMEMOEDA", "CODIGOMOEDA = :pMoeda", {moeda});
    return nome.IsNull() ? std::nullopt : std::optional{nome.AsString()};
}

TCodigo MoedaDosValores(const TnpqPowerParam& params, TCodigo empresa, std::string_view filiais, TPeriodo periodo) {
    const TCodigo moeda = params.Codigo("pCodigoMoeda");
    if (!params.Flag("pGerarMoedaFuncionalEmReais")) return moeda;
    return TemFilialComOpcaoValida(empresa, moeda, filiais, periodo) ? 0 : moeda;
}

void AvisarFiltrosAtivos(TnrwReport& report, TData dataFinal, std::string_view filtroOrigem) {
    if (!filtroOrigem.empty() || FiltroLctoCtbAtivo(dataFinal))
        report.MsgMensagem(TTipoMensagem::Aviso, nCtbSRelatorioFiltrosAtivos);
}

TTituloMaiusculo::TTituloMaiusculo(TnpqParamItem& titulo, TForma forma) : FTitulo{titulo} {
    const auto junto = TiraEspacosEntreLetras(titulo.GetAsString());
    FRestaurado = CapitalizeCaption(AnsiLowerCase(junto));
    titulo.SetValue(AnsiUpperCase(forma == TForma::Espacado ? PorEspacosEntreLetras(junto) : titulo.GetAsString()));
}

TTituloMaiusculo::~TTituloMaiusculo() { FTitulo.SetValue(FRestaurado); }

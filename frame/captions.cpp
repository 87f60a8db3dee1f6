/*
 * Prepares the texts that head a report: user, currency, quotation, warnings and title. The
 * currency captions depend on MoedaDosValores, which settles whether a company's figures print in
 * the chosen currency or in its own. Most results go straight into display parameters, while the
 * title is changed only for the lifetime of an object.
 */
#include "frame/captions.h"

#include "host/accounting.h"
#include "host/currency.h"
#include "host/errors.h"
#include "host/format.h"
#include "host/globals.h"
#include "host/sql.h"

TPeriodo LerPeriodo(const TnpqPowerParam& params) { return {params.Data("pDataInicial"), params.Data("pDataFinal")}; }

void ValidarPeriodoAnterior(TPeriodo anterior, TPeriodo atual, const std::string& mensagem) {
    // For a period that starts on 01/01/2025, a comparison ending on 31/12/2024 passes and one
    // ending on 01/01/2025 raises. Testing the start as well catches a comparison period whose
    // ends are reversed.
    if (anterior.inicial >= atual.inicial || anterior.final >= atual.inicial) throw EErro{mensagem};
}

void ExibirUsuario(TnpqPowerParam& params) {
    std::string texto;
    if (params.Flag("pDemonstrarUsuario"))
        texto = "Usuário: " +
                PegarValorCampo("USUARIO", "NOMEUSUARIO", "CODIGOUSUARIO = :pUsuario", {CodigoUsuarioLogado()}).AsString();
    // Written even when empty, so that no earlier text stays in the parameter.
    params.SetValues("pUsuarioExibir", texto);
}

void ExibirMoeda(TnpqPowerParam& params) { ExibirMoeda(params, params.Codigo("pCodigoMoeda")); }

void ExibirMoeda(TnpqPowerParam& params, TCodigo moeda) {
    params.SetValues("pValoresExpressos", TnUtilMoeda{moeda}.GetTextoValoresExpressosEmMoeda());
}

// The figures count as converted when they print in a foreign currency in which no branch keeps
// its books. If the check raises, `moeda` still holds the chosen currency and `convertida` is
// false, so the plain currency caption is shown. The same caption serves when no quotation is
// found.
void ExibirMoeda(TnpqPowerParam& params, TCodigo empresa, std::string_view filiais, TPeriodo periodo) {
    TCodigo moeda = params.Codigo("pCodigoMoeda");
    bool convertida = false;
    try {
        moeda = MoedaDosValores(params, empresa, filiais, periodo);
        convertida = moeda != 0 && !TemFilialComOpcaoValida(empresa, moeda, filiais, periodo);
    } catch (const EMoedaIndisponivel&) {
        // Only some of the branches keep their books in it: the company is left out, and the message list says why.
    }
    const auto cotacao = convertida ? LegendaCotacao(moeda, periodo.final) : std::nullopt;
    if (cotacao)
        params.SetValues("pValoresExpressos", *cotacao);
    else
        ExibirMoeda(params, moeda);
}

std::optional<std::string> LegendaCotacao(TCodigo moeda, TData data) {
    if (moeda == 0) return std::nullopt;
    const TnUtilMoeda cadastro{moeda};
    try {
        // The caption shows the quotation's own date, which may be earlier than the one asked for.
        const auto cotacao = cadastro.GetCotacao(data);
        // All the decimals that convert, so that a reader can redo the figures.
        return "Cotação em " + cadastro.GetNome() + " - Data: " + DateToStr(cotacao.data) +
               " - Valor: " + FormatFloat("#,##0.00####", *cotacao.valor);
    } catch (const ESemCotacao&) {
        return std::nullopt;  // the company is left out, and the message list says why
    }
}

std::optional<std::string> NomeDaMoeda(const TnpqPowerParam& params) { return NomeDaMoeda(params.Codigo("pCodigoMoeda")); }

std::optional<std::string> NomeDaMoeda(TCodigo moeda) {
    // Code 0 skips the query and gives a null value, which ends as no name, just like a null from
    // the table.
    const auto nome = moeda == 0 ? TValor{} : PegarValorCampo("MOEDA", "NOMEMOEDA", "CODIGOMOEDA = :pMoeda", {moeda});
    return nome.IsNull() ? std::nullopt : std::optional{nome.AsString()};
}

TCodigo MoedaDosValores(const TnpqPowerParam& params, TCodigo empresa, std::string_view filiais, TPeriodo periodo) {
    const TCodigo moeda = params.Codigo("pCodigoMoeda");
    if (!params.Flag("pGerarMoedaFuncionalEmReais")) return moeda;
    // With currency 5 and the flag on, the result is 0 if the branches keep their books in 5, else
    // 5. A chosen currency of 0 gives 0 either way.
    return TemFilialComOpcaoValida(empresa, moeda, filiais, periodo) ? 0 : moeda;
}

void AvisarFiltrosAtivos(TnrwReport& report, TData dataFinal, std::string_view filtroOrigem) {
    // Either reason is enough, and both together still give a single warning.
    if (!filtroOrigem.empty() || FiltroLctoCtbAtivo(dataFinal))
        report.MsgMensagem(TTipoMensagem::Aviso, nCtbSRelatorioFiltrosAtivos);
}

TTituloMaiusculo::TTituloMaiusculo(TnpqParamItem& titulo, TForma forma) : FTitulo{titulo} {
    const auto junto = TiraEspacosEntreLetras(titulo.GetAsString());
    // Worked out before the title is overwritten: "BALANCETE" is later put back as "Balancete",
    // not as it was found.
    FRestaurado = CapitalizeCaption(AnsiLowerCase(junto));
    titulo.SetValue(AnsiUpperCase(forma == TForma::Espacado ? PorEspacosEntreLetras(junto) : titulo.GetAsString()));
}

// Runs also when an exception ends the report, so the parameter must still exist then.
TTituloMaiusculo::~TTituloMaiusculo() { FTitulo.SetValue(FRestaurado); }

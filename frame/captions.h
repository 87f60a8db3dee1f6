// The captions and warnings that a run sets up before its first company.
#pragma once

#include <optional>
#include <string>

#include "host/report.h"

/// pDataInicial to pDataFinal; what is no date reads as the zero date.
TPeriodo LerPeriodo(const TnpqPowerParam& params);
/// Raises with the report's own text unless both ends of a comparison period lie before the period starts.
void ValidarPeriodoAnterior(TPeriodo anterior, TPeriodo atual, const std::string& mensagem);

/// pUsuarioExibir: "Usuário: " and the logged-in user's name when pDemonstrarUsuario asks for it, else empty.
void ExibirUsuario(TnpqPowerParam& params);
/// pValoresExpressos: the caption of the currency pCodigoMoeda.
void ExibirMoeda(TnpqPowerParam& params);
/// The same for the currency in which a company's figures print, from MoedaDosValores.
void ExibirMoeda(TnpqPowerParam& params, TCodigo moeda);
/// The same for a company's pages in a report that converts all its figures at the quotation of the period's end: that quotation
/// (LegendaCotacao) where the company's figures are converted from reais, else the currency in which they print. `filiais` is
/// the branch selection.
void ExibirMoeda(TnpqPowerParam& params, TCodigo empresa, std::string_view filiais, TPeriodo periodo);
/// "Cotação em Euro - Data: 01/12/2025 - Valor: 6,3432": the quotation at which an amount of that date converts, as it is kept.
/// None for the company's own currency, and for a currency without a quotation on or before the date.
std::optional<std::string> LegendaCotacao(TCodigo moeda, TData data);
/// The registered name of the currency pCodigoMoeda; none for the company's own, and for one that has none.
std::optional<std::string> NomeDaMoeda(const TnpqPowerParam& params);
std::optional<std::string> NomeDaMoeda(TCodigo moeda);
/// The currency in which the company's figures print: pCodigoMoeda, or the company's own (0) when it keeps its books in that
/// currency for the period and pGerarMoedaFuncionalEmReais asks for them in reais, as the balance providers do. `filiais` is
/// the branch selection.
TCodigo MoedaDosValores(const TnpqPowerParam& params, TCodigo empresa, std::string_view filiais, TPeriodo periodo);

/// Warns when entries are being left out, by the host's filter or by the report's own list of origins.
void AvisarFiltrosAtivos(TnrwReport& report, TData dataFinal, std::string_view filtroOrigem = {});

/// Shows a title parameter in upper case, letter-spaced if asked, and leaves it capitalised when the run ends.
class TTituloMaiusculo {
public:
    enum class TForma { Junto, Espacado };

    explicit TTituloMaiusculo(TnpqParamItem& titulo, TForma forma = TForma::Junto);
    TTituloMaiusculo(const TTituloMaiusculo&) = delete;
    TTituloMaiusculo& operator=(const TTituloMaiusculo&) = delete;
    ~TTituloMaiusculo();

private:
    TnpqParamItem& FTitulo;
    std::string FRestaurado;
};

#include "budget_captions.h"

#include "frame/amounts.h"
#include "frame/months.h"
#include "host/currency.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

constexpr char SqlCotacoes[] = R"(
    select DATACOTACAO, VALORCOTACAO
    from COTACAO
    where CODIGOMOEDA = :pCodigoMoeda and DATACOTACAO <= :pData
    order by DATACOTACAO)";

}  // namespace

TMesesComparados ExibirMesesComparados(TnpqPowerParam& params) {
    const TMesesComparados meses{.orcado = params.Data("pPeriodoOrcado"), .realizado = params.Data("pPeriodoRealizado")};
    params.SetValues("R10", MesAno(meses.orcado));
    params.SetValues("R11", MesAno(meses.realizado));
    return meses;
}

void MontarCotacaoDataValor(TnpqPowerParam& params, std::string_view paramMoeda, TData data) {
    auto& legenda = params["pCotacaoDataValor"];
    if (params.Texto("pConverteMoeda") == "0") return legenda.Clear();

    const TCodigo moeda = params[paramMoeda].GetAsInteger();
    const auto cadastro = PegarValorCampos("MOEDA", "NOMEMOEDA, TIPOCOTACAO", "CODIGOMOEDA = :pCodigoMoeda", {moeda});
    const TValor &nome = cadastro[0], &tipoCotacao = cadastro[1];
    if (nome.IsNull() || tipoCotacao.IsNull()) return;

    const TData referencia = RetornaDataValidaCotacao(static_cast<int>(tipoCotacao.AsInteger()), data);
    auto cotacoes = ExecutarSQL(SqlCotacoes, {moeda, referencia});
    cotacoes.Last();
    const TData dataCotacao = cotacoes["DATACOTACAO"].AsDate();
    const double gravado = cotacoes["VALORCOTACAO"].AsFloat();
    const double valor = dataCotacao == referencia ? gravado : RoundValor(gravado);
    if (valor == 0 || dataCotacao.IsZero()) return;
    legenda.SetValue("Cotação em " + nome.AsString() + " - Data: " + DateToStr(dataCotacao) + " - Valor: " + FormatarValor(valor));
}

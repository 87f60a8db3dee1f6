/*
 * Runs one of two budget providers for a company and copies its result into plain rows that no
 * longer depend on the dataset. Each TFonteOrcamento holds what differs between the two results:
 * the class, two column names and the sort order, so that a single map and a single loop serve
 * both. Contabil and Gerencial build a provider with the parameters common to both and then add
 * their own. LerEmpresa can then be called once per company on the same object.
 */
#include "budget_rows.h"

#include "frame/account_filter.h"
#include "frame/totals_below.h"

namespace {

// The type leads the order, so that the rows of one type stay together. The branch comes last, and
// as the company row has branch 0, it sorts ahead of the branches of its account.
constexpr TFonteOrcamento OrcamentoContabil{.classe = "TnCtbDPGerarSaldoOrc",
                                            .colunaOrcado = "VALORORCADO",
                                            .colunaRealizado = "VALORREALIZADO",
                                            .ordem = "CODIGOTIPOORCAM;CLASSIFCONTA;TIPOCONTA;CONTACTB;CODIGOESTAB"};
// ID sorts before the classification here, so the classification only orders rows that share an
// ID.
constexpr TFonteOrcamento OrcamentoGerencial{.classe = "TnCtbDPGerarSaldoOrcGer",
                                             .colunaOrcado = "ORCADO",
                                             .colunaRealizado = "REALIZADO",
                                             .ordem = "CODIGOTIPOORCAM;ID;CLASSIFCONTA;TIPOCONTA;CONTACTB;CODIGOESTAB"};

// Finds the fields by name once; Ler then reads the row on which the dataset stands, so one map
// serves the whole loop.
struct TMapSaldoOrc {
    // Every field is found in the dataset given, none through another member.
    TMapSaldoOrc(const TnClientDataSet& cds, const TFonteOrcamento& fonte)
        : CODIGOTIPOORCAM{cds["CODIGOTIPOORCAM"]},
          CONTACTB{cds["CONTACTB"]},
          TIPOCONTA{cds["TIPOCONTA"]},
          CLASSIFCONTA{cds["CLASSIFCONTA"]},
          DESCRCONTA{cds["DESCRCONTA"]},
          CODIGOESTAB{cds["CODIGOESTAB"]},
          APELIDOESTAB{cds["APELIDOESTAB"]},
          SINTFILIAL{cds.FindField("SINTFILIAL")},
          ORCADO{cds[fonte.colunaOrcado]},
          REALIZADO{cds[fonte.colunaRealizado]},
          SALDO{cds["SALDO"]},
          PERCENTUAL{cds["PERCENTUAL"]} {}

    TField CODIGOTIPOORCAM, CONTACTB, TIPOCONTA;
    TField CLASSIFCONTA, DESCRCONTA;
    TField CODIGOESTAB, APELIDOESTAB, SINTFILIAL;
    TField ORCADO, REALIZADO;
    TField SALDO, PERCENTUAL;

    // Copies the values out, so that the row stays valid when the dataset moves on. Any number but
    // zero sets sintFilial.
    TLinhaOrcamento Ler() const {
        return {.tipoOrcamento = CODIGOTIPOORCAM.AsInteger(),
                .conta = CONTACTB.AsInteger(),
                .tipoConta = static_cast<int>(TIPOCONTA.AsInteger()),
                .classif = CLASSIFCONTA.AsString(),
                .descricao = DESCRCONTA.AsString(),
                .estab = CODIGOESTAB.AsInteger(),
                .apelidoEstab = APELIDOESTAB.AsString(),
                .sintFilial = SINTFILIAL.AsInteger() != 0,
                .orcado = ORCADO.AsFloat(),
                .realizado = REALIZADO.AsFloat(),
                .saldo = SALDO.AsFloat(),
                .percentual = PERCENTUAL.AsFloat()};
    }
};

}  // namespace

bool TLinhaOrcamento::Abrange(const TLinhaOrcamento& outra) const {
    // The type is compared first, as classifications recur from type to type: a title 1.1 of type
    // 1 does not cover an account 1.1.01 of type 2.
    return outra.tipoOrcamento == tipoOrcamento && EstaSobTotal(outra, *this);
}

TProvedorOrcamento::TProvedorOrcamento(const TFonteOrcamento& fonte, const TnpqPowerParam& params, std::string_view paramMoeda)
    : TProvedor{fonte.classe}, FFonte{fonte} {
    // These go by the same names in both providers. pRelacionarEstab is only a yes or no: every
    // relation but rfNao asks for branches, and which lines print is settled later from the rows.
    Definir({{"pCodigoEstab", params.Texto("pCodigoEstab")},
             {"pRelacionarEstab", params.Inteiro("pRelacionarFiliais") != rfNao},
             {"pCodigoMoeda", params.Texto(paramMoeda)},
             {"pTipoConverter", params.Texto("pConverteMoeda")}});
}

TProvedorOrcamento TProvedorOrcamento::Contabil(const TnpqPowerParam& params, std::string_view paramMoeda) {
    TProvedorOrcamento provedor{OrcamentoContabil, params, paramMoeda};
    // The names on the left are this provider's own: the report's pCodigoTipoOrcamento goes in as
    // pTipoOrcamento here, and as pCodigoTipoOrcam in Gerencial.
    provedor.Definir({{"pClassifConta", params.Texto("pClassifConta")}, {"pTipoOrcamento", params.Texto("pCodigoTipoOrcamento")}});
    return provedor;
}

TProvedorOrcamento TProvedorOrcamento::Gerencial(const TnpqPowerParam& params, std::string_view paramMoeda,
                                                 std::string_view paramCentros) {
    TProvedorOrcamento provedor{OrcamentoGerencial, params, paramMoeda};
    // The report's pClassifConta still selects accounts, but under another name; the cost centres
    // come from the parameter that the caller names.
    provedor.Definir({{"pClassifContaCtb", params.Texto("pClassifConta")},
                      {"pClassifCentroCusto", params.Texto(paramCentros)},
                      {"pCodigoTipoOrcam", params.Texto("pCodigoTipoOrcamento")},
                      {"pCodigoIdioma", params.Texto("pCodigoIdioma")},
                      {"pTipoMesclarPlano", mpContasComCentros}});
    return provedor;
}

TLinhasOrcamento TProvedorOrcamento::LerEmpresa(TCodigo empresa) {
    // The company is the one parameter given anew on each call; the others stay from the factory
    // or the caller, who must have given the months by now.
    Processar({{"pCodigoEmpresa", empresa}});
    auto& saldos = Resultado();
    // Sorted before the first row is read, as the breaks and totals of the report count on this
    // order. An empty result gives an empty list.
    saldos.SetIndexFieldNames(FFonte.ordem);
    const TMapSaldoOrc map{saldos, FFonte};
    TLinhasOrcamento linhas;
    for (saldos.First(); !saldos.Eof(); saldos.Next()) linhas.push_back(map.Ler());
    return linhas;
}

#include "cash_entries.h"

#include "frame/entries.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

std::string MontarMetade(const TContasCaixa& caixa, int lado) {
    const auto conta = ColunaDaConta(lado), contrapartida = ColunaDaContrapartida(lado);
    return "select " + std::to_string(lado) + " LADO, " + conta + " CONTACTB, " + contrapartida + R"( CONTRAPARTIDA,
               L.DATALCTOCTB, L.CHAVELCTOCTB, L.VALORLCTOCTB, H.DESCRHISTCTB, L.COMPLHIST, L.CODIGOORIGLCTOCTB,
               R.CODIGOIMOVEL, R.NOMEIMOVEL
        from LCTOCTB L
        left join HISTORICOCTB H on H.CODIGOHISTCTB = L.CODIGOHISTCTB
        left join LCTOCTBQ100 Q on Q.CODIGOEMPRESA = L.CODIGOEMPRESA and Q.CHAVELCTOCTB = L.CHAVELCTOCTB
        left join IMOVELRURALPESSOAFISICA R on R.CODIGOIMOVEL = Q.CODIGOIMOVEL
        where L.CODIGOEMPRESA = :pCodigoEmpresa and L.DATALCTOCTB between :pDataInicial and :pDataFinal)" +
           FilterInterval(conta, caixa.contas) + FilterInterval("L.CODIGOESTAB", caixa.filiais);
}

/// Without the order.
std::string MontarSelect(const TContasCaixa& caixa) {
    return "select * from (" + MontarMetade(caixa, ntDevedora) + " union all " + MontarMetade(caixa, ntCredora) + ") S";
}

std::string MontarOrdem(const TContasCaixa& caixa, TOrdemCaixa ordem) {
    std::string sql = " order by S.DATALCTOCTB";
    if (ordem == TOrdemCaixa::ImovelEConta) sql += ", S.CODIGOIMOVEL nulls first";
    sql += caixa.natureza == ntDevedora ? ", S.LADO desc" : ", S.LADO";
    if (ordem != TOrdemCaixa::Chave) sql += ", S.CONTACTB";
    return sql + ", S.CHAVELCTOCTB";
}

TValores Valores(const TContasCaixa& caixa, TPeriodo periodo) { return {caixa.empresa, periodo.inicial, periodo.final}; }

std::set<TCodigo> ContasOmitidas(const TContasCaixa& caixa, bool semTransferencias) {
    std::set<TCodigo> contas;
    if (semTransferencias)
        for (const auto& conta : StrToStrArray(caixa.contas)) contas.insert(StrToInt(conta));
    return contas;
}

std::optional<TCodigo> CodigoSeHouver(const TField& campo) {
    return campo.IsNull() ? std::nullopt : std::optional{campo.AsInteger()};
}

/// The amounts of one side posted before the period. The date only picks what is summed, so that the engines read the accounts'
/// entries in the index that starts with the side's account: given the dates as a condition, SQLite would walk every entry of the
/// company up to that day, and the rural book asks once a month, the cash movement once an account.
std::string LancadosAntes(const TContasCaixa& caixa, int lado) {
    const auto conta = ColunaDaConta(lado);
    const std::string soma = "sum(L.VALORLCTOCTB) filter (where L.DATALCTOCTB < :pDataInicial)";
    return "select " + (lado == ntDevedora ? soma + ", 0.0" : "0.0, " + soma) +
           " from LCTOCTB L where L.CODIGOEMPRESA = :pCodigoEmpresa" + FilterInterval(conta, caixa.contas) +
           FilterInterval("L.CODIGOESTAB", caixa.filiais);
}

}  // namespace

TLancamentosCaixa::TLancamentosCaixa(const TContasCaixa& caixa, TPeriodo periodo, TOrdemCaixa ordem,
                                     const std::optional<TFiltroLctoCtb>& filtro, bool semTransferencias)
    : FFiltro{filtro},
      FContasOmitidas{ContasOmitidas(caixa, semTransferencias)},
      FSQL{MontarSelect(caixa)},
      FValores{Valores(caixa, periodo)},
      FLinhas{MontarSelect(caixa) + MontarOrdem(caixa, ordem), Valores(caixa, periodo)} {
    if (!FLinhas.Eof()) FLidos = 1;
    Avancar();
}

void TLancamentosCaixa::Next() {
    Passar();
    Avancar();
}

int TLancamentosCaixa::Total() const { return PegarQtdLinhas(FSQL, FValores); }

bool TLancamentosCaixa::Listado() const {
    if (FFiltro && FiltroExclui(*FFiltro, DATALCTOCTB.AsDate(), ORIGEM.AsString())) return false;
    return !FContasOmitidas.contains(CONTRAPARTIDA.IsNull() ? 0 : CONTRAPARTIDA.AsInteger());
}

void TLancamentosCaixa::Passar() {
    FLinhas.Next();
    if (!FLinhas.Eof()) ++FLidos;
}

void TLancamentosCaixa::Avancar() {
    while (!FLinhas.Eof() && !Listado()) Passar();
    if (FLinhas.Eof()) return;
    FAtual = {.data = DATALCTOCTB.AsDate(),
              .chave = CHAVELCTOCTB.AsInteger(),
              .lado = static_cast<int>(LADO.AsInteger()),
              .valor = VALORLCTOCTB.AsFloat(),
              .historico = MontarHist(DESCRHISTCTB.AsString(), COMPLHIST.AsString()),
              .contrapartida = CodigoSeHouver(CONTRAPARTIDA),
              .imovel = CodigoSeHouver(CODIGOIMOVEL),
              .nomeImovel = NOMEIMOVEL.AsString()};
}

std::map<TCodigo, int> ContarLancamentosPorConta(const TContasCaixa& caixa, TPeriodo periodo) {
    std::map<TCodigo, int> contagens;
    auto linhas = ExecutarSQL("select CONTACTB, count(*) QTD from (" + MontarSelect(caixa) + ") C group by CONTACTB",
                              Valores(caixa, periodo));
    for (const auto CONTACTB = linhas["CONTACTB"], QTD = linhas["QTD"]; !linhas.Eof(); linhas.Next())
        contagens[CONTACTB.AsInteger()] = static_cast<int>(QTD.AsInteger());
    return contagens;
}

TDebitoCredito LerSomasAnteriores(const TContasCaixa& caixa, TPeriodo periodo) {
    // The loads come first, where the placeholders appear in the order of their values.
    const auto implantados = R"(
        select case NATUREZASALDO when 1 then VALORSALDO else 0 end VALORDEB, case NATUREZASALDO when 1 then 0 else VALORSALDO end VALORCRED
        from IMPLSALDOCTB
        where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOMOEDA = 0
          and (DATASALDO < :pDataInicial or DATASALDO between :pDataInicial and :pDataFinal))" +
                             FilterInterval("CONTACTB", caixa.contas) + FilterInterval("CODIGOESTAB", caixa.filiais);
    const auto movimentos =
        implantados + " union all " + LancadosAntes(caixa, ntDevedora) + " union all " + LancadosAntes(caixa, ntCredora);
    const auto somas = ExecutarSQL("select sum(VALORDEB) VALORDEB, sum(VALORCRED) VALORCRED from (" + movimentos + ") S",
                                   {caixa.empresa, periodo.inicial, periodo.final});
    return {somas["VALORDEB"].AsCurrency(), somas["VALORCRED"].AsCurrency()};
}

TOpcoesCabecalho LerCabecalhoCaixa(const TnpqPowerParam& params, int section, int sectionTitulos) {
    auto cabecalho = LerOpcoesCabecalho(params, {}, {section}, sectionTitulos);
    cabecalho.impressaoIndividual = params.Flag("pImpressaoIndividual", true);
    cabecalho.numeroFolha = params.Inteiro("pNumeroFolha", FolhaAposTermo);
    cabecalho.porFilial = false;
    return cabecalho;
}

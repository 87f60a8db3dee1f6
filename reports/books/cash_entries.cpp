/*
 * Reads the entries of a set of cash accounts, and the balances they start from, out of SQL that
 * is assembled from one half per table and side. The reader walks the rows in the book's order,
 * stops only at entries that are to be listed, and on its way sums the movement by account and
 * branch, skipped transfers included. Earlier balances come from loaded balances and older
 * entries, summed under the same keys, so that both can be added and converted alike. Conversion
 * and rounding happen on those sums and not in the SQL.
 */
#include "cash_entries.h"

#include "frame/entries.h"
#include "host/currency.h"
#include "host/format.h"
#include "host/sql.h"

namespace {

/// The ordinary entries, with their amounts as the currency has them, and the closing entries that a functional currency has
/// besides, which belong to no rural property.
std::vector<TTabelaLancamentos> Tabelas(const TContasCaixa& caixa) {
    if (caixa.moedaFuncional == 0) return {TabelaLancamentos(false)};
    return {TabelaLancamentos(true), TabelaZeramentos()};
}

// Only this table is joined to the rural properties; the others give nulls in the same columns, so
// that the halves of the union match.
bool TemImovel(const TTabelaLancamentos& tabela) { return tabela.nome == "LCTOCTB"; }

// An entry seen from the account on one side, with the other side's account as its counterpart.
// One whose two accounts are both in the set therefore comes out twice, once from each half.
std::string MontarMetade(const TContasCaixa& caixa, const TTabelaLancamentos& tabela, int lado) {
    const auto conta = ColunaDaConta(lado), contrapartida = ColunaDaContrapartida(lado);
    const bool imovel = TemImovel(tabela);
    return "select " + std::to_string(lado) + " LADO, " + conta + " CONTACTB, " + contrapartida + " CONTRAPARTIDA, L." +
           tabela.data + " DATALCTOCTB, L." + tabela.chave + " CHAVELCTOCTB, L." + tabela.valor + " VALORLCTOCTB, " +
           R"(L.CODIGOESTAB, H.DESCRHISTCTB, L.COMPLHIST, L.CODIGOORIGLCTOCTB, )" +
           (imovel ? "R.CODIGOIMOVEL, R.NOMEIMOVEL" : "null CODIGOIMOVEL, null NOMEIMOVEL") + " from " + tabela.nome +
           " L left join HISTORICOCTB H on H.CODIGOHISTCTB = L.CODIGOHISTCTB" +
           (imovel ? R"(
        left join LCTOCTBQ100 Q on Q.CODIGOEMPRESA = L.CODIGOEMPRESA and Q.CHAVELCTOCTB = L.CHAVELCTOCTB
        left join IMOVELRURALPESSOAFISICA R on R.CODIGOIMOVEL = Q.CODIGOIMOVEL)"
                   : "") +
           " where L.CODIGOEMPRESA = :pCodigoEmpresa and L." + tabela.data + " between :pDataInicial and :pDataFinal" +
           FilterInterval(conta, caixa.contas) + FilterInterval("L.CODIGOESTAB", caixa.filiais);
}

/// Without the order.
std::string MontarSelect(const TContasCaixa& caixa) {
    TnStringArray metades;
    for (const auto& tabela : Tabelas(caixa))
        for (const int lado : {ntDevedora, ntCredora}) metades.push_back(MontarMetade(caixa, tabela, lado));
    std::string sql;
    // A plain union would merge rows that happen to be equal; union all keeps each entry.
    for (const auto& metade : metades) sql += (sql.empty() ? "" : " union all ") + metade;
    return "select * from (" + sql + ") S";
}

std::string MontarOrdem(const TContasCaixa& caixa, TOrdemCaixa ordem) {
    // The date has to lead, since the daily walk closes a day as soon as the date changes. The
    // entry's key comes last and settles ties.
    std::string sql = " order by S.DATALCTOCTB";
    if (ordem == TOrdemCaixa::ImovelEConta) sql += ", S.CODIGOIMOVEL nulls first";
    sql += caixa.natureza == ntDevedora ? ", S.LADO desc" : ", S.LADO";
    if (ordem != TOrdemCaixa::Chave) sql += ", S.CONTACTB";
    return sql + ", S.CHAVELCTOCTB";
}

TValores Valores(const TContasCaixa& caixa, TPeriodo periodo) { return {caixa.empresa, periodo.inicial, periodo.final}; }

std::set<TCodigo> ContasOmitidas(const TContasCaixa& caixa, bool semTransferencias) {
    std::set<TCodigo> contas;
    // Without this option the set stays empty and no counterpart is left out.
    if (semTransferencias)
        for (const auto& conta : StrToStrArray(caixa.contas)) contas.insert(StrToInt(conta));
    return contas;
}

std::optional<TCodigo> CodigoSeHouver(const TField& campo) {
    return campo.IsNull() ? std::nullopt : std::optional{campo.AsInteger()};
}

/// The amounts of one side posted before the period, by account and branch, in whole cents. The date only picks what is summed, so
/// that the engines read the accounts' entries in the index that starts with the side's account: given the dates as a condition,
/// SQLite would walk every entry of the company up to that day, and the rural book asks once a month, the cash movement once an
/// account.
std::string LancadosAntes(const TContasCaixa& caixa, const TTabelaLancamentos& tabela, int lado) {
    const auto conta = ColunaDaConta(lado);
    const std::string soma = SomaEmCentavos(tabela.nome, "L." + tabela.valor, "L." + tabela.data) + " filter (where L." +
                             tabela.data + " < :pDataInicial)";
    // The side's sum goes in its own column and a zero in the other: debits of 150.00 give 15000
    // and 0, credits of 150.00 give 0 and 15000.
    return "select " + conta + " CONTACTB, L.CODIGOESTAB, " + (lado == ntDevedora ? soma + ", 0" : "0, " + soma) + " from " +
           tabela.nome + " L where L.CODIGOEMPRESA = :pCodigoEmpresa" + FilterInterval(conta, caixa.contas) +
           FilterInterval("L.CODIGOESTAB", caixa.filiais) + " group by " + conta + ", L.CODIGOESTAB";
}

}  // namespace

// Every part is built from the arguments, none from another member but the statement's columns.
TLancamentosCaixa::TLancamentosCaixa(const TContasCaixa& caixa, TPeriodo periodo, TOrdemCaixa ordem,
                                     const std::optional<TFiltroLctoCtb>& filtro, bool semTransferencias)
    : FFiltro{filtro},
      FContasOmitidas{ContasOmitidas(caixa, semTransferencias)},
      FSQL{MontarSelect(caixa)},
      FValores{Valores(caixa, periodo)},
      FLinhas{MontarSelect(caixa) + MontarOrdem(caixa, ordem), Valores(caixa, periodo)} {
    // The first row is already current when the statement opens, so it is counted and summed here.
    // Later rows get both from Passar, which makes each row count exactly once.
    if (!FLinhas.Eof()) FLidos = 1;
    Registrar();
    Avancar();
}

void TLancamentosCaixa::Next() {
    Passar();
    Avancar();
}

// Counts the rows of the unordered statement, before the filter and the omitted accounts apply.
// FLidos counts skipped rows as well, so the two can be compared to show progress.
int TLancamentosCaixa::Total() const { return PegarQtdLinhas(FSQL, FValores); }

bool TLancamentosCaixa::Filtrado() const { return FFiltro && FiltroExclui(*FFiltro, DATALCTOCTB.AsDate(), ORIGEM.AsString()); }

bool TLancamentosCaixa::Listado() const {
    // An entry without a counterpart is looked up as account 0, so it stays listed unless 0 is
    // itself one of the omitted accounts.
    return !Filtrado() && !FContasOmitidas.contains(CONTRAPARTIDA.IsNull() ? 0 : CONTRAPARTIDA.AsInteger());
}

void TLancamentosCaixa::Passar() {
    FLinhas.Next();
    if (!FLinhas.Eof()) ++FLidos;
    Registrar();
}

// A transfer between two of the accounts prints no line, but it moves each of them, which the balances that the book ties to count.
void TLancamentosCaixa::Registrar() {
    // Entries that the filter excludes stay out of the movement too. The sums cover the whole
    // period only once the rows have been read to the end.
    if (FLinhas.Eof() || Filtrado()) return;
    FMovimento.Somar(CONTACTB.AsInteger(), CODIGOESTAB.AsInteger(), static_cast<int>(LADO.AsInteger()), VALORLCTOCTB.AsFloat());
}

void TLancamentosCaixa::Avancar() {
    while (!FLinhas.Eof() && !Listado()) Passar();
    // At the end FAtual keeps the last listed entry, so Eof() has to be asked before the current
    // entry is used.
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

// Counts rows by account without the entry filter or the omission of transfers: a transfer between
// two of the accounts counts once in each. An account with no entries is absent from the map
// rather than zero.
std::map<TCodigo, int> ContarLancamentosPorConta(const TContasCaixa& caixa, TPeriodo periodo) {
    std::map<TCodigo, int> contagens;
    auto linhas = ExecutarSQL("select CONTACTB, count(*) QTD from (" + MontarSelect(caixa) + ") C group by CONTACTB",
                              Valores(caixa, periodo));
    for (const auto CONTACTB = linhas["CONTACTB"], QTD = linhas["QTD"]; !linhas.Eof(); linhas.Next())
        contagens[CONTACTB.AsInteger()] = static_cast<int>(QTD.AsInteger());
    return contagens;
}

TSomasCaixa LerSomasAnteriores(const TContasCaixa& caixa, TPeriodo periodo) {
    // The loads come first, where the placeholders appear in the order of their values. All sums are in whole cents.
    const std::string carga = SomaEmCentavos("IMPLSALDOCTB", "VALORSALDO", "DATASALDO");
    // Balances loaded within the period count as opening balances too, whereas entries count only
    // before it. For an ordered period the date condition equals DATASALDO <= :pDataFinal; written
    // this way, it names the initial date before the final one. The currency goes in as a literal,
    // as it is not among the three values passed.
    const auto implantados =
        "select CONTACTB, CODIGOESTAB, " + carga + " filter (where NATUREZASALDO = 1) VALORDEB, " + carga +
        R"( filter (where NATUREZASALDO <> 1) VALORCRED
        from IMPLSALDOCTB
        where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOMOEDA = )" +
        ValorParaSQL(caixa.moedaFuncional) + " and (DATASALDO < :pDataInicial or DATASALDO between :pDataInicial and :pDataFinal)" +
        FilterInterval("CONTACTB", caixa.contas) + FilterInterval("CODIGOESTAB", caixa.filiais) + " group by CONTACTB, CODIGOESTAB";
    std::string movimentos = implantados;
    for (const auto& tabela : Tabelas(caixa))
        for (const int lado : {ntDevedora, ntCredora}) movimentos += " union all " + LancadosAntes(caixa, tabela, lado);
    // Dividing by 100.0 keeps the cents where an engine would divide integers as integers: 12345
    // becomes 123.45 and not 123.
    auto linhas =
        ExecutarSQL("select CONTACTB, CODIGOESTAB, sum(VALORDEB) / 100.0 VALORDEB, sum(VALORCRED) / 100.0 VALORCRED from (" +
                        movimentos + ") S group by CONTACTB, CODIGOESTAB",
                    {caixa.empresa, periodo.inicial, periodo.final});
    TSomasCaixa somas;
    for (const auto CONTACTB = linhas["CONTACTB"], CODIGOESTAB = linhas["CODIGOESTAB"], VALORDEB = linhas["VALORDEB"],
                    VALORCRED = linhas["VALORCRED"];
         !linhas.Eof(); linhas.Next()) {
        somas.Somar(CONTACTB.AsInteger(), CODIGOESTAB.AsInteger(), ntDevedora, VALORDEB.AsCurrency());
        somas.Somar(CONTACTB.AsInteger(), CODIGOESTAB.AsInteger(), ntCredora, VALORCRED.AsCurrency());
    }
    return somas;
}

// The share applies after the quotation, and rounding comes once, at the end. With an empty
// quotation and 25 percent, 80.00 gives 20.00.
double TConversaoCaixa::Converter(double valor) const {
    return RoundValor(cotacao.ConverterValorEmMoeda(valor) * percentual / 100);
}

void TSomasCaixa::Somar(TCodigo conta, TCodigo filial, int lado, double valor) { FSomas[{conta, filial}].Somar(lado, valor); }

// Nets each account and branch before converting, so each pair is rounded once. The last rounding
// clears what adding binary fractions leaves behind.
double TSomasCaixa::Saldo(const TConversaoCaixa& conversao) const {
    double saldo = 0;
    for (const auto& [chave, somas] : FSomas) saldo += conversao.Converter(somas.debito - somas.credito);
    return RoundValor(saldo);
}

// Converts debits and credits apart, which can differ from converting their net. At 40 percent and
// two decimals, a debit of 0.04 and a credit of 0.03 give 0.02 - 0.01 = 0.01, while the net of
// 0.01 would give 0.00.
double TSomasCaixa::Movimento(const TConversaoCaixa& conversao) const {
    double movimento = 0;
    for (const auto& [chave, somas] : FSomas) movimento += conversao.Converter(somas.debito) - conversao.Converter(somas.credito);
    return RoundValor(movimento);
}

// Adds key by key, and a pair not yet present starts from zero. Amounts stay unconverted here, so
// several runs can be gathered before any rounding.
TSomasCaixa& TSomasCaixa::operator+=(const TSomasCaixa& outras) {
    for (const auto& [chave, somas] : outras.FSomas) FSomas[chave] += somas;
    return *this;
}

TOpcoesCabecalho LerCabecalhoCaixa(const TnpqPowerParam& params, int section, int sectionTitulos) {
    auto cabecalho = LerOpcoesCabecalho(params, {}, {section}, sectionTitulos);
    // These three are set after the general options are read, so they replace whatever was read
    // for them; the split by branch is off whatever the parameters say.
    cabecalho.impressaoIndividual = params.Flag("pImpressaoIndividual", true);
    cabecalho.numeroFolha = params.Inteiro("pNumeroFolha", FolhaAposTermo);
    cabecalho.porFilial = false;
    return cabecalho;
}

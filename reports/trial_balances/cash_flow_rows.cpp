#include "cash_flow_rows.h"

#include <algorithm>

#include "frame/account_filter.h"
#include "frame/amounts.h"
#include "frame/entries.h"
#include "host/sql.h"
#include "trial_amounts.h"

namespace {

bool IncluirZeramento(const TConsultaFluxoCaixa& consulta) {
    const auto zeramento = [](const std::string& origem) { return Trim(origem) == "ZZ"; };
    return consulta.moedaFuncional && (consulta.origens.empty() || std::ranges::any_of(StrToStrArray(consulta.origens), zeramento));
}

/// Whether the account of that classification column is a cash account: its classification begins with the cash text as it is
/// written, since `like` would take "_" and "%" for wildcards. Without a cash text every account is one.
std::string EhCaixa(const TConsultaFluxoCaixa& consulta, const std::string& coluna, bool eh = true) {
    if (consulta.classifCaixa.empty()) return eh ? "1 = 1" : "1 = 0";
    return "substr(" + coluna + ", 1, " + std::to_string(Length(consulta.classifCaixa)) + ")" + (eh ? " = " : " <> ") +
           ":pClassifCaixa";
}

/// The entries L of the company, period and branches that meet a cash account P. Every statement here has its placeholders in
/// this order.
std::string CondicaoCaixa(const TConsultaFluxoCaixa& consulta, const TTabelaLancamentos& tabela) {
    return " where P.CODIGOEMPRESA = :pCodigoEmpresa and L." + tabela.data + " between :pDataInicial and :pDataFinal and " +
           EhCaixa(consulta, "P.CLASSIFCONTA") + FilterInterval("L.CODIGOESTAB", consulta.filiais);
}

TnClientDataSet Consultar(const TConsultaFluxoCaixa& consulta, const std::string& sql) {
    return ExecutarSQL(sql, {consulta.empresa, consulta.periodo.inicial, consulta.periodo.final, consulta.classifCaixa});
}

/// One side of the entries that have a cash account on a given side.
struct TParcela {
    std::string conta;
    std::string caixa;
};
const std::string Devedora = ColunaDaConta(ntDevedora), Credora = ColunaDaConta(ntCredora);
const TParcela Parcelas[] = {{Devedora, Devedora}, {Credora, Credora}, {Credora, Devedora}, {Devedora, Credora}};

// In whole cents. A counterpart that is itself a cash account is left out, since it has been counted as one.
std::string MontarSQLParcela(const TConsultaFluxoCaixa& consulta, const TTabelaLancamentos& tabela, const TParcela& parcela) {
    const bool debito = parcela.conta == Devedora, contrapartida = parcela.conta != parcela.caixa;
    const std::string soma = SomaEmCentavos(tabela.nome, "L." + tabela.valor, "L." + tabela.data), zero = "0";

    std::string sql = "select " + parcela.conta + " CONTA, L.CODIGOESTAB, ";
    sql += (debito ? soma : zero) + " VALORDEB, " + (debito ? zero : soma) + " VALORCRED from " + tabela.nome + " L";
    sql += " join PLANOESPEC P on P.CODIGOEMPRESA = L.CODIGOEMPRESA and P.CONTACTB = " + parcela.caixa;
    if (contrapartida) sql += " join PLANOESPEC P2 on P2.CODIGOEMPRESA = L.CODIGOEMPRESA and P2.CONTACTB = " + parcela.conta;
    sql += CondicaoCaixa(consulta, tabela) + FilterInterval("L.CODIGOORIGLCTOCTB", consulta.origens, TInclusao::Texto);
    sql += contrapartida ? " and " + EhCaixa(consulta, "P2.CLASSIFCONTA", false)
                         : " and " + (debito ? Credora : Devedora) + " is not null";
    return sql + " group by " + parcela.conta + ", L.CODIGOESTAB";
}

std::string MontarSQLMovimento(const TConsultaFluxoCaixa& consulta) {
    TnStringArray parcelas;
    for (const auto& parcela : Parcelas) {
        parcelas.push_back(MontarSQLParcela(consulta, TabelaLancamentos(consulta.moedaFuncional), parcela));
        if (IncluirZeramento(consulta)) parcelas.push_back(MontarSQLParcela(consulta, TabelaZeramentos(), parcela));
    }
    const std::string chave = consulta.relacionarFiliais == rfNao ? "CONTA" : "CONTA, CODIGOESTAB";
    return "select " + chave + ", sum(VALORDEB) / 100.0 DEBITO, sum(VALORCRED) / 100.0 CREDITO from (" +
           Juntar(parcelas, " union all ") + ") M group by " + chave;
}

/// A title row for each cash account that moved in enough branches to get a total above them.
std::string MontarSQLContasMultiEstab(const TConsultaFluxoCaixa& consulta) {
    const auto movimentadas = [&](const TTabelaLancamentos& tabela) {
        return "select distinct P.CONTACTB, L.CODIGOESTAB from " + tabela.nome +
               " L join PLANOESPEC P on P.CODIGOEMPRESA = L.CODIGOEMPRESA and P.CONTACTB in (L.CONTACTBDEB, L.CONTACTBCRED)" +
               CondicaoCaixa(consulta, tabela) + " and P.TIPOCONTA = 2";
    };
    const auto lancamentos = TabelaLancamentos(consulta.moedaFuncional);
    std::string pares = movimentadas(lancamentos) + " and L." + lancamentos.valor + " > 0";
    if (consulta.moedaFuncional) pares += " union " + movimentadas(TabelaZeramentos());
    const int minimo = consulta.relacionarFiliais == rfTotalEFiliais ? 1 : 2;
    return "select CONTACTB, 1, 0 from (" + pares + ") C group by CONTACTB having count(*) >= " + std::to_string(minimo);
}

/// The account, type and branch of each row: titles for the company, and analytic accounts for the company or for each branch.
std::string MontarSQLLinhas(const TConsultaFluxoCaixa& consulta) {
    std::string daEmpresa = "select CONTACTB, TIPOCONTA, 0 CODIGOESTAB from PLANOESPEC where CODIGOEMPRESA = :pCodigoEmpresa";
    if (consulta.relacionarFiliais == rfNao) return daEmpresa;

    const std::string dasFiliais = R"(
        select P.CONTACTB, P.TIPOCONTA, E.CODIGOESTAB
        from PLANOESPEC P
        join ESTAB E on E.CODIGOEMPRESA = P.CODIGOEMPRESA
        where P.CODIGOEMPRESA = :pCodigoEmpresa and P.TIPOCONTA = 2)";
    TnStringArray partes{daEmpresa + " and TIPOCONTA = 1", dasFiliais + FilterInterval("E.CODIGOESTAB", consulta.filiais)};
    if (consulta.relacionarFiliais != rfSoFiliais) partes.push_back(MontarSQLContasMultiEstab(consulta));
    return Juntar(partes, " union all ");
}

/// Those rows with their texts, and without amounts yet.
TnClientDataSet CarregarPlanoContas(const TConsultaFluxoCaixa& consulta) {
    const auto sql = R"(
        select P.CONTACTB, P.CLASSIFCONTA, coalesce(I.DESCRCONTA, P.DESCRCONTA) DESCRCONTA, K.TIPOCONTA, K.CODIGOESTAB
        from ()" + MontarSQLLinhas(consulta) +
                     R"() K
        join PLANOESPEC P on P.CODIGOEMPRESA = :pCodigoEmpresa and P.CONTACTB = K.CONTACTB
        left join PLANOESPECIDIOMA I on I.CODIGOEMPRESA = P.CODIGOEMPRESA and I.CONTACTB = P.CONTACTB)";
    auto plano = Consultar(consulta, sql + " and I.CODIGOIDIOMA = " + ValorParaSQL(consulta.idioma, TFieldType::Inteiro));
    for (const auto& montante : MontantesMovimento) plano.AddField({montante.coluna, TFieldType::Real});
    return plano;
}

void AtualizarDados(TnClientDataSet& plano, TnClientDataSet& movimento) {
    const TMapSaldo conta{plano}, soma{movimento};
    const auto CONTA = movimento["CONTA"];
    plano.SetIndexFieldNames("CONTACTB;CODIGOESTAB");
    for (; !movimento.Eof(); movimento.Next()) {
        if (!plano.FindKey({CONTA.AsInteger(), soma.CODIGOESTAB.AsInteger()})) continue;
        plano.Edit();
        conta.DEBITO.Set(soma.DEBITO.AsCurrency());
        conta.CREDITO.Set(soma.CREDITO.AsCurrency());
        plano.Post();
    }
}

}  // namespace

std::vector<TSaldo> CarregarFluxoCaixa(const TConsultaFluxoCaixa& consulta) {
    auto movimento = Consultar(consulta, MontarSQLMovimento(consulta));
    auto plano = CarregarPlanoContas(consulta);
    AtualizarDados(plano, movimento);
    TotalizacaoContasTitulo(plano);

    plano.SetIndexFieldNames("CLASSIFCONTA;TIPOCONTA;CONTACTB;CODIGOESTAB");
    auto linhas = LerLinhas(plano);
    for (auto& linha : linhas) linha.semSaldoMov = EhZero(linha.debito) && EhZero(linha.credito);
    return linhas;
}

// What reports ask about a company's entries besides their sums: whether they balance, whether the balances hold them all, and
// when each account last moved.
#include <algorithm>
#include <cmath>
#include <ranges>
#include <set>
#include <tuple>

#include "host/accounting.h"
#include "host/format.h"
#include "host/report.h"
#include "host/sql.h"
#include "host/text.h"
#include "standin/accounting/chart.h"
#include "standin/accounting/entry_tables.h"
#include "standin/accounting/remember.h"
#include "standin/core/session.h"

namespace standin {
namespace {

using LastDates = std::map<TCodigo, TData>;

struct Answers {
    std::map<TCodigo, TnStringArray> warnings;
    /// By company, first and last day, branches, balance type and currency.
    std::map<std::tuple<TCodigo, TData, TData, std::string, int, TCodigo>, LastDates> lastDates;
};

/// Debits - credits. An entry with both sides balances by itself, so only the one-sided ones are read.
Cents ReadDifference(TCodigo company) {
    Database& database = Session::Current().database();
    const auto entries = database.CentsOf("LCTOCTB", "VALORLCTOCTB", "DATALCTOCTB");
    const auto loads = database.CentsOf("IMPLSALDOCTB", "VALORSALDO", "DATASALDO");
    const auto sum = ExecutarSQL(R"(
        select sum(CENTAVOS)
          from (select )" + entries + R"( CENTAVOS from LCTOCTB where CODIGOEMPRESA = :pCodigoEmpresa and CONTACTBCRED is null
                union all
                select -)" + entries +
                                     R"( from LCTOCTB where CODIGOEMPRESA = :pCodigoEmpresa and CONTACTBDEB is null
                union all
                select NATUREZASALDO * )" +
                                     loads +
                                     R"( from IMPLSALDOCTB where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOMOEDA = 0) LADOS)",
                                 {company});
    return SummedCents(sum.Fields(0).Value(), "LCTOCTB", "VALORLCTOCTB", company);
}

/// The codes in a column that follows the company in an index. It hops from each code to the next, and so reads one row of each.
std::string IndexedCodesSql(const std::string& table, const std::string& column) {
    return "with recursive USADOS (CODIGO) as (" +
           EachCode("USADOS", "CODIGO", column, table + " where CODIGOEMPRESA = :pCodigoEmpresa") + ") select CODIGO from USADOS";
}

std::string CodesSql(const std::string& table, const std::string& column) {
    return "select distinct " + column + " from " + table + " where CODIGOEMPRESA = :pCodigoEmpresa";
}

/// Of the codes that the statements give, the first few that are titles or are not in the chart; empty when there is none.
std::string StrayCodes(const Chart& chart, TCodigo company, const TnStringArray& statements) {
    std::set<TCodigo> strays;
    for (const auto& sql : statements)
        ForEachRow(sql, {company}, [&](std::span<const TValor> row) {
            if (!row[0].IsNull() && !chart.FindAnalytic(row[0].AsInteger())) strays.insert(row[0].AsInteger());
        });

    constexpr std::size_t kMostNamed = 10;
    TnStringArray named;
    for (const TCodigo code : strays | std::views::take(kMostNamed)) named.push_back(std::to_string(code));
    return Juntar(named, ", ") + (strays.size() > kMostNamed ? " e mais " + std::to_string(strays.size() - kMostNamed) : "");
}

TnStringArray ReadWarnings(TCodigo company) {
    TnStringArray warnings;
    if (const Cents difference = ReadDifference(company); difference != 0)
        warnings.push_back("Existe diferença entre os débitos e os créditos dos lançamentos: " +
                           BalanceText(difference, ntDevedora));

    // Balances and ledgers hold analytic accounts and centres only. A managerial entry repeats its entry's account.
    const auto accounts = StrayCodes(Chart::Accounts(company), company,
                                     {IndexedCodesSql("LCTOCTB", "CONTACTBDEB"), IndexedCodesSql("LCTOCTB", "CONTACTBCRED"),
                                      CodesSql("ZERAMENTOCTBMOEDA", "CONTACTBDEB"), CodesSql("ZERAMENTOCTBMOEDA", "CONTACTBCRED"),
                                      CodesSql("IMPLSALDOCTB", "CONTACTB"), CodesSql("IMPLSALDOGER", "CONTACTB")});
    if (!accounts.empty())
        warnings.push_back("Ficam fora dos saldos os valores lançados ou implantados em contas sintéticas ou inexistentes: " +
                           accounts);

    const auto centres =
        StrayCodes(Chart::Centres(company), company,
                   {IndexedCodesSql("LCTOGER", "CODIGOCENTROCUSTO"), CodesSql("IMPLSALDOGER", "CODIGOCENTROCUSTO")});
    if (!centres.empty())
        warnings.push_back("Ficam fora dos saldos gerenciais os valores de centros de custo sintéticos ou inexistentes: " +
                           centres);
    return warnings;
}

LastDates ReadLastDates(TCodigo company, TPeriodo period, const std::string& branches, int balanceType, TCodigo currency) {
    // The date stands beside filtered amounts, so it must not be that of an entry which they leave out.
    EntrySelection selection{
        .company = company, .branches = branches, .period = period, .entryFilter = CarregarFiltroLctoCtbAtivo()};
    if (balanceType != tsSocietario) selection.omittedOrigins = {kIfrsAdjustmentOrigin};
    if (PegarQtdRegistro("OPCAOMOEDAFUNCIONAL", "CODIGOESTAB", "CODIGOEMPRESA = :pCodigoEmpresa and CODIGOMOEDA = :pCodigoMoeda",
                         {company, currency}) > 0)
        selection.currency.functional = currency;

    LastDates dates;
    for (const auto& table : TablesOf(selection)) {
        if (table.initialLoads) continue;
        for (const auto& side : table.sides)
            ForEachRow("select " + side.account + ", max(" + table.date + ") DATAULTIMA from " + table.from + " where " +
                           table.where + " and " + AccountCondition(selection, side) + " and " + table.Within(period) +
                           " group by " + side.account,
                       {}, [&](std::span<const TValor> row) {
                           TData& last = dates.try_emplace(row[0].AsInteger(), period.inicial).first->second;
                           last = std::max(last, row[1].AsDate());
                       });
    }
    return dates;
}

}  // namespace
}  // namespace standin

using namespace standin;

void Vxsfuncoes_u::VerificarDiferencasLcto(TCodigo empresa, TnrwReport& report) {
    const auto& warnings = Remember(Session::Current().Cache<Answers>().warnings, empresa, [&] { return ReadWarnings(empresa); });
    if (warnings.empty()) return;
    // Named as every other message about a company names it.
    const auto name = PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = :pCodigoEmpresa", {empresa}).AsString();
    const auto prefix = "Empresa: " + FormatFloat("0000", static_cast<double>(empresa)) + " " + name + " - ";
    for (const auto& warning : warnings) report.MsgMensagem(TTipoMensagem::Aviso, prefix + warning + ".");
}

std::optional<TData> Nrwutilapp::ImprimeDataUltimoMov(TCodigo empresa, TCodigo conta, TPeriodo periodo, std::string_view filiais,
                                                      int tipoSaldoCtb, TCodigo moeda) {
    const std::string branches = Trim(filiais);
    const auto& dates = Remember(Session::Current().Cache<Answers>().lastDates,
                                 {empresa, periodo.inicial, periodo.final, branches, tipoSaldoCtb, moeda},
                                 [&] { return ReadLastDates(empresa, periodo, branches, tipoSaldoCtb, moeda); });
    const auto found = dates.find(conta);
    if (found == dates.end() || !Chart::Accounts(empresa).FindAnalytic(conta)) return std::nullopt;
    return found->second;
}

// What reports ask about a company's entries besides their sums: whether they balance, and when each account last moved.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "host/accounting.h"
#include "host/format.h"
#include "host/report.h"
#include "host/sql.h"
#include "standin/accounting/chart.h"
#include "standin/accounting/entry_tables.h"
#include "standin/accounting/remember.h"
#include "standin/core/session.h"

namespace standin {
namespace {

using LastDates = std::map<TCodigo, TData>;

struct Answers {
    std::map<TCodigo, Cents> differences;
    /// By company, first and last day, balance type and currency.
    std::map<std::tuple<TCodigo, TData, TData, int, TCodigo>, LastDates> lastDates;
};

/// Debits - credits. An entry with both sides balances by itself, so only the one-sided ones are read.
Cents ReadDifference(TCodigo company) {
    const auto sum = ExecutarSQL(R"(
        select sum(round(VALOR * 100))
          from (select VALORLCTOCTB VALOR from LCTOCTB where CODIGOEMPRESA = :pCodigoEmpresa and CONTACTBCRED is null
                union all
                select -VALORLCTOCTB from LCTOCTB where CODIGOEMPRESA = :pCodigoEmpresa and CONTACTBDEB is null
                union all
                select NATUREZASALDO * VALORSALDO from IMPLSALDOCTB where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOMOEDA = 0) LADOS)",
                                 {company});
    return std::llround(sum.Fields(0).AsFloat());
}

LastDates ReadLastDates(TCodigo company, TPeriodo period, int balanceType, TCodigo currency) {
    EntrySelection selection{.company = company, .period = period};
    if (balanceType != tsSocietario) selection.omittedOrigins = {ifrsAdjustmentOrigin};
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
    const Cents difference =
        Remember(Session::Current().Cache<Answers>().differences, empresa, [&] { return ReadDifference(empresa); });
    if (difference == 0) return;
    report.MsgMensagem(TTipoMensagem::Aviso, "Empresa: " + FormatFloat("0000", static_cast<double>(empresa)) +
                                                 " - Existe diferença entre os débitos e os créditos dos lançamentos: " +
                                                 BalanceText(difference, ntDevedora) + ".");
}

std::optional<TData> Nrwutilapp::ImprimeDataUltimoMov(TCodigo empresa, TCodigo conta, TPeriodo periodo, int tipoSaldoCtb,
                                                      TCodigo moeda) {
    const auto& dates =
        Remember(Session::Current().Cache<Answers>().lastDates, {empresa, periodo.inicial, periodo.final, tipoSaldoCtb, moeda},
                 [&] { return ReadLastDates(empresa, periodo, tipoSaldoCtb, moeda); });
    const auto found = dates.find(conta);
    if (found == dates.end() || !Chart::Accounts(empresa).FindAnalytic(conta)) return std::nullopt;
    return found->second;
}

// The small accounting services: natures, account and branch data, company options and statement rules.
#include <algorithm>

#include "host/accounting.h"
#include "host/format.h"
#include "host/sql.h"
#include "standin/accounting/chart.h"
#include "standin/accounting/entries.h"
#include "standin/core/session.h"

using standin::Chart;
using standin::Groups;

namespace {

/// The values of IMPRIMIRCONTADRE.
enum PrintRule { Always = 1, NotZero, Positive, NotNegative, Negative, NotPositive, TitleOnly };

}  // namespace

std::array<int, 9> Nctbsfuncoes_u::CriarNaturezaGrupos(TCodigo empresa) {
    // The array starts without values, so All() has to supply exactly kCount groups. The return
    // type compiles only while that constant is 9.
    std::array<int, Groups::kCount> natures;
    std::ranges::transform(Groups::OfAccounts(empresa).All(), natures.begin(), &standin::Group::nature);
    return natures;
}

int Nctbsfuncoes_u::BuscarNaturezaGrupoCtb(TCodigo empresa, std::string_view classif) {
    return Groups::OfAccounts(empresa).Of(classif).nature;
}

int Nctbsfuncoes_u::BuscarNaturezaGrupoCtb(TCodigo empresa, TCodigo conta) {
    const Chart& chart = Chart::Accounts(empresa);
    const auto index = chart.Find(conta);
    // An account missing from the chart counts as a debit one instead of raising.
    return index ? chart[*index].nature : ntDevedora;
}

// Whatever the date: a filter on earlier entries changes opening balances too.
bool Nctbsfuncoes_u::FiltroLctoCtbAtivo(TData) { return CarregarFiltroLctoCtbAtivo().has_value(); }

std::optional<TFiltroLctoCtb> Nctbsfuncoes_u::CarregarFiltroLctoCtbAtivo() {
    // This is a copy, so putting the origins in upper case leaves the session's settings as they
    // were.
    auto filter = standin::Session::Current().settings().entryFilter;
    if (filter) filter->origens = AnsiUpperCase(filter->origens);
    return filter;
}

TnClientDataSet Vxsfuncoes_u::GerarDataPeriodo(TPeriodo periodo) {
    TnClientDataSet months{{{"DataInicial", TFieldType::Data}, {"DataFinal", TFieldType::Data}}};
    if (periodo.inicial > periodo.final) return months;
    // The first and last months are cut to the period: 15 January to 10 March gives 15 to 31
    // January, all of February and 1 to 10 March. A reversed period has already returned an empty
    // table with both columns.
    for (const TData month : standin::DatesOf(periodo, standin::DateGrouping::Month))
        months.AppendRecord({std::max(month, periodo.inicial), std::min(month.FimDoMes(), periodo.final)});
    months.First();
    return months;
}

double Vxsfuncoes_u::PercentualRealizado(double orcado, double realizado) {
    orcado = RoundValor(orcado);
    realizado = RoundValor(realizado);
    // Only amounts of the same sign are divided, so a zero budget never gets here: -200 budgeted
    // and -150 realised give 75.
    if ((orcado > 0 && realizado > 0) || (orcado < 0 && realizado < 0)) return RoundValor(100 * realizado / orcado);
    // With a zero or opposite signs there is no ratio: 0 budgeted and 50 realised give 100, while
    // 100 budgeted and -20 realised give 0.
    return realizado > 0 ? 100 : 0;
}

void TnApelidoEstab::Refresh(TCodigo empresa) {
    FApelidos.clear();
    standin::ForEachRow("select CODIGOESTAB, APELIDOESTAB from ESTAB where CODIGOEMPRESA = :pCodigoEmpresa", {empresa},
                        [&](std::span<const TValor> row) {
                            const auto name = row[1].AsString();
                            // A branch with a blank name is listed by its code, as in "Filial 3".
                            // An empty name from PegarApelidoEstab therefore means a branch that
                            // the last Refresh did not find.
                            FApelidos[row[0].AsInteger()] = name.empty() ? "Filial " + row[0].AsString() : name;
                        });
}

std::string TnApelidoEstab::PegarApelidoEstab(TCodigo estab) const {
    const auto found = FApelidos.find(estab);
    return found == FApelidos.end() ? std::string{} : found->second;
}

void TnUtilCtb::SetCodigoEmpresa(TCodigo empresa) {
    FContas.clear();
    // Holds one company at a time; until this has run, DadosConta gives default data for every
    // account, as it does for an unknown code.
    for (const auto& account : Chart::Accounts(empresa)) FContas[account.code] = {.emitirBalanco = account.balanceSheetCode};
}

TnUtilCtb::TDadosConta TnUtilCtb::DadosConta(TCodigo conta) const {
    const auto found = FContas.find(conta);
    return found == FContas.end() ? TDadosConta{} : found->second;
}

TnUtilOpcaoIFRS::TnUtilOpcaoIFRS(TCodigo empresa)
    : FDataOpcao{PegarValorCampo("CFGEMPRESACTB", "DATAOPCAOIFRS", "CODIGOEMPRESA = :pCodigoEmpresa", {empresa}).AsDate()} {}

void TnUtilDemonstContabil::CarregarRegimeEmpresa(TCodigo empresa, TData data) {
    const auto latest = ExecutarSQL(R"(
        select CODIGOREGIME
          from OPCAOREGIME
         where CODIGOEMPRESA = :pCodigoEmpresa and DATAINICIAL <= :pData
         order by DATAINICIAL desc)",
                                    {empresa, data});
    // The newest option comes first, so this is the regime in force on the date. With options from
    // 1 January and 1 July, 30 June takes the first and 1 July already the second.
    FRegime = static_cast<int>(latest["CODIGOREGIME"].AsInteger());
}

// Regime 0 prints under every regime; any other is compared with the one that
// CarregarRegimeEmpresa loaded, which must therefore run first.
bool TnUtilDemonstContabil::PossoImprimirPeloRegime(int regime) const { return regime == 0 || regime == FRegime; }

bool TnUtilDemonstContabil::PossoImprimirPeloSaldo(int imprimir, double saldo, int /*movimento*/) {
    // Rounding comes before the comparisons, so a residue that rounds to zero counts as zero:
    // NotZero leaves it out, while NotNegative and NotPositive print it.
    saldo = RoundValor(saldo);
    switch (imprimir) {
        case Always:
        case TitleOnly: return true;
        case NotZero: return saldo != 0;
        case Positive: return saldo > 0;
        case NotNegative: return saldo >= 0;
        case Negative: return saldo < 0;
        case NotPositive: return saldo <= 0;
        // A rule outside the enumeration, 0 included, prints nothing.
        default: return false;
    }
}

bool TnUtilDemonstContabil::SomenteTitulo(int imprimir) { return imprimir == TitleOnly; }

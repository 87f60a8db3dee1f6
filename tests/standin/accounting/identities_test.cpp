// What the providers must agree on, checked on the sample companies and on both database engines.
#include <gmock/gmock.h>

#include "host/entry_differences.h"
#include "host/format.h"
#include "standin/core/session.h"
#include "tests/support/books.h"
#include "tests/support/server.h"

namespace {

using Inputs = std::vector<std::pair<std::string, std::string>>;
/// Rounded sums by code.
using Amounts = std::map<TCodigo, double>;

constexpr char balances[] = "TnCtbDPGerarSaldoCtbIndividual";
// Titles of the sample's chart.
constexpr TCodigo cash = 102, equity = 270, revenue = 300, costs = 400;

// The values go to the provider as the text of pTipoProcesso, from 1 for Income to 7 for
// ComprehensiveIncome, so the order of the names matters.
enum Layout { Income = 1, Funds, ValueAdded, DirectCashFlow, IndirectCashFlow, RetainedEarnings, ComprehensiveIncome };

struct Year {
    bool onServer;
    TCodigo company;
    int year;
};

/// Leaves out what adds up to 0, which one provider may list and another not.
Amounts SumBy(TnClientDataSet rows, const std::string& code, const std::string& amount, const std::string& filter = {}) {
    Amounts sums;
    for (rows.SetFilter(filter); !rows.Eof(); rows.Next()) {
        double& sum = sums[rows[code].AsInteger()];
        // Rounding after each addition keeps binary remainders from building up. Without it
        // neither the test for exactly 0 below nor the exact comparisons of the tests would hold.
        sum = RoundValor(sum + rows[amount].AsFloat());
    }
    std::erase_if(sums, [](const auto& sum) { return sum.second == 0; });
    return sums;
}

// Each test runs once for each engine, company and year. It asks two or more providers for the
// same figure and compares the answers, so no expected amounts need to be kept here, apart from
// the one known imbalance.
class Identities : public testing::TestWithParam<Year> {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test's body from running, so no session is needed then.
        if (GetParam().onServer && !support::HasServer()) GTEST_SKIP() << "No PostgreSQL server";
        session_.emplace(GetParam().onServer ? support::ServerSample() : support::Sample());
    }

    TnClientDataSet Result(const std::string& provider, const Inputs& inputs = {}, const std::string& name = "nClientDataSet") {
        // A new module for each call means that no input carries over from an earlier one. It is
        // gone on return, which is why its dataset is cloned.
        const auto module = CriarDMNovo<TnDMPowerParam>(provider);
        module->Params().SetValues("pCodigoEmpresa", company);
        module->Params().SetValues("pDataInicial", first);
        module->Params().SetValues("pDataFinal", last);
        for (const auto& [input, value] : inputs) module->Params().SetValues(input, value);
        module->Processar();
        return CloneCDS(module->FindComponent(name));
    }

    Amounts Lines(Layout layout) {
        return SumBy(Result("TnCtbDPGerarSaldoDRECtb", {{"pTipoProcesso", std::to_string(layout)}}, "cdsDRE"), "CONTADRE",
                     "SALDOATUAL", "TIPOCLASSIFDRE = 1");
    }

    // Without a filter the titles are included, so that cash and equity can be looked up by their
    // codes.
    Amounts Balances(const std::string& amount) { return SumBy(Result(balances), "CONTACTB", amount); }

    /// The movement of the result accounts before the year was closed.
    Amounts Operations() {
        return SumBy(Result(balances, {{"pClassifConta", "3;4"}, {"pFiltroOrigemLcto", "ZZ"}}), "CONTACTB", "MOVIMENTO");
    }

    double Profit() {
        Amounts operations = Operations();
        // Looking up a group that is missing gives 0, so a company without costs would need no
        // special case.
        return RoundValor(operations[revenue] - operations[costs]);
    }

    /// Company 3 has one entry without its counterpart.
    double Imbalance() const { return company == 3 && GetParam().year == 2025 ? 72 : 0; }

    const TCodigo company = GetParam().company;
    const std::string first = "01/01/" + std::to_string(GetParam().year), last = "31/12/" + std::to_string(GetParam().year);

private:
    // The engine is known only from the parameter, and the server may be absent, so the session is
    // opened in SetUp and not with the fixture.
    std::optional<standin::Session> session_;
};

TEST_P(Identities, TheIncomeStatementEndsInTheMovementOfTheResultGroups) {
    // Otherwise two empty results would agree at 0 and prove nothing.
    EXPECT_NE(Profit(), 0);
    EXPECT_EQ(Lines(Income)[120], Profit());
}

TEST_P(Identities, TheOtherStatementsTieOut) {
    if (Lines(Funds).empty()) return;  // the rural producer has none

    Amounts funds = Lines(Funds), valueAdded = Lines(ValueAdded);
    // The one-sided entry of company 3 shows up as a gap of 72 in 2025; everywhere else the lines
    // must match to the cent.
    EXPECT_EQ(RoundValor(funds[40] - funds[30]), Imbalance());
    EXPECT_EQ(valueAdded[70], valueAdded[80]);
    for (const Layout method : {DirectCashFlow, IndirectCashFlow}) {
        Amounts flow = Lines(method);
        EXPECT_EQ(RoundValor(flow[60] - flow[50] - flow[40]), Imbalance());
        EXPECT_EQ(flow[60], Balances("SALDOATUAL")[cash]);
    }
    EXPECT_EQ(Lines(DirectCashFlow)[10], Lines(IndirectCashFlow)[10]);
    EXPECT_EQ(Lines(ComprehensiveIncome)[10], Profit());

    // What is retained is the earnings accounts and whatever of the result is not closed into them yet.
    Amounts closing = Balances("SALDOATUAL");
    // If the year is closed, revenue and costs end at 0 and the earnings accounts hold it all; if
    // not, the difference between the two is added here. Either way the sum is the same.
    EXPECT_EQ(Lines(RetainedEarnings)[50], RoundValor(closing[282] + closing[290] + closing[revenue] - closing[costs]));
}

TEST_P(Identities, EachEquityColumnRunsFromItsOpeningToItsClosing) {
    auto rows = Result("TnCtbDPConsultaDMPL", {}, "DatasetDados");
    ASSERT_FALSE(rows.IsEmpty());
    EXPECT_EQ(rows["Total"].AsFloat(), Balances("SALDOANTERIOR")[equity]);
    // Column 0 is passed over, as it holds no amount to add up.
    for (int column = 1; column < rows.FieldCount(); ++column) {
        double sum = 0;
        // The loop stops on the last row without adding it. That row is the closing one, and the
        // comparison below reads it from the cursor's place, as does the check of the total after
        // the loop.
        for (rows.First(); rows.RecNo() < rows.RecordCount(); rows.Next()) sum += rows.Fields(column).AsFloat();
        EXPECT_EQ(RoundValor(sum), rows.Fields(column).AsFloat()) << rows.Fields(column).FieldName();
    }
    EXPECT_EQ(rows["Total"].AsFloat(), Balances("SALDOATUAL")[equity]);
}

TEST_P(Identities, LedgerLinesAddUpToTheAccountBalances) {
    for (const auto& [line, balance] :
         {std::pair{"VALORLCTODEB", "DEBITO"}, {"VALORLCTOCRED", "CREDITO"}, {"VALORSALDOANT", "SALDOANTERIOR"}})
        EXPECT_EQ(SumBy(Result("TnCtbDPConsultaContaCtb"), "CONTACTB", line),
                  SumBy(Result(balances), "CONTACTB", balance, "TIPOCONTA = 2"));
}

TEST_P(Identities, CentresActivitiesAndActualsAddUpToTheirAccounts) {
    if (company != 1) return;  // only the trader has them all, and in full
    Amounts operations = Operations();

    const Amounts centres =
        SumBy(Result("TnCtbDPGerarSaldoGerIndividual", {{"pTipoMesclarPlano", "2"}, {"pListarCentroSint", "0"}}), "CONTACTB",
              "DEBITO", "CODIGOCENTROCUSTO is not null");
    // A subset, because not every account has centres, but those that do must show their whole
    // debit. An empty set would be a subset too, hence the first condition.
    EXPECT_THAT(centres, testing::AllOf(testing::Not(testing::IsEmpty()), testing::IsSubsetOf(Balances("DEBITO"))));

    constexpr TCodigo grossRevenue = 302;
    EXPECT_EQ(SumBy(Result("TnCtbDPGerarSaldoCtbAtividade"), "ContaCtb", "Saldo")[grossRevenue], operations[grossRevenue]);

    const Inputs year{{"pTipoOrcamento", "1"},
                      {"pDataOrcamento", first},
                      {"pClassifConta", "3;4"},
                      {"pDataRealizadoInicial", first},
                      {"pDataRealizadoFinal", last}};
    // The same year and groups as above under this provider's own input names. With accumulated
    // values asked for, December's columns hold the whole year and can be compared with the yearly
    // provider.
    const Inputs months{{"pDataInicialOrcado", first}, {"pDataFinalOrcado", last},     {"pDataInicialRealizado", first},
                        {"pDataFinalRealizado", last}, {"pGrupoContaContabil", "3;4"}, {"pListarValorAcumulado", "1"}};
    constexpr char decemberBudget[] = "V45", decemberActual[] = "V46";
    EXPECT_EQ(SumBy(Result("TnCtbDPGerarSaldoOrc", year), "CONTACTB", "VALORREALIZADO"), operations);
    EXPECT_EQ(SumBy(Result("TnCtbDPConsultaOrcamentoContabil", months), "CONTACTB", decemberActual), operations);
    EXPECT_EQ(SumBy(Result("TnCtbDPConsultaOrcamentoContabil", months), "CONTACTB", decemberBudget),
              SumBy(Result("TnCtbDPGerarSaldoOrc", year), "CONTACTB", "VALORORCADO"));
    EXPECT_EQ(SumBy(Result("TnCtbDPConsultaOrcamentoGerencial", months), "CONTACTB", decemberActual)[grossRevenue],
              operations[grossRevenue]);
}

// Also of a company without cost centres, whose ledger lists none.
TEST_P(Identities, CentreLedgerDebitsAddUpToTheCentresBalances) {
    const Amounts debits = SumBy(Result("TnCtbDPGerarSaldoGerIndividual", {{"pTipoMesclarPlano", "2"}, {"pListarCentroSint", "0"}}),
                                 "CONTACTB", "DEBITO", "CODIGOCENTROCUSTO is not null");
    // Checked in both directions: company 2 must have none, and the others must have some, so that
    // the comparison below does not pass on nothing.
    EXPECT_EQ(debits.empty(), company == 2);
    for (const char* grouping : {"1", "2"}) {
        SCOPED_TRACE(grouping);
        // The filter keeps debits that belong to an entry; headings and opening balances have no
        // sequence.
        EXPECT_EQ(SumBy(Result("TnCtbDPConsultaRazaoGer", {{"pTipoMesclarPlano", grouping}}), "ContaCtb", "ValorLctoGer",
                        "NaturezaLctoGer = 1 and Sequencia is not null"),
                  debits);
    }
}

TEST_P(Identities, TheDaysThatDifferAddUpToTheImbalance) {
    const auto module = CriarDMNovo<TnDMValorSaldoDebCred>("TnDMValorSaldoDebCred");
    module->SetCodigoEmpresa(company);
    // Only the end is set, so a difference of an earlier year would be found as well.
    module->SetDataFinal(StrToDate(last));
    module->AbrirDiferencaGlobal();
    EXPECT_EQ(module->Diferencas().RecordCount(), Imbalance() == 0 ? 0 : 1);
    // With no row to read, the field must give 0.
    EXPECT_EQ(module->Diferencas()["Diferenca"].AsFloat(), Imbalance());
}

std::vector<Year> Years(bool onServer) {
    std::vector<Year> years;
    for (const TCodigo company : {1, 2, 3})
        for (const int year : {2024, 2025}) years.push_back({onServer, company, year});
    return years;
}

// GoogleTest finds this by the type of its argument and builds the test's name from it, such as
// Company1In2024. The text may therefore hold only letters, digits and underscores. The engine is
// told by the prefix of the suite.
void PrintTo(const Year& year, std::ostream* out) { *out << "Company" << year.company << "In" << year.year; }

INSTANTIATE_TEST_SUITE_P(Sqlite, Identities, testing::ValuesIn(Years(false)), testing::PrintToStringParamName());
// These are always listed; without a server SetUp skips them.
INSTANTIATE_TEST_SUITE_P(Postgres, Identities, testing::ValuesIn(Years(true)), testing::PrintToStringParamName());

}  // namespace

// The IFRS balance sheet.
#include "host/modules.h"
#include "standin/core/module_registry.h"
#include "tests/reports/statements/statement_books.h"

namespace statements {
namespace {

constexpr int kLine = 8, kHeading = 11, kSignatures = 17;
const std::string kReport = "rlFinancialPositionIfrs";

// An option on 1 January puts the base date a year before it: 01/01/2023, when the books held only their initial loads.
const std::string kOption = "insert into CFGEMPRESACTB (CODIGOEMPRESA, DATAOPCAOIFRS) values (1, '2024-01-01');";

ParamValues AtEndOfMarch(const ParamValues& params) {
    return Over({{"pCodigoEmpresa", "1"}, {"pDataFinal", "31/03/2024"}, {"pGrafico", "0"}}, params);
}

// The option is inserted before the changes run, so a test can alter or delete it through them.
Printout Sheet(const ParamValues& params = {}, const std::string& changes = {}) {
    return support::Print(*Books(kOption + changes), kReport, AtEndOfMarch(params));
}

TEST(Ifrs, ShowsThreeDatesAndAddsTheAdjustmentsToTheLastTotal) {
    const auto printout = Sheet();
    EXPECT_TRUE(printout.Has("Saldo em 31/03/2024|Saldo em 31/12/2023|Saldo IFRS em 01/01/2023"));
    // The adjustment of (100,00) shows up in the last total alone: Ativo Circulante is 10.000,00
    // and Imobilizado 0,00, yet TOTAL DO ATIVO is 9.900,00. The account lines above it stay
    // unadjusted. In the first column 14.500,50 + 5.900,00 = 20.400,50.
    EXPECT_THAT(
        printout.Texts({kHeading, kLine}),
        ElementsAre("A T I V O", "Ativo Circulante|14.500,50|12.000,00|10.000,00", "Caixa|3.300,50|3.000,00|1.000,00",
                    "Bancos|9.400,00|9.000,00|9.000,00", "Clientes|1.800,00|0,00|0,00", "Cliente Alfa|1.800,00|0,00|0,00",
                    "Imobilizado|5.900,00|0,00|0,00", "Veículos|6.000,00|0,00|0,00", "Depreciação Acumulada|(100,00)|0,00|0,00",
                    "TOTAL DO ATIVO|20.400,50|12.000,00|9.900,00",  //
                    "P A S S I V O", "Passivo Circulante|6.000,00|0,00|0,00", "Fornecedores|6.000,00|0,00|0,00",
                    "Patrimônio Líquido|12.000,00|12.000,00|10.000,00", "Capital Social|10.000,00|10.000,00|10.000,00",
                    "Lucros Acumulados|2.000,00|2.000,00|0,00", "TOTAL DO PASSIVO|18.000,00|12.000,00|10.000,00"));
    // The liabilities start on a sheet of their own.
    EXPECT_EQ(printout.Find("Fornecedores").page, 2);
    // With this balance type the last column holds the adjustment without the 10.000,00 of book
    // balance.
    EXPECT_TRUE(Sheet({{"pTipoSaldoIFRS", "1"}}).Has("TOTAL DO ATIVO|20.400,50|12.000,00|(100,00)"));
    // Entry 10 is moved to the base date itself, and still neither earlier column of the account
    // line picks it up.
    EXPECT_TRUE(Sheet({}, "update LCTOCTB set DATALCTOCTB = '2023-01-01' where CHAVELCTOCTB = 10;")
                    .Has("Depreciação Acumulada|(100,00)|0,00|0,00"));
}

TEST(Ifrs, AtTheFirstLevelEachGroupIsItsHeadingAndTotal) {
    // The adjustment is still part of the last total when no account lines are printed.
    EXPECT_THAT(Sheet({{"pImpNivel", "1"}}).Texts({kHeading, kLine}),
                ElementsAre("A T I V O", "TOTAL DO ATIVO|20.400,50|12.000,00|9.900,00", "P A S S I V O",
                            "TOTAL DO PASSIVO|18.000,00|12.000,00|10.000,00"));
}

TEST(Ifrs, ADateInsideAnOpenYearSaysWhatTheSidesDifferBy) {
    // The difference is 20.400,50 - 18.000,00 = 2.400,50. The earlier dates add no message,
    // although at the base date the totals differ by the adjustment of 100,00.
    EXPECT_THAT(Sheet().Messages(), ElementsAre("Empresa: 0001 Comercial Aurora Ltda - Em 31/03/2024 o resultado do período, "
                                                "lucro de 2.400,50, ainda não foi encerrado no patrimônio líquido: o ativo "
                                                "excede o passivo nesse valor."));
}

TEST(Ifrs, ABranchTakesOnlyItsOwnAdjustments) {
    // The zero in the last column shows that the adjustment of (100,00) belongs to branch 1, whose
    // total below is 9.900,00. The two branches add up to the company: 20.100,00 + 300,50 =
    // 20.400,50.
    const std::string branchTotal = "TOTAL DO ATIVO|300,50|0,00|0,00";
    EXPECT_TRUE(Sheet({{"pCodigoEstab", "2"}}).Has(branchTotal));

    standin::Request request{kReport, AtEndOfMarch({{"pImpRelCadaFilial", "1"}, {"pInclLivroFol", "1"}})};
    request.books = {{.company = 1, .branch = 2, .book = 7}};
    const auto printout = support::Print(*Books(kOption), request);
    EXPECT_TRUE(printout.Has("TOTAL DO ATIVO|20.100,00|12.000,00|9.900,00"));
    // Book 7 was given for branch 2, so it must appear on the page with that branch's total.
    EXPECT_EQ(printout.Find(branchTotal).page, printout.Find("Livro: 7").page);
}

TEST(Ifrs, AFurtherGroupHasItsOwnTotalAndNoHeading) {
    const auto printout = Sheet({{"pImpAssAtivPass", "1"}, {"pAssinCont", "1"}}, "update CFGPLANOESPEC set TIPOGRUPO4 = 4;");
    // The rent of 1.000,00 and the depreciation of 100,00 make 1.100,00. The last column holds
    // 100,00, the counterpart of the adjustment to the assets.
    EXPECT_EQ(printout.Texts({kLine}).back(), "TOTAL DO DESPESAS|1.100,00|0,00|100,00");
    // The third page has the extra group's total but no heading, and the signatures stay on the
    // second page, with the liabilities.
    EXPECT_THAT(CountPerPage(printout, kHeading), ElementsAre(1, 1, 0));
    EXPECT_THAT(CountPerPage(printout, kSignatures), ElementsAre(0, 1, 0));
}

TEST(Ifrs, RefusesAnEarlierDateThatIsMissingOrNotEarlier) {
    // An empty date is refused although leaving the parameter out is fine: then the earlier date
    // is 31/12/2023. A date equal to the balance date is refused too.
    for (const auto* date : {"", "31/03/2024"})
        EXPECT_THAT(
            [&] {
                Sheet({{"pDataBalancoAnt", date}});
            },
            ThrowsMessage<EErro>("A Data Base para Balanço Anteior deve ser inferior a Data Base para o Balanço!"));
}

TEST(Ifrs, ACompanyWithoutTheOptionGetsAnError) {
    const auto printout = Sheet({}, "delete from CFGEMPRESACTB;");
    EXPECT_THAT(printout.pages, IsEmpty());
    // An assertion that ends the test on failure, because the check after it reads the first
    // message by index.
    ASSERT_THAT(printout.Messages(),
                ElementsAre("Empresa: 0001 Comercial Aurora Ltda -  Não possui a configuração da Adoção!  Para "
                            "configurar acesse o menu \"actTnCtbDMOpcaoIFRS\""));
    EXPECT_EQ(printout.outcome.messages[0].kind, TTipoMensagem::Erro);
}

TEST(Ifrs, TheFormSuggestsTheDatesOfTheActiveCompanysOption) {
    // No dates are passed, so they come from the option. An option on 15/03/2023 suggests the end
    // of that year, the end of the year before, and 01/01/2023 as base date. Together with kOption
    // this gives the rule: the base date is the last 1 January strictly before the option.
    const auto printout = support::Print(*Books(kOption + "update CFGEMPRESACTB set DATAOPCAOIFRS = '2023-03-15';"), kReport,
                                         {{"pCodigoEmpresa", "1"}}, {.globals = {{"gCodigoEmpresaAtiva", "1"}}});
    EXPECT_TRUE(printout.Has("Saldo em 31/12/2023|Saldo em 31/12/2022|Saldo IFRS em 01/01/2023"));

    // An active company without the option leaves the dates alone.
    EXPECT_TRUE(support::Print(*Books(kOption), kReport, {{"pCodigoEmpresa", "1"}}, {.globals = {{"gCodigoEmpresaAtiva", "2"}}})
                    .Has("Saldo em 31/12/2024|Saldo em 31/12/2023"));
}

/// Answers one account, and says that the user stopped the run when the countdown reaches 0.
class StoppedProvider : public TnDMPowerParam {
public:
    // The values go by position into the fields declared for rows_, which is built before this
    // body runs. The counter is held by reference, so it carries on from one provider to the next
    // and must outlive them.
    explicit StoppedProvider(int& countdown) : countdown_{countdown} { rows_.AppendRecord({11, "1.1", 2, "Caixa", 5}); }

    void Processar() override { --countdown_; }
    // True at exactly 0. A report that ignored the stop and processed again would take the counter
    // below 0, see no stop and go on to print, which the page count would reveal.
    bool Cancelado() const override { return countdown_ == 0; }
    TnClientDataSet& FindComponent(std::string_view) override { return rows_; }
    TValor GetPropertyValue(std::string_view) const override { return {}; }

private:
    int& countdown_;
    TnClientDataSet rows_{{{"CONTACTB"}, {"CLASSIFCONTA"}, {"TIPOCONTA"}, {"DESCRCONTA"}, {"SALDOATUAL"}}};
};

TEST(Ifrs, AnyStoppedRunEndsTheReport) {
    int countdown = 0;
    const standin::ModuleRegistration stopped{"TnCtbDPGerarSaldoCtbIndividual",
                                              [&] { return std::make_unique<StoppedProvider>(countdown); }};
    // Stops the first, second, third and fourth run in turn, and no page may come out. With 5 the
    // counter never reaches 0, as the report makes four runs, and one page prints.
    for (const int run : {1, 2, 3, 4, 5}) {
        countdown = run;
        EXPECT_EQ(Sheet({{"pImpRelCadaFilial", "1"}}).pages.size(), run <= 4 ? 0u : 1u) << run;
    }
}

TEST(Ifrs, ItsCurrentColumnEqualsTheBalanceSheet) {
    const auto column = [](const std::string& report) {
        Texts amounts;
        for (const auto& line : support::Print(support::Sample(), report, {{"pCodigoEmpresa", "3"}}).Lines({kLine}))
            if (line.cells.at(1) != "0,00") amounts.push_back(line.cells[1]);
        return amounts;
    };
    // Guards against two empty columns comparing equal.
    EXPECT_GT(column(kReport).size(), 30u);
    EXPECT_EQ(column(kReport), column("rlFinancialPosition"));
}

}  // namespace
}  // namespace statements

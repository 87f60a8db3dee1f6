// Budget against actual, by branch and by month, in both books.
#include "tests/standin/accounting/closed_quarter.h"

namespace {

// The books of the base class are in place before this constructor changes them. Type 1 has its
// budget in branch 1, type 2 in branch 2, and type 3 only in April, outside the quarter that the
// tests ask for.
class Budget : public ClosedQuarter {
protected:
    Budget() {
        Change(R"(
            insert into ORCAMENTOCTB (CODIGOEMPRESA, CODIGOTIPOORCAM, CODIGOESTAB, CONTACTB, DATAORCAMENTO, VALORORCADO) values
                (1, 1, 1, 31, '2024-01-01', 2800), (1, 1, 1, 41, '2024-01-01', 640), (1, 1, 1, 41, '2024-03-01', 160),
                (1, 2, 2, 42, '2024-03-01', 75), (1, 3, 1, 41, '2024-04-01', 999);
            insert into ORCAMENTOGER (CODIGOEMPRESA, CODIGOTIPOORCAM, CODIGOESTAB, CONTACTB, CODIGOCENTROCUSTO, DATAORCAMENTO,
                                      VALORORCADO) values (1, 1, 1, 41, 2, '2024-01-01', 500), (1, 1, 1, 41, 3, '2024-01-01', 140);
            insert into COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) values (1, '2024-01-01', 2);
            -- Sharing a classification, 42 comes before 41 in the chart and after it by code.
            update PLANOESPEC set CLASSIFCONTA = '4.1', DESCRCONTA = 'Alarme' where CONTACTB = 42;
        )");
    }

    // Inputs from earlier calls in the same test stay in force, so a later call names only what it
    // changes.
    Texts Figures(const std::string& provider, const Inputs& inputs, std::string_view columns) {
        return Rows(Process(provider, inputs).FindComponent("nClientDataSet"), columns);
    }

    // Budget and actuals have periods of their own, which a test can move apart.
    const Inputs months{{"pDataInicialOrcado", "01/01/2024"},
                        {"pDataFinalOrcado", "31/03/2024"},
                        {"pDataInicialRealizado", "01/01/2024"},
                        {"pDataFinalRealizado", "31/03/2024"}};
};

// Dates within a month stand for the whole month: 15/01 still finds the budget of 01/01, and
// account 41 gets 640 + 160 = 800. Both types meet the same 1,000 of actuals, and type 3 has no
// rows. Without a budget the percentage is 100 for a positive actual and 0 for a negative one.
// This provider orders by code, so 41 comes before 42.
TEST_F(Budget, EveryTypeWithABudgetMeetsTheSameActuals) {
    const Inputs quarter{{"pDataOrcamento", "15/01/2024"},
                         {"pDataRealizadoInicial", "31/01/2024"},
                         {"pDataRealizadoFinal", "01/03/2024"},
                         {"pClassifConta", "3;4.1"}};
    EXPECT_EQ(Figures("TnCtbDPGerarSaldoOrc", quarter, "CODIGOTIPOORCAM;CONTACTB;VALORORCADO;VALORREALIZADO;SALDO;PERCENTUAL"),
              (Texts{"1|3|2800|3450|650|123,21", "1|31|2800|3500,5|700,5|125,02", "1|32|0|-50,5|-50,5|0", "1|4|800|1100|300|137,5",
                     "1|41|800|1000|200|125", "1|42|0|100|100|100", "2|3|0|3450|3450|100", "2|31|0|3500,5|3500,5|100",
                     "2|32|0|-50,5|-50,5|0", "2|4|75|1100|1025|1466,67", "2|41|0|1000|1000|100", "2|42|75|100|25|133,33"}));
}

// Account 41 has no row for branch 2, which has neither budget nor actuals in January. The
// currency alone changes nothing.
TEST_F(Budget, BranchRowsExistWhereABranchHasFiguresAndConversionIsOnRequest) {
    const Inputs january{{"pDataOrcamento", "01/01/2024"}, {"pDataFinal", ""},        {"pDataRealizado", "01/01/2024"},
                         {"pClassifConta", "3.1;4.1"},     {"pRelacionarEstab", "1"}, {"pCodigoMoeda", "1"}};
    EXPECT_EQ(Figures("TnCtbDPGerarSaldoOrc", january, "CONTACTB;CODIGOESTAB;APELIDOESTAB;VALORORCADO;VALORREALIZADO;SINTFILIAL"),
              (Texts{"3|0||2800|3500,5|0", "3|1|Matriz|2800|3000|0", "3|2|Filial|0|500,5|0", "31|0||2800|3500,5|1",
                     "31|1|Matriz|2800|3000|0", "31|2|Filial|0|500,5|0", "4|0||640|800|0", "4|1|Matriz|640|800|0",
                     "41|0||640|800|0", "41|1|Matriz|640|800|0"}));

    // Dates and currency remain from the call above. Conversion at 2 turns branch 1's 2,800 and
    // 3,000 into 1,400 and 1,500.
    const Inputs converted{{"pTipoConverter", "1"}, {"pRelacionarEstab", "0"}, {"pCodigoEstab", "1"}, {"pClassifConta", "3"}};
    EXPECT_EQ(Figures("TnCtbDPGerarSaldoOrc", converted, "CONTACTB;VALORORCADO;VALORREALIZADO"),
              (Texts{"3|1400|1500", "31|1400|1500"}));
}

// Centres 2 and 3 add up to 500 + 140 = 640; selecting 1.2 leaves the 140. ID numbers the
// accounts, so a branch row repeats the number of its company row.
TEST_F(Budget, TheManagerialBookSumsTheSelectedCentres) {
    const Inputs quarter{{"pDataOrcamento", "01/01/2024"},
                         {"pDataRealizado", "01/01/2024"},
                         {"pDataFinalRealizado", "01/03/2024"},
                         {"pClassifContaCtb", "4"}};
    EXPECT_EQ(Figures("TnCtbDPGerarSaldoOrcGer", quarter, "ID;CONTACTB;ORCADO;REALIZADO"),
              (Texts{"1|4|640|1100", "2|41|640|1000", "3|42|0|100"}));
    EXPECT_EQ(Figures("TnCtbDPGerarSaldoOrcGer", {{"pClassifCentroCusto", "1.2"}, {"pRelacionarEstab", "1"}},
                      "ID;CODIGOESTAB;ORCADO;REALIZADO"),
              (Texts{"1|0|140|200", "1|1|140|200", "2|0|140|200", "2|1|140|200"}));

    // This run only sets the periods, which the next one keeps. Its rows come in chart order, with
    // 42 before 41.
    Process("TnCtbDPConsultaOrcamentoGerencial", months);
    EXPECT_EQ(Figures("TnCtbDPConsultaOrcamentoGerencial", {{"pGrupoCentroCusto", "1.1"}, {"pGrupoContaContabil", "4"}},
                      "CONTACTB;V1;V2;V9;V10"),
              (Texts{"4|500|600|0|300", "42|0|0|0|100", "41|500|600|0|200"}));
}

// Each month takes four columns, so the third one starts at V9. The first budget month is set
// beside the first month of actuals, whatever their dates: once the actuals start in March, their
// 300 stands beside January's 640, and V10 is 0. Accumulated, March shows 640 + 160 = 800 against
// 800 + 300 = 1,100, or 137.5%. In currency 1 every month is divided by the same 5, January
// included.
TEST_F(Budget, MonthsArePairedByRank) {
    const std::string provider = "TnCtbDPConsultaOrcamentoContabil";
    auto& plan = Process(provider, months).FindComponent("CdsPeriodos");
    // February is left out only to keep the expected list short.
    plan.SetFilter("MES <> '02/2024'");
    EXPECT_EQ(Rows(plan, "MES;DESCRICAOCAMPO;ORDEM"),
              (Texts{"01/2024|Orçado|V1", "01/2024|Realizado|V2", "01/2024|Saldo|V3", "01/2024|% Realizado|V4", "03/2024|Orçado|V9",
                     "03/2024|Realizado|V10", "03/2024|Saldo|V11", "03/2024|% Realizado|V12"}));

    // Each step keeps the inputs of those before it.
    const std::pair<Inputs, Texts> steps[] = {
        {{{"pGrupoContaContabil", "4"}, {"pTipoOrcamento", "0"}},
         {"DESPESAS|640|800|160|300|187,5", "Alarme|0|0|0|100|100", "Aluguéis|640|800|160|200|125"}},
        {{{"pGrupoContaContabil", "2.2.03;4"},
          {"pImprimirTipoConta", "2"},
          {"pImprimirContaZerada", "1"},
          {"pListarClassifConta", "1"},
          {"pTipoOrcamento", "2"}},
         {"2.2.03 Reservas|0|0|0|0|0", "4.1 Alarme|0|0|75|100|133,33", "4.1 Aluguéis|0|800|0|200|100"}},
        {{{"pGrupoContaContabil", "4"}, {"pImprimirTipoConta", "1"}, {"pListarValorAcumulado", "1"}, {"pTipoOrcamento", "1"}},
         {"4 DESPESAS|640|800|800|1100|137,5"}},
        {{{"pListarValorAcumulado", "0"}, {"pDataInicialRealizado", "01/03/2024"}}, {"4 DESPESAS|640|300|160|0|0"}},
        {{{"pCodigoMoeda", "1"}}, {"4 DESPESAS|128|60|32|0|0"}},
        {{{"pTipoOrcamento", "3"}}, {}},
    };
    for (const auto& [inputs, rows] : steps) EXPECT_EQ(Figures(provider, inputs, "ClassifDescricao;V1;V2;V9;V10;V12"), rows);
    // The plan was fetched before the steps and follows each run. The last one asks for type 3,
    // which has no budget in these months, and leaves neither rows nor periods.
    EXPECT_TRUE(plan.IsEmpty());
}

}  // namespace

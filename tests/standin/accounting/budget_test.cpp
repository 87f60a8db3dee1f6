// Budget against actual, by branch and by month, in both books.
#include "tests/standin/accounting/closed_year.h"

namespace {

class Budget : public ClosedYear {
protected:
    Budget() {
        Change(R"(
            insert into ORCAMENTOCTB (CODIGOEMPRESA, CODIGOTIPOORCAM, CODIGOESTAB, CONTACTB, DATAORCAMENTO, VALORORCADO) values
                (1, 1, 1, 31, '2023-01-01', 800), (1, 1, 1, 41, '2023-01-01', 250), (1, 1, 1, 41, '2023-02-01', 150),
                (1, 2, 2, 42, '2023-02-01', 90), (1, 3, 1, 41, '2024-01-01', 999);
            insert into CENTROCUSTO (CODIGOEMPRESA, CODIGOCENTROCUSTO, CLASSIFCENTROCUSTO, DESCRCENTROCUSTO, TIPOCENTROCUSTO) values
                (1, 1, '1', 'Todos', 1), (1, 11, '1.1', 'Loja', 2), (1, 12, '1.2', 'Escritório', 2);
            insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, NATURLCTOCTB, CODIGOCENTROCUSTO, CONTACTB, DATALCTOCTB, VALORLCTOGER)
            values (1, 4, 1, 11, 41, '2023-01-10', 200), (1, 4, 1, 12, 41, '2023-01-10', 100), (1, 5, 1, 12, 42, '2023-02-28', 120);
            insert into ORCAMENTOGER (CODIGOEMPRESA, CODIGOTIPOORCAM, CODIGOESTAB, CONTACTB, CODIGOCENTROCUSTO, DATAORCAMENTO,
                                      VALORORCADO) values (1, 1, 1, 41, 11, '2023-01-01', 160), (1, 1, 1, 41, 12, '2023-01-01', 80);
        )");
    }

    Texts Figures(const std::string& provider, const Inputs& inputs, std::string_view columns) {
        return Rows(Process(provider, inputs).FindComponent("nClientDataSet"), columns);
    }

    const Inputs twoMonths{{"pDataInicialOrcado", "01/01/2023"},
                           {"pDataFinalOrcado", "28/02/2023"},
                           {"pDataInicialRealizado", "01/01/2023"},
                           {"pDataFinalRealizado", "28/02/2023"}};
};

TEST_F(Budget, EveryTypeWithABudgetMeetsTheSameActualsOfAClosedYear) {
    const Inputs year{{"pDataOrcamento", "15/01/2023"},
                      {"pDataRealizadoInicial", "31/01/2023"},
                      {"pDataRealizadoFinal", "01/12/2023"},
                      {"pClassifConta", "3;4.1"}};
    EXPECT_EQ(Figures("TnCtbDPGerarSaldoOrc", year, "CODIGOTIPOORCAM;CONTACTB;VALORORCADO;VALORREALIZADO;SALDO;PERCENTUAL"),
              (Texts{"1|3|800|950|150|118,75", "1|31|800|1000|200|125", "1|32|0|-50|-50|0", "1|4|400|420|20|105",
                     "1|41|400|300|-100|75", "1|42|0|120|120|100", "2|3|0|950|950|100", "2|31|0|1000|1000|100", "2|32|0|-50|-50|0",
                     "2|4|90|420|330|466,67", "2|41|0|300|300|100", "2|42|90|120|30|133,33"}));
}

TEST_F(Budget, BranchRowsExistWhereABranchHasFiguresAndConversionIsOnRequest) {
    const Inputs january{{"pDataOrcamento", "01/01/2023"}, {"pDataFinal", ""},        {"pDataRealizado", "01/01/2023"},
                         {"pClassifConta", "3.1;4.1"},     {"pRelacionarEstab", "1"}, {"pCodigoMoeda", "5"}};
    EXPECT_EQ(Figures("TnCtbDPGerarSaldoOrc", january, "CONTACTB;CODIGOESTAB;APELIDOESTAB;VALORORCADO;VALORREALIZADO;SINTFILIAL"),
              (Texts{"3|0||800|1000|0", "3|1|Matriz|800|600|0", "3|2|Filial|0|400|0", "31|0||800|1000|1", "31|1|Matriz|800|600|0",
                     "31|2|Filial|0|400|0", "4|0||250|300|0", "4|1|Matriz|250|300|0", "41|0||250|300|0", "41|1|Matriz|250|300|0"}));

    const Inputs converted{{"pTipoConverter", "1"}, {"pRelacionarEstab", "0"}, {"pCodigoEstab", "1"}, {"pClassifConta", "3"}};
    EXPECT_EQ(Figures("TnCtbDPGerarSaldoOrc", converted, "CONTACTB;VALORORCADO;VALORREALIZADO"),
              (Texts{"3|400|300", "31|400|300"}));
}

TEST_F(Budget, TheManagerialBookSumsTheSelectedCentres) {
    const Inputs months{{"pDataOrcamento", "01/01/2023"}, {"pDataRealizado", "01/01/2023"}, {"pDataFinalRealizado", "01/02/2023"}};
    EXPECT_EQ(Figures("TnCtbDPGerarSaldoOrcGer", months, "ID;CONTACTB;ORCADO;REALIZADO"),
              (Texts{"1|4|240|420", "2|41|240|300", "3|42|0|120"}));
    EXPECT_EQ(Figures("TnCtbDPGerarSaldoOrcGer", {{"pClassifCentroCusto", "1.1"}, {"pRelacionarEstab", "1"}},
                      "ID;CODIGOESTAB;ORCADO;REALIZADO"),
              (Texts{"1|0|160|200", "1|1|160|200", "2|0|160|200", "2|1|160|200"}));

    Process("TnCtbDPConsultaOrcamentoGerencial", twoMonths);
    EXPECT_EQ(Figures("TnCtbDPConsultaOrcamentoGerencial", {{"pGrupoCentroCusto", "1.2"}}, "CONTACTB;V1;V2;V5;V6"),
              (Texts{"4|80|100|0|120", "42|0|0|0|120", "41|80|100|0|0"}));
}

TEST_F(Budget, MonthsArePairedByRank) {
    const std::string provider = "TnCtbDPConsultaOrcamentoContabil";
    auto& plan = Process(provider, twoMonths).FindComponent("CdsPeriodos");
    EXPECT_EQ(Rows(plan, "MES;DESCRICAOCAMPO;ORDEM"),
              (Texts{"01/2023|Orçado|V1", "01/2023|Realizado|V2", "01/2023|Saldo|V3", "01/2023|% Realizado|V4", "02/2023|Orçado|V5",
                     "02/2023|Realizado|V6", "02/2023|Saldo|V7", "02/2023|% Realizado|V8"}));

    // Each step keeps the inputs of those before it.
    const std::pair<Inputs, Texts> steps[] = {
        {{{"pGrupoContaContabil", "4"}, {"pTipoOrcamento", "0"}},
         {"Despesas|250|300|150|120|80", "Aluguel|0|0|0|120|100", "Salários|250|300|150|0|0"}},
        {{{"pImprimirTipoConta", "2"}, {"pImprimirContaZerada", "1"}, {"pListarClassifConta", "1"}, {"pTipoOrcamento", "2"}},
         {"4.1 Aluguel|0|0|90|120|133,33", "4.1 Salários|0|300|0|0|0", "4.10 Juros|0|0|0|0|0"}},
        {{{"pImprimirTipoConta", "1"}, {"pListarValorAcumulado", "1"}, {"pTipoOrcamento", "1"}},
         {"4 Despesas|250|300|400|420|105"}},
        {{{"pListarValorAcumulado", "0"}, {"pDataInicialRealizado", "01/02/2023"}}, {"4 Despesas|250|120|150|0|0"}},
        {{{"pCodigoMoeda", "5"}}, {"4 Despesas|125|60|75|0|0"}},
        {{{"pTipoOrcamento", "3"}}, {}},
    };
    for (const auto& [inputs, rows] : steps) EXPECT_EQ(Figures(provider, inputs, "ClassifDescricao;V1;V2;V5;V6;V8"), rows);
    EXPECT_TRUE(plan.IsEmpty());
}

}  // namespace

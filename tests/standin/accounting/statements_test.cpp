// Statement layouts, balances by activity, the changes in equity and the tables of the notes.
#include "host/spreadsheet.h"
#include "tests/standin/accounting/closed_quarter.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

class Statement : public ClosedQuarter {
protected:
    Statement() {
        Change(R"(
            update CFGPLANOESPEC set CODIGODRE = 1, CODIGODFCD = 2;
            insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE, TIPOCONTADRE, FORMULACONTADRE,
                             TIPOSALDOCONTACTB, CALCULARCONTADRE) values
                (1, 40, '0',    'Margem',          -1, 3, '[30] / [10] * 100', 2, 1),
                (1, 10, '1',    'Receita líquida', -1, 1, null, 2, 1),
                (1, 11, '1.01', 'Receita bruta',   -1, 1, null, 2, 1),
                (1, 12, '1.02', 'Deduções',         1, 1, null, 2, 1),
                (1, 13, '1.03', 'Meta',            -1, 3, '900', 2, 0),
                (1, 20, '2',    'Gastos',           1, 1, null, 2, 1),
                (1, 30, '3',    'Resultado',       -1, 2, null, 2, 1),
                (2, 1,  '1',    'Inicial',          1, 1, null, 1, 1),
                (2, 2,  '2',    'Entradas',         1, 1, null, 3, 1),
                (2, 3,  '3',    'Saídas',          -1, 1, null, 4, 1),
                (2, 4,  '4',    'Final',            1, 1, null, 5, 1);
            insert into DREDETALHE (CODIGODRE, CONTADRE, CONTADRECALC, OPERACAO) values (1, 30, 10, 1), (1, 30, 20, 2);
            insert into CONTADREPLESP (CODIGOEMPRESA, CODIGODRE, CONTADRE, CONTACTB) values
                (1, 1, 11, 31), (1, 1, 12, 32), (1, 1, 20, 4), (1, 1, 20, 41),
                (1, 2, 1, 11), (1, 2, 2, 11), (1, 2, 3, 11), (1, 2, 4, 11);
        )");
    }

    TnClientDataSet& Lines(const Inputs& inputs = {}) { return Process("TnCtbDPGerarSaldoDRECtb", inputs).FindComponent("cdsDRE"); }
};

TEST_F(Statement, AClosedPeriodShowsItsOperatingFigures) {
    EXPECT_EQ(Rows(Lines(), "TIPOCLASSIFDRE;CONTADRE;CLASSIFCONTADRE;DESCRCONTADRE;NATUREZACONTADRE;SALDOATUAL;MOVIMENTO"),
              (Texts{
                  "1|40|0|Margem|-1|68,12|1",
                  "1|10|1|Receita líquida|-1|3450|1",
                  "1|11|1.01|Receita bruta|-1|3500,5|1",
                  "2|31|1.01.0|Vendas|-1|3500,5|1",
                  "1|12|1.02|Deduções|1|50,5|1",
                  "2|32|1.02.0|Devoluções|1|50,5|1",
                  "1|13|1.03|Meta|-1|900|0",
                  "1|20|2|Gastos|1|1100|1",
                  "2|41|2.0|Aluguéis|1|1000|1",
                  "2|42|2.0|Depreciação|1|100|1",
                  "1|30|3|Resultado|-1|2350|1",
              }));
}

TEST_F(Statement, TheResultFollowsTheEntriesSelected) {
    const std::pair<Inputs, double> cases[] = {
        {{{"pCodigoEstabInclusion", "2"}}, 300.5},
        {{{"pCodigoEstabInclusion", ""}, {"pTipoSaldoCtb", "1"}}, 2450},
        {{{"pTipoSaldoCtb", ""}, {"pCodigoMoeda", "1"}}, 470},
        {{{"pCodigoMoeda", ""}, {"pDataInicial", "01/02/2024"}}, -350.5},
        {{{"pDataInicial", "01/04/2024"}, {"pDataFinal", "30/04/2024"}}, 0},
    };
    for (const auto& [inputs, result] : cases) {
        auto& lines = Lines(inputs);
        EXPECT_EQ(lines.RecordCount(), 11);
        lines.Last();
        EXPECT_EQ(lines["SALDOATUAL"].AsFloat(), result);
        EXPECT_EQ(lines["MOVIMENTO"].AsInteger(), result != 0);
    }
}

TEST_F(Statement, LinesTakeTheirKindOfBalanceAndASharedAccountIsListedUnderEach) {
    // The one account makes each line's value, so its part under each line is that value.
    EXPECT_EQ(Rows(Lines({{"pTipoProcesso", "4"}}), "CLASSIFCONTADRE;CONTADRE;SALDOATUAL;MOVIMENTO"),
              (Texts{"1|1|3000|0", "1.0|11|3000|0", "2|2|500,5|1", "2.0|11|500,5|1", "3|3|250,5|1", "3.0|11|250,5|1", "4|4|3250|1",
                     "4.0|11|3250|1"}));
    EXPECT_EQ(Rows(Lines({{"pIgnorarSaldoAnt", "1"}}), "SALDOATUAL"),
              (Texts{"0", "0", "500,5", "500,5", "250,5", "250,5", "250", "250"}));
    EXPECT_TRUE(Lines({{"pTipoProcesso", "3"}}).IsEmpty());
    EXPECT_THROW(Lines({{"pTipoProcesso", "8"}}), EErro);
}

TEST_F(Statement, AFaultyLayoutIsAnErrorThatNamesTheLine) {
    const auto formula = [](const std::string& text) {
        return "update DRE set FORMULACONTADRE = '" + text + "' where CONTADRE = 13;";
    };
    const std::string tenFactors = "[11]*[11]*[11]*[11]*[11]*[11]*[11]*[11]*[11]*[11]";
    const std::array<std::string, 3> cases[] = {
        {formula("[13] + 1"), "linha 13 (Meta)", "próprio valor"},
        {formula("[11] +"), "linha 13 (Meta)", "fórmula inválida"},
        {formula("[99]"), "linha 13 (Meta)", "linha 99, que não existe"},
        {formula(tenFactors), "linha 13 (Meta)", "grande demais"},
        // The margin reads the cycle but is not in it.
        {formula("[30]") + "update DRE set CALCULARCONTADRE = 1", "linha 30 (Resultado)", "próprio valor"},
        {"update DREDETALHE set CONTADRECALC = 98 where OPERACAO = 2", "linha 30 (Resultado)", "linha 98, que não existe"},
    };
    for (const auto& [change, line, fault] : cases) {
        Change(change);
        EXPECT_THAT([&] { Lines(); }, testing::ThrowsMessage<EErro>(AllOf(HasSubstr(line), HasSubstr(fault))));
    }
}

using Activities = ClosedQuarter;

TEST_F(Activities, SplitTheOperatingMovementAndTotalTheTitles) {
    Change("insert into ATIVDIFERENC (CODIGOEMPRESA, CODIGOATIVDIF, DESCRATIVDIF) values (1, 1, 'Varejo'), (1, 2, 'Atacado')");
    Change("update LCTOCTB set CODIGOATIVDIF = CODIGOESTAB where CHAVELCTOCTB in (1, 4, 5, 6, 11, 13)");
    auto& rows = Process("TnCtbDPGerarSaldoCtbAtividade").FindComponent("nClientDataSet");
    rows.SetFilter("ClassifConta >= '3'");
    EXPECT_EQ(
        Rows(rows, "ClassifContaNumeric;ContaCtb;DescrAtividade;ValorDebito;ValorCredito;Saldo"),
        (Texts{"3|3|Varejo|50,5|3000|2949,5", "3|3|Atacado|0|500,5|500,5", "31|31|Varejo|0|3000|3000",
               "31|31|Atacado|0|500,5|500,5", "32|32|Varejo|50,5|0|-50,5", "4|4|Varejo|800|0|800", "41|41|Varejo|800|0|800"}));
}

class Equity : public ClosedQuarter {
protected:
    Equity() {
        Change(R"(
            insert into CFGDMPL (CODIGOEMPRESA, TIPOITEM, SEQ, DESCRICAOITEM, DESCRICAOTIPOCONTA, CONTACTB, CODIGOHISTCTB) values
                (1, 1, 1, 'Acumulados', 'Lucros', 24, null), (1, 1, 2, 'Capital', null, 23, null),
                (1, 1, 3, 'Reservas', 'Lucros', 25, null),
                (1, 2, 1, 'Aumento de capital', null, null, 7), (1, 2, 2, 'Resultado', null, null, 3),
                (1, 2, 3, 'Repetida', null, null, 7);
        )");
    }

    TnClientDataSet& Matrix(const std::string& name, const Inputs& inputs = {}) {
        return Process("TnCtbDPConsultaDMPL", inputs).FindComponent(name);
    }
};

TEST_F(Equity, TwoPeriodsRunFromBalanceToBalance) {
    const Inputs twoQuarters{{"pDataInicial", "01/04/2024"},
                             {"pDataFinal", "30/06/2024"},
                             {"pIncluirPeriodoAnterior", "1"},
                             {"pDataInicialAnt", "01/01/2024"},
                             {"pDataFinalAnt", "31/03/2024"}};
    EXPECT_EQ(Rows(Matrix("DatasetPlano", twoQuarters), "ORDEM;DESCRICAOTIPOCONTA;DESCRICAOITEM;visivel"),
              (Texts{"V1|Lucros|Acumulados|1", "V2|Lucros|Reservas|0", "V3|Capital|Capital|1"}));
    EXPECT_EQ(Rows(Matrix("DatasetDados"), "Historico;V1;V3;Total"), (Texts{
                                                                         "Saldo em 31/12/2023|2000|10000|12000",
                                                                         "Aumento de capital|0|500|500",
                                                                         "Resultado|2350|0|2350",
                                                                         "Saldo em 31/03/2024|4350|10500|14850",
                                                                         "Outras movimentações|-200|0|-200",
                                                                         "Saldo em 30/06/2024|4150|10500|14650",
                                                                     }));
    EXPECT_THROW(Matrix("DatasetDados", {{"pDataInicialAnt", ""}}), EErro);
}

TEST_F(Equity, ALoadInThePeriodOpensItAndOverlappingColumnsCountOnce) {
    Change("update CFGDMPL set CONTACTB = 22 where CONTACTB = 24");
    EXPECT_EQ(Rows(Matrix("DatasetDados", {{"pDataInicial", "01/12/2022"}}), "V1;V3;Total"),
              (Texts{"0|10000|10000", "0|500|500", "4350|0|4350", "4350|10500|14850"}));

    Change("delete from CFGDMPL where TIPOITEM = 1");
    EXPECT_TRUE(Matrix("DatasetDados").IsEmpty());
    EXPECT_TRUE(Matrix("DatasetPlano").IsEmpty());
}

using Spreadsheet = ClosedQuarter;

TEST_F(Spreadsheet, GivesTheBalancesOfTheListedAccountsByCode) {
    Change("insert into PLANILHACTB (CODIGOEMPRESA, CODIGOPLANILHA, SEQPLANILHA, CONTACTB) values (1, 1, 2, 4), (1, 1, 2, 12)");
    const auto module = CriarDMNovo<TnCtbDMPlanilha>("TnCtbDMPlanilha");
    module->SetCodigoEmpresa(1);
    module->SetCodigoEstab("1");
    module->SetPeriodo({{2024, 2, 1}, {2024, 4, 30}});
    module->SetFiltroOrigemLcto("AI;ZZ");

    auto& table = module->PegarDS(1, 2);
    EXPECT_EQ(Rows(table, "CONTACTB;SALDOATUAL"), (Texts{"4|800", "12|9700", "41|800", "42|0"}));
    ASSERT_TRUE(table.FindKey({12}));
    for (int column = 1; const double value : {8200, 1500, 1700, 200, 9700})
        EXPECT_EQ(module->ColunaValor(column++).AsFloat(), value);
    EXPECT_FALSE(module->ColunaValor(6).Existe());
    EXPECT_THAT(Rows(module->PegarDS(1, 3), "CONTACTB"), IsEmpty());
}

}  // namespace

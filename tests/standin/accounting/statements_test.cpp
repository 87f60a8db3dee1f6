// Statement layouts, balances by activity, the changes in equity and the tables of the notes.
#include "host/spreadsheet.h"
#include "tests/standin/accounting/closed_year.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

class Statement : public ClosedYear {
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

TEST_F(Statement, AClosedYearShowsItsOperatingFigures) {
    EXPECT_EQ(Rows(Lines(), "TIPOCLASSIFDRE;CONTADRE;CLASSIFCONTADRE;DESCRCONTADRE;NATUREZACONTADRE;SALDOATUAL;MOVIMENTO"),
              (Texts{
                  "1|40|0|Margem|-1|52,63|1",
                  "1|10|1|Receita líquida|-1|950|1",
                  "1|11|1.01|Receita bruta|-1|1000|1",
                  "2|31|1.01.0|Vendas|-1|1000|1",
                  "1|12|1.02|Deduções|1|50|1",
                  "2|32|1.02.0|Devoluções|1|50|1",
                  "1|13|1.03|Meta|-1|900|0",
                  "1|20|2|Gastos|1|450|1",
                  "2|42|2.0|Aluguel|1|120|1",
                  "2|41|2.0|Salários|1|300|1",
                  "2|43|2.0|Juros|1|30|1",
                  "1|30|3|Resultado|-1|500|1",
              }));
}

TEST_F(Statement, TheResultFollowsTheEntriesSelected) {
    const std::pair<Inputs, double> cases[] = {
        {{{"pCodigoEstabInclusion", "2"}}, 280},
        {{{"pCodigoEstabInclusion", ""}, {"pTipoSaldoCtb", "1"}}, 530},
        {{{"pTipoSaldoCtb", ""}, {"pCodigoMoeda", "5"}}, 100},
        {{{"pCodigoMoeda", ""}, {"pDataInicial", "01/02/2023"}}, -200},
        {{{"pDataInicial", "01/07/2023"}}, 0},
    };
    for (const auto& [inputs, result] : cases) {
        auto& lines = Lines(inputs);
        EXPECT_EQ(lines.RecordCount(), 12);
        lines.Last();
        EXPECT_EQ(lines["SALDOATUAL"].AsFloat(), result);
        EXPECT_EQ(lines["MOVIMENTO"].AsInteger(), result != 0);
    }
}

TEST_F(Statement, LinesTakeTheirKindOfBalanceAndASharedAccountHasNoRow) {
    const Inputs cashFlow{{"pTipoProcesso", "4"}, {"pDataInicial", "01/01/2024"}, {"pDataFinal", "31/01/2024"}};
    EXPECT_EQ(Rows(Lines(cashFlow), "SALDOATUAL;MOVIMENTO"), (Texts{"2000|0", "70|1", "200|1", "1870|1"}));
    EXPECT_EQ(Rows(Lines({{"pIgnorarSaldoAnt", "1"}}), "SALDOATUAL"), (Texts{"0", "70", "200", "-130"}));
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

using Activities = ClosedYear;

TEST_F(Activities, SplitTheOperatingMovementAndTotalTheTitles) {
    Change("insert into ATIVDIFERENC (CODIGOEMPRESA, CODIGOATIVDIF, DESCRATIVDIF) values (1, 1, 'Varejo'), (1, 2, 'Atacado')");
    auto& rows = Process("TnCtbDPGerarSaldoCtbAtividade").FindComponent("nClientDataSet");
    rows.SetFilter("ClassifConta >= '3'");
    EXPECT_EQ(Rows(rows, "ClassifContaNumeric;ContaCtb;DescrAtividade;ValorDebito;ValorCredito;Saldo"),
              (Texts{"3|3|Varejo|50|600|550", "3|3|Atacado|0|400|400", "31|31|Varejo|0|600|600", "31|31|Atacado|0|400|400",
                     "32|32|Varejo|50|0|-50", "4|4|Varejo|300|0|300", "41|41|Varejo|300|0|300"}));
}

class Equity : public ClosedYear {
protected:
    Equity() {
        Change(R"(
            insert into CFGDMPL (CODIGOEMPRESA, TIPOITEM, SEQ, DESCRICAOITEM, DESCRICAOTIPOCONTA, CONTACTB, CODIGOHISTCTB) values
                (1, 1, 1, 'Acumulados', 'Lucros', 22, null), (1, 1, 2, 'Capital', null, 21, null),
                (1, 1, 3, 'Reservas', 'Lucros', 23, null),
                (1, 2, 1, 'Aumento de capital', null, null, 7), (1, 2, 2, 'Resultado', null, null, 9),
                (1, 2, 3, 'Repetida', null, null, 7);
        )");
    }

    TnClientDataSet& Result(const std::string& name, const Inputs& inputs = {}) {
        return Process("TnCtbDPConsultaDMPL", inputs).FindComponent(name);
    }
};

TEST_F(Equity, TwoPeriodsRunFromBalanceToBalance) {
    const Inputs twoYears{{"pDataInicial", "01/01/2024"},
                          {"pDataFinal", "31/12/2024"},
                          {"pIncluirPeriodoAnterior", "1"},
                          {"pDataInicialAnt", "01/01/2023"},
                          {"pDataFinalAnt", "31/12/2023"}};
    EXPECT_EQ(Rows(Result("DatasetPlano", twoYears), "ORDEM;DESCRICAOTIPOCONTA;DESCRICAOITEM;visivel"),
              (Texts{"V1|Lucros|Acumulados|1", "V2|Lucros|Reservas|0", "V3|Capital|Capital|1"}));
    EXPECT_EQ(Rows(Result("DatasetDados"), "Historico;V1;V3;Total"), (Texts{
                                                                         "Saldo em 31/12/2022|0|1000|1000",
                                                                         "Aumento de capital|0|500|500",
                                                                         "Resultado|500|0|500",
                                                                         "Saldo em 31/12/2023|500|1500|2000",
                                                                         "Outras movimentações|-200|0|-200",
                                                                         "Saldo em 31/12/2024|300|1500|1800",
                                                                     }));
    EXPECT_THROW(Result("DatasetDados", {{"pDataInicialAnt", ""}}), EErro);
}

TEST_F(Equity, ALoadInThePeriodOpensItAndOverlappingColumnsCountOnce) {
    Change("update CFGDMPL set CONTACTB = 20 where CONTACTB = 22");
    EXPECT_EQ(Rows(Result("DatasetDados", {{"pDataInicial", "01/12/2022"}}), "V1;V3;Total"),
              (Texts{"0|1000|1000", "0|500|500", "500|0|500", "500|1500|2000"}));

    Change("delete from CFGDMPL where TIPOITEM = 1");
    EXPECT_TRUE(Result("DatasetDados").IsEmpty());
    EXPECT_TRUE(Result("DatasetPlano").IsEmpty());
}

using Spreadsheet = ClosedYear;

TEST_F(Spreadsheet, GivesTheBalancesOfTheListedAccountsByCode) {
    Change("insert into PLANILHACTB (CODIGOEMPRESA, CODIGOPLANILHA, SEQPLANILHA, CONTACTB) values (1, 1, 2, 4), (1, 1, 2, 11)");
    const auto module = CriarDMNovo<TnCtbDMPlanilha>("TnCtbDMPlanilha");
    module->SetCodigoEmpresa(1);
    module->SetCodigoEstab("1");
    module->SetPeriodo({{2023, 2, 1}, {2023, 6, 30}});
    module->SetFiltroOrigemLcto("AI");

    auto& table = module->PegarDS(1, 2);
    EXPECT_EQ(Rows(table, "CONTACTB;SALDOATUAL"), (Texts{"4|300", "11|1750", "41|300", "42|0", "43|0"}));
    ASSERT_TRUE(table.FindKey({11}));
    for (int column = 1; const double value : {1300, 450, 500, 50, 1750}) EXPECT_EQ(module->ColunaValor(column++).AsFloat(), value);
    EXPECT_THROW(module->ColunaValor(6), EErro);
    EXPECT_THAT(Rows(module->PegarDS(1, 3), "CONTACTB"), IsEmpty());
}

}  // namespace

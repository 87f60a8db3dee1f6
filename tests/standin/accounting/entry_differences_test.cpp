// The days whose debits and credits differ.
#include "host/entry_differences.h"

#include "tests/standin/accounting/closed_quarter.h"

namespace {

// The closed quarter is thrown out of balance on three days: the opening loads by 10, 10 January
// by 0,01 in branch 2, and 5 May in each branch by amounts that cancel out.
class Differences : public ClosedQuarter {
protected:
    Differences() {
        Change(R"(
            update IMPLSALDOCTB set VALORSALDO = 9990 where CONTACTB = 23;
            insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (1, 'Maria da Conceição Araújo Lima');
            insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB,
                                 CODIGOUSUARIO, CODIGOLOTECTB) values
                (1, 20, 2, '2024-01-10', 11, null, 0.01, 1, 8),
                (1, 21, 1, '2024-05-05', 11, null, 0.1, 1, null), (1, 22, 1, '2024-05-05', 11, null, 0.2, 1, null),
                (1, 23, 2, '2024-05-05', null, 31, 0.3, 1, null);
        )");
        module->SetCodigoEmpresa(1);
    }

    Texts Days() {
        module->AbrirDiferencaGlobal();
        return Rows(module->Diferencas(), "DataSaldo;CodigoEstab;ValorDeb;ValorCred;Diferenca");
    }

    // The base class has filled the books before this is created, and it exists before the
    // constructor's body uses it.
    const std::unique_ptr<TnDMValorSaldoDebCred> module = CriarDMNovo<TnDMValorSaldoDebCred>("TnDMValorSaldoDebCred");
};

TEST_F(Differences, BranchesMakeUpForEachOtherUnlessEachClosesByItself) {
    // On 5 May 0,1 + 0,2 meets a credit of 0,3, so that day is missing here. In binary the two
    // sides are not quite equal, so the comparison depends on rounding.
    EXPECT_EQ(Days(), (Texts{"31/12/2022|0|10000|9990|10", "10/01/2024|0|6000,01|6000|0,01"}));
    EXPECT_FALSE(module->PorFilial());

    // Now each branch must balance alone, and 5 May shows up twice, with 0,3 and -0,3.
    Change("insert into CFGEMPRESACTB (CODIGOEMPRESA, CONTROLAFECHAM) values (1, 2)");
    module->SetDataInicial({2024, 1, 10});
    EXPECT_EQ(Days(), (Texts{"10/01/2024|2|0,01|0|0,01", "05/05/2024|1|0,3|0|0,3", "05/05/2024|2|0|0,3|-0,3"}));
    EXPECT_TRUE(module->PorFilial());

    // The end date cuts off 5 May and leaves only 10 January.
    module->SetDataFinal({2024, 5, 4});
    EXPECT_EQ(Days().size(), 1);
}

TEST_F(Differences, DetailRowsGoThroughTheEventsOfTheWorkSet) {
    // An entry without a credit account counts as 0 on the credit side, which is where branch 2's
    // difference comes from.
    const std::string groups = R"(
        select CODIGOEMPRESA, CODIGOESTAB, CODIGOORIGLCTOCTB, CODIGOLOTECTB, L.CODIGOUSUARIO, NOMEUSUARIO,
               sum(VALORLCTOCTB) VALORLCTODEB, sum(case when CONTACTBCRED is null then 0 else VALORLCTOCTB end) VALORLCTOCRED
          from LCTOCTB L left join USUARIO U on U.CODIGOUSUARIO = L.CODIGOUSUARIO
         where DATALCTOCTB = '2024-01-10' group by 1, 2, 3, 4, 5, 6 order by 2)";
    TnClientDataSet work{{{"SEQ"}, {"CODIGOEMPRESA"}, {"CODIGOESTAB"}, {"ORIGEM"}, {"VALORDEB"}, {"VALORCRED"}, {"DIFERENCA"}}};
    int sequence = 0;
    // The number comes from the append event, so it runs on over the three calls, from 1 to 4.
    work.SetOnAppend([&] { work["SEQ"].Set(++sequence); });

    // With true, the balanced group of branch 1 is listed too; with false, only groups that differ
    // are. A missing batch reads as 0, and the user's label is cut to 30 characters, prefix
    // included.
    module->BuscarDiferencasLote(work, "ORIGEM", groups, true);
    module->BuscarDiferencasOrigem(work, "ORIGEM", groups, false);
    module->BuscarDiferencasUsuario(work, "ORIGEM", groups, false);
    EXPECT_EQ(Rows(work, "SEQ;CODIGOEMPRESA;CODIGOESTAB;ORIGEM;VALORDEB;VALORCRED;DIFERENCA"),
              (Texts{"1|1|1|Lote: 0|6000|6000|0", "2|1|2|Lote: 8|0,01|0|0,01", "3|1|2|Origem: LN|0,01|0|0,01",
                     "4|1|2|Usuário: Maria da Conceição Ar|0,01|0|0,01"}));
}

}  // namespace

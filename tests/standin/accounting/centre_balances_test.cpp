// Cost-centre balances, in both ways of merging the two trees.
#include "tests/standin/accounting/provider_test.h"

using testing::ElementsAre;

// Each test runs one provider over the small books and compares its rows as text, the cells of a
// row joined by "|". The books are the same for all the tests; what differs is the inputs, and in
// one test an added initial load.
class CentreBalances : public FirstQuarter {
protected:
    Texts Balances(const Inputs& inputs, const std::string& columns = "CONTACTB;CODIGOCENTROCUSTO;SALDOATUAL") {
        return Rows(Result("TnCtbDPGerarSaldoGerIndividual", inputs), columns);
    }
    // The columns of a full line, for the tests that check how the merged tree is numbered,
    // classified and described.
    const std::string line = "ID;LINHAEMBRANCO;CONTACTB;CODIGOCENTROCUSTO;TIPOCONTA;CLASSIFCONTA;DESCRCONTA;SALDOATUAL";
};

TEST_F(CentreBalances, PutCentresBeneathAccounts) {
    // A centre's classification is appended to its account's: centre 2 (1.1) under account 41
    // (4.1) becomes 4.1.1.1. The centres split the account's amount, 800 + 200 = 1000.
    EXPECT_THAT(
        Balances({{"pTipoMesclarPlano", "2"}, {"pContaCtb", "31;41"}, {"pListarContasMovimentoZero", "0"}}, line),
        ElementsAre("1|2|3||1|3|RECEITAS|3500,5", "2|1|31||2|3.1|Vendas|3500,5", "3|2|31|1|2|3.1.1|Empresa|3500,5",
                    "4|2|31|3|2|3.1.1.2|Comercial|3500,5", "5|2|4||1|4|DESPESAS|1000", "6|1|41||2|4.1|Aluguéis|1000",
                    "7|2|41|1|2|4.1.1|Empresa|1000", "8|2|41|2|2|4.1.1.1|Administração|800", "9|2|41|3|2|4.1.1.2|Comercial|200"));
}

TEST_F(CentreBalances, PutAccountsBeneathCentresSignedByTheCentre) {
    // Revenue counts against the centre and expense for it, so its total is -3500,5 + 200 =
    // -3300,5.
    EXPECT_THAT(Balances({{"pCodigoCentroCusto", "3"}}, line),
                ElementsAre("1|2||1|1|1|Empresa|-3300,5", "2|2||3|2|1.2|Comercial|-3300,5", "3|2|31|3|2|1.2.3.1|Vendas|-3500,5",
                            "4|2|41|3|2|1.2.4.1|Aluguéis|200", "5|2|42|3|2|1.2.4.2|Depreciação|0"));
}

TEST_F(CentreBalances, HaveBranchAndMonthRowsAndInitialLoads) {
    // The load lies before the period, so it is in February's balance already, without any entry:
    // 7, and then 7 + 200 = 207 in March.
    Change("insert into IMPLSALDOGER values (1, 2, 41, 2, 0, '2022-12-31', 7, 1)");
    const Inputs inputs{{"pContaCtb", "41"},           {"pClassifCentroCusto", "1.1"}, {"pListarCentroSint", "0"},
                        {"pCodigoEstab", "2"},         {"pRelacionarEstab", "1"},      {"pTipoAgruparData", "2"},
                        {"pDataInicial", "01/02/2024"}};
    EXPECT_THAT(Balances(inputs, "ID;CODIGOESTAB;DATASALDO;SALDOATUAL"),
                ElementsAre("1|0|01/02/2024|7", "1|0|01/03/2024|207", "1|2|01/02/2024|7", "1|2|01/03/2024|207", "2|0|01/02/2024|7",
                            "2|0|01/03/2024|207", "2|2|01/02/2024|7", "2|2|01/03/2024|207"));
}

TEST_F(CentreBalances, ListAccountsWithoutCentresOnlyOnRequest) {
    Inputs inputs{{"pTipoMesclarPlano", "2"}, {"pClassifContaCtb", "1.2"}};
    EXPECT_THAT(Balances(inputs), ElementsAre());
    // Inputs pile up from step to step. Titles without centres come first, at 0; then the accounts
    // themselves give them 6000 - 100 = 5900.
    inputs.emplace_back("pListarSinteticasSemAnaliticas", "1");
    EXPECT_THAT(Balances(inputs), ElementsAre("1||0", "16||0"));
    inputs.emplace_back("pListaContaSemRateio", "1");
    EXPECT_THAT(Balances(inputs), ElementsAre("1||5900", "16||5900", "17||6000", "18||-100"));
}

TEST_F(CentreBalances, AddUpToTheirFullyApportionedAccounts) {
    for (const std::string start : {"01/01/2023", "01/07/2023", "01/02/2024"}) {
        auto& rows = Result("TnCtbDPGerarSaldoGerIndividual", {{"pTipoMesclarPlano", "2"}, {"pDataInicial", start}});
        // Only the account rows stay, whose amounts must equal those of the plain account
        // balances.
        rows.SetFilter("CODIGOCENTROCUSTO is null");
        const auto managerial = Rows(rows, "CONTACTB;" + fiveAmounts);
        EXPECT_EQ(managerial,
                  Rows(Result(accountBalances, {{"pClassifConta", "3;4"}, {"pDataInicial", start}}), "CONTACTB;" + fiveAmounts));
    }
}

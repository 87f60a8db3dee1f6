// Account balances, and through them the ways of selecting entries and converting currency that all providers share.
#include "host/sql.h"
#include "tests/standin/accounting/provider_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Balances starts from the fixture's own inputs in each call, whereas Warnings adds its inputs to
// those of the run before. Tests that call both therefore depend on their order.
class AccountBalances : public FirstQuarter {
protected:
    // Each row becomes one text with its columns parted by "|". The five amounts are opening
    // balance, debits, credits, movement and closing balance, where opening balance plus movement
    // gives the closing one.
    Texts Balances(const Inputs& inputs, const std::string& columns = "CONTACTB;" + fiveAmounts) {
        return Rows(Result(accountBalances, inputs), columns);
    }
    std::string Accounts(const Inputs& inputs) { return Juntar(Balances(inputs, "CONTACTB"), " "); }
    /// Stale quotation, missing loads.
    std::string Warnings(const Inputs& inputs) {
        // The two flags are joined into one text: "10" means a stale quotation and no missing
        // load, "01" the reverse, and "00" neither.
        const auto& outputs = Process(accountBalances, inputs).Params();
        return outputs.GetValues("pUsouValorCotacaoInvalida") + outputs.GetValues("pImplSaldoMoedaInvalida");
    }
};

// The rows follow the classification, so 10 to 18 come between 1 and 2. Account 18 has only a
// credit of 100 in a debit group and is negative, and group 2 has credit nature and is positive.
// The figures close: 18,000 + 3,500.50 - 1,100 = 20,400.50, the balance of account 1.
TEST_F(AccountBalances, AreSignedByTheGroupsNatureAndTotalledInChartOrder) {
    EXPECT_THAT(Balances({}),
                ElementsAre("1|12000|10700,5|2300|8400,5|20400,5", "10|12000|4700,5|2200|2500,5|14500,5",
                            "11|3000|500,5|200|300,5|3300,5", "12|9000|1200|800|400|9400", "13|0|3000|1200|1800|1800",
                            "14|0|3000|1200|1800|1800", "15|0|0|0|0|0", "16|0|6000|100|5900|5900", "17|0|6000|0|6000|6000",
                            "18|0|0|100|-100|-100", "2|12000|0|6000|6000|18000", "20|0|0|6000|6000|6000", "21|0|0|6000|6000|6000",
                            "22|12000|0|0|0|12000", "23|10000|0|0|0|10000", "24|2000|0|0|0|2000", "3|0|0|3500,5|3500,5|3500,5",
                            "31|0|0|3500,5|3500,5|3500,5", "4|0|1100|0|1100|1100", "41|0|1000|0|1000|1000", "42|0|100|0|100|100"));
}

// Account 19 is classified 1.10, which begins with the characters of 1.1 without lying under it,
// so the first case must not list it. That case also shows that quotes, spaces and an empty last
// item do no harm. A title brings its accounts, ".." gives a range, and codes and classifications
// given together must both match.
TEST_F(AccountBalances, ListTheSelectedAccounts) {
    Change("insert into PLANOESPEC values (1, 19, '1.10', 'Outros', 2, 1, 3, 1)");
    const std::pair<Inputs, std::string> cases[] = {
        {{{"pClassifConta", " '1.1'; 3; "}}, "10 11 12 13 14 15 3 31"},
        {{{"pContaCtb", "13"}}, "13 14 15"},
        {{{"pContaCtb", "14;41..42"}}, "14 41 42"},
        {{{"pContaCtb", "1"}, {"pClassifConta", "1.2"}}, "16 17 18"},
        {{{"pContaCtb", "13"}, {"pListarContasMovimentoZero", "0"}}, "13 14"},
        {{{"pContaCtb", "4"}, {"pTotalizarSintetica", "0"}}, "41 42"},
        {{{"pContaCtb", "999"}}, ""},
    };
    for (const auto& [inputs, expected] : cases) EXPECT_EQ(Accounts(inputs), expected);
}

// The flag on account 17 has effect only where pConsiderarEntraBalanco asks for it: its 6,000 then
// leaves the debits, 10,700.50 - 6,000 = 4,700.50. Origins are matched without regard to case. The
// last two cases move the period: what falls before it enters the opening balance, and from the
// year 1 there is nothing before, so the opening balance is 0.
TEST_F(AccountBalances, LeaveOutTheEntriesThatTheInputsExclude) {
    Change("update PLANOESPEC set EMITIRBALANCO = 0 where CONTACTB = 17");
    const std::pair<Inputs, std::string> cases[] = {
        {{{"pCodigoEstab", "2"}}, "1|0|500,5|200|300,5|300,5"},
        {{{"pTipoSaldoCtb", "1"}}, "1|12000|10700,5|2200|8500,5|20500,5"},
        {{{"pFiltroOrigemLcto", "ln;"}}, "1|0|0|100|-100|-100"},
        {{{"pConsiderarEntraBalanco", "1"}}, "1|12000|4700,5|2300|2400,5|14400,5"},
        {{{"pDataInicial", "31/01/2024"}, {"pDataFinal", "05/03/2024"}}, "1|21500,5|1200|2000|-800|20700,5"},
        {{{"pDataInicial", "01/01/0001"}, {"pDataFinal", "31/12/2023"}}, "1|0|12000|0|12000|12000"},
    };
    // Only the first row, account 1, is compared, since it sums all the assets.
    for (const auto& [inputs, assets] : cases) EXPECT_EQ(Balances(inputs).front(), assets);
}

// Between its two dates the filter admits just the given origin; outside them every entry counts.
// The January debit of 500.50 therefore goes, the March credit of 200 stays, and the 1,000 left as
// opening balance gives 800 at the end.
TEST_F(AccountBalances, ObeyTheEntryFilterWithinItsDates) {
    Change("", {.entryFilter = TFiltroLctoCtb{{TData{2023, 1, 1}, TData{2024, 1, 31}}, "LN"}});
    EXPECT_THAT(Balances({{"pContaCtb", "11"}}), ElementsAre("11|1000|0|200|-200|800"));
    EXPECT_THAT(Balances({{"pContaCtb", "11"}, {"pConsiderarFiltroLctoCtb", "0"}}), ElementsAre("11|3000|500,5|200|300,5|3300,5"));
}

// Branch 0 marks the company's row, which comes first and is the sum of those below, as in 900 +
// 200 = 1,100. SINTFILIAL is 1 for account 41, which has figures in two branches, and 0 for 42,
// which has them in one, and for the title. The empty branch row of 42 is marked in SEMSALDOMOV.
TEST_F(AccountBalances, HaveBranchRowsAfterTheCompanyRow) {
    const std::string columns = "CONTACTB;CODIGOESTAB;SALDOATUAL;SEMSALDOMOV;SINTFILIAL";
    EXPECT_THAT(Balances({{"pContaCtb", "4"}, {"pRelacionarEstab", "1"}}, columns),
                ElementsAre("4|0|1100|0|0", "4|1|900|0|0", "4|2|200|0|0", "41|0|1000|0|1", "41|1|800|0|0", "41|2|200|0|0",
                            "42|0|100|0|0", "42|1|100|0|0", "42|2|0|1|0"));
    // Leaving out idle accounts also drops idle branch rows.
    EXPECT_THAT(Balances({{"pContaCtb", "42"}, {"pRelacionarEstab", "1"}, {"pListarContasMovimentoZero", "0"}}, columns),
                ElementsAre("42|0|100|0|0", "42|1|100|0|0"));
}

// With entry 10 at 6,000, accounts 17 and 18 stand at 6,000 and -6,000 and their title at 0.
// Judged by its own sum the title would look idle, so what its accounts hold must decide.
TEST_F(AccountBalances, KeepATitleWhoseAccountsCancelOut) {
    Change("update LCTOCTB set VALORLCTOCTB = 6000 where CHAVELCTOCTB = 10");
    EXPECT_THAT(
        Balances({{"pContaCtb", "16"}, {"pDataInicial", "01/04/2024"}, {"pDataFinal", "30/04/2024"}}, "SALDOATUAL;SEMSALDOMOV"),
        ElementsAre("0|0", "6000|0", "-6000|0"));
}

// Each date opens with the closing balance of the one before, so February has a row though nothing
// moved. A month's row bears its first day, even when the period starts on the 15th.
TEST_F(AccountBalances, AreCarriedThroughEveryMonthOrDay) {
    const std::string columns = "DATASALDO;" + fiveAmounts;
    EXPECT_THAT(Balances({{"pContaCtb", "11"}, {"pTipoAgruparData", "2"}, {"pDataInicial", "15/01/2024"}}, columns),
                ElementsAre("01/01/2024|3000|500,5|0|500,5|3500,5", "01/02/2024|3500,5|0|0|0|3500,5",
                            "01/03/2024|3500,5|0|200|-200|3300,5"));
    EXPECT_THAT(Balances({{"pContaCtb", "18"}, {"pTipoAgruparData", "1"}, {"pDataInicial", "30/03/2024"}}, columns),
                ElementsAre("30/03/2024|0|0|0|0|0", "31/03/2024|0|0|100|-100|-100"));
}

// The length of the period must not change the figures of a month. The filter cuts the rows to
// those from December 2023 on, which the short period has too. The rows become texts before the
// next run, since that run refills the dataset.
TEST_F(AccountBalances, GiveTheSameMonthsInALongPeriod) {
    const auto monthsFrom = [&](const char* start) {
        auto& rows = Result(accountBalances, {{"pTipoAgruparData", "2"}, {"pDataInicial", start}, {"pDataFinal", "09/03/2024"}});
        rows.SetFilter("DATASALDO >= " + ValorParaFiltro(TData{2023, 12, 1}));
        return Rows(rows, "CONTACTB;DATASALDO;" + fiveAmounts);
    };
    for (const char* start : {"01/01/2022", "01/01/2010"}) EXPECT_EQ(monthsFrom(start), monthsFrom("01/12/2023")) << start;
}

// At 5 reais, 3,000 becomes 600 and 500.50 becomes 100.10. The warnings keep the currency of the
// run before: a period ending a day after the last quotation raises the flag, one ending on its
// day does not. A share of 25% turns 500.50 into 125.125, rounded to 125.13.
TEST_F(AccountBalances, AreConvertedAtTheLastDaysQuotationOrShared) {
    EXPECT_THAT(Balances({{"pContaCtb", "11"}, {"pCodigoMoeda", "1"}}), ElementsAre("11|600|100,1|40|60,1|660,1"));
    EXPECT_EQ(Warnings({{"pDataFinal", "01/04/2024"}}), "10");
    EXPECT_EQ(Warnings({{"pDataFinal", "31/03/2024"}}), "00");
    EXPECT_THAT(Balances({{"pContaCtb", "11"}, {"pPercentualCotas", "25,0"}}), ElementsAre("11|750|125,13|50|75,13|825,13"));
}

// The amounts come from the entries' own currency column, a quarter of those in reais, and not
// from a quotation. Account 11 has 2,000 in entries, hence 500, because the load of 1,000 in reais
// has no counterpart in currency 1 and raises the flag for missing loads. The closing entry moves
// 500 from account 31 to 24, so 31 opens the year at 0.
TEST_F(AccountBalances, InAFunctionalCurrencyUseItsOwnAmountsLoadsAndClosingEntries) {
    Change(R"(
        insert into OPCAOMOEDAFUNCIONAL (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, CODIGOMOEDA) values (1, 1, '2023-01-01', 1);
        update LCTOCTB set VALORLCTOMOEDA = VALORLCTOCTB / 4 where CODIGOORIGLCTOCTB <> 'ZZ';
        insert into ZERAMENTOCTBMOEDA (CODIGOEMPRESA, CHAVEZERAMENTO, CODIGOESTAB, DATAZERAMENTO, CONTACTBDEB, CONTACTBCRED,
                                       VALORZERAMENTO) values (1, 1, 1, '2023-12-31', 31, 24, 500);)");
    const Inputs headOffice{{"pContaCtb", "11;24;31"}, {"pCodigoMoeda", "1"}, {"pCodigoEstab", "1"}};
    EXPECT_THAT(Balances(headOffice), ElementsAre("11|500|0|0|0|500", "24|500|0|0|0|500", "31|0|0|750|750|750"));
    EXPECT_EQ(Warnings({}), "01");

    // The load in currency 1 adds 300 to the opening balance, 500 + 300 = 800, and clears the
    // flag.
    Change("insert into IMPLSALDOCTB values (1, 1, 11, 1, '2022-12-31', 300, 1)");
    EXPECT_EQ(Balances(headOffice).front(), "11|800|0|0|0|800");
    EXPECT_EQ(Warnings({}), "00");
    // The inputs of the last selection still hold, so the first row is account 11 of branch 1, now
    // back in reais.
    auto& rows = Process(accountBalances, {{"pGerarMoedaFuncionalEmReais", "1"}}).FindComponent("nClientDataSet");
    EXPECT_EQ(rows["SALDOATUAL"].AsFloat(), 3000);

    // An empty branch selects them all, and one without the option is enough to refuse the run.
    // The dataset must then be empty, so that no caller takes the earlier rows for the result.
    EXPECT_THROW(Process(accountBalances, {{"pCodigoEstab", ""}}), EErro) << "branch 2 has no such option";
    EXPECT_TRUE(rows.IsEmpty());
}

// Only account 14 has a translation; the others keep the description of the chart. The order uses
// the name that is shown, so 14 now comes after 15.
TEST_F(AccountBalances, AreDescribedAndOrderedInTheLanguage) {
    Change("insert into PLANOESPECIDIOMA values (1, 14, 2, 'Customer Alfa')");
    EXPECT_THAT(Balances({{"pContaCtb", "13"}, {"pCodigoIdioma", "2"}}, "DESCRCONTA"),
                ElementsAre("Clientes", "Cliente Beta", "Customer Alfa"));
}

// A caller may hold the dataset and its fields across runs. The field fetched before the second
// run must read the new rows, while the index and filter set by the caller must be gone: with the
// filter still on, title 4 would be missing.
TEST_F(AccountBalances, StartAfreshInTheSameDataset) {
    auto& rows = Result(accountBalances);
    const TField account = rows["CONTACTB"];
    rows.SetIndexFieldNames("DESCRCONTA");
    rows.SetFilter("TIPOCONTA = 2");
    EXPECT_TRUE(Process(accountBalances, {{"pContaCtb", "4"}}).GetPropertyValue("ExisteMovimento").AsBoolean());
    EXPECT_EQ(account.AsInteger(), 4);
    EXPECT_THAT(Rows(rows, "CONTACTB"), ElementsAre("4", "41", "42"));
    EXPECT_FALSE(Process(accountBalances, {{"pContaCtb", "15"}}).GetPropertyValue("ExisteMovimento").AsBoolean());
    EXPECT_THAT(Balances({{"pCodigoEmpresa", "2"}}), IsEmpty());
}

// Without idle dates, the rows are those of the days or months with debits or credits, with the figures that they have among all
// dates. The grid keeps only dates that entries fall on, so a period that runs to the end of the calendar costs what its entries
// cost.
TEST_F(AccountBalances, WithoutIdleDatesHaveTheRowsOfTheDatesWithMovementAlone) {
    const std::string columns = "CONTACTB;CODIGOESTAB;DATASALDO;" + fiveAmounts + ";SEMSALDOMOV;SINTFILIAL";
    // Builds the expected rows from a run with all dates, dropping those with neither debit nor
    // credit. Both lists are read from the same dataset in the same order, so a row has the same
    // index in each.
    const auto moved = [&](const Inputs& inputs) {
        auto& rows = Result(accountBalances, inputs);
        const Texts all = Rows(rows, columns), amounts = Rows(rows, "DEBITO;CREDITO");
        Texts lines;
        for (std::size_t row = 0; row < all.size(); ++row)
            if (amounts[row] != "0|0") lines.push_back(all[row]);
        return lines;
    };
    for (const char* grouping : {"1", "2"}) {
        for (const char* branchRows : {"0", "1"}) {
            const Inputs every{{"pTipoAgruparData", grouping}, {"pRelacionarEstab", branchRows}, {"pDataInicial", "15/01/2024"}};
            Inputs movedOnly = every;
            // Added to a copy, so that both runs differ in this input alone.
            movedOnly.emplace_back("pListarDatasSemMovimento", "0");
            const Texts expected = moved(every);
            // Two empty lists would be equal and prove nothing.
            ASSERT_FALSE(expected.empty());
            ASSERT_EQ(Balances(movedOnly, columns), expected) << grouping << branchRows;

            // The longer period also takes in entries after the quarter, so its rows are cut at
            // 31/03 before they are compared.
            movedOnly.emplace_back("pDataFinal", "31/12/9999");
            auto& toTheEnd = Result(accountBalances, movedOnly);
            toTheEnd.SetFilter("DATASALDO <= " + ValorParaFiltro(TData{2024, 3, 31}));
            EXPECT_EQ(Rows(toTheEnd, columns), expected) << grouping << branchRows;
        }
    }
}

// The listing of the days on which debits and credits differ.
#include "tests/reports/audit/audit_books.h"

namespace audit {
namespace {

// Prints the listing of days whose debits and credits differ and checks which days, details and
// branches appear. The tests start from balanced books and plant differences by SQL, so a printed
// line can be traced to its planted entry. The constants build on one another: kPlantedCent
// contains kBalancedDay. Adding kClosingPerBranch makes the report compare branch by branch
// instead of the company as a whole.
constexpr int kLine = 8;
const std::string kReport = "rlEntryImbalance";

// On 01/02/2024, branch 1 balances 0.10 + 0.20 against 0.30, by a user who is not registered and without a batch.
const std::string kBalancedDay = R"(
    insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (7, 'Ana');
    insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB, CODIGOUSUARIO)
    values (1, 21, 1, '2024-02-01', 41, null, 0.10, 5), (1, 22, 1, '2024-02-01', 41, null, 0.20, 5),
           (1, 23, 1, '2024-02-01', null, 11, 0.30, 5);
)";
// The credit of 0.01 has no debit side and differs from the balanced entries in branch, origin,
// user and batch, so whichever detail is chosen sets it apart.
const std::string kPlantedCent = kBalancedDay + R"(
    insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBCRED, VALORLCTOCTB, CODIGOORIGLCTOCTB,
                         CODIGOUSUARIO, CODIGOLOTECTB) values (1, 24, 2, '2024-02-01', 11, 0.01, 'FP', 7, 12);
)";

// Empty dates leave the period open, so the initial loads are compared too. In binary floating
// point 0.10 + 0.20 is not exactly 0.30, and a plain double comparison would list this day.
TEST(EntryImbalance, BalancedBooksListNothing) {
    EXPECT_THAT(Print(kReport, {{"pDataInicial", ""}, {"pDataFinal", ""}}, kBalancedDay).pages, IsEmpty());
}

TEST(EntryImbalance, APlantedCentIsFoundUnderItsDayOriginUserAndBatch) {
    const std::string day = "01/02/2024|Lançamentos|0,30|0,31|-0,01", cent = "|0,00|0,01|-0,01", even = "|0,30|0,30|0,00";
    // User 5 is not registered and shows by number, while user 7 shows by name.
    const struct {
        const char* detail;
        std::string culprit;
        std::string innocent;
    } cases[] = {{"1", "Origem: FP", "Origem: LN"}, {"2", "Usuário: Ana", "Usuário: 5"}, {"3", "Lote: 12", "Sem Lote"}};
    for (const auto& [detail, culprit, innocent] : cases) {
        const ParamValues withZeros{{"pTipoDetalhe", detail}, {"pListarDifZero", "1"}};
        // Passing just the detail leaves out the entries that agree; the day line still counts
        // them, hence 0,30 against 0,31.
        EXPECT_THAT(Print(kReport, {withZeros[0]}, kPlantedCent).Texts({kLine}), ElementsAre(day, culprit + cent));
        EXPECT_THAT(Print(kReport, withZeros, kPlantedCent).Texts({kLine}),
                    testing::UnorderedElementsAre(day, culprit + cent, innocent + even));
        // Branch 1 balances by itself, so none of it shows.
        EXPECT_THAT(Print(kReport, withZeros, kPlantedCent + kClosingPerBranch).Texts({kLine}),
                    ElementsAre("01/02/2024|2|Lançamentos" + cent, culprit + cent));
    }
    // Detail 4 prints the day without a breakdown.
    EXPECT_THAT(Print(kReport, {{"pTipoDetalhe", "4"}}, kPlantedCent).Texts({kLine}), ElementsAre(day));
}

// Debits of 30.00 in the head office and credits of 30.00 in branch 2 on one day: the company balances, its branches do not.
TEST(EntryImbalance, EachBranchThatDiffersIsNamedWhereBranchesCloseAlone) {
    const std::string split = R"(
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB)
        values (1, 31, 1, '2024-02-01', 41, null, 30), (1, 32, 2, '2024-02-01', null, 11, 30);)";
    EXPECT_THAT(Print(kReport, {}, split).Texts({kLine}), IsEmpty());
    const auto printout = Print(kReport, {}, split + kClosingPerBranch);
    EXPECT_THAT(printout.Texts({kLine}),
                ElementsAre("01/02/2024|1|Lançamentos|30,00|0,00|30,00", "01/02/2024|2|Lançamentos|0,00|30,00|-30,00"));
    EXPECT_THAT(printout.Texts({SectionCabecalhoPagina}), Contains(HasSubstr("Filial")));
    // A company that closes as a whole has no branch column.
    EXPECT_THAT(Print(kReport, {}, kPlantedCent).Texts({SectionCabecalhoPagina}), Not(Contains(HasSubstr("Filial"))));
}

// Caixa's load raised to 1.100,00 makes debits of 1.100,00 + 9.000,00 = 10.100,00 against
// 10.000,00. Its date lies before the fiscal year set in Books, so it is labelled as a load and
// not as entries. Beta's entry loses its credit side.
TEST(EntryImbalance, DaysBeforeTheFiscalYearAreLoadsAndPageNumbersRunOn) {
    const std::string changes = kSecondCompany + R"(
        update IMPLSALDOCTB set VALORSALDO = 1100 where CONTACTB = 11;
        update LCTOCTB set CONTACTBCRED = null where CODIGOEMPRESA = 2;)";
    const auto printout = Print(kReport, {{"pCodigoEmpresa", ""}, {"pDataInicial", ""}}, changes);
    EXPECT_THAT(printout.Texts({kLine}),
                ElementsAre("31/12/2022|Implantação Saldo|10.100,00|10.000,00|100,00", "31/03/2024|Lançamentos|70,00|0,00|70,00"));
    EXPECT_THAT(PageHeads(printout), ElementsAre("0001 Comercial Aurora Ltda|Página: 1", "0002 Beta|Página: 2"));
    // Within the quarter company 1 has no difference and takes no page, so Beta starts at 1.
    EXPECT_THAT(PageHeads(Print(kReport, {{"pCodigoEmpresa", ""}}, changes)), ElementsAre("0002 Beta|Página: 1"));
}

// 32767 is the largest signed 16-bit number, so a line counter of that size would overflow here.
// Each of the 32,770 entries has a batch of its own, which with the day line gives 32,771 lines.
// Keys start at 101 to stay clear of those already in the books.
TEST(EntryImbalance, KeepsItsOrderPast32767Lines) {
    const auto lines = Print(kReport, {{"pTipoDetalhe", "3"}}, R"(
        with recursive N (I) as (select 1 union all select I + 1 from N where I < 32770)
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, VALORLCTOCTB, CODIGOLOTECTB)
        select 1, 100 + I, 1, '2024-02-01', 41, 1, I from N;)")
                           .Texts({kLine});
    ASSERT_EQ(lines.size(), 32771);
    EXPECT_EQ(lines.front(), "01/02/2024|Lançamentos|32.770,00|0,00|32.770,00");
    EXPECT_EQ(lines.back(), "Lote: 32770|1,00|0,00|1,00");
}

}  // namespace
}  // namespace audit

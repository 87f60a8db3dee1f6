// The expenses statement in both models.
#include "formula_books.h"
#include "standin/core/module_registry.h"

namespace formulas {
namespace {

// The first model prints in bands 8 and 9, the second in 10 and 11 with the term of
// acknowledgement in 19.
constexpr int kLine = 8, kBlank = 9, kMonthCaptions = 10, kMonth = 11, kSignatures = 13, kTerm = 19;
// The name under which the report asks for its data module. Tests register their own provider
// under it to take the real one's place.
constexpr char kProvider[] = "TnCtbDPGerarSaldoCtbIndividual";

// Group 4 is the operating expenses, 1,545.00 in the quarter:
//
//                            Matriz   Filial
//     4.1    Aluguéis        800.00   200.00   January; March
//     4.2    Depreciação     100.00            March
//     4.3    Pessoal
//     4.3.01 Salários        300.00   150.00   January; February
//     4.3.02 Reembolsos      -40.00    10.00   February; March
//     4.3.03 Férias
//     4.4    Tributos
//     4.4.01 IPTU             25.00            March
const std::string kExpenses = kSigners + R"(
    insert into DEFPLANOESPEC (CODIGOEMPRESA, TIPOCONTA, CONTACTB) values (1, 6, 4);
    insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
        (1, 43, '4.3', 'Pessoal', 1, 1), (1, 44, '4.3.01', 'Salários', 2, 1), (1, 45, '4.3.02', 'Reembolsos', 2, 1),
        (1, 46, '4.3.03', 'Férias', 2, 1), (1, 40, '4.4', 'Tributos', 1, 1), (1, 48, '4.4.01', 'IPTU', 2, 1);
    insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CODIGOESTAB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB) values
        (1, 20, '2024-01-05', 1, 44, 12, 300), (1, 21, '2024-02-05', 2, 44, 12, 150), (1, 22, '2024-02-06', 1, 12, 45, 40),
        (1, 23, '2024-03-06', 2, 45, 12, 10), (1, 24, '2024-03-07', 1, 48, 12, 25);
)";
// Ends with the separator, so a test only adds the amount it expects.
const std::string kTotal = "*** TOTAL DAS DESPESAS OPERACIONAIS:|";

// Makes another account the head of the expenses. The update has no condition, so it changes each
// row of DEFPLANOESPEC, and it works only after kExpenses has put the row there.
std::string Role(int account) { return "update DEFPLANOESPEC set CONTACTB = " + std::to_string(account) + ";"; }

// The changes run after kExpenses in the same script, so they can alter or remove the rows that it
// inserts.
Printout Print(const ParamValues& params = {}, const std::string& changes = {}) {
    return support::PrintUnchecked(*support::SmallBooks(kExpenses + changes), "rlExpenses", FirstQuarter(params));
}

TEST(Expenses, ListsTheAccountsThatMovedIndentedByLevel) {
    // Modes other than 1, 2 and 3 do not split the accounts, and a value out of range reads like
    // 0. Férias did not move and is missing, and the four groups, 1.000 + 100 + 420 + 25, make the
    // total of 1.545.
    for (const char* mode : {"0", "4", "-1"})
        EXPECT_THAT(Print({{"pRelacionarFiliais", mode}}).Texts({kLine, kBlank}),
                    ElementsAre("Aluguéis|1.000,00", "Depreciação|100,00", "", "Pessoal|420,00", "Salários|450,00",
                                "Reembolsos|(30,00)", "", "Tributos|25,00", "IPTU|25,00", "", kTotal + "1.545,00"));
    // The indentation is made of spaces in front of the name, which only the raw text keeps.
    EXPECT_EQ(Print().Find("IPTU").raw.front(), std::string(12, ' ') + "IPTU");
    EXPECT_THAT(Print({{"pImpSaldoZero", "1"}}).Texts({kLine}), Contains("Férias|0,00"));
    // Aluguéis and Depreciação are not titles and disappear, but the total still includes their
    // 1.100.
    EXPECT_THAT(Print({{"pImpSintetica", "1"}}).Texts({kLine}),
                ElementsAre("Pessoal|420,00", "Tributos|25,00", kTotal + "1.545,00"));
}

TEST(Expenses, PutsTheTotalsOfTitlesBelowTheirGroups) {
    // A title now prints without an amount, which moves to the total after its last account.
    // Accounts directly under group 4 keep their own amount and get no such line.
    EXPECT_THAT(Print({{"pTotalEmBaixo", "1"}}).Texts({kLine, kBlank}),
                ElementsAre("Aluguéis|1.000,00", "Depreciação|100,00", "", "Pessoal", "Salários|450,00", "Reembolsos|(30,00)",
                            "*** Total de Pessoal|420,00", "Tributos", "IPTU|25,00", "*** Total de Tributos|25,00", "",
                            kTotal + "1.545,00"));
}

// The last branch is idle throughout.
TEST(Expenses, SplitsTheAccountsByBranch) {
    // Mode 1 puts the branch in front of the account's name. Mode 2 adds a heading in capitals and
    // a total below, even for a single branch. Mode 3 puts the amount in the heading, and leaves
    // the heading out when only one branch moved, as with Depreciação. The second case covers
    // March alone: 200 + 100 + 10 + 25 is 335.
    const std::pair<ParamValues, Texts> cases[] = {
        {{{"pRelacionarFiliais", "1"}, {"pPularLinha", "0"}},
         {"Matriz - Aluguéis|800,00", "Filial - Aluguéis|200,00", "Matriz - Depreciação|100,00", "Pessoal|420,00",
          "Matriz - Salários|300,00", "Filial - Salários|150,00", "Matriz - Reembolsos|(40,00)", "Filial - Reembolsos|10,00",
          "Tributos|25,00", "Matriz - IPTU|25,00", "", kTotal + "1.545,00"}},
        {{{"pRelacionarFiliais", "2"}, {"pPularLinha", "0"}, {"pTotalEmBaixo", "1"}, {"pDataInicial", "01/03/2024"}},
         {"ALUGUÉIS", "Filial - Aluguéis|200,00", "*** Total de ALUGUÉIS|200,00", "DEPRECIAÇÃO", "Matriz - Depreciação|100,00",
          "*** Total de DEPRECIAÇÃO|100,00", "Pessoal", "REEMBOLSOS", "Filial - Reembolsos|10,00", "*** Total de REEMBOLSOS|10,00",
          "*** Total de Pessoal|10,00", "Tributos", "IPTU", "Matriz - IPTU|25,00", "*** Total de IPTU|25,00",
          "*** Total de Tributos|25,00", "", kTotal + "335,00"}},
        {{{"pRelacionarFiliais", "3"}},
         {"",
          "ALUGUÉIS|1.000,00",
          "Matriz - Aluguéis|800,00",
          "Filial - Aluguéis|200,00",
          "",
          "Matriz - Depreciação|100,00",
          "",
          "Pessoal|420,00",
          "",
          "SALÁRIOS|450,00",
          "Matriz - Salários|300,00",
          "Filial - Salários|150,00",
          "",
          "REEMBOLSOS|(30,00)",
          "Matriz - Reembolsos|(40,00)",
          "Filial - Reembolsos|10,00",
          "",
          "Tributos|25,00",
          "Matriz - IPTU|25,00",
          "",
          kTotal + "1.545,00"}}};
    for (const auto& [params, lines] : cases) EXPECT_THAT(Print(params).Texts({kLine, kBlank}), ElementsAreArray(lines));
}

TEST(Expenses, EachBranchStartsAfreshButItsCompanyIsCheckedOnce) {
    // Entry 20 loses its credit side, so the company's debits exceed its credits by 300. Each
    // branch has its own statement with its own totals, 1.185 and 360, but the difference belongs
    // to the company and is reported once, not once for each branch. The third branch has no
    // expenses and no statement.
    const auto printout = Print({{"pImpRelCadaFilial", "1"}, {"pImpSintetica", "1"}, {"pTotalEmBaixo", "1"}},
                                "update LCTOCTB set CONTACTBCRED = null where CHAVELCTOCTB = 20;");
    EXPECT_THAT(printout.Texts({kLine, kBlank}), ElementsAre("", "Pessoal", "*** Total de Pessoal|260,00", "Tributos",
                                                             "*** Total de Tributos|25,00", "", kTotal + "1.185,00",  //
                                                             "", "Pessoal", "*** Total de Pessoal|160,00", "", kTotal + "360,00"));
    EXPECT_THAT(printout.Messages(), ElementsAre(HasSubstr("diferença")));
}

TEST(Expenses, ATitleWhoseAccountsCancelOutStillPrints) {
    // Turns entry 23 into a credit of 150 to Reembolsos, which cancels the 150 of salaries in
    // branch 2. Pessoal nets to nothing although its accounts moved, so its line must depend on
    // the movement and not on the amount. Only the rents of 200 are left in the total.
    const std::string refund =
        "update LCTOCTB set CONTACTBDEB = 12, CONTACTBCRED = 45, VALORLCTOCTB = 150 where CHAVELCTOCTB = 23;";
    for (const char* mode : {"0", "1"})
        EXPECT_THAT(Print({{"pRelacionarFiliais", mode}, {"pImpSintetica", "1"}, {"pCodigoEstab", "2"}}, refund).Texts({kLine}),
                    ElementsAre("Pessoal|0,00", kTotal + "200,00"));
}

// A title keeps on its page what it heads, through the first line under it, and asks for no more: not for a blank line that its
// first account's line does not print after it; but for the whole of an account that prints over its branches' lines, which
// stay together, and for the closing total that the last line takes along. Accounts before the titles push them down the page.
TEST(Expenses, ATitleKeepsItsFirstLineAndAsksForNoMore) {
    // The last member names the line that must still share the title's page.
    struct Case {
        const char* branches;
        const char* title;
        const char* through;
    };
    // With branches under their account, Salários stays together down to its last branch. Tributos
    // is the last group, so its only account takes the closing total along.
    const Case cases[] = {{"0", "Pessoal", "Salários"},
                          {"3", "Pessoal", "Filial - Salários"},
                          {"0", "Tributos", "*** TOTAL DAS DESPESAS OPERACIONAIS:"},
                          {"3", "Tributos", "*** TOTAL DAS DESPESAS OPERACIONAIS:"}};
    for (const auto& [branches, title, through] : cases) {
        int moved = 0;
        // Two heights of band shift where the page ends in relation to the lines, so more
        // distances are met than by adding accounts alone.
        for (const int spacing : {16, 23})
            for (int accounts = 1; accounts <= 60; ++accounts) {
                // The added accounts fall under 4.2, which comes before both titles, and so push
                // them down without changing what they head.
                const auto fillers = support::FillerAccounts(accounts, "2024-01-10", 12, "4.2");
                const auto printout =
                    Print({{"pRelacionarFiliais", branches}, {"pTamanhoBanda", std::to_string(spacing)}}, fillers);
                const auto lines = printout.Lines({kLine});
                const auto heading = std::ranges::find_if(lines, [&](const auto& line) { return line.Text().starts_with(title); });
                ASSERT_NE(heading, lines.end());
                const int pageOf = heading->page;
                ASSERT_EQ(printout.Find(through).page, pageOf)
                    << branches << " " << title << ", spacing " << spacing << ", " << accounts << " accounts";
                // Only a title that was moved to the top of a new page shows how much room was
                // asked for; the others say nothing about it.
                if (heading == lines.begin() || std::prev(heading)->page == pageOf) continue;
                ++moved;
                const auto& page = printout.pages.at(pageOf - 1);
                const auto top = support::BandShowing(page, title), bottom = support::BandShowing(page, through);
                ASSERT_TRUE(top && bottom);
                const int needed = page.bands[*bottom].top + page.bands[*bottom].height - page.bands[*top].top;
                // If the page before had room for everything from the title through the named
                // line, the report asked for more than it keeps together.
                EXPECT_LT(support::RoomLeft(printout.pages.at(pageOf - 2)), needed)
                    << branches << " " << title << ", spacing " << spacing << ", " << accounts
                    << " accounts: the page before had room";
            }
        // Makes sure that at least one title was moved, since otherwise the comparison above did
        // not run.
        EXPECT_GT(moved, 0) << branches << " " << title;
    }
}

/// The real provider, but as another host's might be: it has no rows at all for a branch where nothing happened.
class TerseProvider : public TnDMPowerParam {
public:
    // Keeps a reference only, so the real provider has to outlive this one.
    explicit TerseProvider(TnDMPowerParam& real) : real_{real} {}

    void Processar() override {
        // The report sets its parameters on this object, while the real provider reads its own, so
        // they are handed over before each run. A parameter that is not in this list does not
        // reach it.
        for (const char* name : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal", "pClassifConta"})
            real_.Params().SetValues(name, Params().GetValues(name));
        real_.Processar();
        // The rows are emptied only after the real run and only where it reports no movement, so
        // branches with expenses pass through unchanged.
        if (!GetPropertyValue("ExisteMovimento").AsBoolean()) FindComponent("nClientDataSet").EmptyDataSet();
    }
    // Hands out the real provider's own data set, so what was emptied above is what the report
    // reads.
    TnClientDataSet& FindComponent(std::string_view name) override { return real_.FindComponent(name); }
    TValor GetPropertyValue(std::string_view name) const override { return real_.GetPropertyValue(name); }

private:
    TnDMPowerParam& real_;
};

TEST(Expenses, ALastBranchWithoutRowsDoesNotHideTheOthers) {
    // Created before the registration, while the name still leads to the real provider, and
    // declared first so that it outlives the wrappers, which all refer to it.
    const auto real = CriarDMNovo<TnDMPowerParam>(kProvider);
    const standin::ModuleRegistration terse{kProvider, [&] { return std::make_unique<TerseProvider>(*real); }};
    // The last branch is the idle one and now has no rows at all. The titles and the total must
    // still come from the branches before it.
    EXPECT_THAT(Print({{"pRelacionarFiliais", "1"}, {"pImpSintetica", "1"}}).Texts({kLine}),
                ElementsAre("Pessoal|420,00", "Tributos|25,00", kTotal + "1.545,00"));
}

TEST(Expenses, AnInterruptedProviderEndsTheRunWithoutAPartialTotal) {
    struct Interrupted : TerseProvider {
        using TerseProvider::TerseProvider;
        void Processar() override {
            TerseProvider::Processar();
            // The run counts as interrupted only once branch 2 has been processed, so branch 1 is
            // complete by then.
            stopped = Params().GetValues("pCodigoEstab") == "2";
        }
        bool Cancelado() const override { return stopped; }
        bool stopped = false;
    };
    const auto real = CriarDMNovo<TnDMPowerParam>(kProvider);
    const standin::ModuleRegistration interrupted{kProvider, [&] { return std::make_unique<Interrupted>(*real); }};
    // Here the branches share one statement, which would lack the rest after the interruption, so
    // no page is printed. With a statement for each branch, that of branch 1 is already finished
    // and stays.
    EXPECT_THAT(Print({{"pRelacionarFiliais", "1"}}).pages, IsEmpty());
    EXPECT_THAT(Print({{"pImpRelCadaFilial", "1"}}).pages, testing::SizeIs(1));
}

TEST(Expenses, PassesOverOnlyTheRowOfTheExpensesAccount) {
    // Accounts 44 to 46 get the same classification as 43, which now heads the expenses. They must
    // still be listed: the row to pass over is known by its account, and matching the
    // classification would drop them all.
    EXPECT_THAT(Print({}, Role(43) + "update PLANOESPEC set CLASSIFCONTA = '4.3' where CONTACTB in (44, 45, 46);").Texts({kLine}),
                ElementsAre("Reembolsos|(30,00)", "Salários|450,00", kTotal + "420,00"));
    // An account without others under it leaves no lines, only the total with its own balance.
    EXPECT_THAT(Print({}, Role(45)).Texts({kLine}), ElementsAre(kTotal + "(30,00)"));
    EXPECT_THAT(Print({{"pRelacionarFiliais", "1"}, {"pCodigoEstab", "1"}}, Role(43)).Texts({kLine}),
                ElementsAre("Matriz - Salários|300,00", "Matriz - Reembolsos|(40,00)", kTotal + "260,00"));
}

TEST(Expenses, SkipsACompanyWithoutTheAccountOrASelectedBranch) {
    // The second company has no account for the expenses. In both models it is reported as an
    // error and passed over, without ending the run.
    for (const char* model : {"1", "2"}) {
        const auto printout = Print({{"pCodigoEmpresa", "1;2"}, {"pModelo", model}}, kSecondCompany);
        EXPECT_THAT(printout.Messages(), ElementsAre("Empresa: 0002 Beta - A Conta de Despesas Operacionais não foi configurada!"));
        EXPECT_EQ(printout.outcome.messages.at(0).kind, TTipoMensagem::Erro);
        EXPECT_FALSE(printout.Has("Beta"));
    }
    const auto second = kSecondCompany + "insert into DEFPLANOESPEC (CODIGOEMPRESA, TIPOCONTA, CONTACTB) values (2, 6, 40);";
    EXPECT_EQ(Print({{"pCodigoEmpresa", "1;2"}}, second).Texts({kLine}).back(), kTotal + "50,00");
    // Company 2 has the account now but prints nothing for the chosen branch 2, so there is one
    // page, with the total of company 1. A branch that no company has gives no page at all.
    const auto printout = Print({{"pCodigoEmpresa", "1;2"}, {"pRelacionarFiliais", "1"}, {"pCodigoEstab", "2"}}, second);
    EXPECT_EQ(printout.pages.size(), 1);
    EXPECT_EQ(printout.Texts({kLine}).back(), kTotal + "360,00");
    EXPECT_THAT(Print({{"pRelacionarFiliais", "1"}, {"pCodigoEstab", "9"}}).pages, IsEmpty());
}

TEST(Expenses, ACancelEndsTheAccountsButNotTheTotal) {
    // The callback asks to cancel at its first call, after which no further account prints. The
    // total is nevertheless that of the whole group, so it does not come from adding up the
    // printed lines.
    const standin::Request request{.report = "rlExpenses", .params = FirstQuarter({}), .progress = [](int, int) { return true; }};
    EXPECT_THAT(support::Print(*support::SmallBooks(kExpenses), request).Texts({kLine}),
                ElementsAre("Aluguéis|1.000,00", kTotal + "1.545,00"));
}

// With 1 the representatives sign by themselves. With 2 their signatures depend on the
// accountant's: nothing prints without pAssinCont, and both kinds print with it. An empty value is
// not a number and fails in the conversion.
TEST(Expenses, TheLegalRepresentativesSignOnlyWithTheAccountant) {
    EXPECT_THAT(Print({{"pAssinSocio", "1"}}).Texts({kSignatures}), ElementsAre(HasSubstr("Ana|Rui")));
    EXPECT_THAT(Print({{"pAssinSocio", "2"}}).Texts({kSignatures}), IsEmpty());
    EXPECT_THAT(Print({{"pAssinSocio", "2"}, {"pAssinCont", "1"}}).Texts({kSignatures}), ElementsAre(HasSubstr("Ana|Lia")));
    EXPECT_THROW(Print({{"pAssinSocio", ""}}), EConversao);
}

TEST(ExpensesByMonth, GivesEachAccountOfTheNextLevelAPageInOrderOfCode) {
    // The order is by account code, so Tributos, account 40, comes before 41 although its
    // classification is 4.4. The start on 20 January still takes in the salaries of 5 January,
    // because months count whole. Months without movement are left out.
    const auto printout = Print({{"pModelo", "2"}, {"pDataInicial", "20/01/2024"}, {"pImpReconhecimento", "Exato."}});
    EXPECT_THAT(printout.Texts({kMonthCaptions, kMonth, kTerm}),
                ElementsAreArray(Texts{"Tributos|Mês|Movimento", "mar/24|25,00", "Total|25,00", "Exato.",                       //
                                       "Aluguéis|Mês|Movimento", "jan/24|800,00", "mar/24|200,00", "Total|1.000,00", "Exato.",  //
                                       "Depreciação|Mês|Movimento", "mar/24|100,00", "Total|100,00", "Exato.",                  //
                                       "Pessoal|Mês|Movimento", "jan/24|300,00", "fev/24|110,00", "mar/24|10,00", "Total|420,00",
                                       "Exato."}));
    EXPECT_EQ(printout.pages.size(), 4);
    // Zero balances bring back the idle months and the idle account: Reembolsos shows January at
    // 0,00, and Férias gets a page whose total is 0,00.
    EXPECT_THAT(Print({{"pModelo", "2"}, {"pImpSaldoZero", "1"}}, Role(43)).Texts({kMonth}),
                testing::IsSupersetOf({"jan/24|0,00", "fev/24|(40,00)", "mar/24|10,00", "Total|(30,00)", "Total|0,00"}));
    // The end lies before the start, so there are no months to list; this gives an empty printout
    // and not an error.
    EXPECT_THAT(Print({{"pModelo", "2"}, {"pDataFinal", "30/11/2023"}}).pages, IsEmpty());
}

}  // namespace
}  // namespace formulas

// The cash book, the rural cash book and the cash movement.
#include "tests/reports/books/books.h"
#include "tests/support/handing_on.h"

namespace books {
namespace {

constexpr int kLine = 8, kDay = 9, kSubheading = 12, kHeader = 13, kDayGoesOn = 15;

/// Leaves out the entries of origin AI.
standin::Settings FilterOfAdjustments() {
    standin::Settings settings;
    settings.entryFilter = TFiltroLctoCtb{{TData{2024, 1, 1}, TData{2024, 12, 31}}, "AI"};
    return settings;
}

/// The amounts of the lines that start so.
std::vector<double> AmountsOf(const Printout& printout, const std::string& caption) {
    std::vector<double> amounts;
    for (const auto& line : printout.Lines({kLine}))
        if (line.cells.front().starts_with(caption)) amounts.push_back(Amount(line.cells.back()));
    return amounts;
}

TEST(CashBook, ClosesEachDayWithItsBalances) {
    const auto printout = PrintQuarter("rlCashBook", {{"pContaCtb", "11"}, {"pEmiteContraPart", "1"}});
    EXPECT_THAT(printout.Texts({kDay, kSubheading, kLine}),
                ElementsAre("20 de janeiro de 2024", "31 Vendas", "Venda à vista|5|500,50", "Totais do dia 20/01/2024|500,50|0,00",
                            "Saldo anterior|3.000,00", "Saldo atual|3.500,50", "Somas|3.500,50|3.500,50",  //
                            "10 de março de 2024", "Pagamento de aluguel|9|200,00", "Totais do dia 10/03/2024|0,00|200,00",
                            "Saldo anterior|3.500,50", "Saldo atual|3.300,50", "Somas|3.500,50|3.500,50"));
}

TEST(CashBook, LeavesOutTransfersAndFilteredEntries) {
    // Under title 10, entry 7 only moves money from a customer to the bank.
    const auto printout = PrintQuarter("rlCashBook", {{"pContaCtb", "10"}},
                                       "update LCTOCTB set CODIGOORIGLCTOCTB = 'ai' where CHAVELCTOCTB = 5", FilterOfAdjustments());
    EXPECT_THAT(AmountsOf(printout, "Saldo atual"), ElementsAre(15000, 14200, 14000));
    EXPECT_THAT(printout.Messages(), SizeIs(1));
}

TEST(CashBook, NamesACounterpartWhenItChangesAndOnEachDay) {
    const auto printout = PrintQuarter("rlCashBook", {{"pContaCtb", "11"}, {"pEmiteContraPart", "1"}, {"pQuebraDiaria", "1"}},
                                       Sales(2) + Entries("(200, '2024-02-01', 1, 11, 41, 5, 'x')"));
    EXPECT_THAT(printout.Texts({kDay, kSubheading}), ElementsAre("20 de janeiro de 2024", "31 Vendas", "1 de fevereiro de 2024",
                                                                 "31 Vendas", "41 Aluguéis", "10 de março de 2024"));
    EXPECT_THAT(printout.Texts({kHeader}), ElementsAre(HasSubstr("Folha: 2"), HasSubstr("Folha: 3"), HasSubstr("Folha: 4")));
}

// However many sales fill 1 February, its heading and its counterpart's are never left at a page's foot, a page that goes on with
// the day names it again, and the day's totals and balances stay together, since they add up only together, and with the day's
// last entry, so that no page opens with them alone.
TEST(CashBook, APageThatGoesOnWithADayNamesIt) {
    constexpr int kClosingLines = 4;
    bool dayGoesOn = false, closingMoves = false;
    for (const char* counterpart : {"0", "1"}) {
        for (int sales = 40; sales <= 90; ++sales) {
            const auto printout =
                PrintQuarter("rlCashBook", {{"pContaCtb", "11"}, {"pEmiteContraPart", counterpart}}, Sales(sales));
            const auto context = std::to_string(sales) + " sales, counterpart " + counterpart;
            const auto lines = printout.Lines({kDay, kSubheading, kLine, kDayGoesOn});
            std::string day;
            for (std::size_t at = 0; at < lines.size(); ++at) {
                const auto& line = lines[at];
                const bool opensPage = at == 0 || lines[at - 1].page != line.page;
                if (line.band == kDay) day = line.cells.front();
                if (line.band == kDay || line.band == kSubheading) {
                    ASSERT_LT(at + 1, lines.size());
                    EXPECT_EQ(lines[at + 1].page, line.page) << context << ": " << line.Text();
                }
                if (opensPage && line.band != kDay) {
                    EXPECT_EQ(line.band, kDayGoesOn) << context << ", page " << line.page << ": " << line.Text();
                    EXPECT_THAT(line.cells, ElementsAre(day, "Continuação...")) << context;
                    dayGoesOn = true;
                }
                if (line.band == kLine && line.cells.front().starts_with("Totais do dia")) {
                    ASSERT_LE(at + kClosingLines, lines.size());
                    ASSERT_GE(at, 2u);
                    EXPECT_EQ(lines[at + kClosingLines - 1].page, line.page) << context << ": " << line.Text();
                    EXPECT_EQ(lines[at - 1].band, kLine) << context << ": " << line.Text();
                    EXPECT_EQ(lines[at - 1].page, line.page) << context << ": " << line.Text();
                    closingMoves |= lines[at - 2].band == kDayGoesOn;
                }
            }
        }
    }
    EXPECT_TRUE(dayGoesOn);
    EXPECT_TRUE(closingMoves);
}

TEST(CashBooks, ACreditAccountListsCreditsFirstAndGrowsWithThem) {
    // Fornecedores opens February with 6.000,00 C.
    const auto changes = Entries("(21, '2024-02-01', 1, 21, 12, 20, 'paga'), (22, '2024-02-01', 1, 41, 21, 50, 'deve')");
    const ParamValues params{{"pContaCtb", "21"}, {"pDataInicial", "01/02/2024"}};
    const Texts expected{"deve|22|50,00",           "paga|21|20,00",        "Totais do dia 01/02/2024|20,00|50,00",
                         "Saldo anterior|6.000,00", "Saldo atual|6.030,00", "Somas|6.050,00|6.050,00"};
    EXPECT_EQ(PrintQuarter("rlCashBook", params, changes).Texts({kLine}), expected);
    EXPECT_EQ(PrintQuarter("rlRuralCashBook", Over(params, {{"pTotalizacaoMensal", "0"}}), changes).Texts({kLine}), expected);
}

TEST(CashBooks, ATitleWithoutAccountsPrintsNothing) {
    for (const char* report : {"rlCashBook", "rlRuralCashBook"})
        EXPECT_THAT(PrintQuarter(report, {{"pContaCtb", "16"}}, "delete from PLANOESPEC where CONTACTB in (17, 18)").pages,
                    IsEmpty());
}

TEST(CashBooks, EachDayOpensWithTheBalanceOfTheDayBefore) {
    for (const auto& printout : {support::Print(support::Sample(), "rlCashBook"),
                                 support::Print(support::Sample(), "rlRuralCashBook", {{"pTotalizacaoMensal", "0"}})}) {
        const auto before = AmountsOf(printout, "Saldo anterior"), after = AmountsOf(printout, "Saldo atual");
        ASSERT_GT(after.size(), 50u);
        EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), after.begin()));
    }
}

Printout PrintRural(const ParamValues& params, const std::string& changes = {}) {
    return PrintQuarter("rlRuralCashBook", Over({{"pContaCtb", "12"}, {"pTotalizacaoMensal", "0"}}, params), kSigners + changes);
}

TEST(RuralCashBook, ThePartnersSharesAddUpToTheWhole) {
    // The receipt of March has no standard narrative.
    EXPECT_THAT(AmountsOf(PrintRural({}), "Saldo atual"), ElementsAre(8200, 9400));
    const auto ana = PrintRural({{"pBasePerc", "1"}, {"pCodigoSocio", "1"}});
    EXPECT_THAT(AmountsOf(ana, "Saldo atual"), ElementsAre(4920, 5640));
    EXPECT_TRUE(ana.Has("Participação de Ana|CPF: 111"));
    const auto bruno = PrintRural({{"pBasePerc", "1"}, {"pCodigoSocio", "2"}}, "update SOCIO set TIPOINSCR = 9");
    EXPECT_THAT(AmountsOf(bruno, "Saldo atual"), ElementsAre(3280, 3760));
    EXPECT_THAT(bruno.Find("Participação de Bruno").Text(), HasSubstr("Bruno|Histórico"));  // no number of unknown kind

    EXPECT_THAT(PrintRural({{"pBasePerc", "1"}, {"pCodigoSocio", "3"}}).pages, IsEmpty());
    EXPECT_THROW(PrintRural({{"pBasePerc", "1"}, {"pCodigoSocio", ""}}), standin::UsageError);
}

TEST(RuralCashBook, NeedsTheQuotationOfTheBooksEnd) {
    // The small books quote the dollar at 5.00 from 31 March 2024 only.
    const ParamValues dollars{{"pContaCtb", "11"}, {"pCodigoMoeda", "1"}};
    EXPECT_THAT(AmountsOf(PrintRural(dollars), "Saldo atual"), ElementsAre(700.10, 660.10));

    const auto toFebruary = PrintRural(Over(dollars, {{"pDataFinal", "29/02/2024"}}));
    EXPECT_THAT(toFebruary.pages, IsEmpty());
    EXPECT_THAT(toFebruary.Messages(),
                ElementsAre("Empresa: 0001 Comercial Aurora Ltda - A moeda 1 Dólares não tem cotação em ou antes de 29/02/2024."));
}

TEST(RuralCashBook, ItsMonthlyTrialBalanceIsInTheBooksCurrency) {
    // March alone, at 5,00: Caixa opens with 3.500,50, 700,10, pays 200,00, 40,00, and closes the month at 660,10 on the book's
    // page and on the trial balance's.
    const auto march =
        PrintRural({{"pContaCtb", "11"}, {"pCodigoMoeda", "1"}, {"pTotalizacaoMensal", "1"}, {"pDataInicial", "01/03/2024"}});
    EXPECT_THAT(AmountsOf(march, "Saldo atual"), ElementsAre(660.10));
    EXPECT_FALSE(march.Has("Reais"));
    EXPECT_TRUE(march.Has("Cotação em Dólares - Data: 31/03/2024 - Valor: 5,00"));
    EXPECT_TRUE(march.Has("Caixa|700,10|0,00|40,00|(40,00)|660,10")) << "the trial balance's line";
}

TEST(RuralCashBook, APartnersShareIsRoundedToTheCentBeforeItIsAdded) {
    // 60 % of 1,01 is 0,606.
    const auto printout = PrintRural({{"pBasePerc", "1"},
                                      {"pCodigoSocio", "1"},
                                      {"pContaCtb", "11"},
                                      {"pDataInicial", "01/02/2024"},
                                      {"pDataFinal", "29/02/2024"}},
                                     Entries("(21, '2024-02-01', 1, 11, 31, 1.01, 'x'), (22, '2024-02-01', 1, 11, 31, 1.01, 'x')"));
    EXPECT_THAT(printout.Texts({kLine}), ElementsAre("x|21|0,61", "x|22|0,61", "Totais do dia 01/02/2024|1,22|0,00",
                                                     "Saldo anterior|2.100,30", "Saldo atual|2.101,52", "Somas|2.101,52|2.101,52"));
}

TEST(RuralCashBook, HeadsADaysEntriesByProperty) {
    const auto printout =
        PrintRural({{"pBasePerc", "2"}, {"pContaCtb", "11"}, {"pDataInicial", "01/02/2024"}, {"pDataFinal", "29/02/2024"}},
                   Sales(3) + R"(insert into IMOVELRURALPESSOAFISICA values (7, 'Sítio', 100);
                                                   insert into LCTOCTBQ100 values (1, 100, 7), (1, 102, 7);)");
    auto lines = printout.Texts({kSubheading, kLine});
    lines.resize(5);
    EXPECT_THAT(lines,
                ElementsAre("Lançamento sem Imóvel informado", "Venda|101|1,00", "7 Sítio", "Venda|100|1,00", "Venda|102|1,00"));
}

TEST(RuralCashBook, EachMonthWithLinesEndsWithItsTrialBalanceOnTheNextSheet) {
    // The last day of March has only a transfer between the cash accounts.
    const auto printout = PrintRural({{"pTotalizacaoMensal", "1"}, {"pContaCtb", "11;12"}, {"pBasePerc", "1"}},
                                     Entries("(21, '2024-03-31', 1, 12, 11, 10, 'Depósito')"));
    ASSERT_THAT(printout.pages, SizeIs(4));
    for (int page = 1; page <= 4; ++page) {
        const auto& header = printout.Find("Folha: " + std::to_string(page + 1));
        EXPECT_EQ(header.page, page);
        EXPECT_THAT(header.Text(), HasSubstr(page % 2 ? "Produtor Rural" : "Balancete"));
        EXPECT_THAT(header.Text(), HasSubstr(page < 3 ? "01/01/2024 a 31/01/2024" : "01/03/2024 a 31/03/2024"));
    }
    EXPECT_TRUE(printout.Has("Bancos|5.400,00|0,00|480,00|(480,00)|4.920,00"));  // 60% of January
    EXPECT_EQ(printout.Find("Participação de 60%").page, 2);
}

constexpr int kFooter = 50, kClosingRule = 11;

Texts CarriedIn(const Printout& printout) {
    Texts balances;
    for (const auto& line : printout.Lines({kHeader})) balances.push_back(line.cells.back());
    return balances;
}

TEST(CashActivity, EachAccountRunsItsBalanceOnAPageOfItsOwn) {
    const auto printout = PrintQuarter("rlCashActivity", {{"pContaCtb", "11;15;20"}});
    EXPECT_THAT(CarriedIn(printout), ElementsAre("3.000,00D", "0,00C"));
    EXPECT_THAT(printout.Texts({kLine}),
                ElementsAre("20/01/2024|Venda à vista|500,50|3.500,50D", "10/03/2024|Pagamento de aluguel|200,00|3.300,50D",
                            "10/01/2024|Compra de veículo|6.000,00|6.000,00C"));
    EXPECT_THAT(printout.Texts({kFooter}), ElementsAre("", ""));
}

TEST(CashBooks, AnInitialLoadInsideThePeriodOpensTheBook) {
    // Caixa is loaded with 1.000,00, takes 500,50 in January and pays 200,00 in March.
    const auto changes = "delete from LCTOCTB where DATALCTOCTB < '2024-01-01'; update IMPLSALDOCTB set DATASALDO = '2024-01-01'";
    const ParamValues cash{{"pContaCtb", "11"}};
    EXPECT_THAT(AmountsOf(PrintQuarter("rlCashBook", cash, changes), "Saldo atual"), ElementsAre(1500.50, 1300.50));
    EXPECT_THAT(AmountsOf(PrintRural(cash, changes), "Saldo atual"), ElementsAre(1500.50, 1300.50));
    EXPECT_THAT(CarriedIn(PrintQuarter("rlCashActivity", cash, changes)), ElementsAre("1.000,00D"));
}

TEST(CashBooks, TheBalanceBeforeThePeriodIsThatOfTheChosenBranches) {
    // Before April Caixa has the load of 1.000,00 and the sale of 2.000,00 in branch 1, and 500,50 less 200,00 in branch 2. Neither
    // a load in dollars, nor one dated after April, nor the payment on April's first day is of it.
    const auto entries =
        "(21, '2024-04-02', 1, 11, 31, 1, 'x'), (22, '2024-04-02', 2, 11, 31, 1, 'x'), (23, '2024-04-01', 2, 41, 11, 50, 'x')";
    const auto loads = "insert into IMPLSALDOCTB values (1, 1, 11, 1, '2022-12-31', 400, 1), (1, 2, 11, 0, '2024-05-02', 70, 1);";
    const auto april = Entries(entries) + loads;
    const std::tuple<std::string, double, std::string> cases[] = {{"1", 3000, "3.000,00D"},
                                                                  {"2", 300.50, "300,50D"},
                                                                  {"1;2", 3300.50, "3.300,50D"},
                                                                  {"1..2", 3300.50, "3.300,50D"},
                                                                  {"", 3300.50, "3.300,50D"}};
    for (const auto& [branches, opening, carriedIn] : cases) {
        const ParamValues params{
            {"pContaCtb", "11"}, {"pCodigoEstab", branches}, {"pDataInicial", "01/04/2024"}, {"pDataFinal", "30/04/2024"}};
        // The first day opens with the balance before the period.
        const auto firstOpening = [](const Printout& printout) {
            const auto openings = AmountsOf(printout, "Saldo anterior");
            return openings.empty() ? std::nullopt : std::optional{openings.front()};
        };
        EXPECT_EQ(firstOpening(PrintQuarter("rlCashBook", params, april)), opening) << branches;
        EXPECT_EQ(firstOpening(PrintRural(params, april)), opening) << branches;
        EXPECT_THAT(CarriedIn(PrintQuarter("rlCashActivity", params, april)), ElementsAre(carriedIn)) << branches;
    }
}

/// Hands every statement on, and keeps it with its values.
class Statements final : public support::HandingOn {
public:
    explicit Statements(standin::Database& books) : HandingOn{books} {}

    void Query(const std::string& sql, std::span<const TValor> values, standin::RowSink& rows) override {
        Keep(sql, values);
        Books().Query(sql, values, rows);
    }
    std::unique_ptr<standin::RowStream> Open(const std::string& sql, std::span<const TValor> values) override {
        Keep(sql, values);
        return Books().Open(sql, values);
    }

    /// Those of the statements so far with a step of SQLite's plan that says so.
    Texts PlannedWith(const std::string& step) {
        struct Plan : standin::RowSink {
            void Columns(TFieldDefs) override {}
            void Row(std::span<const TValor> values) override { steps += values.back().AsString() + "\n"; }
            std::string steps;
        };
        Texts found;
        for (const auto& [sql, values] : statements_) {
            Plan plan;
            Books().Query("explain query plan " + sql, values, plan);
            if (plan.steps.find(step) != std::string::npos) found.push_back(sql);
        }
        return found;
    }

private:
    void Keep(const std::string& sql, std::span<const TValor> values) {
        statements_.emplace_back(sql, TValores{values.begin(), values.end()});
    }

    std::vector<std::pair<std::string, TValores>> statements_;
};

// The rural book asks for the balance before each month, the cash movement for that of each account. Sought by the dates alone,
// each would walk every entry that the company posted before, whatever its account.
TEST(CashBooks, TheBalanceBeforeThePeriodIsSoughtByAccount) {
    for (const char* report : {"rlCashBook", "rlRuralCashBook", "rlCashActivity"}) {
        const auto books = support::SmallBooks();
        Statements watched{*books};
        support::Print(watched, report, FirstCompanyQuarter({{"pContaCtb", "10"}, {"pDataInicial", "01/02/2024"}}));
        EXPECT_THAT(watched.PlannedWith("(CODIGOEMPRESA=? AND DATALCTOCTB<?)"), IsEmpty()) << report;
    }
}

TEST(CashActivity, APageCarriesOutItsOwnLinesAndTheNextCarriesThemIn) {
    // At the final rate a sale is 0,20 and the opening balance 700,10. In one run the last sale is alone on its page.
    bool lastSaleAlone = false;
    for (int sales = 52; sales <= 58; ++sales) {
        const auto printout = PrintQuarter(
            "rlCashActivity", {{"pContaCtb", "11"}, {"pDataInicial", "01/02/2024"}, {"pCodigoMoeda", "1"}, {"pQuebra", "1"}},
            Sales(sales) + "insert into COTACAO values (1, '2024-02-01', 2)");
        const auto carriedIn = CarriedIn(printout);
        lastSaleAlone |= printout.pages.size() == 3 && std::ranges::count(printout.Bands(2), kLine) == 1;
        double balance = 700.10;
        for (const auto& footer : printout.Lines({kFooter})) {
            EXPECT_NEAR(Amount(carriedIn.at(footer.page - 1)), balance, 0.001) << sales;
            const double sold = 0.20 * std::ranges::count(printout.Bands(footer.page), kLine);
            balance += sold;
            if (footer.cells.empty()) continue;
            EXPECT_NEAR(Amount(footer.cells.back()), balance, 0.001) << sales;
            if (footer.cells.size() == 1) continue;
            EXPECT_NEAR(Amount(footer.cells[1]), sold, 0.001) << sales;
        }
    }
    EXPECT_TRUE(lastSaleAlone);
}

TEST(CashActivity, TheSameMonthOfAnotherYearIsAnotherMonth) {
    const auto printout = PrintQuarter("rlCashActivity", {{"pContaCtb", "11"}, {"pQuebra", "2"}, {"pDataFinal", "31/03/2025"}},
                                       Entries("(21, '2025-03-01', 1, 11, 31, 1, 'x')"));
    EXPECT_THAT(CarriedIn(printout), ElementsAre("3.000,00D", "3.500,50D", "3.300,50D"));
}

TEST(CashActivity, AFilteredEntryHidesNoBreak) {
    const auto printout = PrintQuarter("rlCashActivity", {{"pContaCtb", "11"}, {"pQuebra", "2"}},
                                       Entries("(21, '2024-01-31', 1, 11, 31, 1, 'x'), (22, '2024-03-31', 1, 11, 31, 1, 'x')") +
                                           "update LCTOCTB set CODIGOORIGLCTOCTB = 'AI' where CHAVELCTOCTB > 20",
                                       FilterOfAdjustments());
    EXPECT_THAT(CarriedIn(printout), ElementsAre("3.000,00D", "3.500,50D"));
    EXPECT_THAT(printout.Lines({kClosingRule}), SizeIs(2));
}

/// The closing balance of each cash book, and the first opening: the book's first "Saldo anterior" and last "Saldo atual", the
/// cash movement's balance carried in and that of its last line.
std::pair<double, double> OpeningAndClosing(const std::string& report, const Printout& printout) {
    if (report == "rlCashActivity") {
        const auto lines = printout.Lines({kLine});
        if (lines.empty()) return {};
        return {Amount(CarriedIn(printout).front()), Amount(lines.back().cells.back())};
    }
    const auto openings = AmountsOf(printout, "Saldo anterior"), closings = AmountsOf(printout, "Saldo atual");
    if (openings.empty()) return {};
    return {openings.front(), closings.back()};
}

constexpr const char* kCashBooks[] = {"rlCashBook", "rlRuralCashBook", "rlCashActivity"};

Printout PrintCash(const std::string& report, const ParamValues& params, const std::string& changes) {
    if (report == "rlRuralCashBook") return PrintRural(Over({{"pContaCtb", "11"}}, params), changes);
    return PrintQuarter(report, Over({{"pContaCtb", "11"}}, params), changes);
}

TEST(CashBooks, AFunctionalCurrencyBookReadsItsStoredAmounts) {
    // In dollars Caixa is loaded with 400,00, takes 1.000,00 in 2023, 250,25 in January and pays 100,00 in March.
    const auto inDollars = R"(
        insert into OPCAOMOEDAFUNCIONAL values (1, 1, '2020-01-01', null, 1), (1, 2, '2020-01-01', null, 1);
        update LCTOCTB set VALORLCTOMOEDA = VALORLCTOCTB / 2;
        insert into IMPLSALDOCTB values (1, 1, 11, 1, '2022-12-31', 400, 1);)";
    for (const char* report : kCashBooks) {
        const auto printout = PrintCash(report, {{"pCodigoMoeda", "1"}}, inDollars);
        EXPECT_EQ(OpeningAndClosing(report, printout), std::pair(1400.0, 1550.25)) << report;
        EXPECT_TRUE(printout.Has("250,25")) << report;
        EXPECT_TRUE(printout.Has("Valores expressos em Dólares")) << report << ": nothing is converted";
        EXPECT_THAT(printout.Messages(), IsEmpty()) << report;

        // Where only the first branch does, the company is left out: neither reais nor dollars would be the caption's.
        const auto mixed =
            PrintCash(report, {{"pCodigoMoeda", "1"}}, "insert into OPCAOMOEDAFUNCIONAL values (1, 1, '2020-01-01', null, 1);");
        EXPECT_THAT(mixed.pages, IsEmpty()) << report;
        EXPECT_THAT(mixed.Messages(), ElementsAre(HasSubstr("apenas parte das filiais"))) << report;
    }
}

TEST(CashBooks, ConvertEveryFigureAtTheQuotationOfTheBooksEnd) {
    // At 5,00 Caixa opens with 600,00, takes 100,10 in January and pays 40,00 in March; the eve's 4,00 converts nothing.
    for (const char* report : kCashBooks) {
        const auto printout = PrintCash(report, {{"pCodigoMoeda", "1"}}, "insert into COTACAO values (1, '2023-12-31', 4)");
        EXPECT_EQ(OpeningAndClosing(report, printout), std::pair(600.0, 660.10)) << report;
        EXPECT_TRUE(printout.Has("Cotação em Dólares - Data: 31/03/2024 - Valor: 5,00")) << report;
        EXPECT_THAT(printout.Messages(), IsEmpty()) << report;
    }
    // In the rural book March opens where January closed.
    EXPECT_THAT(AmountsOf(PrintCash("rlRuralCashBook", {{"pCodigoMoeda", "1"}}, ""), "Saldo anterior"), ElementsAre(600, 700.10));
}

TEST(CashBooks, TheRoundingOfEntriesConvertedOneByOneIsALineOfItsOwn) {
    // At 3,00 each of three sales of 1,00 in February is 0,33, while the trial balance converts their 3,00 to 1,00. Caixa opens
    // with 1.000,00, takes 166,83 in January and pays 66,67 in March: it closes at 1.101,16, as the trial balance does.
    const auto atThree = Sales(3) + "update COTACAO set VALORCOTACAO = 3";
    for (const char* report : kCashBooks) {
        const auto printout = PrintCash(report, {{"pCodigoMoeda", "1"}}, atThree);
        EXPECT_EQ(OpeningAndClosing(report, printout), std::pair(1000.0, 1101.16)) << report;
        EXPECT_THAT(printout.Texts({kLine}), Contains(HasSubstr("Ajuste de conversão"))) << report;
    }
    const auto book = PrintCash("rlCashBook", {{"pCodigoMoeda", "1"}}, atThree).Texts({kLine});
    EXPECT_THAT(std::vector(book.end() - 6, book.end()),
                ElementsAre("Pagamento de aluguel|9|66,67", "Ajuste de conversão|0,01", "Totais do dia 10/03/2024|0,01|66,67",
                            "Saldo anterior|1.167,82", "Saldo atual|1.101,16", "Somas|1.167,83|1.167,83"));
    // Where lines stand under their counterpart, it stands under a heading of its own.
    const auto byCounterpart = PrintCash("rlCashBook", {{"pCodigoMoeda", "1"}, {"pEmiteContraPart", "1"}}, atThree);
    EXPECT_THAT(byCounterpart.Texts({kSubheading, kLine}),
                IsSupersetOf({"31 Vendas", "Ajuste de conversão", "Ajuste de conversão|0,01"}));
    EXPECT_EQ(byCounterpart.Find("Ajuste de conversão").band, kSubheading);
    // The rural book ties each month to the balance from its first day, so February takes the cent and March opens with it.
    EXPECT_THAT(AmountsOf(PrintCash("rlRuralCashBook", {{"pCodigoMoeda", "1"}}, atThree), "Saldo atual"),
                ElementsAre(1166.83, 1167.83, 1101.16));
    // Nothing is adjusted in reais.
    for (const char* report : kCashBooks)
        EXPECT_THAT(PrintCash(report, {}, Sales(3)).Texts({kLine}), Not(Contains(HasSubstr("Ajuste")))) << report;
}

}  // namespace
}  // namespace books

// The charts of accounts with and without balances, the cost centres, the deactivated accounts and the free codes.
#include <map>
#include <ranges>
#include <regex>
#include <set>

#include "host/errors.h"
#include "host/text.h"
#include "tests/reports/listings/listings.h"

namespace listings {
namespace {

// Checks the account listings: charts with and without balances, plain charts, cost centres,
// deactivated accounts and free codes. Most tests print small books with some SQL of their own and
// compare whole bands or single columns. Others hold one report against another, such as the
// balances against the trial balance or a standard chart against its copy. The constants are band
// numbers, which belong to each report: 9 is the blank line in the charts and the text in the list
// of free codes.
constexpr int kLine = 8, kBlank = 9, kSignatures = 10, kText = 9;

// Both variants run with the same parameters and must differ only by the debit and credit cells,
// here 6,000 - 100 = 5,900. A title has the extra cell S and no date of last movement.
TEST(ChartBalances, ShowsMovementOnlyInItsOwnVariant) {
    const auto params = FirstQuarter({{"pClassifConta", "1.2"}, {"pUltMovim", "1"}});
    EXPECT_THAT(Print("rlChartBalancesMovements", params).Texts({kLine}),
                ElementsAre("16|S|1.2   Imobilizado|6.000,00|100,00|5.900,00",         //
                            "17|1.2.01   Veículos|10/01/2024|6.000,00|0,00|6.000,00",  //
                            "18|1.2.02   Depreciação Acumulada|31/03/2024|0,00|100,00|(100,00)"));
    EXPECT_THAT(Print("rlChartBalances", params).Texts({kLine}),
                ElementsAre("16|S|1.2   Imobilizado|5.900,00", "17|1.2.01   Veículos|10/01/2024|6.000,00",
                            "18|1.2.02   Depreciação Acumulada|31/03/2024|(100,00)"));
}

TEST(ChartBalances, AgreesWithTheTrialBalance) {
    const ParamValues cases[] = {{{"pCodigoEmpresa", "1..3"}},
                                 {{"pCodigoEstab", "2"}, {"pImpSaldoZero", "1"}},
                                 {{"pImpSintetica", "1"}, {"pDataInicial", "01/07/2024"}, {"pDataFinal", "31/12/2024"}}};
    for (const auto& params : cases) {
        constexpr int kTrialLine = 10, kOpeningFromEnd = 4;
        Texts expected;
        // The trial balance has one amount more on each line. It is removed by its place from the
        // end, because the cells before the amounts vary: titles carry an S and accounts may carry
        // a date.
        for (auto line : support::Print(support::Sample(), "rlTrialBalances", params).Lines({kTrialLine})) {
            line.cells.erase(line.cells.end() - kOpeningFromEnd);
            expected.push_back(line.Text());
        }
        // Two empty listings would also be equal, so the comparison needs at least one line.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(support::Print(support::Sample(), "rlChartBalancesMovements", params).Texts({kLine}), expected);
    }
}

// The update makes entry 3 worth 100, so the title sums to 100 - 100 = 0. It must stay because the
// accounts under it still have balances, even though only titles are printed here.
TEST(ChartBalances, KeepsATitleWhoseAccountsCancelOut) {
    // Before April, Veículos is down to the 100 of its depreciation.
    const auto printout =
        Print("rlChartBalances",
              {{"pDataInicial", "01/04/2024"}, {"pDataFinal", "30/04/2024"}, {"pClassifConta", "1.2"}, {"pImpSintetica", "1"}},
              "update LCTOCTB set VALORLCTOCTB = 100 where CHAVELCTOCTB = 3");
    EXPECT_THAT(printout.Texts({kLine}), ElementsAre("16|S|1.2   Imobilizado|0,00"));
}

TEST(ChartBalances, SetsGroupsAndTitlesApart) {
    const auto printout =
        Print("rlChartBalances", FirstQuarter({{"pClassifConta", "3;4"}, {"pQuebraGrupo", "1"}, {"pPularLinha", "1"}}));
    ASSERT_THAT(printout.pages, SizeIs(2));
    // The blank line comes before the title, even at the top of a page, and none follows the last
    // account. Group 4 starts page 2.
    EXPECT_EQ(OnPage(printout, 1, {kLine, kBlank}), "\n3|S|3   RECEITAS|3.500,50\n31|3.1   Vendas|3.500,50\n");
    EXPECT_THAT(Column(printout, kLine, 0), ElementsAre("3", "31", "4", "41", "42"));
}

TEST(ChartBalances, TheLastMovementIsThatOfTheSelectedBranches) {
    // Aluguéis last moved on 31/01 in branch 1, with 800, and on 10/03 in branch 2, with 200.
    const std::pair<const char*, const char*> cases[] = {{"1", "41|4.1   Aluguéis|31/01/2024|800,00"},
                                                         {"2", "41|4.1   Aluguéis|10/03/2024|200,00"},
                                                         {"", "41|4.1   Aluguéis|10/03/2024|1.000,00"}};
    // With no branch given, the amounts add up to 800 + 200 and the later of the two dates is
    // shown. A date taken from all the branches would fail the first case.
    for (const auto& [branches, line] : cases) {
        const auto params = FirstQuarter({{"pClassifConta", "4.1"}, {"pCodigoEstab", branches}, {"pUltMovim", "1"}});
        EXPECT_THAT(Print("rlChartBalances", params).Texts({kLine}), ElementsAre(line)) << branches;
        // Column 2 is the date, which must not depend on the variant.
        EXPECT_EQ(Column(Print("rlChartBalancesMovements", params), kLine, 2), Column(Print("rlChartBalances", params), kLine, 2));
    }
}

TEST(ChartBalances, WarnsOfATightOrEmptySpacing) {
    // A spacing of 12 is obeyed but draws a warning, and 20 passes in silence. The fallback of 16
    // is reported too. The last band of the first page shows the height really used.
    for (const auto& [spacing, height, warnings] : {std::tuple{"", 16, 1}, {"12", 12, 1}, {"20", 20, 0}}) {
        const auto printout = Print("rlChartBalances", FirstQuarter({{"pTamanhoBanda", spacing}}));
        EXPECT_EQ(printout.pages.at(0).bands.back().height, height);
        EXPECT_THAT(printout.Messages(), SizeIs(warnings)) << spacing;
    }
}

// The cancellation comes after two rows of company 1. The report still closes that company with
// its signature, opens company 2, prints its first row and stops before its account 11. Zero
// balances are switched on, so rows are missing only because of the cancellation.
TEST(ChartBalances, CancellingEndsOnlyTheRowsOfACompany) {
    const auto printout = PrintAndCancel(
        2, "rlChartBalances", FirstQuarter({kBothCompanies, {"pImpSaldoZero", "1"}, {"pAssinCont", "1"}, {"pAssinSocio", "1"}}),
        "insert into CONTADOR (CODIGOCONT, NOMECONT) values (1, 'Clara')");
    EXPECT_THAT(Column(printout, kLine, 2), ElementsAre("1   ATIVO", "1.1   Ativo Circulante", "1   BENS"));
    EXPECT_THAT(printout.Texts({kSignatures}), ElementsAre(HasSubstr("Clara"), HasSubstr("Clara")));
    EXPECT_THAT(printout.Messages(), Contains(testing::StartsWith("Empresa: 0002 Beta - "))) << "it has no partners";
}

TEST(Listings, AStrictOptionMustBeANumber) {
    const std::pair<const char*, const char*> cases[] = {{"rlChartBalances", "pAssinCont"},
                                                         {"rlChartBalances", "pUltMovim"},
                                                         {"rlCustomChartPlain", "pFrenteVerso"},
                                                         {"rlCostCenters", "pQuebraGrupo"},
                                                         {"rlEntryOrigins", "pTipo"}};
    // Each option is tried alone and must end in EConversao, so none of these reports may quietly
    // put a default in its place.
    for (const auto& [report, option] : cases) EXPECT_THROW(PrintUnchecked(report, {{option, ""}}), EConversao) << report;
}

TEST(PlainCharts, FiltersByPrefixAndKind) {
    const std::string changes = R"(
        insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO) values
            (1, 19, '1.21', 'Intangível', 1, 1), (1, 51, '5''a', 'Aspas', 2, 1);)" +
                                kStandardCopy;
    // The filter compares characters and not levels, so 1.2 also finds 1.21, which is account 19.
    // The signs _ and % work as wildcards. A quote in the filter is plain text: it finds the
    // account classified 5'a, and the last case, which reads like SQL, finds nothing. The codes
    // come out in the order of the classification, hence 10 before 2.
    const std::pair<ParamValues, Texts> cases[] = {
        {{{"pClassifConta", "1.2"}}, {"16", "17", "18", "19"}},
        {{{"pClassifConta", "1.2"}, {"pImpSintetica", "1"}}, {"16", "19"}},
        {{{"pImpSintetica", "1"}}, {"1", "10", "13", "16", "19", "2", "20", "22", "3", "4"}},
        {{{"pClassifConta", "1.1.03"}}, {"13", "14", "15"}},
        {{{"pClassifConta", "_.2.%2"}}, {"18", "24"}},
        {{{"pClassifConta", "5'"}}, {"51"}},
        {{{"pClassifConta", "9' or CLASSIFCONTA like '"}}, {}},
    };
    // kStandardCopy comes last in the changes, so the standard chart also receives accounts 19 and
    // 51.
    for (const auto* report : {"rlCustomChartPlain", "rlStandardChartPlain"})
        for (const auto& [params, codes] : cases)
            EXPECT_EQ(Column(Print(report, params, changes), kLine, 0), codes) << report << " " << params.front().second;
    EXPECT_THAT(Print("rlCostCenters", {{"pClassifCentro", "1"}, {"pImpSintetica", "1"}}).Texts({kLine}),
                ElementsAre("1|S|1|Empresa"));
}

TEST(PlainCharts, AStandardChartListsLikeItsCopy) {
    // The update precedes the copy, so both charts hold the value 10 for account 31. It prints as
    // Não, since a value other than zero is not enough for Sim.
    const std::string changes = "update PLANOESPEC set EMITIRBALANCO = 10 where CONTACTB = 31;" + kStandardCopy;
    const ParamValues params{{"pEmitirBalanco", "1"}, {"pPularLinha", "1"}, {"pQuebraGrupo", "1"}};
    const auto own = Print("rlCustomChartPlain", params, changes), standard = Print("rlStandardChartPlain", params, changes);
    // All 21 accounts are still listed: pEmitirBalanco adds a column and filters nothing.
    EXPECT_THAT(own.Lines({kLine}), SizeIs(21));
    EXPECT_EQ(own.Texts({kLine, kBlank}), standard.Texts({kLine, kBlank}));
    for (const auto* printout : {&own, &standard}) {
        EXPECT_EQ(OnPage(*printout, 3, {kLine, kBlank}), "\n3|S|3     RECEITAS|Sim\n31|3.1     Vendas|Não\n");
        EXPECT_TRUE(printout->Has("Entra no Balanço"));
    }
}

TEST(PlainCharts, EachCompanyStartsAtItsFirstSheet) {
    const auto printout = Print("rlCustomChartPlain", {kBothCompanies, {"pInclLivroFol", "1"}, {"pNumeroFolha", "7"}});
    constexpr int kHeader = 10;
    // Both headers show sheet 7, so the second company starts again at the number given instead of
    // going on from the first.
    EXPECT_THAT(printout.Texts({kHeader}), ElementsAre(testing::AllOf(HasSubstr("Aurora"), HasSubstr("7|")),
                                                       testing::AllOf(HasSubstr("Beta"), HasSubstr("7|"))));
    EXPECT_EQ(OnPage(printout, 2, {kLine}), "1|S|1     BENS\n11|1.1     Cofre\n");
    // Here a cancellation ends the whole run after two lines, whereas the chart with balances
    // still opens the next company.
    EXPECT_THAT(PrintAndCancel(2, "rlCustomChartPlain", {kBothCompanies}).Lines({kLine}), SizeIs(2));
}

// Company 1 has accounts in two standard charts and gets pages 1 and 2, then company 2 starts
// again at 1. Within a chart the classification decides the order, so account 12, at 1.1.02, comes
// before account 2.
TEST(DeletedAccounts, AChartEndsThePageAndACompanyRestartsItsNumbers) {
    const auto printout = Print("rlDeletedAccounts", {kBothCompanies}, kStandardCopy + R"(
        insert into PLESPCONTADESATIV (CODIGOEMPRESA, CODIGOPADRAO, CONTACTB) values (1, 1, 2), (1, 1, 12), (1, 2, 11), (2, 2, 1))");
    EXPECT_THAT(PageNumbers(printout), ElementsAre(1, 2, 1));
    EXPECT_THAT(printout.Texts({kLine}), ElementsAre("12|1.1.02|Bancos", "2|2|PASSIVO", "11|1.1|Cofre", "1|1|BENS"));
    EXPECT_THAT(printout.Texts({SectionCabecalhoPagina}),
                ElementsAre(HasSubstr("Contas Desativadas do Plano Padrão Geral"), HasSubstr("Rural"), HasSubstr("Beta")));
}

// Returns the text band alone, where headings, blank separators and lines of codes are separate
// elements. The third argument selects the kind of list: the tests get a general heading with 0, a
// heading for each group with 1 and bare codes with 2.
Texts FreeCodes(const char* first, const char* last, const char* lists, const std::string& changes = {}) {
    return Print("rlCustomChartAvailableAccounts",
                 {{"pNumeracaoInicial", first}, {"pNumeracaoFinal", last}, {"pTipoNumeracao", lists}}, changes)
        .Texts({kText});
}

TEST(AvailableAccounts, ListsTheGaps) {
    // Of 17 to 26, the codes 17, 18 and 20 to 24 are in use, which leaves 19, 25 and 26.
    EXPECT_THAT(FreeCodes("17", "26", "0"), ElementsAre("Grupo Geral", "", "19, 25, 26"));
    EXPECT_THAT(FreeCodes("0", "0", "2"), ElementsAre("0"));
    // This is the largest signed 64-bit number. A loop that steps past the last code before
    // testing for the end would overflow here.
    EXPECT_THAT(FreeCodes("9223372036854775807", "9223372036854775807", "2"), ElementsAre("9223372036854775807"));
    // All the codes from 10 to 18 are taken, so not even a heading is printed. A range that runs
    // backwards is an error instead.
    EXPECT_THAT(FreeCodes("10", "18", "0"), IsEmpty());
    EXPECT_THROW(FreeCodes("6", "5", "0"), EErro);
}

TEST(AvailableAccounts, AFreeCodeTakesTheGroupOfTheUsedOneBelow) {
    // Code 19 follows 18 and goes to group 1, and 25 to 30 follow 24 and go to group 2. Used codes
    // before the range do not count: 8 and 9 stand under group 1 rather than under group 4 for
    // code 4.
    EXPECT_THAT(FreeCodes("8", "33", "1"), ElementsAre("1 - ATIVO", "", "8, 9, 19", "", "2 - PASSIVO", "", "25, 26, 27, 28, 29, 30",
                                                       "", "3 - RECEITAS", "", "32, 33"));
    // Accounts 1 and 3 were the titles of their groups. Without them the heading is the bare group
    // number, and the lists stay the same because both codes lie outside the range.
    EXPECT_THAT(FreeCodes("8", "33", "1", "delete from PLANOESPEC where CONTACTB in (1, 3)"),
                ElementsAre("1", "", "8, 9, 19", "", "2 - PASSIVO", "", "25, 26, 27, 28, 29, 30", "", "3", "", "32, 33"))
        << "a group without a title still has its own list";
    // No code from 50 to 52 is in use, so there is no group to name and the codes stand without a
    // heading.
    EXPECT_THAT(FreeCodes("50", "52", "1"), ElementsAre("50, 51, 52"));
}

TEST(AvailableAccounts, AHeadingStaysWithItsCodes) {
    // The list of group 1 grows by less than a line each time, pushing the heading of group 2 over the foot of the page.
    for (int used = 2360; used <= 2540; used += 20) {
        // Account 1 moves to 1000 and account 2 to the value of used, so group 1 lists the codes
        // between them and group 2 those from used + 1 to 2600. Each run moves 20 codes from the
        // second list to the first.
        const auto printout = Print("rlCustomChartAvailableAccounts", {{"pNumeracaoInicial", "1000"}, {"pNumeracaoFinal", "2600"}},
                                    "update PLANOESPEC set CONTACTB = case CONTACTB when 1 then 1000 else " + std::to_string(used) +
                                        " end where CONTACTB < 3");
        // The code used + 1 is the first of group 2, so it marks the line that must share the page
        // with the heading.
        EXPECT_EQ(printout.Find("2 - PASSIVO").page, printout.Find(std::to_string(used + 1)).page) << used;
    }
}

TEST(AvailableAccounts, FreeAndUsedCodesPartitionTheRangeInEachCompany) {
    const auto printout = Print("rlCustomChartAvailableAccounts",
                                {kBothCompanies, {"pNumeracaoInicial", "1"}, {"pNumeracaoFinal", "300"}, {"pTipoNumeracao", "2"}});
    // The codes in use are written out for each company, so the expected list does not depend on
    // the report's own idea of a gap.
    const std::set<int> used[] = {{1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 31, 41, 42}, {1, 11}};
    for (int company = 1; company <= 2; ++company) {
        Texts free;
        for (int code = 1; code <= 300; ++code)
            if (!used[company - 1].contains(code)) free.push_back(std::to_string(code));
        // A wrapped line ends in a comma, so turning its line break into a space gives back the
        // separator of the joined list. The break after the last line accounts for the space at
        // the end.
        EXPECT_EQ(StringReplace(OnPage(printout, company, {kText}), "\n", " "), Juntar(free, ", ") + " ");
    }
}

// The refusal names its limit as pages of lines of codes. A range of that many codes prints in lines of so many codes, wrapped as
// one text although the report never holds it, and one code more is refused.
TEST(AvailableAccounts, ARangeLongerThanAnyListingShouldPrintIsRefusedBeforeAnyWork) {
    // Gives the message of the refusal, or an empty string if the range was accepted. Other
    // exceptions pass through and fail the test.
    const auto refusal = [](const std::string& last) -> std::string {
        try {
            FreeCodes("1000000", last.c_str(), "2");
        } catch (const EPedidoInviavel& refused) {
            return refused.what();
        }
        return {};
    };
    std::smatch limit;
    // The match results point into this string, so it has to live as long as limit is read, down
    // to the last line of the test. The range holds 9999999 - 1000000 + 1 = 9000000 codes, the
    // number the message must name.
    const std::string message = refusal("9999999");
    ASSERT_TRUE(std::regex_search(message, limit,
                                  std::regex{R"(no máximo (\d+) códigos \((\d+) páginas de (\d+) linhas de (\d+) códigos\), )"
                                             R"(e o pedido tem 9000000\.)"}))
        << message;
    const long long most = std::stoll(limit[1]), pages = std::stoll(limit[2]), lines = std::stoll(limit[3]);
    const std::size_t perLine = std::stoul(limit[4]);
    // The three factors in the message must multiply to exactly the limit it states.
    ASSERT_EQ(most, pages * lines * static_cast<long long>(perLine));

    // Both ends count, hence the - 1. The limit is below 9000000, so the codes all keep seven
    // digits and full lines can hold equally many.
    const std::string last = std::to_string(1000000 + most - 1);
    const auto printout = Print("rlCustomChartAvailableAccounts",
                                {{"pNumeracaoInicial", "1000000"}, {"pNumeracaoFinal", last}, {"pTipoNumeracao", "2"}});
    const auto text = printout.Lines({kText});
    // The maximum taken below needs at least one page.
    ASSERT_FALSE(text.empty());
    std::map<int, long long> linesOnPage;
    for (const auto& line : text) ++linesOnPage[line.page];
    EXPECT_LE(std::ranges::max(linesOnPage | std::views::values), lines);
    long long code = 1000000;
    for (const auto& line : text) {
        const Texts codes = StrToStrArray(line.cells.at(0), " ");
        // Only the last line may be shorter. The loop runs over references, so comparing addresses
        // finds it.
        if (&line != &text.back()) {
            ASSERT_EQ(codes.size(), perLine) << line.cells.at(0);
        }
        for (const auto& printed : codes) {
            const bool lastCode = code == 1000000 + most - 1;
            // Splitting at spaces leaves the comma on each code, and only the last code of the
            // range has none.
            ASSERT_EQ(printed, std::to_string(code) + (lastCode ? "" : ","));
            ++code;
        }
    }
    // The loop alone would accept a listing that stops early, so the count shows that the end was
    // reached.
    EXPECT_EQ(code, 1000000 + most);
    // This end makes the range one code longer than the limit, and the refusal must state the same
    // limit as before.
    EXPECT_THAT(refusal(std::to_string(1000000 + most)), testing::HasSubstr("no máximo " + limit[1].str() + " códigos"));
}

}  // namespace
}  // namespace listings

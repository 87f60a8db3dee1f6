// The trial balances by account and cost centre, and by cost centre and account.
#include <map>

#include "tests/reports/trial_balances/small_books.h"

namespace trial_balances {
namespace {

constexpr char kByAccount[] = "rlTrialAccountCostCenterMgmt", kByCentre[] = "rlTrialCostCenterAccountMgmt";
// Band numbers that hold for both reports. A renumbered band in either definition has to be
// followed here.
constexpr int kLine = 8, kBlank = 9, kCaptions = 15, kClosingRule = 16, kPercentLine = 18;

Printout Print(const char* report, const ParamValues& params = {}, const std::string& changes = {}) {
    return PrintQuarter(report, params, changes);
}

/// Each line's description, after "*" when it is bold; a blank line is "".
Texts Outline(const Printout& printout) {
    // Reduces the printout to its sequence of headings, plain lines and gaps, so the spacing tests
    // need not repeat codes and amounts.
    Texts outline;
    for (const auto& line : printout.Lines({kLine, kBlank})) {
        // Three spaces part the classification from the description: "4.1   Aluguéis" gives
        // "Aluguéis". The last such gap counts, so a description with three spaces of its own
        // would lose its beginning.
        const auto text = std::ranges::find_if(line.cells, [](const auto& cell) { return cell.find("   ") != cell.npos; });
        outline.push_back(text == line.cells.end() ? "" : (line.bold ? "*" : "") + text->substr(text->rfind("   ") + 3));
    }
    return outline;
}

TEST(MergedTrial, AccountsAreFollowedByTheirCentres) {
    // Excluding 4.2 removes its line but not its amounts from the title: DESPESAS still shows
    // 300,00 of debit, 100,00 more than Aluguéis.
    const auto printout = Print(kByAccount, {{"pClassifConta", "4"}, {"pClassifContaExc", "4.2"}, {"pDataInicial", "01/03/2024"}});
    // A centre's line joins both classifications, so 4.1 and centre 1.1 give 4.1.1.1. Empresa adds
    // up its centres: 600,00 + 200,00 = 800,00.
    EXPECT_THAT(
        printout.Texts({kCaptions, kLine}),
        ElementsAre("Centro|Conta|Classificação|Saldo Anterior|Débito|Crédito|Movimento|Saldo Atual",
                    "4|4   DESPESAS|800,00|300,00|0,00|300,00|1.100,00", "41|4.1   Aluguéis|800,00|200,00|0,00|200,00|1.000,00",
                    "1|41|4.1.1   Empresa|800,00|200,00|0,00|200,00|1.000,00",
                    "2|41|4.1.1.1   Administração|600,00|200,00|0,00|200,00|800,00",
                    "3|41|4.1.1.2   Comercial|200,00|0,00|0,00|0,00|200,00"));
    EXPECT_EQ(printout.Bands(1).back(), kClosingRule);
}

TEST(MergedTrial, CentresAreFollowedByTheirAccounts) {
    // Leaving out centre 1.1 hides Administração, yet Empresa keeps its 900,00: 1.100,00 of debit
    // against the 200,00 of Comercial.
    auto printout = Print(kByCentre, {{"pClassifCentroExc", "1.1"}});
    EXPECT_THAT(printout.Texts({kLine}),
                ElementsAre("1|1   Empresa|0,00|1.100,00|3.500,50|(2.400,50)", "3|1.2   Comercial|0,00|200,00|3.500,50|(3.300,50)",
                            "3|1.2.3.1   Vendas|0,00|0,00|3.500,50|(3.500,50)", "3|1.2.4.1   Aluguéis|0,00|200,00|0,00|200,00"));
    EXPECT_EQ(printout.Exported({"CENTROCUSTO", "CLASSIFCENTRO", "DESCRCENTRO", "DEBITO", "SALDOATUAL"}).at(1),
              "3|1.2|Comercial|200,00 |(3.300,50)");
}

TEST(MergedTrial, PercentagesAreOfTheGroupAndThenOfTheLineAbove) {
    auto byAccount =
        Print(kByAccount, {{"pListar", "2"}, {"pImpCampo", "0"}, {"pClassifContaExc", "4.2"}, {"pDataInicial", "01/03/2024"}});
    // An account is measured against its group, 200,00 / 300,00 = 66,6667, and its centres against
    // the account, 800,00 / 1.000,00 = 80,0000. Where the base is zero, as in the movement of
    // RECEITAS, the percentage prints as 0,0000.
    EXPECT_THAT(
        byAccount.Texts({kPercentLine}),
        ElementsAre("3   RECEITAS|0,00|0,0000|3.500,50|100,0000", "3.1   Vendas|0,00|0,0000|3.500,50|100,0000",
                    "3.1.1   Empresa|0,00|0,0000|3.500,50|100,0000", "3.1.1.2   Comercial|0,00|0,0000|3.500,50|100,0000",
                    "4   DESPESAS|300,00|100,0000|1.100,00|100,0000", "4.1   Aluguéis|200,00|66,6667|1.000,00|90,9091",
                    "4.1.1   Empresa|200,00|100,0000|1.000,00|100,0000", "4.1.1.1   Administração|200,00|100,0000|800,00|80,0000",
                    "4.1.1.2   Comercial|0,00|0,0000|200,00|20,0000"));
    EXPECT_EQ(byAccount.Exported({"CENTROCUSTO", "MOVIMENTO", "PERCENTUALMOVIMENTO", "SALDOATUAL", "PERCENTUALSALDO"}).at(5),
              "|200,00|66,6667|1.000,00|90,9091");

    const auto byCentre = Print(kByCentre, {{"pListar", "2"}, {"pImpCodigoCCusto", "0"}});
    // The base is a credit balance, so a debit centre gets a negative share: 900,00 / -2.400,50 =
    // -37,4922%.
    EXPECT_EQ(byCentre.Find("Administração").Text(), "1.1   Administração|900,00|-37,4922|900,00|-37,4922");  // of (2.400,50)
    // Accounts are measured against their centre, not against the company: 100,00 / 900,00 =
    // 11,1111%.
    EXPECT_EQ(byCentre.Find("Depreciação").Text(), "1.1.4.2   Depreciação|100,00|11,1111|100,00|11,1111");
}

TEST(MergedTrial, SetsItsHeadingsApart) {
    // The two expenses cancel each other, so their title prints only for their sake, after the centres of Vendas were looked at.
    const std::string cancelling = R"(
        delete from LCTOGER where CONTACTB = 42 or CHAVELCTOCTB in (1, 2, 4, 8);
        insert into IMPLSALDOGER (CODIGOEMPRESA, CODIGOESTAB, CONTACTB, CODIGOCENTROCUSTO, CODIGOMOEDA, DATASALDO, VALORSALDOGER,
                                  NATURSALDOGER) values (1, 1, 42, 2, 0, '2022-12-31', 800, -1);)";
    // Two levels are asked for and the centres are the third, so what remains is headings, and a
    // blank line comes before each of them.
    EXPECT_THAT(Outline(Print(kByAccount, {{"pPularLinha", "1"}, {"pDataInicial", "01/03/2024"}, {"pImpNivel", "2"}}, cancelling)),
                ElementsAre("", "*RECEITAS", "", "*Vendas", "", "*DESPESAS", "", "*Aluguéis", "", "*Depreciação"));

    // Moves the distribution by centre from the whole group 4 down to account 41, which leaves
    // Depreciação as an account without centres.
    const std::string onlyRent =
        "update PLESPECCENCUS set CONTACTB = 41 where CONTACTB = 4; delete from LCTOGER where CONTACTB = 42;";
    // An account whose centres are all zero gets no blank line.
    EXPECT_THAT(Outline(Print(kByAccount,
                              {{"pPularLinha", "1"},
                               {"pImpSaldoZero", "1"},
                               {"pListaContaSemRateio", "1"},
                               {"pCodigoCentroCusto", "2"},
                               {"pContaCtb", "11;31;42"}},
                              onlyRent)),
                ElementsAre("", "*ATIVO", "", "*Ativo Circulante", "Caixa", "", "*RECEITAS", "*Vendas", "Empresa", "Administração",
                            "", "*DESPESAS", "Depreciação"));
    // An account without centres stands out when it follows one.
    EXPECT_THAT(
        Outline(Print(kByAccount, {{"pPularLinha", "1"}, {"pListaContaSemRateio", "1"}, {"pClassifConta", "4.1;4.2"}}, onlyRent)),
        ElementsAre("", "*Aluguéis", "Empresa", "Administração", "Comercial", "", "*Depreciação"));
    // In this report the centre is the heading and gets the gap and the bold type, while its
    // accounts print plain.
    EXPECT_THAT(Outline(Print(kByCentre, {{"pPularLinha", "1"}, {"pClassifCentroInc", "1.1"}})),
                ElementsAre("", "*Administração", "Aluguéis", "Depreciação"));
}

TEST(MergedTrial, ALongDescriptionWrapsOnOneStripeAndIsExportedWhole) {
    // The three spaces inside the name are the same gap that parts a classification from its
    // description, so an export that split the printed text at the wrong gap would lose part of
    // the name.
    const std::string description = "Aluguéis   e condomínios de lojas, depósitos e escritórios em todo o estado";
    const auto rename = "update PLANOESPEC set DESCRCONTA = '" + description + "' where CONTACTB = 41;";
    auto printout = Print(kByAccount, {{"pClassifConta", "4.1"}}, rename);
    const auto lines = printout.Lines({kLine});
    // Two lines for the wrapped account and one for each of Empresa, Administração and Comercial.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_THAT(lines[0].cells, ElementsAre("41", testing::StartsWith("4.1   Aluguéis")));
    // The amounts stand beside the end of the description, and the first line holds just the code
    // and the start of the text.
    EXPECT_THAT(lines[1].cells, ElementsAre(testing::EndsWith("o estado"), "0,00", "1.000,00", "0,00", "1.000,00", "1.000,00"));
    // The stripe changes with the account or centre, not with the printed line.
    EXPECT_EQ(lines[0].background, lines[1].background);
    EXPECT_NE(lines[1].background, lines[2].background);

    EXPECT_EQ(printout.Exported({"CONTACONTABIL", "CLASSIFCENTRO", "DESCRCENTRO", "SALDOATUAL"}).at(0),
              "41|4.1|" + description + "|1.000,00");
    EXPECT_THAT(Print(kByCentre, {}, rename).Exported({"DESCRCENTRO"}), testing::Contains(description));
}

// Accounts 4.0.001 and on push the long description down, past the foot of the page. Each prints three lines, with its total
// and centre 2, and four when centre 3 has some of it too.
TEST(MergedTrial, AWrappedDescriptionStaysOnOnePageWithItsAmounts) {
    const std::string rename =
        "update PLANOESPEC set DESCRCONTA = 'Aluguéis e condomínios de lojas, depósitos e escritórios em todo o estado' "
        "where CONTACTB = 41;";
    const auto fillers = [](int accounts, int inTwoCentres) {
        const std::string numbers =
            "with recursive N (I) as (select 1 union all select I + 1 from N where I < " + std::to_string(accounts) + ") ";
        return numbers + R"(
            insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO)
            select 1, 1000 + I, '4.0.' || substr('00' || I, -3), 'Conta ' || I, 2, 1 from N;)" +
               numbers + R"(
            insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB)
            select 1, 1000 + I, 1, '2024-02-01', 1000 + I, 11, 10 from N;)" +
               numbers + R"(
            insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CONTACTB, NATURLCTOCTB, CODIGOCENTROCUSTO, VALORLCTOGER)
            select 1, 1000 + I, '2024-02-01', 1000 + I, 1, 2, 10 from N union all
            select 1, 1000 + I, '2024-02-01', 1000 + I, 1, 3, 10 from N where I <= )" +
               std::to_string(inTwoCentres) + ";";
    };
    // With three lines an account and up to two extra, the fillers take every count from 15 * 3 =
    // 45 to 20 * 3 + 2 = 62 lines, so the wrapped description meets the page's foot at each
    // possible line, in both print modes.
    for (const char* grafico : {"0", "1"})
        for (int accounts = 15; accounts <= 20; ++accounts)
            for (int inTwoCentres = 0; inTwoCentres <= 2; ++inTwoCentres) {
                const auto lines =
                    Print(kByAccount, {{"pGrafico", grafico}}, rename + fillers(accounts, inTwoCentres)).Lines({kLine});
                // The size check comes first because a line may have a single cell, and cells[1]
                // would then be out of range.
                const auto first = std::ranges::find_if(
                    lines, [](const auto& line) { return line.cells.size() > 1 && line.cells[1].starts_with("4.1   Aluguéis"); });
                ASSERT_TRUE(first != lines.end() && std::next(first) != lines.end());
                EXPECT_EQ(first->page, std::next(first)->page) << grafico << ", " << accounts << ", " << inTwoCentres;
                // Proves that the line compared above is the one with the amounts, so the equal
                // page numbers really speak of both halves.
                EXPECT_THAT(std::next(first)->cells, Contains("1.000,00"));
            }
}

// "DESPESAS" heads "Aluguéis", which heads its centre "Empresa" (the third level, the last one asked for): with the blank lines
// that set the first two apart, they start the next page only when this one has no room for them as they print. Accounts without
// centres before them, at line spacings up to one and a half lines, move the page's end over every part of a line and of a blank
// line. In text, where the fit asks for nothing besides, the room is that of the bands from the first blank line to "Empresa".
TEST(MergedTrial, AHeadingStartsTheNextPageOnlyWhenItsLinesDoNotFit) {
    for (int spacing = AlturaLinha; spacing <= 24; ++spacing)
        for (int accounts = 40; accounts <= 60; ++accounts) {
            const auto printout = Print(kByAccount,
                                        {{"pGrafico", "0"},
                                         {"pPularLinha", "1"},
                                         {"pListaContaSemRateio", "1"},
                                         {"pClassifConta", "0;4"},
                                         {"pClassifContaExc", "4.2"},
                                         {"pImpNivel", "3"},
                                         {"pTamanhoBanda", std::to_string(spacing)}},
                                        support::AccountsBefore(accounts));
            const auto& heading = printout.Find("DESPESAS");
            // On the first page the heading broke nothing, and there is no page before it to
            // measure.
            if (heading.page == 1) continue;
            // Pages count from 1 but the vector from 0, so page - 1 is the heading's own page and
            // page - 2 the one before.
            const auto& page = printout.pages.at(heading.page - 1);
            const auto first = support::BandShowing(page, "DESPESAS"), last = support::BandShowing(page, "Empresa");
            // The blank line must have moved to the new page along with its heading, otherwise the
            // height measured below would start at the wrong band.
            ASSERT_TRUE(first && last && *first > 0 && page.bands[*first - 1].number == kBlank) << spacing << ", " << accounts;
            // Measured from the top of the blank line above DESPESAS to the bottom of Empresa, so
            // it includes the blank line and heading of Aluguéis between them.
            const int needed = page.bands[*last].top + page.bands[*last].height - page.bands[*first - 1].top;
            // Strictly less, because room exactly equal to the need would have held the lines.
            EXPECT_LT(support::RoomLeft(printout.pages.at(heading.page - 2)), needed)
                << "spacing " << spacing << ", " << accounts << " accounts: the page before had room";
        }
}

TEST(MergedTrial, GroupsAndCompaniesStartPages) {
    const auto printout = Print(kByAccount, {{"pQuebraGrupo", "1"}});
    EXPECT_EQ(printout.Find("RECEITAS").page, 1);
    EXPECT_EQ(printout.Find("DESPESAS").page, 2);

    for (const char* report : {kByAccount, kByCentre}) {
        ExpectCompaniesApart(report, kLine, {});
        // The company prints after company 1 in the same run, so "Página: 1" beside its name shows
        // that the numbering starts over.
        EXPECT_THAT(support::Print(support::Sample(), report, {{"pCodigoEmpresa", "1;3"}}).Find("Vento Leste").cells,
                    testing::Contains("Página: 1"));
    }
}

TEST(MergedTrial, NamesTheCurrencyAndWarns) {
    // The empty line height brings the warning about heights below 16. It must come before the one
    // about outdated figures, since ElementsAre checks the order.
    const auto printout = Print(kByCentre, {{"pCodigoMoeda", "1"}, {"pDataFinal", "01/04/2024"}, {"pTamanhoBanda", ""}});
    EXPECT_TRUE(printout.Has("Centro de Custo e Conta em Dólares"));
    EXPECT_EQ(printout.Find("Administração").cells.back(), "180,00");
    EXPECT_THAT(printout.Messages(), ElementsAre(HasSubstr("abaixo de 16"), HasSubstr("desatualizada")));
}

TEST(MergedTrial, TheThreeCentreReportsAgreeOnEveryPairOfTheSample) {
    using Pairs = std::map<std::pair<std::string, std::string>, std::pair<double, double>>;  // centre and account classification
    const auto rowsOf = [](const char* report, std::initializer_list<const char*> columns) {
        std::vector<TnStringArray> rows;
        // Splits each exported row into its columns, which the code below reaches by position in
        // the list asked for.
        for (const auto& row : support::Print(support::Sample(), report).Exported(columns)) rows.push_back(StrToStrArray(row, "|"));
        return rows;
    };
    // Expects debit and credit in columns 2 and 3. The trim is needed because an exported amount
    // can end in a space, as "200,00 " does in the test by centre above.
    const auto amounts = [](const TnStringArray& row) {
        return std::pair{support::Amount(Trim(row[2])), support::Amount(Trim(row[3]))};
    };
    // A row without a centre is the account's own. Centres 10 and 20 are named by code, so another
    // title centre in the sample would have to be added here.
    const auto analytic = [](const std::string& centre) { return !centre.empty() && centre != "10" && centre != "20"; };
    // Lengths of the sample's full account and centre classifications. The substrings below rely
    // on them, so the sample must keep these widths.
    constexpr int accountLength = 10, centreLength = 4;

    Pairs byAccount, byCentre, byChart;
    std::map<std::string, double> undistributed;
    for (const auto& row : rowsOf(kByAccount, {"CENTROCUSTO", "CLASSIFCENTRO", "DEBITO", "CREDITO", "SALDOATUAL"})) {
        const auto account = row[1].substr(0, accountLength);
        if (analytic(row[0])) byAccount[{row[0], account}] = amounts(row);
        // The account's own row adds its balance and its centres subtract theirs, so the sum ends
        // at zero when everything is distributed, as in 1.000,00 - 800,00 - 200,00. Title accounts
        // have shorter classifications and stay out.
        if (analytic(row[0]) || row[1].size() == accountLength)
            undistributed[account] += (row[0].empty() ? 1 : -1) * support::Amount(row[4]);
    }
    // Position 5 skips the four characters of the centre and the dot, which leaves the account.
    // Rows of the centre alone are no longer than 4 and are passed over.
    for (const auto& row : rowsOf(kByCentre, {"CENTROCUSTO", "CLASSIFCENTRO", "DEBITO", "CREDITO"}))
        if (row[1].size() > centreLength) byCentre[{row[0], row[1].substr(centreLength + 1)}] = amounts(row);
    // This report exports the account's classification by itself, so the full length alone tells
    // an account from a title.
    for (const auto& row : rowsOf("rlTrialCostCenterChartMgmt", {"CENTROCUSTO", "CLASSIFCONTA", "DEBITO", "CREDITO"}))
        if (analytic(row[0]) && row[1].size() == accountLength) byChart[{row[0], row[1]}] = amounts(row);

    // Three empty maps would be equal too, so the comparison needs proof that there were rows.
    EXPECT_GT(byAccount.size(), 50u);
    // Exact equality of doubles works here because each one is read from a printed amount and
    // nothing is added up.
    EXPECT_EQ(byAccount, byCentre);
    EXPECT_EQ(byAccount, byChart);
    // These balances were summed as doubles, so half a cent of rounding is allowed.
    for (const auto& [account, rest] : undistributed) EXPECT_NEAR(rest, 0, 0.005) << account;
}

}  // namespace
}  // namespace trial_balances

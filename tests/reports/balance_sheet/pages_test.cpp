// The balance sheet's run: companies and branches, column titles, pages, term and signatures.
#include <map>
#include <ranges>
#include <regex>
#include <set>

#include "sheet_books.h"

namespace sheet {
namespace {

std::vector<int> PagesOf(const Printout& printout, int band) {
    std::vector<int> pages;
    for (const auto& line : printout.Lines({band})) pages.push_back(line.page);
    return pages;
}

Printout PrintSample(const ParamValues& params) { return support::Print(support::Sample(), "rlFinancialPosition", params); }

/// The sheets that the signatures take, once each.
std::vector<int> SignedPages(const Printout& printout) {
    auto pages = PagesOf(printout, kSignatures);
    pages.erase(std::ranges::unique(pages).begin(), pages.end());
    return pages;
}

TEST(BalanceSheetRun, RefusesAPreviousDateThatIsNotEarlier) {
    for (const char* date : {"31/12/2022", ""}) {
        const Sheet sheet{.before = 2021, .params = {{"pDataBalancoAnt", date}}};
        EXPECT_THAT([&] { Print(sheet); }, testing::ThrowsMessage<EErro>(HasSubstr("deve ser inferior"))) << date;
    }
    EXPECT_EQ(Page(Print({.model = 4, .before = 2022}), 1).back(), "TOTAL DO ATIVO|1.250,50");  // it has no such column
}

TEST(BalanceSheetRun, PrintsNothingWithoutMovementOrWithoutLines) {
    EXPECT_THAT(Print({.year = 2019}).pages, IsEmpty());
    EXPECT_THAT(Print({.changes = "delete from CFGPLANOESPEC;"}).pages, IsEmpty());
    for (const int model : {1, 2, 3}) EXPECT_THAT(Print({.model = model, .params = {{"pClassifConta", "9"}}}).pages, IsEmpty());
}

TEST(BalanceSheetRun, ARestatedYearWithARestatementInTheMonthIsTitledSo) {
    const std::string years = R"(insert into STATUSEXERCSOCIALCTB (CODIGOEMPRESA, DATAINICIAL, DATAFINAL, SITUACAO)
        values (1, '2021-01-01', '2021-12-31', 4), (1, '2022-01-01', '2022-12-31', 4), (1, '2023-01-01', null, 1);
        update LCTOCTB set CODIGOORIGLCTOCTB = 'AA' where CHAVELCTOCTB in (4, 5, 9);)";
    const auto titles = [&](int year, int before) {
        return Print({.year = year, .before = before, .changes = years}).Texts({kCaptions}).front();
    };
    EXPECT_EQ(titles(2021, 0), "Descrição|Saldo em 31/12/2021 Reelaborado");
    EXPECT_EQ(titles(2022, 0), "Descrição|Saldo");  // its restatement was in March
    EXPECT_EQ(titles(2023, 2021), "Descrição|Saldo em 31/12/2023|Saldo em 31/12/2021  Reelaborado");
}

TEST(BalanceSheetRun, EachBranchHasItsOwnFiguresBookAndSheets) {
    const auto books = support::Books(kBooks);
    const Sheet sheet{.params = {{"pImpRelCadaFilial", "1"}, {"pInclLivroFol", "1"}, {"pNumeroLivro", "3"}}};
    standin::Request request{"rlFinancialPosition", sheet.AllParams(), {{.company = 1, .branch = 2, .book = 8, .sheet = 40}}};
    const auto both = support::Print(*books, request);
    EXPECT_EQ(Page(both, 1).back(), "TOTAL DO ATIVO|1.050,00");
    EXPECT_EQ(Page(both, 3).back(), "TOTAL DO ATIVO|200,50");
    EXPECT_THAT(both.Find("Livro: 3").Text(), HasSubstr("Folha: 1"));
    EXPECT_EQ(both.Find("Livro: 8").page, 3);
    EXPECT_EQ(both.Find("Folha: 41").page, 4);

    request.books.push_back({.company = 1, .branch = 1, .enabled = false});
    EXPECT_EQ(Page(support::Print(*books, request), 1).back(), "TOTAL DO ATIVO|200,50");
}

TEST(BalanceSheetRun, TheTermFollowsTheGroupsThatTheUserChose) {
    const auto signedPages = [](int model, const char* where, const char* only = "") {
        const ParamValues params{{"pImpReconhecimento", "Exato."}, {"pImpAssAtivPass", where}, {"pClassifConta", only}};
        return PagesOf(Print({.model = model, .params = params}), kTerm);
    };
    for (const int model : {1, 3, 4, 5, 6, 7, 8, 9}) {
        EXPECT_THAT(signedPages(model, "1"), ElementsAre(2)) << model;
        EXPECT_THAT(signedPages(model, "2"), ElementsAre(1, 2)) << model;
    }
    EXPECT_THAT(signedPages(2, "2"), ElementsAre(1));
    EXPECT_THAT(signedPages(2, "2", "1"), ElementsAre(1));  // although the last group has no line
}

TEST(BalanceSheetRun, Model4IdentifiesEachCompanyByItsOwnKindOfNumber) {
    const ParamValues params{{"pModeloBalanco", "4"}, {"pCodigoEmpresa", "2;3"}, {"pImpAssAtivPass", "1"}};
    const auto books = support::SampleWith(R"(
        update ESTAB set INSCRFEDERAL = '12345678909' where CODIGOEMPRESA = 2;
        update ESTAB set INSCRFEDERAL = '11222333000181', TIPOINSCR = 9 where CODIGOEMPRESA = 3;)");
    EXPECT_THAT(support::Print(*books, "rlFinancialPosition", params).Texts({kIdentification}),
                ElementsAre(HasSubstr("0002 Anselmo Vieira Kuster|CPF: 123.456.789-09|"), HasSubstr("|CNPJ: 11.222.333/0001-81|")));
}

TEST(BalanceSheetRun, AddressesAreTheBranchsOnlyWhenItIsAlone) {
    const std::string addresses = R"(
        insert into MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) values ('AL', 1, 'Maceió');
        insert into TIPOLOGRADOURO (CODIGOTIPOLOGRAD, DESCRTIPOLOGRAD) values (1, 'Rua');
        insert into CFGEMPRESAGEM (CODIGOEMPRESA, TIPOINFCABECALHO) values (1, 2);
        update ESTAB set SIGLAESTADO = 'AL', CODIGOMUNIC = 1, CODIGOTIPOLOGRAD = 1, ENDERECOESTAB = 'Sol',
                         NUMENDERESTAB = CODIGOESTAB * 10;)";
    const auto print = [&](const char* branches) {
        return Print({.model = 4, .params = {{"pCodigoEstab", branches}}, .changes = addresses});
    };
    EXPECT_TRUE(print("2").Has("Endereço: Rua Sol, 20|Município: Maceió - AL"));
    EXPECT_TRUE(print("1..2").Has("Endereço: Rua Sol, 10|"));
    constexpr int kHeaderWithAddress = 23;
    EXPECT_THAT(print("").Texts({kHeaderWithAddress}), Contains(HasSubstr("Rua Sol, 10")).Times(2));
}

// The spacings move the end of each group all over the page.
TEST(BalanceSheetRun, EveryPageHasTitlesAFrameAndWhenAskedItsTermAndSignatures) {
    for (const char* model : {"1", "2", "4", "6"}) {
        for (int spacing = 16; spacing <= 40; spacing += 3) {
            SCOPED_TRACE(testing::Message{} << "model " << model << ", spacing " << spacing);
            const auto printout = PrintSample({{"pModeloBalanco", model},
                                               {"pTamanhoBanda", std::to_string(spacing)},
                                               {"pImpReconhecimento", "Exato."},
                                               {"pImpReconhecimentoTodasFolhas", "1"},
                                               {"pAssinSocio", "1"},
                                               {"pAssinCont", "1"}});
            for (int page = 1; page <= printout.outcome.pages; ++page) {
                for (const int band : {kCaptions, kTerm, kSignatures}) EXPECT_THAT(printout.Bands(page), Contains(band).Times(1));
                EXPECT_EQ(printout.Bands(page).back(), kClosingRule);
            }
        }
    }
}

TEST(BalanceSheetRun, TheTermAndItsSignaturesShareASheet) {
    for (const char* model : {"1", "3", "5"}) {
        for (int spacing = 16; spacing <= 40; spacing += 3) {
            SCOPED_TRACE(testing::Message{} << "model " << model << ", spacing " << spacing);
            const auto printout = PrintSample({{"pModeloBalanco", model},
                                               {"pInclPeriodoAnt", "1"},
                                               {"pTamanhoBanda", std::to_string(spacing)},
                                               {"pImpReconhecimento", "Reconhecemos a exatidão do presente balanço."},
                                               {"pAssinSocio", "1"},
                                               {"pAssinCont", "1"}});
            const auto signed_ = SignedPages(printout);
            EXPECT_EQ(PagesOf(printout, kTerm), signed_);
            EXPECT_EQ(signed_.size(), 2);
        }
    }
}

// Model 4 says whose the term and the signatures are: the three share a sheet, wherever the lines end.
TEST(BalanceSheetRun, TheIdentificationTheTermAndTheSignaturesShareASheet) {
    for (int spacing = 16; spacing <= 40; ++spacing) {
        const auto printout = PrintSample({{"pModeloBalanco", "4"},
                                           {"pTamanhoBanda", std::to_string(spacing)},
                                           {"pImpReconhecimento", "Reconhecemos a exatidão do presente balanço."},
                                           {"pAssinSocio", "1"},
                                           {"pAssinCont", "1"}});
        const auto signed_ = SignedPages(printout);
        EXPECT_EQ(PagesOf(printout, kIdentification), signed_) << "spacing " << spacing;
        EXPECT_EQ(PagesOf(printout, kTerm), signed_) << "spacing " << spacing;
    }
}

TEST(BalanceSheetRun, TheBlankLineAfterTheLastTotalStartsNoPage) {
    for (const char* term : {"", "Exato."}) {
        for (int spacing = 16; spacing <= 60; ++spacing) {
            const auto printout = Print({.model = 3,
                                         .params = {{"pTamanhoBanda", std::to_string(spacing)},
                                                    {"pImpReconhecimento", term},
                                                    {"pImpReconhecimentoTodasFolhas", "1"}}});
            for (int page = 1; page <= printout.outcome.pages; ++page)
                EXPECT_THAT(printout.Bands(page), Contains(kLine)) << "spacing " << spacing << ", term " << term;
        }
    }
}

// A closing total, or a run of them, never opens a page: the last line that it closes comes along. In 2023 the equity is
// negative, and the models that print it apart close the assets with it; in 2022 it is positive. The spacing moves the page's
// end over every line, as long as a page holds the longest run with its line.
TEST(BalanceSheetRun, AClosingTotalTakesTheLastLineAboveItAlong) {
    static const std::regex total{"T ?o ?t ?a ?l", std::regex::icase};
    for (const int model : {1, 3, 6}) {
        for (const int year : {2022, 2023}) {
            for (int spacing = 16; spacing <= (model == 2 ? 139 : 75); ++spacing) {
                const auto printout = Print({.model = model, .year = year, .params = {{"pTamanhoBanda", std::to_string(spacing)}}});
                int page = 1;
                for (const auto& line : printout.Lines({kLine})) {
                    if (line.page == page) continue;
                    page = line.page;
                    EXPECT_FALSE(std::regex_search(line.Text(), total))
                        << "model " << model << ", " << year << ", spacing " << spacing << ": page " << page << " opens with "
                        << line.Text();
                }
            }
        }
    }
}

// A heading never ends a page: a group's, a title's, or the equity block's, whose lines print apart from the chart's, also on a
// side that holds nothing but the equity, and in either column side by side, where the lines are few and a page ends only at
// wide spacings: up to where a page holds five rows, since with four the columns' titles of the books without the loan stand so
// that no break keeps both. Without the comparison the titles print their balances, and with totals below their names alone.
TEST(BalanceSheetRun, AHeadingKeepsItsFirstLineOnItsPage) {
    const std::set<std::string, std::less<>> titles{
        "Ativo",      "Passivo", "Circulante", "Imobilizado",          "Exigível",
        "Patrimônio", "Capital", "Resultados", "PASSIVO A DESCOBERTO", "PATRIMÔNIO LÍQUIDO"};
    for (const int model : {1, 2, 3, 5, 6, 8, 9}) {
        for (const int year : {2022, 2023}) {
            for (const char* changes : {"", "delete from LCTOCTB where CHAVELCTOCTB = 1;"}) {
                for (int spacing = 16; spacing <= (model == 2 ? 139 : 75); ++spacing) {
                    const auto printout = Print(
                        {.model = model, .year = year, .params = {{"pTamanhoBanda", std::to_string(spacing)}}, .changes = changes});
                    const auto lines = printout.Lines({kHeading, kLine, kSideBySide});
                    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
                        if (lines[line].page == lines[line + 1].page) continue;
                        const bool heading =
                            lines[line].band == kHeading ||
                            std::ranges::any_of(lines[line].cells, [&](const auto& cell) { return titles.contains(cell); });
                        EXPECT_FALSE(heading)
                            << "model " << model << ", " << year << ", spacing " << spacing << (*changes ? ", no loan" : "")
                            << ": page " << lines[line].page << " ends with " << lines[line].Text();
                    }
                }
            }
        }
    }
}

/// The description cells of a row side by side, left then right, untrimmed; a column that has ended holds none, and on the sample
/// it is the asset column that ends first.
std::pair<std::string, std::string> Sides(const support::Line& row) {
    const auto& raw = row.raw;
    if (raw.size() >= 4) return {raw[0], raw[2]};
    return {"", raw.empty() ? "" : raw[0]};
}

/// Each page end where either column's line at the foot has the line under it, indented further, at the top of the next page.
std::vector<std::string> TitlesAtAFoot(const std::vector<support::Line>& rows) {
    const auto under = [](const std::string& foot, const std::string& next) {
        return !foot.empty() && !next.empty() && next.find_first_not_of(' ') > foot.find_first_not_of(' ');
    };
    std::vector<std::string> titles;
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        if (rows[row].page == rows[row + 1].page) continue;
        const auto [footLeft, footRight] = Sides(rows[row]);
        const auto [nextLeft, nextRight] = Sides(rows[row + 1]);
        if (under(footLeft, nextLeft) || under(footRight, nextRight))
            titles.push_back("page " + std::to_string(rows[row].page) + " ends with " + rows[row].Text() +
                             ", the next opens with " + rows[row + 1].Text());
    }
    return titles;
}

int RowsOnTheFullestPage(const std::vector<support::Line>& rows) {
    std::map<int, int> rowsOnPage;
    for (const auto& row : rows) ++rowsOnPage[row.page];
    return rowsOnPage.empty() ? 0 : std::ranges::max(rowsOnPage | std::views::values);
}

// Side by side, the two columns open their titles at different rows, so a title's lines are kept only when each row inside its run
// keeps, in turn, what the other column's title there asks for: no row ends a page with a title of either column whose first
// line, indented under it, opens the next page. On the sample, whose companies have charts of different depths, in graphic and in
// text, alone and after another company, and with the term on every sheet, whose foot takes room of its own, wherever a page holds
// the longest such run: company 1's, from "ATIVO" and "PASSIVO" down to its first supplier, five rows.
TEST(BalanceSheetRun, SideBySideNoTitleOfEitherColumnEndsAPage) {
    constexpr int kLongestRun = 5;
    for (const char* company : {"1", "2", "3", "1;3"}) {
        for (const char* graphic : {"1", "0"}) {
            for (const char* everySheet : {"0", "1"}) {
                for (int spacing = 16; spacing <= 139; ++spacing) {
                    const auto rows = PrintSample({{"pCodigoEmpresa", company},
                                                   {"pModeloBalanco", "2"},
                                                   {"pGrafico", graphic},
                                                   {"pImpReconhecimento", "Exato."},
                                                   {"pImpReconhecimentoTodasFolhas", everySheet},
                                                   {"pTamanhoBanda", std::to_string(spacing)}})
                                          .Lines({kSideBySide});
                    if (RowsOnTheFullestPage(rows) < kLongestRun) continue;
                    EXPECT_THAT(TitlesAtAFoot(rows), IsEmpty())
                        << "company " << company << (*graphic == '1' ? ", graphic" : ", text")
                        << (*everySheet == '1' ? ", term on every sheet" : "") << ", spacing " << spacing;
                }
            }
        }
    }
}

TEST(BalanceSheetRun, ACompanyPrintsAfterAnotherAsItDoesAlone) {
    for (const char* model : {"2", "5", "6"}) {
        const auto lines = [&](const char* companies) {
            return PrintSample({{"pCodigoEmpresa", companies},
                                {"pModeloBalanco", model},
                                {"pInclPeriodoAnt", "1"},
                                {"pIndiceNotaExplica", "1"}})
                .Texts({kHeading, kCaptions, kLine, kSideBySide});
        };
        Texts expected = lines("1");
        for (const char* company : {"2", "3"})
            for (const auto& line : lines(company)) expected.push_back(line);
        EXPECT_EQ(lines("1..3"), expected) << model;
    }
}

TEST(BalanceSheetRun, ACancelledSheetGetsNoTotalAndNoTerm) {
    standin::Request request{"rlFinancialPosition", Sheet{.params = {{"pImpReconhecimento", "Exato."}}}.AllParams()};
    request.progress = [](int row, int) { return row == 3; };
    const auto printout = support::Print(*support::Books(kBooks), request);
    EXPECT_THAT(printout.Texts({kLine, kTerm}), ElementsAre("Circulante|700,50", "Caixa|700,50"));
}

}  // namespace
}  // namespace sheet

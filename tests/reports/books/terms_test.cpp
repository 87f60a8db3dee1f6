// The terms that open and close a book, in both layouts.
#include "host/text.h"
#include "tests/reports/books/books.h"

namespace books {
namespace {

// The graphic and the plain layout share these bands, which lets one set of tests read both.
constexpr int kText = 8, kDatum = 9, kPlace = 10, kAuxiliaryBook = 12, kHeader = 20;

/// For each page: "opening", "closing" or "blank", and its sheet number if it shows one.
Texts Sheets(const Printout& printout) {
    Texts sheets;
    for (const auto& header : printout.Lines({kHeader})) {
        const auto text = header.Text();
        // A page counts as blank when it has a header but no line of the terms' text, whatever
        // title the header shows.
        const bool blank = std::ranges::count(printout.Bands(header.page), kText) == 0;
        const auto book = text.find("Livro: 0001 ");
        sheets.push_back(blank ? "blank" : text.find("A B E R T U R A") != text.npos ? "opening" : "closing");
        // The offset of 11 stops before the blank that ends "Livro: 0001 ", so "opening" becomes
        // "opening Folha: 0001". The text runs up to the next cell's bar, or to the end if there
        // is none. A header without the book's number leaves the bare word.
        if (book != text.npos) sheets.back() += text.substr(book + 11, text.find('|', book) - book - 11);
    }
    return sheets;
}

// The test parameter is the report's name, so Print works only inside a TEST_P. It sets the last
// sheet to 101 unless the test gives another value, which wins even when it is empty.
class Terms : public testing::TestWithParam<const char*> {
protected:
    static Printout Print(const ParamValues& params, const std::string& changes = {}, const standin::Settings& settings = {}) {
        return PrintQuarter(GetParam(), Over({{"pNumeroUltFolha", "101"}}, params), changes, settings);
    }
};

INSTANTIATE_TEST_SUITE_P(Layouts, Terms, testing::Values("rlBookOpeningClosingNotice", "rlBookOpeningClosingNotice-text"));

TEST_P(Terms, NameTheCompanyThePeriodAndThePlace) {
    const auto printout = Print({{"pLivroAux", "Auxiliar 3"}}, R"(
        insert into MUNICIPIO values ('SC', 1, 'Lages');
        update ESTAB set SIGLAESTADO = 'SC', CODIGOMUNIC = 1, TIPOREGIST = 2, NUMEROREGIST = '55')");
    // Joined into one string, so that a phrase is found wherever the layout breaks its lines.
    const auto text = StringReplace(Juntar(printout.Texts({kText}), "  "), "  ", " ");
    EXPECT_THAT(
        text,
        HasSubstr("de 1 a 101 e servirá para a escrituração das operações de Comercial Aurora Ltda no período de 01/01/2024"));
    EXPECT_THAT(text, HasSubstr("e serviu para"));
    // Both terms show the registration, but only one of them speaks of the end of the financial
    // year.
    EXPECT_THAT(printout.Texts({kDatum}), Contains("Registrado no Cartório . . . .|55").Times(2));
    EXPECT_THAT(printout.Texts({kDatum}), Contains(HasSubstr("exercício social")).Times(1));
    // The opening term is dated on the first day of the period and the closing term on the last.
    EXPECT_THAT(printout.Texts({kPlace}), ElementsAre("Lages (SC),  1 de janeiro de 2024", "Lages (SC),  31 de março de 2024"));
    EXPECT_THAT(printout.Texts({kAuxiliaryBook}), ElementsAre("Auxiliar 3"));
    EXPECT_THAT(printout.Messages(), ElementsAre(HasSubstr("Nenhum responsável legal")));  // once for both terms
}

TEST_P(Terms, NumberTheirSheets) {
    // Printed front and back, the closing term stands on an even page. Alone with last sheet 101
    // it gets a blank page before it; with 100 it needs none. The blank shows a number only with
    // pIncluiNumeracaoVerso, and then it takes 101 and pushes the term to 102. With no last sheet
    // given, the closing term is sheet 2.
    const std::pair<ParamValues, Texts> cases[] = {
        {{}, {"opening Folha: 0001", "closing Folha: 0101"}},
        {{{"pNumeroUltFolha", ""}}, {"opening Folha: 0001", "closing Folha: 0002"}},
        {{{"pImprimeFrenteVerso", "1"}}, {"opening Folha: 0001", "blank", "closing Folha: 0101"}},
        {{{"pTermo", "1"}, {"pImprimeFrenteVerso", "1"}, {"pIncluiNumeracaoVerso", "1"}},
         {"opening Folha: 0001", "blank Folha: 0002"}},
        {{{"pTermo", "2"}, {"pImprimeFrenteVerso", "1"}}, {"blank", "closing Folha: 0101"}},
        {{{"pTermo", "2"}, {"pImprimeFrenteVerso", "1"}, {"pNumeroUltFolha", "100"}}, {"closing Folha: 0100"}},
        {{{"pTermo", "2"}, {"pImprimeFrenteVerso", "1"}, {"pIncluiNumeracaoVerso", "1"}, {"pCodigoEmpresa", "1;2"}},
         {"blank Folha: 0101", "closing Folha: 0102", "blank Página: 0101", "closing Página: 0102"}},
        {{{"pTermo", "2"}, {"pImprimeFrenteVerso", "1"}, {"pNumeroUltFolha", ""}, {"pCodigoEmpresa", "1;2"}},
         {"blank", "closing Folha: 0002", "blank", "closing Página: 0002"}},
        {{{"pTermo", "2"},
          {"pImprimeFrenteVerso", "1"},
          {"pIncluiNumeracaoVerso", "1"},
          {"pNumeroUltFolha", ""},
          {"pCodigoEmpresa", "1;2"}},
         {"blank Folha: 0001", "closing Folha: 0002", "blank Página: 0001", "closing Página: 0002"}},
    };
    // The row changes the word for company 2 alone, so a run over both shows "Folha" first and
    // "Página" after it.
    const auto changes = kSecondCompany + "insert into CFGEMPRESAGEM (CODIGOEMPRESA, DESCRFOLHALIVRO) values (2, 'PÁGINAS')";
    for (const auto& [params, sheets] : cases) EXPECT_EQ(Sheets(Print(params, changes)), sheets) << testing::PrintToString(params);
}

TEST_P(Terms, CountTheSheetsOfTheBook) {
    const auto pages = kSecondCompany + "insert into CFGEMPRESAGEM (CODIGOEMPRESA, DESCRFOLHALIVRO) values (2, 'PÁGINAS')";
    // One sheet takes the singular and a single number, more take a range: "1 folha, com o número
    // 1" against "2 páginas com numeração seguida de 1 a 2". The word is set as a plural in
    // capitals, 'PÁGINAS', and still prints as "página" for one.
    const std::pair<ParamValues, std::string> cases[] = {
        // The opening term is the book's first page.
        {{{"pTermo", "1"}, {"pNumeroUltFolha", ""}}, "contém 1 folha, com o número 1, e servirá"},
        {{{"pTermo", "2"}, {"pNumeroUltFolha", "1"}}, "contém 1 folha, com o número 1, e serviu"},
        {{{"pTermo", "1"}, {"pNumeroUltFolha", "1"}, {"pCodigoEmpresa", "2"}}, "contém 1 página, com o número 1, e servirá"},
        {{{"pTermo", "2"}, {"pNumeroUltFolha", "2"}, {"pCodigoEmpresa", "2"}},
         "contém 2 páginas com numeração seguida de 1 a 2 e serviu"},
    };
    for (const auto& [params, words] : cases) {
        const auto text = StringReplace(Juntar(Print(params, pages).Texts({kText}), "  "), "  ", " ");
        EXPECT_THAT(text, HasSubstr(words)) << testing::PrintToString(params);
    }
}

TEST_P(Terms, TakeTheHostsLastSheetBeforeTheUsers) {
    standin::Settings settings;
    // Print also passes 101 as the last sheet, so 0077 in the header shows that the host's value
    // wins.
    settings.globals["pTermoNumeroFolha"] = "77";
    EXPECT_THAT(Sheets(Print({{"pTermo", "2"}}, {}, settings)), ElementsAre("closing Folha: 0077"));
}

TEST_P(Terms, NeedABookNumber) {
    EXPECT_THAT(
        [] {
            Print({{"pNumeroLivro", "0"}});
        },
        testing::ThrowsMessage<standin::UsageError>(testing::HasSubstr("not \"0\"")));
}

TEST_P(Terms, TakeTheOneBranchNamedOrElseTheHeadOffice) {
    // The update writes each branch's code into its street, so the street tells which branch was
    // taken. One code, quoted or not, names a branch; a list or a range names none, and the head
    // office stands in.
    for (const auto& [branches, street] : {std::pair{"2", "Rua 2"}, {"'2'", "Rua 2"}, {"2;3", "Rua 1"}, {"2..3", "Rua 1"}})
        EXPECT_THAT(Print({{"pCodigoEstab", branches}, {"pTermo", "1"}}, "update ESTAB set ENDERECOESTAB = 'Rua ' || CODIGOESTAB")
                        .Texts({kDatum}),
                    Contains(HasSubstr(street)).Times(1))
            << branches;
}

TEST(GraphicTerms, AnUnknownKindOfBookHasNoTitleAndAnUnknownKindOfRegistrationNoMask) {
    // With the unknown kind 9 the registration number prints as its bare digits, and with book
    // kind 5 the header goes straight from the state registration to the term's own title.
    const auto books = support::SmallBooks("update ESTAB set TIPOINSCR = 9, INSCRFEDERAL = '11222333000181', INSCRESTAD = '7'");
    const auto printout = support::PrintUnchecked(*books, "rlBookOpeningClosingNotice",
                                                  FirstCompanyQuarter({{"pTermo", "1"}, {"pTipoLivroImp", "5"}}));
    EXPECT_THAT(printout.Texts({kHeader}), ElementsAre("Comercial Aurora Ltda|Livro: 0001 Folha: 0001|11222333000181|"
                                                       "Inscrição Estadual: 7|T E R M O    D E    A B E R T U R A"));
}

}  // namespace
}  // namespace books

// The header block with its numbering, the recognition term and the signatures.
#include "host/header_block.h"

#include "host/modules.h"
#include "host/printing.h"
#include "tests/standin/engine/engine_fixture.h"

namespace engine_test {
namespace {

struct HeaderBlock : EngineFixture {
    HeaderBlock() {
        // Company 2's branch has no name, tax number or address, for the cases in which texts come
        // out empty. The partners' end dates lie around 2025-03-01, the date of the signatures:
        // Caio, whose last day was 2025-02-28, no longer signs, while Bia still does on her last
        // day.
        books = support::Books(R"(
            insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'Alfa'), (2, 'Beta');
            insert into MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) values ('SC', 5, 'Itajaí');
            insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC, ENDERECOESTAB) values
                (1, 1, 'Matriz', '11222333000181', 'SC', 5, 'Porto'), (1, 2, 'Loja', '11222333000262', null, null, null),
                (2, 1, null, null, null, null, null);
            insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, RESPLEGAL, DATAFIMSOCIO) values
                (1, 1, 'Ana', 0, null), (1, 2, 'Bia', 1, '2025-03-01'), (1, 3, 'Caio', 1, '2025-02-28');
            insert into CONTADOR (CODIGOCONT, NOMECONT, NUMEROREG) values (7, 'Davi', 'SC-1');)");
        definition.bands[8] = Line("x");
    }

    static void PrintHeaderOnEachPage(TnrwReport& report, TnCabecalhoRelatorio& header) {
        // The handler stays on the report and refers to the caller's header, so the header must
        // live as long as pages can still start.
        report.OnAfterSection = [&](int band) {
            if (band == SectionCabecalhoPagina) header.ImpressaoCabecalho();
        };
    }
};

TEST_F(HeaderBlock, PublishesTheCompanyAndItsSelectedBranches) {
    // A label that comes out empty puts no text on the page. An expected string without a further
    // "|" therefore also shows that book and sheet stay blank here, where livroFolha is not set.
    definition.bands[8] = {16,
                           {Label("[cabEmpresa]"), Label("[cabInscricao]"), Label("[cabFilial]"), Label("[cabLivro][cabFolha]")}};
    // No branch means the tax number of branch 1. One branch brings its own number and name, and
    // several are listed without blanks, "1; 2" becoming "1;2", again under the number of branch
    // 1. An unknown company, 9, leaves the band empty instead of failing.
    const std::tuple<TCodigo, const char*, const char*> cases[] = {
        {1, "", "8:0001 Alfa|CNPJ: 11.222.333/0001-81"},
        {1, "2", "8:0001 Alfa|CNPJ: 11.222.333/0002-62|Filial: 2 - Loja"},
        {1, "1; 2", "8:0001 Alfa|CNPJ: 11.222.333/0001-81|Filiais: 1;2"},
        {2, "0", "8:0002 Beta"},
        {9, "", "8:"},
    };
    for (const auto& [company, branches, expected] : cases) {
        Print([&](TnrwReport& report) {
            TnCabecalhoRelatorio header{report, {.logotipo = true, .codigoEstab = branches}};
            header.Executar(company);
            report.RepPrintSection(8);
            // The lookup gets no database passed to it, so it is called inside the script, while
            // the session opened by Print exists.
            EXPECT_EQ(BuscarEnderecoEmpresa(1, 1), "Porto - Itajaí/SC");
        });
        EXPECT_THAT(Pages(), ElementsAre(expected));
    }
}

TEST_F(HeaderBlock, ALogoIsDrawnOnlyWhenAskedForAndOnlyForItsOwnCompany) {
    // The zero byte in the middle shows that the picture keeps its full length and is not cut off
    // like a C string; the comparison below passes the length 3 for the same reason.
    books->Execute("update EMPRESA set LOGOTIPOEMPRESA = x'410042' where CODIGOEMPRESA = 1");
    definition.bands[4] = definition.bands[5] = {48, {{.kind = Kind::Image, .name = "ImgLogoEmpresa", .box = {600, 2, 78, 44}}}};
    for (const bool wanted : {true, false}) {
        Print([&](TnrwReport& report) {
            TnCabecalhoRelatorio header{report, {.logotipo = wanted, .livroFolha = true, .sections = {4, 5}}};
            PrintHeaderOnEachPage(report, header);
            // The change of company starts the second page. Company 2 has no logo, so the picture
            // of company 1 must not linger in the image object.
            for (const TCodigo company : {1, 2}) {
                header.Executar(company);
                report.RepPrintSection(8);
            }
        });
        // Both assertions end the test at once, since the lines below index the pages.
        ASSERT_THAT(Pages(), ElementsAre("5: 8:x", "5: 8:x"));
        ASSERT_EQ(pages[0].images.size(), wanted ? 1U : 0U);
        for (const PageImage& logo : pages[0].images) {
            EXPECT_EQ(logo.picture, std::string("A\0B", 3));
            // Nothing above band 5 takes up room, so the image's top of 2 within its band counts
            // from the page margin.
            EXPECT_EQ(logo.box.top, kPageMargin + 2);
        }
        EXPECT_TRUE(pages[1].images.empty());
    }
}

TEST_F(HeaderBlock, EveryBandOfAPageShowsTheSameSheet) {
    // The three bands print at different moments: 1 and 5 when the page starts, 50 when it closes.
    // A number changed in between would show up as a difference between them.
    definition.bands[1] = definition.bands[5] = definition.bands[50] = Line("[cabLivro],[cabFolha]");
    const auto sheet = [](int book, int number) {
        const std::string text = "Livro: " + std::to_string(book) + ",Folha: " + std::to_string(number);
        return "1:" + text + " 5:" + text + " 8:x 50:" + text;
    };
    Print([](TnrwReport& report) {
        TnCabecalhoRelatorio header{
            report,
            {.logotipo = true, .livroFolha = true, .sections = {4, 5}, .numeroFolha = 3, .numeroLivro = 1, .porFilial = true}};
        PrintHeaderOnEachPage(report, header);
        header.Executar(1);
        EXPECT_EQ(header.SituacaoCabecalho(), 0);
        report.RepPrintSection(8);
        header.Executar(1);
        EXPECT_EQ(header.SituacaoCabecalho(), 1);
        header.SetCodigoEstab("2");  // the sheets run on
        report.RepPrintSection(8);
        header.Executar(2);  // back to the first sheet
        report.RepPrintSection(8);
        // The open page has yet to print its band 50, which must still say book 1, sheet 3, like
        // its header. The values 9 and 20 take effect on the page that starts for branch 1.
        header.SetNumeroLivro(9);  // while the last branch's page is still open
        header.SetNumeroFolha(20);
        header.SetCodigoEstab("1");
        report.RepPrintSection(8);
    });
    EXPECT_THAT(Pages(), ElementsAre(sheet(1, 3), sheet(1, 4), sheet(1, 3), sheet(9, 20)));
}

TEST_F(HeaderBlock, SheetsRunOnThroughRepeatedExecutarAndAnInnerReport) {
    definition.pagePerExecutar = true;
    definition.bands[1] = Line("[cabPagina],[cabFolha]");
    // Inserting into a std::map leaves references to its elements valid, so definition and script
    // still refer to "main" afterwards.
    definitions["inner"].bands = {{1, definition.bands[1]}, {8, Line("[pText]")}};
    scripts["inner"].print = [](TnrwReport& report) {
        TnCabecalhoRelatorio header{report, {.livroFolha = true, .numeroFolha = report.GetParams().Inteiro("pNumeroFolha")}};
        // This must clear no message of the outer report: two are expected at the end, "outer" and
        // "inner".
        report.MsgLimparListaMensagem();
        report.MsgMensagem(TTipoMensagem::Aviso, "inner");
        report.RepPrintSection(8);
    };
    Print([](TnrwReport& report) {
        TnCabecalhoRelatorio header{report, {.livroFolha = true, .numeroFolha = 10}};
        PrintHeaderOnEachPage(report, header);
        report.MsgMensagem(TTipoMensagem::Erro, "outer");
        for (int page = 0; page < 2; ++page) {
            header.Executar(1);
            report.RepPrintSection(8);
        }
        const auto inner = CriarDMNovo<TnDMReport>("inner");
        inner->GetParams().SetValues("pText", "y");
        // The sheet number travels both ways in pNumeroFolha. The outer pages used 10 and 11, so
        // the inner report starts at 12, and the value read back from it lets the outer report go
        // on with 13.
        inner->GetParams().SetValues("pNumeroFolha", header.FolhaAtual());
        report.RepInterno(*inner);
        header.SetFolhaAtual(inner->GetParams().Inteiro("pNumeroFolha"));
        report.RepPrintSection(8);
    });
    EXPECT_THAT(Pages(), ElementsAre("1:1,Folha: 10 8:x", "1:2,Folha: 11 8:x", "1:3,Folha: 12 8:y", "1:4,Folha: 13 8:x"));
    EXPECT_EQ(outcome.messages.size(), 2U);
}

// A company, or a branch with a report of its own, that prints no line of the report leaves none of its pages: neither an initial
// sheet nor a term. Its pages and sheets are not used up, unless the report numbered them anew meanwhile.
TEST_F(HeaderBlock, ACompanyOrBranchWithoutALineLeavesNoPageAndUsesUpNoNumber) {
    definition.bands[1] = Line("[cabPagina],[cabFolha]");
    definition.bands[20] = {16, {{.kind = Kind::Memo, .name = "MemoRec", .box = {30, 0, 700, 16}}}};
    definition.bands[21] = {16, {{.name = "DataRec", .box = {30, 0, 700, 16}}}};
    Print([](TnrwReport& report) {
        TnCabecalhoRelatorio header{report, {.livroFolha = true, .numeroFolha = 1, .porFilial = true}};
        PrintHeaderOnEachPage(report, header);
        const auto term = [&] { header.ImprimeReconhecimento("termo", {2025, 3, 1}, {.memo = 20, .data = 21}); };
        header.Executar(1);
        EXPECT_FALSE(header.ImprimiuLinhas());
        report.RepPrintSection(8);
        EXPECT_TRUE(header.ImprimiuLinhas());
        term();

        header.SetCodigoEstab("2");
        report.BeginPage();
        report.FinishPage();
        term();
        EXPECT_FALSE(header.ImprimiuLinhas());
        header.SetCodigoEstab("3");  // the sheets run on from branch 1's
        report.RepPrintSection(8);

        header.Executar(2);
        term();
        // After this the count is 10, so the term below falls on page 11. When that page is
        // dropped the count returns to 10 and company 3 starts on page 11. Going back to the count
        // before the renumbering would have given page 3.
        report.SetPageNo(10);
        term();
        header.Executar(3);
        report.RepPrintSection(8);
    });
    EXPECT_THAT(Pages(),
                ElementsAre("1:1,Folha: 1 8:x 20:termo 21:Itajaí, 1 de março de 2025.", "1:2,Folha: 2 8:x", "1:11,Folha: 1 8:x"));
}

// A page printed before the first company is that company's, and goes with it when it prints no line, numbers and all.
TEST_F(HeaderBlock, APageBeforeTheFirstCompanyGoesWithItsPagesAndNumbers) {
    definition.bands[1] = Line("[cabPagina],[cabFolha]");
    definition.bands[20] = {16, {{.kind = Kind::Memo, .name = "MemoRec", .box = {30, 0, 700, 16}}}};
    Print([](TnrwReport& report) {
        TnCabecalhoRelatorio header{report, {.livroFolha = true, .numeroFolha = 1, .porFilial = true}};
        PrintHeaderOnEachPage(report, header);
        report.BeginPage();
        report.FinishPage();
        header.Executar(1);
        header.ImprimeReconhecimento("termo", {2025, 3, 1}, {.memo = 20});
        header.SetCodigoEstab("2");
        report.RepPrintSection(8);
    });
    EXPECT_THAT(Pages(), ElementsAre("1:1,Folha: 1 8:x"));

    // Also where the branch is set before the first company, that company keeps the page before it when it prints a line.
    Print([](TnrwReport& report) {
        TnCabecalhoRelatorio header{report, {.livroFolha = true, .numeroFolha = 1, .porFilial = true}};
        PrintHeaderOnEachPage(report, header);
        report.BeginPage();
        report.FinishPage();
        header.SetCodigoEstab("2");
        header.Executar(1);
        report.RepPrintSection(8);
    });
    // The kept page comes out as an empty string, because Pages leaves out a band 1 without texts.
    // It uses up page number 1 but no sheet, hence page 2 with sheet 1.
    EXPECT_THAT(Pages(), ElementsAre("", "1:2,Folha: 1 8:x"));
}

TEST_F(HeaderBlock, TheTermPrintsALineToABandAndRestoresItsCaptions) {
    // The box is 30 wide, too narrow for "1111 2222", so the term breaks into two lines and band
    // 20 prints once for each.
    definition.bands[20] = {16, {{.kind = Kind::Memo, .name = "MemoRec", .text = "kept", .box = {30, 0, 30, 16}}}};
    definition.bands[21] = {16, {{.name = "DataRec", .box = {30, 0, 700, 16}}}};
    definition.bands[30] = {16, {Label("linha")}};
    Print([](TnrwReport& report) {
        TnCabecalhoRelatorio header{report, {}};
        header.Executar(1);
        // A term alone is no report.
        report.RepPrintSection(30);
        // A blank term prints nothing, not even its date.
        header.ImprimeReconhecimento(" ", {2025, 3, 1}, {8, 20, 21});
        EXPECT_EQ(header.LinhasReconhecimento(), 0);
        // Called without bands, it counts the lines the term would take and prints none of them;
        // the expected page holds the term once.
        header.ImprimeReconhecimento("1111 2222", {2025, 3, 1});
        EXPECT_EQ(header.LinhasReconhecimento(), 2);
        header.ImprimeReconhecimento("1111 2222", {2025, 3, 1}, {8, 20, 21});
        EXPECT_EQ(report.TextByName("MemoRec")->caption, "kept");
    });
    EXPECT_THAT(Pages(), ElementsAre("30:linha 8:x 20:1111 20:2222 8:x 21:Itajaí, 1 de março de 2025."));
}

TEST_F(HeaderBlock, SignersPrintInPairsAndTheMissingOnesAreNamed) {
    definition.bands[11] = definition.bands[12] = {16, {Label("[assNome1]"), Label("[assDoc1]"), Label("[assNome2][assCargo2]")}};
    definition.bands[30] = {16, {Label("linha")}};
    struct Case {
        int partners;
        const char *partner, *accountant, *page, *problem;
    };
    // Three signers fill band 11 with a pair and leave Davi to band 12; two share band 11. A
    // partner asked for by number signs even with RESPLEGAL 0, as Ana does in the third case. When
    // a signer is not found, the others move up and Msg names the missing one.
    const Case cases[] = {
        {asTodos, "", "7", "11:Ana|BiaSócio 12:Davi|CRC: SC-1", ""},
        {asResponsaveis, "", "7", "11:Bia|DaviContador", ""},
        {asResponsaveis, "1", "8", "11:Ana", "Contador 8 não encontrado para a assinatura."},
        {asResponsaveis, "9", "7", "11:Davi|CRC: SC-1", "Sócio 9 não encontrado para a assinatura."},
        {asNenhum, "", "7", "11:Davi|CRC: SC-1", ""},
    };
    for (const Case& c : cases) {
        Print([&](TnrwReport& report) {
            // The settings go by position, with the accountant before the partner, the reverse of
            // their order in Case.
            TnControleAssinaturas block{report, {11, 12, 8, c.partners, true, {2025, 3, 1}, c.accountant, c.partner}};
            // Signatures alone are no report.
            report.RepPrintSection(30);
            block.ImprimirAssinaturas(1);
            EXPECT_EQ(block.Msg(), c.problem);
        });
        EXPECT_THAT(Pages(), ElementsAre(std::string{"30:linha "} + c.page));
    }
}

}  // namespace
}  // namespace engine_test

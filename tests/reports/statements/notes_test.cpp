// The explanatory notes, their attached blocks, the declaration and the notes by period.
#include "tests/reports/statements/statement_books.h"

namespace statements {
namespace {

constexpr int kText = 8, kTable = 13, kSignatures = 14, kPartner = 15, kTerm = 16, kIndexTitle = 17, kEntry = 19;
const std::string kNotes = "rlFootnotes";

const std::string kRegisters = R"(
    insert into NOTAEXPLICA (CODIGOEMPRESA, CODIGONOTAEXPLICA, DESCRNOTAEXPLICA, DETALHNOTAEXPLICA, SITUACNOTAEXPLICA) values
        (1, 2, 'Práticas', '{\rtf1 Pr\''e1ticas\par de a\u231?\u227?o}', 1), (1, 1, 'Contexto', 'Geral', 1), (1, 3, 'Velha', 'Inativa', 0);
    insert into NOTAEXPLICAPERIODO (CODIGOEMPRESA, DATANOTAEXPLICA, SEQNOTAEXPLICA, DESCRNOTAEXPLICA, DETALHNOTAEXPLICA) values
        (1, '2024-01-01', 2, 'Abertura', 'Janeiro'), (1, '2024-03-31', 1, 'Fecho', 'Março'), (1, '2024-04-01', 1, 'Depois', 'Abril');
    insert into NOTAEXPLICAINDICE (CODIGOEMPRESA, SEQUENCIA) values (1, 1), (1, 2);
    insert into NOTAEXPLICAINDICEDET (CODIGOEMPRESA, SEQUENCIA, SEQINDICE, CODIGONOTAEXPLGERAL, DATANOTAEXPLICA, CODIGONOTAEXPLPERIODO,
                                      ATIVO) values
        (1, 1, 1, null, '2024-03-31', 1, '1'), (1, 1, 12, 1, null, null, '1'), (1, 1, 13, 2, null, null, '0'),
        (1, 2, 1, 3, null, null, '1');)";

/// Makes this the company's only note.
std::string Note(const std::string& body) {
    // The body goes into an SQL literal as it is, so a quote in it must be doubled. The second
    // insert puts every account of TIPOCONTA 2 on sheet 4, sequence 5, which is what the "4;5" at
    // the end of a table marker asks for. The note is the only one as long as kRegisters is not
    // run as well.
    return "insert into NOTAEXPLICA (CODIGOEMPRESA, CODIGONOTAEXPLICA, DETALHNOTAEXPLICA) values (1, 1, '" + body + "');" +
           "insert into PLANILHACTB (CODIGOEMPRESA, CODIGOPLANILHA, SEQPLANILHA, CONTACTB) "
           "select 1, 4, 5, CONTACTB from PLANOESPEC where TIPOCONTA = 2;";
}

TEST(Notes, PrintsTheActiveNotesAndThenThoseOfThePeriod) {
    // General notes come by code, 1 before 2 although inserted the other way round, and the
    // period's notes follow, March's with sequence 1 before January's with sequence 2. Both
    // reports must give the same text, so the plain one decodes the RTF too.
    for (const auto& report : {kNotes, kNotes + "-text"})
        EXPECT_THAT(Print(report, {}, kRegisters).Texts({kText}), ElementsAre("Geral", "Práticas", "de ação", "Março", "Janeiro"));
    // A term and a signature alone make no page when there is no note.
    EXPECT_THAT(Print(kNotes, {{"pImpReconhecimento", "Termo"}, {"pAssinCont", "1"}}).pages, IsEmpty());
}

TEST(Notes, EachIndexHasAPageBeforeItsOwnNotes) {
    const auto printout = Print(kNotes, {{"pIndiceNotaExplica", "1"}}, kRegisters);
    // The padding shrinks as the number grows, so that the titles of entries 1 and 12 start in the
    // same column.
    const std::string first = "1.         Fecho", twelfth = "12.        Contexto";
    EXPECT_THAT(printout.Texts({kIndexTitle, kText}), ElementsAre("ÍNDICE", first, twelfth, first, "Março", twelfth, "Geral"));
    // The first page holds the two index entries; the second repeats each as a heading above its
    // text, which makes four bands.
    EXPECT_THAT(CountPerPage(printout, kText), ElementsAre(2, 4));

    // With the term on all sheets, the index page carries it as well.
    const auto signedSheets = Print(
        kNotes, {{"pIndiceNotaExplica", "1"}, {"pImpReconhecimento", "Termo"}, {"pImpReconhecimentoTodasFolhas", "1"}}, kRegisters);
    EXPECT_THAT(CountPerPage(signedSheets, kTerm), ElementsAre(1, 1));
}

TEST(Notes, AnIndexListsOnlyTheNotesThatPrint) {
    // Index 1 also names April's note, outside the period; index 2 names only the inactive note, so it has none to print.
    const auto printout = Print(kNotes, {{"pIndiceNotaExplica", "1;2"}}, kRegisters + R"(
        insert into NOTAEXPLICAINDICEDET (CODIGOEMPRESA, SEQUENCIA, SEQINDICE, CODIGONOTAEXPLGERAL, DATANOTAEXPLICA,
                                          CODIGONOTAEXPLPERIODO, ATIVO) values (1, 1, 3, null, '2024-04-01', 1, '1');)");
    EXPECT_THAT(printout.Texts({kIndexTitle, kText}), ElementsAre("ÍNDICE", "1.         Fecho", "12.        Contexto",
                                                                  "1.         Fecho", "Março", "12.        Contexto", "Geral"));
    // Alone, index 2 does not leave even a title page.
    EXPECT_THAT(Print(kNotes, {{"pIndiceNotaExplica", "2"}}, kRegisters).pages, IsEmpty());
}

TEST(Notes, ALongNoteLosesNoWordAndLeavesRoomOnEverySheet) {
    std::string body;
    // Each word carries its own number, so a word lost, doubled or moved at a page break shows in
    // the comparison below.
    for (int word = 0; word < 4000; ++word) body += "ação" + std::to_string(word) + " ";
    // Three signers, and then one.
    for (const auto& [spacing, partners] : {std::pair{16, "1"}, {24, "1"}, {24, "3"}, {64, "3"}}) {
        SCOPED_TRACE(spacing);
        const auto printout = Print(kNotes,
                                    {{"pTamanhoBanda", std::to_string(spacing)},
                                     {"pImpReconhecimento", "Termo"},
                                     {"pImpReconhecimentoTodasFolhas", "1"},
                                     {"pAssinSocio", partners},
                                     {"pAssinCont", "1"}},
                                    Note("{\\rtf1 " + body + "[ctbSocios]}"));
        // Enough sheets that the counts below also cover those in the middle, where the note
        // neither starts nor ends.
        EXPECT_GT(printout.pages.size(), 5u);
        // Each printed line is one text, and joining them with a blank restores the body only if
        // every break fell on a blank. The last blank is added because the body ends with one.
        EXPECT_EQ(Juntar(printout.Texts({kText}), " ") + " ", body);
        // Term and signatures need room on every sheet, so the note has to stop early enough on
        // each one, whatever the spacing and the number of signers.
        EXPECT_THAT(CountPerPage(printout, kTerm), Each(1));
        EXPECT_THAT(CountPerPage(printout, kSignatures), Each(1));
        // Ana and Beto, once: the attached block follows the end of the note and is not repeated
        // per sheet.
        EXPECT_EQ(printout.Lines({kPartner}).size(), 2u);
        // Looks at the second sheet, where the note is still running, and passes over bands other
        // than text.
        for (const auto& band : printout.pages.at(1).bands) EXPECT_TRUE(band.number != kText || band.height == spacing);
    }
}

TEST(Notes, BracketsInANoteOrInTheTermPrintAsWritten) {
    // None of these three is a marker of the notes. [pDataFinal] must stay as it is although a
    // parameter has that name, while [ctbSocios] is taken out of the text.
    const std::string text = "Veja [R1], [pDataFinal] e [ctbPlanilha].";
    for (const auto& report : {kNotes, kNotes + "-text"})
        EXPECT_THAT(Print(report, {{"pImpReconhecimento", text}}, Note(text + "[ctbSocios]")).Texts({kText, kTerm}),
                    ElementsAre(text, text));
}

TEST(Notes, OnlyTheRichMemoLimitsANotesLength) {
    // The limit counts characters: ç takes two bytes in UTF-8, so this text has 200,000 characters
    // in 200,001 bytes and must still pass. One more character is refused, but only by the rich
    // report.
    const std::string longest = "ç" + std::string(199'999, ' ');
    EXPECT_NO_THROW(Print(kNotes, {}, Note(longest)));
    EXPECT_THAT([&] { Print(kNotes, {}, Note(longest + "a")); }, ThrowsMessage<EErro>(HasSubstr("Nota técnica muito extensa")));
    EXPECT_NO_THROW(Print(kNotes + "-text", {}, Note(longest + "a")));
}

TEST(Notes, AMarkerAttachesATableOfAccounts) {
    // A marker has four fields separated by semicolons: the account or classification, a selection
    // number, the sheet and its sequence. The c before a classification may be upper or lower
    // case. An empty first field, an unknown sheet, a missing field, a selection of 6 or a quote
    // in the classification gives no table and no error.
    const std::pair<const char*, Texts> cases[] = {
        {"c1.2;5;4;5", {"Veículos|6.000,00", "Depreciação Acumulada|(100,00)"}},
        {"C1.1;1;4;5", {"Caixa|3.000,00", "Bancos|9.000,00"}},
        {"15;3;4;5", {"Cliente Alfa|3.000,00"}},  // an account stands for its classification
        {"4.1;2;4;5", {"Aluguéis|1.000,00"}},
        {";5;4;5", {}},
        {"c1;5;9;9", {}},
        {"c1;5;4", {}},
        {"c1;6;4;5", {}},
        {"cx'' or CLASSIFCONTA like ''1;5;4;5", {}},
    };
    for (const auto& [request, lines] : cases) {
        const auto printout = Print(kNotes, {}, Note(std::string{"Veja [1]:[ctbReplicacao:"} + request + "]"));
        // The marker leaves the text even when its table is empty, and the ordinary [1] before it
        // stays.
        EXPECT_THAT(printout.Texts({kText}), ElementsAre("Veja [1]:"));
        EXPECT_EQ(printout.Texts({kTable}), lines) << request;
    }
    // Text where a number belongs is an error, unlike a number that selects nothing.
    EXPECT_THROW(Print(kNotes, {}, Note("[ctbReplicacao:c1;x;4;5]")), EConversao);
    // Only branch 2's sales count here, 500,50 of the company's 3.500,50.
    EXPECT_THAT(Print(kNotes, {{"pCodigoEstab", "2"}}, Note("[ctbReplicacao:c3;5;4;5]")).Texts({kTable}),
                ElementsAre("Vendas|500,50"));
    EXPECT_THAT(Print(kNotes, {{"pFiltroOrigemLcto", "AI"}}, Note("[ctbReplicacao:c4.2;5;4;5]")).Texts({kTable}), IsEmpty());
}

TEST(Notes, MarkersAttachPartnersAndEntriesToTheirOwnNoteInAFixedOrder) {
    const std::string more = R"(
        update ESTAB set VALORNOMINALCOTAS = 2 where CODIGOESTAB = 1;
        update SOCIO set DATAFIMSOCIO = '2024-03-30' where CODIGOSOCIO = 2;
        insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, DATAINICIOSOCIO) values (1, 3, 'Novo', '2024-01-02');
        insert into NOTAEXPLICA (CODIGOEMPRESA, CODIGONOTAEXPLICA, DETALHNOTAEXPLICA) values (1, 2, 'Sem blocos[ctbLan:ZZ]');)";
    // The markers stand in the reverse of the order they print in: all partners, active partners,
    // entries. Beto left on 30/03, so he is in the first list and not in the second; Novo is in
    // neither. At a price of 2, Ana's 6000 makes 3.000 quotas. ZZ finds no entry, so the second
    // note prints its text alone, after the first note's blocks.
    const auto printout = Print(kNotes, {}, Note("Com blocos[ctbLan:AI][ctbSociosAtivos][ctbSocios]") + more);
    EXPECT_THAT(
        printout.Texts({kText, kPartner, kEntry}),
        ElementsAre("Com blocos", "Ana|3.000 quotas|6.000,00", "Beto|2.000 quotas|4.000,00", "Ana|3.000 quotas|6.000,00",
                    "Data|Débito|Crédito|Valor|Histórico|Sequência", "31/03/2024|42|18|100,00|Depreciação|10", "Sem blocos"));
}

TEST(Notes, WithoutTheQuotasPriceOnlyTheAmountPrints) {
    // A price that is missing or 0 cannot divide the amount, so the quotas are left out instead of
    // failing.
    for (const auto* price : {"", "update ESTAB set VALORNOMINALCOTAS = 0;"})
        EXPECT_THAT(Print(kNotes, {}, Note("[ctbSocios]") + price).Texts({kPartner}), ElementsAre("Ana|6.000,00", "Beto|4.000,00"));
}

TEST(Notes, TheIndexIsRequiredFromTheIfrsOptionOn) {
    const auto optedOn = [](const std::string& date) {
        return Print(kNotes, {},
                     kRegisters + "insert into CFGEMPRESACTB (CODIGOEMPRESA, DATAOPCAOIFRS) values (1, '" + date + "');");
    };
    // The period starts on 01/01/2024. An option dated that very day already demands an index; one
    // dated a day later does not.
    EXPECT_THAT([&] { optedOn("2024-01-01"); }, ThrowsMessage<EErro>(HasSubstr("pIndiceNotaExplica")));
    EXPECT_NO_THROW(optedOn("2024-01-02"));
}

TEST(Notes, AnEmptySpacingWarns) {
    EXPECT_THAT(Print(kNotes, {{"pTamanhoBanda", ""}}, kRegisters).Messages(), ElementsAre(HasSubstr("abaixo de 16")));
}

TEST(Declaration, PrintsThePeriodsTextsByDateForEachBranch) {
    const std::string texts = R"(
        insert into DECLARACAONBCTG1002 (CODIGOEMPRESA, DATADECLARACAO, SEQDECLARACAO, DETALHEDECLARACAO) values
            (1, '2024-03-31', 2, 'C'), (1, '2024-03-31', 1, 'B[ctbSocios]'), (1, '2024-01-01', 3, 'A'), (1, '2023-12-31', 1, 'Antes');)";
    const auto printout = Print("rlNbcTg1002Statement", {{"pImpRelCadaFilial", "1"}, {"pAssinCont", "1"}}, texts + kRegisters);
    // Date comes before sequence: A has sequence 3 but the earliest date. The text of 2023 is
    // outside the period, and the notes of kRegisters do not mix with the declarations. The three
    // texts then repeat for the second branch.
    EXPECT_THAT(printout.Texts({kText}), ElementsAre("A", "B", "C", "A", "B", "C"));
    // Each branch has its own page with both partners and one signature band.
    EXPECT_THAT(CountPerPage(printout, kPartner), ElementsAre(2, 2));
    EXPECT_THAT(CountPerPage(printout, kSignatures), ElementsAre(1, 1));
}

TEST(NotesByPeriod, EachCompanyStartsAtPageOne) {
    const std::string second = R"(
        insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Outra');
        insert into NOTAEXPLICAPERIODO (CODIGOEMPRESA, DATANOTAEXPLICA, SEQNOTAEXPLICA, DETALHNOTAEXPLICA)
        values (2, '2024-02-01', 1, '{\rtf1 Fevereiro[ctbSocios]}');)";
    // This report has its own date parameters, so it goes past the Print that fills in the
    // quarter. The empty company code takes both companies.
    const auto printout =
        support::Print(*Books(kRegisters + second), "rlFootnotesByPeriod",
                       {{"pCodigoEmpresa", ""}, {"pDataNotaExplica", "01/01/2024"}, {"pDataNotaFim", "31/03/2024"}});
    // Here the date decides, so January's note 2 precedes March's note 1, the opposite of the
    // explanatory notes above.
    EXPECT_THAT(printout.Texts({kText}),
                ElementsAre("Nota 2 de 01/01/2024|Janeiro", "Nota 1 de 31/03/2024|Março", "Nota 1 de 01/02/2024|Fevereiro"));
    // Find gives the page's place in the whole printout, and number is what the page shows, so
    // company 2 is on the second page with number 1.
    EXPECT_EQ(printout.Find("0002 Outra").page, 2);
    EXPECT_EQ(printout.pages.at(1).number, 1);
}

}  // namespace
}  // namespace statements

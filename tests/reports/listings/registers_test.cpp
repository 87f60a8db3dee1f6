// The registers: narratives, allocation tables, batches, origins, abbreviations, persons and the cross-references.
#include <set>

#include "host/errors.h"
#include "tests/reports/listings/listings.h"

namespace listings {
namespace {

// Prints the register listings and checks what they select, how they sort and group it, and where
// their pages break. Most tests add a few rows to small books and compare whole rows; a few use
// the larger sample, where they count lines against the report's record set. The rows are chosen
// to sit on edges such as equal descriptions, empty groups, missing accounts and entries on the
// last day of a period. Parameters that a report refuses are expected as a UsageError, and
// companies it skips as messages.
constexpr int kHeader = SectionCabecalhoPagina;

namespace narratives {

constexpr int kLine = 8, kPlainHeader = 9, kLogoHeader = 10, kBookHeader = 11, kGroup = 12;

// Groups 1 and 3 read the same. Narrative 3 has no group.
const std::string kGroups = R"(
    insert into GRUPOHISTCTB (CODIGOGRUPOHISTCTB, DESCRGRUPOHISTCTB) values (1, 'Vendas'), (2, 'Compras'), (3, 'Vendas');
    update HISTORICOCTB set CODIGOGRUPOHISTCTB = CODIGOHISTCTB where CODIGOHISTCTB < 3;
    insert into HISTORICOCTB (CODIGOHISTCTB, DESCRHISTCTB, CODIGOGRUPOHISTCTB) values (4, 'Abono', 1), (5, 'Troca', 3);
)";

// Grouping 2 follows the group code and keeps groups 1 and 3 apart. Grouping 3 follows the group's
// description, so both groups named Vendas merge under the heading of group 1. Narratives without
// a group come first under either. The empty text stands between groups, not after the last.
TEST(Narratives, ListsEachOnceUnderEveryOrderAndGrouping) {
    const std::string none = "Grupo Histórico: (inexistente)", one = "Grupo Histórico: 0001 Vendas",
                      two = "Grupo Histórico: 0002 Compras", three = "Grupo Histórico: 0003 Vendas";
    // Narrative 3 has no group, so its two group cells are empty and fall out of the text.
    const Texts byCode{"1|Venda|1|Vendas", "2|Pagamento|2|Compras", "3|Encerramento", "4|Abono|1|Vendas", "5|Troca|3|Vendas"};
    // Groupings 0 and 4 and order 0 behave like the plain list by code. In order 2 the rows are
    // indexed 3, 2, 1, 4, 0: Abono, Encerramento, Pagamento, Troca, Venda.
    const std::tuple<const char*, const char*, Texts> cases[] = {
        {"1", "1", byCode},
        {"0", "0", byCode},
        {"4", "1", byCode},
        {"1", "2", {byCode[3], byCode[2], byCode[1], byCode[4], byCode[0]}},
        {"2", "1", {none, "3|Encerramento", "", one, "1|Venda", "4|Abono", "", two, "2|Pagamento", "", three, "5|Troca"}},
        {"3", "2", {none, "3|Encerramento", "", two, "2|Pagamento", "", one, "4|Abono", "5|Troca", "1|Venda"}},
    };
    for (const auto& [grouping, order, lines] : cases)
        EXPECT_EQ(PrintUnchecked("rlEntryNarratives", {{"pQuebra", grouping}, {"pOrdem", order}}, kGroups).Texts({kLine, kGroup}),
                  lines)
            << grouping << order;
}

TEST(Narratives, NoHeadingIsLeftAloneAtTheFoot) {
    // Codes 10 to 79 make 70 groups of one narrative each, so nearly every place on a page is
    // tried as the spot where a heading could fall.
    const auto printout = Print("rlEntryNarratives", {{"pIncluirLogo", "0"}}, R"(
        with recursive codes (code) as (select 10 union all select code + 1 from codes where code < 79)
        insert into GRUPOHISTCTB (CODIGOGRUPOHISTCTB) select code from codes;
        insert into HISTORICOCTB (CODIGOHISTCTB, CODIGOGRUPOHISTCTB) select CODIGOGRUPOHISTCTB, CODIGOGRUPOHISTCTB from GRUPOHISTCTB)");
    ASSERT_GT(printout.pages.size(), 2u);
    for (int page = 1; page <= printout.outcome.pages; ++page) {
        EXPECT_EQ(printout.Bands(page).at(1), kPlainHeader);
        EXPECT_EQ(printout.Bands(page).back(), kLine);
        // The first group band of a page must be a heading. This fails if a page opens with the
        // blank line between groups, or if it has no heading at all.
        EXPECT_THAT(OnPage(printout, page, {kGroup}), testing::StartsWith("Grupo"));
    }
}

TEST(Narratives, TheCompanyHeadsThePageWithItsLogoOrItsBook) {
    // When both are asked for, the header with the book is used, yet the logo is still drawn: the
    // number of images follows pIncluirLogo alone.
    for (const auto& [logo, book, band] : {std::tuple{"1", "0", kLogoHeader}, {"0", "1", kBookHeader}, {"1", "1", kBookHeader}}) {
        const auto printout =
            support::Print(support::Sample(), "rlEntryNarratives", {{"pIncluirLogo", logo}, {"pInclLivroFol", book}});
        EXPECT_EQ(printout.Find("Serra Clara").band, band);
        EXPECT_EQ(printout.Find("Serra Clara").cells.back(), "Descrição") << "under headings there is no column of groups";
        EXPECT_THAT(printout.pages.at(0).images, SizeIs(std::stoi(logo)));
    }
}

}  // namespace narratives

namespace allocations {

constexpr int kAccount = 8, kShare = 9, kTotal = 10;

TEST(AllocationTables, ClosesEachAccountWithItsTotal) {
    // The shares of account 11 add up to exactly 100, those of account 41 do not. Company 2 has
    // neither an account 41 nor a cost centre 9 with a description, and its row must still be
    // listed.
    const std::string shares = R"(
        insert into RATEIOCTB (CODIGOEMPRESA, CONTACTB, CODIGOCENTROCUSTO, PERCRATEIO) values
            (1, 11, 2, 33.333), (1, 11, 3, 66.667), (1, 41, 2, 40), (2, 41, 9, 25))";
    const auto printout = Print("rlAllocationTables", {kBothCompanies}, shares);
    // A total is the plain sum of the shares, so 40,00 and 25,00 are not raised to 100. Shares
    // show a third decimal only where they have one: 33,333 but 40,00. Missing descriptions leave
    // "Conta 41 -" and a bare 9.
    EXPECT_THAT(printout.Texts({kAccount, kShare, kTotal}),
                ElementsAre("Conta 11 - 1.1.01   Caixa", "2|1.1|Administração|33,333", "3|1.2|Comercial|66,667", "Total|100,00",
                            "Conta 41 - 4.1   Aluguéis", "2|1.1|Administração|40,00", "Total|40,00", "Conta 41 -", "9|25,00",
                            "Total|25,00"));
    EXPECT_THAT(PageNumbers(printout), ElementsAre(1, 1));
    // Cancelling at the second progress call still prints that share, but not the total that would
    // close the account.
    EXPECT_THAT(PrintAndCancel(2, "rlAllocationTables", {}, shares).Bands(1), ElementsAre(kHeader, kAccount, kShare, kShare));
}

TEST(AllocationTables, KeepsEachTableOnOnePage) {
    const auto printout = support::Print(support::Sample(), "rlAllocationTables");
    ASSERT_GT(printout.pages.size(), 1u);
    // Equal counts show that moving a table to the next page neither loses nor repeats a share.
    EXPECT_THAT(printout.Lines({kShare}), SizeIs(printout.outcome.mainDataSet.RecordCount()));
    // An account heading right below each page header means that no table runs on from the page
    // before.
    for (int page = 1; page <= printout.outcome.pages; ++page) EXPECT_EQ(printout.Bands(page).at(1), kAccount) << page;
}

}  // namespace allocations

TEST(Batches, SumsEveryEntryOfABatchWhateverItsDateOrSide) {
    constexpr int kLine = 8;
    // Entries 1, 8 and 9 are 2,000 of 2023 and the two sides of 200.
    const std::string batches = R"(
        insert into LOTECTB (CODIGOEMPRESA, CODIGOLOTECTB, DESCRLOTECTB, DATALOTECTB) values
            (1, 1, 'Misto', '2024-03-31'), (1, 2, 'Sem data', null), (1, 3, 'Tardio', '2024-04-01'), (2, 1, 'Alheio', '2024-03-01');
        update LCTOCTB set CODIGOLOTECTB = 1 where CHAVELCTOCTB in (1, 8, 9))";
    // The period applies to the date of the batch, not to those of its entries. Misto keeps its
    // entry of 2023 and adds both sides of the other: 2.000 + 200 + 200 = 2.400,00. Its date is
    // the last day asked for, which counts, while Tardio is one day late. A batch without a date
    // is listed in any case, and one without entries shows 0,00.
    const auto march =
        Print("rlEntryBatches", {kBothCompanies, {"pDataInicial", "01/03/2024"}, {"pDataFinal", "31/03/2024"}}, batches);
    EXPECT_THAT(march.Texts({kLine}), ElementsAre("1|31/03/2024|Misto|2.400,00", "2|Sem data|0,00", "1|01/03/2024|Alheio|0,00"));
    EXPECT_TRUE(march.Has("Período: 01/03/2024 a 31/03/2024|Lote|Data|Descrição|Valor Lcto"));
    EXPECT_THAT(PageNumbers(march), ElementsAre(1, 1));

    // An empty end date leaves the period open, and the first day is included, so Tardio is now in
    // and Misto out. In this run the header has no period and pTipo 1 removes the value column.
    const auto open = Print("rlEntryBatches", {{"pDataInicial", "01/04/2024"}, {"pDataFinal", ""}, {"pTipo", "1"}}, batches);
    EXPECT_THAT(open.Texts({kLine}), ElementsAre("2|Sem data", "3|01/04/2024|Tardio"));
    EXPECT_FALSE(open.Has("Período") || open.Has("Valor Lcto"));
}

// A code counts as the user's only if it is a number throughout: 2A begins with a digit and is
// still Padrão. The fixture deletes the existing origins first, so that the three codes are the
// whole list.
TEST(Origins, OnlyANumberedOneIsTheUsers) {
    const std::string origins =
        "delete from ORIGEMLCTOCTB; insert into ORIGEMLCTOCTB (CODIGOORIGLCTOCTB) values ('01'), ('2A'), ('AA')";
    const std::pair<const char*, Texts> cases[] = {
        {"1", {"01|Usuário"}}, {"2", {"2A|Padrão", "AA|Padrão"}}, {"3", {"01|Usuário", "2A|Padrão", "AA|Padrão"}}};
    for (const auto& [kind, lines] : cases) EXPECT_EQ(Print("rlEntryOrigins", {{"pTipo", kind}}, origins).Texts({8}), lines);
}

namespace shortcodes {

constexpr int kBookHeader = 10, kSignatures = 14, kTerm = 16, kLine = 19;

const std::string kShortcodes = "insert into ABREVIACAOCTB (ABREVIACAO, DESCRICAO) values ('NF', 'Nota'), ('DP', 'Duplicata');";

TEST(Shortcodes, EachCompanyGetsTheListWithItsTermAndSignatures) {
    // An empty pCodigoEmpresa takes in both companies, each on a page of its own. Only company 1
    // has a partner, so company 2 prints the list and the term without signatures and is reported
    // in a message.
    const auto printout =
        Print("rlAccountShortcodes", {{"pCodigoEmpresa", ""}, {"pImpReconhecimento", "Confere."}, {"pAssinSocio", "1"}},
              kShortcodes + "insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO) values (1, 1, 'Ana')");
    // DP comes before NF although it was inserted after it, so the list is sorted by abbreviation.
    for (const int page : {1, 2}) EXPECT_EQ(OnPage(printout, page, {kLine, kTerm}), "DP|Duplicata\nNF|Nota\nConfere.\n");
    EXPECT_THAT(printout.Texts({kSignatures}), ElementsAre(HasSubstr("Ana")));
    EXPECT_THAT(printout.Messages(), ElementsAre(testing::StartsWith("Empresa: 0002 Beta - ")));
    // XX does not exist and is passed over without spoiling the selection.
    EXPECT_THAT(Print("rlAccountShortcodes", {{"pAbreviacao", "NF;XX"}}, kShortcodes).Texts({kLine}), ElementsAre("NF|Nota"));
}

TEST(Shortcodes, ACompanyWithoutTheBranchOfTheHeaderIsLeftOut) {
    // Beta has only branch 1.
    const std::pair<const char*, const char*> cases[] = {{"2", "Filial: 2 - Comercial Aurora Ltda - Filial"},
                                                         {"2..5", "Filiais: 2..5"}};
    // One branch is shown in the header with its name, a range as it was typed.
    for (const auto& [branches, header] : cases) {
        const auto printout = Print("rlAccountShortcodes", {kBothCompanies, {"pCodigoEstab", branches}}, kShortcodes);
        EXPECT_EQ(OnPage(printout, 1, {kLine}), "DP|Duplicata\nNF|Nota\n");
        EXPECT_THAT(printout.pages, SizeIs(1)) << branches;
        EXPECT_TRUE(printout.Has(header)) << branches;
        // The second character tells the cases apart: for "2" it is the terminating zero, giving
        // "a filial 2", and for "2..5" it is a dot, giving "nenhuma das filiais 2..5".
        EXPECT_THAT(printout.Messages(), ElementsAre("Empresa: 0002 Beta - Não possui " +
                                                     std::string{branches[1] ? "nenhuma das filiais " : "a filial "} + branches +
                                                     " e fica fora do relatório."));
    }
}

TEST(Shortcodes, WithoutAnyItStillChecksTheEntries) {
    // Nothing is inserted, so there is no abbreviation to list, and the term alone does not
    // produce a page. Entries 8 and 9 are the two sides of one amount; deleting 9 leaves 8
    // unmatched, which must still give its one message.
    const auto printout =
        Print("rlAccountShortcodes", {{"pImpReconhecimento", "Confere."}}, "delete from LCTOCTB where CHAVELCTOCTB = 9");
    EXPECT_THAT(printout.pages, IsEmpty());
    EXPECT_THAT(printout.Messages(), SizeIs(1));
}

TEST(Shortcodes, TheBookDialogsRowsAreRefusedSinceTheyAreNotRead) {
    // This calls support::Print directly because the helpers of the listings have no way to pass
    // book rows.
    const auto print = [](std::vector<standin::BookRow> books) {
        return support::Print(*support::SmallBooks(kShortcodes),
                              {.report = "rlAccountShortcodes",
                               .params = {{"pInclLivroFol", "1"}, {"pIncluirLogo", "0"}, {"pNumeroLivro", "77"}},
                               .books = std::move(books)});
    };
    // Without rows the header takes its number, 77, from pNumeroLivro. A single row is enough for
    // the refusal, whatever its number.
    EXPECT_THAT(print({}).Texts({kBookHeader}), ElementsAre(HasSubstr("77")));
    EXPECT_THAT([&] { print({{.company = 1, .branch = 1, .book = 99}}); },
                testing::ThrowsMessage<standin::UsageError>(HasSubstr("does not number books by branch")));
}

}  // namespace shortcodes

namespace persons {

// Band 9 is a person in the account chart and a group's heading in the listing of groups, so the
// two names must not be mixed between reports.
constexpr int kPerson = 9, kGroupHeading = 9, kMember = 12, kGroup = 13, kListCaptions = 8;

// Zélia buys and sells in company 1, Abel only buys there; Mara is of company 2's group. Nina has no entry in 2025.
const std::string kPersons = R"(
    insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, INSCRFEDERAL) values (1, 'Zélia', '11'), (2, 'Abel', '22'), (3, 'Mara', '33'), (4, 'Nina', '04');
    insert into GRUPESSOA (CODIGOGRUPESSOA, DESCRGRUPESSOA, INTCONTACLIINI, INTCONTACLIFIM, INTCONTAFORINI, INTCONTAFORFIM) values
        (1, 'Sul', 1000, 1999, 2000, 2999), (2, 'Norte', 30, 39, 40, 49), (3, 'Vazio', 1, 2, 3, 4);
    insert into GRUPESSOACONTACTB (CODIGOGRUPESSOA, CODIGOPESSOA, CONTACTBCLI, CONTACTBFOR) values
        (1, 1, 1001, 2001), (1, 2, 1002, null), (1, 4, null, 2000), (2, 3, null, 43);
    update CFGPLANOESPEC set CODIGOGRUPESSOA = CODIGOEMPRESA;
    insert into LCTOFISSAI (CODIGOEMPRESA, CHAVELCTOFIS, CODIGOPESSOA, DATALCTOFIS) values
        (1, 1, 1, '2025-01-01'), (1, 2, 1, '2025-02-01'), (1, 3, 2, '2025-12-31'), (1, 4, 4, '2026-01-01');
    insert into LCTOFISENT (CODIGOEMPRESA, CHAVELCTOFIS, CODIGOPESSOA, DATALCTOFIS) values
        (1, 1, 1, '2025-03-01'), (2, 1, 3, '2025-03-01'), (2, 2, 2, '2025-03-01');
)";

TEST(PartnerAccounts, ListsWhoHasFiscalEntriesInThePeriod) {
    // Each company lists the persons of its own group. Zélia appears once despite three entries,
    // Abel counts through an entry on the last day of the year, and Nina's falls one day after it.
    // Abel also has an entry in company 2, but he is not of its group and so is missing from page
    // 2.
    const auto printout = Print("rlPartnerAccountChart", {kBothCompanies}, kPersons);
    EXPECT_EQ(OnPage(printout, 1, {kPerson}), "1|Zélia|11|1.001|2.001\n2|Abel|22|1.002\n");
    EXPECT_EQ(OnPage(printout, 2, {kPerson}), "3|Mara|33|43\n");
    EXPECT_TRUE(printout.Has("Grupo 2 - Norte|Contas de clientes: 30 a 39|Contas de fornecedores: 40 a 49"));

    // The default end is that same last day, so start and end may be equal although the message of
    // the refusal asks for a smaller start. One day later is refused.
    const auto oneDay = Print("rlPartnerAccountChart", {{"pDataInicial", "31/12/2025"}}, kPersons);
    EXPECT_THAT(Column(oneDay, kPerson, 1), ElementsAre("Abel"));
    EXPECT_THAT(
        [] {
            Print("rlPartnerAccountChart", {{"pDataInicial", "01/01/2026"}});
        },
        testing::ThrowsMessage<standin::UsageError>(testing::StartsWith("A Data Inicial deve ser menor que a Data Final!")));
}

TEST(PartnerAccounts, ByNameEveryChangeOfGroupEndsThePage) {
    // Sorting by name alternates the groups: Abel is in Sul, Mara in Norte, Zélia in Sul. Each
    // change starts a page, so Sul heads two of the three.
    const auto printout = Print("rlPartnerAccountChart", {kBothCompanies, {"pOrdenar", "2"}}, kPersons);
    EXPECT_THAT(Column(printout, kPerson, 1), ElementsAre("Abel", "Mara", "Zélia"));
    EXPECT_THAT(printout.Texts({kHeader}), ElementsAre(HasSubstr("Sul"), HasSubstr("Norte"), HasSubstr("Sul")));
}

TEST(PartnerAccounts, APersonIsListedOnceUnderTheCompaniesOfTheGroup) {
    // Abel sells to company 1 and buys from company 2, which here share group Sul.
    const auto shared = Print("rlPartnerAccountChart", {kBothCompanies, {"pCodigoPessoa", "2..4"}},
                              kPersons + "update CFGPLANOESPEC set CODIGOGRUPESSOA = 1");
    EXPECT_THAT(Column(shared, kPerson, 1), ElementsAre("Abel"));
    EXPECT_THAT(shared.Texts({kHeader}), ElementsAre(testing::StartsWith("0001 Comercial Aurora Ltda; 0002 Beta|")));

    const auto apart = Print("rlPartnerAccountChart", {kBothCompanies}, kPersons);
    EXPECT_THAT(apart.Texts({kHeader}),
                ElementsAre(testing::StartsWith("0001 Comercial Aurora Ltda|"), testing::StartsWith("0002 Beta|")));
}

TEST(PartnerGroups, ListsTheGroupsOrEachOnesPersons) {
    // The member band is requested as well, to show that this form of the listing has groups only.
    // Groups without persons are included.
    EXPECT_THAT(Print("rlPartnerGroups", {{"pListaClienteFornec", "1"}}, kPersons).Texts({kGroup, kMember}),
                ElementsAre("1|Sul|1000 a 1999|2000 a 2999", "2|Norte|30 a 39|40 a 49", "3|Vazio|1 a 2|3 a 4"));
    // The orders are code, name, federal registration, customer account and supplier account,
    // applied within each group, so person 3 of group 2 stays last. Missing accounts sort first:
    // Nina (4) has no customer account and leads order 4, Abel (2) has no supplier account and
    // leads order 5.
    const std::pair<const char*, Texts> orders[] = {{"1", {"1", "2", "4", "3"}},
                                                    {"2", {"2", "4", "1", "3"}},
                                                    {"3", {"4", "1", "2", "3"}},
                                                    {"4", {"4", "1", "2", "3"}},
                                                    {"5", {"2", "4", "1", "3"}}};
    for (const auto& [order, codes] : orders) {
        const auto printout = Print("rlPartnerGroups", {{"pOrdenarLista", order}}, kPersons);
        EXPECT_EQ(Column(printout, kMember, 0), codes) << order;
        // Each group takes a page, even the third, which has nobody.
        EXPECT_EQ(printout.Find("Vazio").page, 3);
    }
}

TEST(PartnerGroups, RepeatsTheHeadingOnEveryPage) {
    // Codes 100 to 199 put 100 persons into the group that was empty, enough to run over to a
    // second page.
    const auto printout = Print("rlPartnerGroups", {{"pCodigoGruPessoa", "3"}}, kPersons + R"(
        with recursive codes (code) as (select 100 union all select code + 1 from codes where code < 199)
        insert into PESSOA (CODIGOPESSOA) select code from codes;
        insert into GRUPESSOACONTACTB (CODIGOGRUPESSOA, CODIGOPESSOA) select 3, CODIGOPESSOA from PESSOA where CODIGOPESSOA >= 100)");
    EXPECT_THAT(printout.Lines({kMember}), SizeIs(100));
    EXPECT_THAT(printout.pages, SizeIs(2));
    EXPECT_THAT(printout.Lines({kGroupHeading}), SizeIs(2));
}

TEST(PartnerGroups, RepeatsTheCaptionsOfTheListOnEveryPage) {
    const auto printout = Print("rlPartnerGroups", {{"pListaClienteFornec", "1"}}, R"(
        with recursive codes (code) as (select 1 union all select code + 1 from codes where code < 100)
        insert into GRUPESSOA (CODIGOGRUPESSOA) select code from codes)");
    EXPECT_THAT(printout.Lines({kGroup}), SizeIs(100));
    EXPECT_EQ(printout.Bands(2).at(1), kListCaptions);
}

TEST(PartnerGroups, TheOrderIsRequiredOnlyForPersons) {
    // The inner lambda copies `listing` because it runs later, when the matcher calls it and
    // `refusal` has already returned. The same empty pOrdenarLista is refused for opposite
    // reasons: with 0 it needs a value, and with 1 it may not be given at all.
    const auto refusal = [](const char* listing) {
        return [=] { PrintUnchecked("rlPartnerGroups", {{"pListaClienteFornec", listing}, {"pOrdenarLista", ""}}); };
    };
    EXPECT_THAT(refusal("0"), testing::ThrowsMessage<standin::UsageError>(testing::HasSubstr("needs a value")));
    EXPECT_THAT(refusal("1"), testing::ThrowsMessage<standin::UsageError>(
                                  testing::HasSubstr("pOrdenarLista does not apply with pListaClienteFornec = 1.")));
}

}  // namespace persons

namespace cross_references {

constexpr int kHeading = 8, kLine = 9, kBetween = 10;

/// Each line's code with its heading's, the latter first unless turned.
std::multiset<std::pair<std::string, std::string>> Pairs(const Printout& printout, bool turned) {
    // A multiset keeps duplicates, so a pair printed twice makes the comparison fail.
    std::multiset<std::pair<std::string, std::string>> pairs;
    std::string group;
    // The lines have to be read in printed order, since each belongs to the last heading seen
    // before it.
    for (const auto& line : printout.Lines({kHeading, kLine})) {
        const std::string& text = line.cells.at(0);
        if (line.band == kHeading) {
            // The code lies between the first ": " and the next space: "Conta Contábil: 12 Bancos"
            // gives 12, and so does "Conta : 12 Bancos".
            const auto start = text.find(": ") + 2;
            group = text.substr(start, text.find(' ', start) - start);
        } else {
            // Turning puts the pair back in the order of the plain listing when the headings show
            // the other side, so both groupings can be compared directly.
            pairs.insert(turned ? std::pair{text, group} : std::pair{group, text});
        }
    }
    return pairs;
}

TEST(CrossReferences, EveryGroupingAndOrderHoldsTheSamePairs) {
    for (const auto* report : {"rlCustomChartNarrativeGroups", "rlStandardChartNarrativeGroups", "rlStandardChartDefinition"}) {
        const auto plain = support::Print(support::Sample(), report);
        // The plain printout serves as the reference below, so it is first measured against the
        // record set.
        EXPECT_THAT(Pairs(plain, false), SizeIs(plain.outcome.mainDataSet.RecordCount())) << report;
        for (const std::string grouping : {"1", "2", "0", "3"}) {
            for (const auto* order : {"1", "2"}) {
                const auto other = support::PrintUnchecked(support::Sample(), report, {{"pQuebra", grouping}, {"poStep_1", order}});
                // Only grouping 2 turns the pairs; 0 and 3 are expected to act like 1.
                EXPECT_EQ(Pairs(other, grouping == "2"), Pairs(plain, false)) << report << grouping << order;
                for (int page = 1; page <= other.outcome.pages; ++page)
                    EXPECT_EQ(other.Bands(page).back(), kLine) << "no heading is left at the foot: " << report << grouping << order;
            }
        }
    }
}

// Accounts 12 and 14 read the same. The standard charts are copies of the companies'.
const std::string kPairs = R"(
    update PLANOESPEC set DESCRCONTA = 'Bancos' where CONTACTB = 14;
    insert into GRUPOHISTCTB (CODIGOGRUPOHISTCTB, DESCRGRUPOHISTCTB) values (1, 'Vendas'), (2, 'Compras'), (3, 'Taxas');
    insert into PLESPGRUPOHISTCTB (CODIGOEMPRESA, CONTACTB, CODIGOGRUPOHISTCTB) values (1, 11, 1), (1, 12, 1), (1, 12, 3), (1, 14, 2), (2, 11, 1);
    insert into PLPADGRUPOHISTCTB (CODIGOPADRAO, CONTACTB, CODIGOGRUPOHISTCTB)
    select CODIGOEMPRESA, CONTACTB, CODIGOGRUPOHISTCTB from PLESPGRUPOHISTCTB;
)" + kStandardCopy;

TEST(CrossReferences, HeadingsThatReadTheSameStayApartInTheOrderOfDescriptions) {
    // The two accounts named Bancos keep separate headings, with the lower code first. A break on
    // the description alone would put Compras, which belongs to account 14, under account 12.
    EXPECT_THAT(Print("rlCustomChartNarrativeGroups", {{"poStep_1", "2"}}, kPairs).Texts({kHeading, kLine}),
                ElementsAre("Conta Contábil: 12 Bancos", "1|Vendas", "3|Taxas", "Conta Contábil: 14 Bancos", "2|Compras",
                            "Conta Contábil: 11 Caixa", "1|Vendas"));
    EXPECT_THAT(
        Print("rlStandardChartNarrativeGroups", {{"poStep_1", "2"}}, kPairs).Texts({kHeading, kLine}),
        ElementsAre("Conta : 12 Bancos", "1|Vendas", "3|Taxas", "Conta : 14 Bancos", "2|Compras", "Conta : 11 Caixa", "1|Vendas"));
    // The update must follow kPairs, which creates the charts at its end. It gives both charts the
    // same name, so that only their codes separate them.
    const auto charts =
        Print("rlStandardChartDefinition", {{"poStep_1", "2"}}, kPairs + "update CFGPLANOPADRAO set DESCRPLANO = 'Geral';");
    EXPECT_THAT(charts.Texts({kHeading}), ElementsAre("Plano Padrão: 1 Geral", "Plano Padrão: 2 Geral"));
}

TEST(CrossReferences, EachOwnerStartsOnPageOneWithItsOwnHeading) {
    // The prefixes are compared letter by letter, and the two reports word the same heading
    // differently.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"rlCustomChartNarrativeGroups", "pCodigoEmpresa", "Grupo de Hístórico: "},
        {"rlStandardChartNarrativeGroups", "pCodigoPadrao", "Grupo Hístórico: "}};
    for (const auto& [report, owners, prefix] : cases) {
        const auto printout = Print(report, {{owners, "1;2"}, {"pQuebra", "2"}, {"pCodigoGrupoHistCtb", "1"}}, kPairs);
        EXPECT_THAT(PageNumbers(printout), ElementsAre(1, 1));
        // Group 1 is the last heading of the first owner and the only one of the second. It must
        // be printed again on the new page, without the blank line that separates groups.
        EXPECT_EQ(OnPage(printout, 2, {kHeading, kLine, kBetween}), prefix + "1 Vendas\n11|Cofre\n");
    }
}

TEST(CrossReferences, AnAccountListsTheChartsThatHaveIt) {
    const ParamValues params{{"pQuebra", "2"}, {"pContaCtb", "11;12"}};
    // Account 11 is in both charts, account 12 only in the first. The blank line comes between the
    // two accounts, not after the last.
    EXPECT_THAT(Print("rlStandardChartDefinition", params, kPairs).Texts({kHeading, kLine, kBetween}),
                ElementsAre("Conta: 11 Caixa", "1|Geral", "2|Rural", "", "Conta: 12 Bancos", "1|Geral"));
    // The line being printed when the user cancels is kept, so cancelling at the first call leaves
    // one.
    EXPECT_THAT(PrintAndCancel(1, "rlStandardChartDefinition", params, kPairs).Lines({kLine}), SizeIs(1));
}

}  // namespace cross_references

}  // namespace
}  // namespace listings

// What is configured on a chart: statement layouts, audit rules, ratios and revenues.
#include "tests/reports/listings/listings.h"

namespace listings {
namespace {

// Prints the listings of a chart's configuration and compares their bands, cell texts and page
// numbers with expected ones. The first test reads the shared sample books, while the others hand
// SQL to the Print helpers, which append it to the rows of the second company and build small
// books from it on each call. The order of that SQL matters, because the standard charts are
// copied from whatever accounts exist when the copy runs. Band numbers belong to one report, so
// constants of equal value can mean different bands in different listings.
constexpr int kHeader = SectionCabecalhoPagina;

// The size check comes first because two empty printouts would also compare equal.
TEST(Configuration, AStandardChartListsLikeItsCopyInTheSample) {
    for (const std::string listing : {"IncomeLayout", "FundsLayout", "StatementLayout", "InspectionRules", "Ratios", "Revenue"}) {
        const auto own = support::Print(support::Sample(), "rlCustomChart" + listing).Texts({8, 9});
        EXPECT_GT(own.size(), 10u) << listing;
        EXPECT_EQ(own, support::Print(support::Sample(), "rlStandardChart" + listing).Texts({8, 9})) << listing;
    }
}

namespace layouts {

constexpr int kLine = 8, kBlank = 9, kComponent = 10;

// Company 1 has layout 1 and company 2 layout 2, whose mask is wider. Each ends in an account.
const std::string kLayouts = R"(
    insert into CFGDRE (CODIGODRE, MASCCLASSIFDRE) values (1, '9.99.999'), (2, '9999');
    update CFGPLANOESPEC set CODIGODRE = CODIGOEMPRESA;
    insert into DRE (CODIGODRE, CONTADRE, CLASSIFCONTADRE, DESCRCONTADRE, NATUREZACONTADRE, TIPOCONTADRE, FORMULACONTADRE) values
        (1, 10, '1', 'Receitas', -1, 1, null), (1, 11, '1.01', 'Vendas', -1, 1, null), (1, 12, '1.01.001.01', 'Fundo', 1, 1, null),
        (1, 20, '2', 'Saldo', -1, 2, null), (1, 30, '3', 'Dobro', -1, 3, '[20] * 2'), (2, 10, '3', 'Tudo', 1, 1, null);
    insert into DREDETALHE (CODIGODRE, CONTADRE, CONTADRECALC, OPERACAO) values (1, 20, 10, 1), (1, 20, 11, 7), (1, 20, 12, 2);
    insert into CONTADREPLESP (CODIGOEMPRESA, CODIGODRE, CONTADRE, CONTACTB) values
        (1, 1, 10, 3), (1, 1, 11, 31), (1, 1, 12, 41), (1, 1, 30, 42), (2, 2, 10, 11);
)";

TEST(Layouts, AnAccountIsNumberOneBelowItsLine) {
    const auto printout = Print("rlCustomChartIncomeLayout", {kBothCompanies, {"pListarFormulas", "0"}}, kLayouts);
    // Asking for the component band too makes the exact match prove that none is printed when
    // pListarFormulas is 0.
    EXPECT_THAT(printout.Texts({kLine, kComponent}),
                ElementsAre("10|S|1|Receitas", "3|1.1|RECEITAS", "11|S|1.01|Vendas", "31|1.01.01|Vendas", "12|S|1.01.001.01|Fundo",
                            "41|1.01.001.01.001|Aluguéis", "20|S|2|Saldo", "30|S|3|Dobro", "42|3.1|Depreciação", "10|S|3|Tudo",
                            "11|3.0001|Cofre"));
    EXPECT_FALSE(printout.Has("Natureza"));
}

TEST(Layouts, ShowsSettingsAndComponentsAsAsked) {
    const auto full = Print("rlCustomChartIncomeLayout", {}, kLayouts);
    EXPECT_THAT(full.Texts({kComponent}), ElementsAre("Somar|10|Receitas", "11|Vendas", "Diminuir|12|Fundo", "[20] * 2"));

    // The value 2 swaps the components for the line's settings: type 2 shows as Calculada and
    // nature -1 as Credora.
    const auto settings = Print("rlCustomChartIncomeLayout", {{"pListarFormulas", "2"}}, kLayouts);
    EXPECT_EQ(settings.Find("20|S").Text(), "20|S|2|Saldo|Calculada|Credora|Movimento|Sim|Sempre");
    EXPECT_THAT(settings.Lines({kComponent}), IsEmpty());

    EXPECT_THAT(Print("rlChartIncomePlain", {}, kLayouts).Lines({kComponent}), SizeIs(3)) << "no formula text";
}

TEST(Layouts, ACompanyEndsAlsoOnAnAccountThatIsLeftOut) {
    const auto printout =
        Print("rlCustomChartIncomeLayout", {kBothCompanies, {"pImpSintetica", "1"}, {"pPularLinha", "1"}}, kLayouts);
    // Only layout lines remain here; accounts 3, 31, 41, 42 and 11 are dropped. Since the last row
    // of each layout is such an account, the change of company has to be noticed on a row that
    // prints nothing.
    EXPECT_THAT(Column(printout, kLine, 0), ElementsAre("10", "11", "12", "20", "30", "10"));
    EXPECT_THAT(PageNumbers(printout), ElementsAre(1, 1));
    EXPECT_THAT(printout.Bands(2), ElementsAre(kHeader, kBlank, kLine));
    EXPECT_EQ(printout.Find("Beta").page, 2);
    // Here the cancelling call, the third, adds no line, so two are left.
    EXPECT_THAT(PrintAndCancel(3, "rlCustomChartIncomeLayout", {}, kLayouts).Lines({kLine}), SizeIs(2));
}

TEST(Layouts, ThePlainListingsMaskEachLineByItsLayoutAndBreakOnFirstLevelGroups) {
    for (const auto* byGroup : {"0", "1"}) {
        const auto printout = Print("rlCustomChartIncomePlain", {kBothCompanies, {"pQuebraGrupo", byGroup}}, kLayouts);
        EXPECT_EQ(OnPage(printout, printout.Find("Beta").page, {kLine}), "10|T|3|Tudo\n11|3.0001|Cofre\n");
        EXPECT_THAT(OnPage(printout, 1, {kHeader}), testing::StartsWith("0001 Comercial Aurora Ltda|"));
        EXPECT_EQ(printout.pages.back().number, printout.outcome.pages) << "the numbering goes on";
    }
    // Groups 1, 2 and 3 of the mask 9.99.999.
    const auto printout = Print("rlChartIncomePlain", {{"pQuebraGrupo", "1"}}, kLayouts);
    EXPECT_THAT(printout.pages, SizeIs(3));
    EXPECT_EQ(OnPage(printout, 1, {kLine}), "10|T|1|Receitas\n11|T|1.01|Vendas\n12|T|1.01.001.01|Fundo\n");
    EXPECT_EQ(OnPage(printout, 2, {kLine}), "20|T|2|Saldo\n");
}

}  // namespace layouts

namespace formulas {

// Band 10 is the blank line in the listings of rules and revenues but the fraction bar in that of
// ratios. Likewise 11 and 12 are captions in the first and the remark and the closing band in the
// last.
constexpr int kItem = 8, kLine = 9, kBlank = 10, kBar = 10, kRemark = 11, kAfterRatio = 12;
constexpr int kRuleCaptions = 11, kAccountCaptions = 12, kAccountsStart = 13;

// Account 99 is gone. Standard charts 1 and 2 have the rules and accounts of the two companies.
const std::string kFormulas = R"(
    update PLANOESPEC set CTRLSALDO = 1 where CONTACTB = 11;
    update PLANOESPEC set CTRLSALDO = 2 where CONTACTB = 21;
    insert into PLESPREGRAAUDCTB (CODIGOEMPRESA, CODIGOREGRAAUDCTB, DESCRREGRAAUDCTB, ORIGEMDADO) values
        (1, 1, 'Caixa', 1), (1, 2, 'Vazia', 0), (1, 3, 'Outra', 2), (2, 1, 'Cofre', 1);
    insert into PLESPREGRAAUDCTBSEQ (CODIGOEMPRESA, CODIGOREGRAAUDCTB, TIPOREGRAAUDCTB, SEQ, CONTACTB, TIPOSALDO, OPERACAO) values
        (1, 1, 1, 1, 31, 5, 1), (1, 1, 1, 2, 12, 6, 2), (1, 1, 2, 1, 11, 3, 1), (1, 1, 2, 2, 99, 3, 1), (2, 1, 1, 1, 11, 1, 1);
    insert into PLESPINDICE (CODIGOEMPRESA, CODIGOINDICE, DESCRINDICE, TIPORESULTADO, OBSERVACAO, ORIGEMDADO) values
        (1, 1, 'Giro', 2, 'Gira [INDICE] vezes.', 1), (1, 2, 'Inteiro', 1, ' ', 2), (2, 1, 'Outro', 1, null, 1);
    insert into PLESPINDICESEQ (CODIGOEMPRESA, CODIGOINDICE, TIPOINDICE, SEQ, CONTACTB, TIPOSALDO, OPERACAO) values
        (1, 1, 1, 1, 1, 6, 1), (1, 1, 2, 1, 3, 2, 1), (1, 1, 2, 2, 4, 2, 2), (1, 2, 2, 1, 11, 5, 1);
    insert into PLESPRECEITA (CODIGOEMPRESA, CODIGORECEITA, DESCRRECEITA, ORIGEMDADO) values (1, 1, 'Vendas', 1), (1, 2, 'Nula', 0);
    insert into PLESPRECEITASEQ (CODIGOEMPRESA, CODIGORECEITA, SEQ, CONTACTB, TIPOSALDO, OPERACAO) values
        (1, 1, 1, 31, 4, 1), (1, 1, 2, 31, 3, 2);

    insert into PLPADREGRAAUDCTB (CODIGOPADRAO, CODIGOREGRAAUDCTB, DESCRREGRAAUDCTB)
    select CODIGOEMPRESA, CODIGOREGRAAUDCTB, DESCRREGRAAUDCTB from PLESPREGRAAUDCTB;
)" + kStandardCopy;

/// More controlled accounts in the first company and chart than a page holds.
const std::string kManyAccounts = R"(
    with recursive codes (code) as (select 100 union all select code + 1 from codes where code < 179)
    insert into PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA, NATURSALDO, CTRLSALDO)
    select 1, code, '1.9', 'Banco', 2, 1, 2 from codes;
)";

// Type 1 lines print as Origem before type 2 as Confronto. The line on account 99 is absent
// because no chart has that account, and balance type 6 leaves its cell empty. The controlled
// accounts follow the last rule of their company, with control 1 as Diário and 2 as Mensal. Cofre
// is among them because the update of account 11 names no company.
TEST(AuditRules, ListsEachCompanysRulesAndThenItsControlledAccounts) {
    const auto printout = Print("rlCustomChartInspectionRules", {kBothCompanies, {"pLinhaBranco", "0"}}, kFormulas);
    EXPECT_THAT(printout.Texts({kItem, kLine, kBlank}),
                ElementsAre("Regra 1 - Caixa", "1|Origem|31  Vendas|Saldo Atual|Somar", "2|Origem|12  Bancos|Diminuir",
                            "1|Confronto|11  Caixa|Débito|Somar", "Regra 2 - Vazia", "Regra 3 - Outra", "11  Caixa|Diário|Débito",
                            "21  Fornecedores|Mensal|Crédito", "Regra 1 - Cofre", "1|Origem|11  Cofre|Saldo Anterior|Somar",
                            "11  Cofre|Diário|Débito"));
    EXPECT_THAT(PageNumbers(printout), ElementsAre(1, 1));
    // When the accounts begin in the middle of a page they get their own starting band, not the
    // captions used at the top of a page.
    EXPECT_THAT(printout.Bands(2), ElementsAre(kHeader, kRuleCaptions, kItem, kLine, kAccountsStart, kLine));
}

TEST(AuditRules, OrdersTheLinesAsChosen) {
    // Rule 1 holds 31 (type 1, sequence 1), 12 (type 1, sequence 2) and 11 (type 2, sequence 1).
    // Order 2 puts sequence before type, 3 follows the account code and 4 the description. A value
    // that is none of the numbered orders gives type, then sequence.
    const std::pair<const char*, Texts> cases[] = {{"2", {"31  Vendas", "11  Caixa", "12  Bancos"}},
                                                   {"3", {"11  Caixa", "12  Bancos", "31  Vendas"}},
                                                   {"4", {"12  Bancos", "11  Caixa", "31  Vendas"}},
                                                   {"1; drop table DRE", {"31  Vendas", "12  Bancos", "11  Caixa"}}};
    for (const auto& [order, accounts] : cases) {
        // The controlled accounts are switched off because they print in the same band as the rule
        // lines and would add their own cells to the column.
        const auto printout =
            PrintUnchecked("rlCustomChartInspectionRules", {{"pOrdenarSeq", order}, {"pImpContasSaldo", "0"}}, kFormulas);
        EXPECT_EQ(Column(printout, kLine, 2), accounts) << order;
    }
}

TEST(AuditRules, FiltersByOriginButKeepsTheBlankLines) {
    // The rules of company 1 have origins 1, 0 and 2. An empty item in the list also admits origin
    // 0, so "1;;2" keeps all three, while 7 matches none.
    for (const auto& [origins, rules] : {std::pair{"1;2", 2}, {"0", 1}, {"1;;2", 3}, {"7", 0}}) {
        const auto printout = Print("rlCustomChartInspectionRules", {{"pFiltrarRegras", origins}}, kFormulas);
        EXPECT_THAT(printout.Lines({kItem}), SizeIs(rules)) << origins;
        // There is one blank line for each rule read, even for those filtered out.
        EXPECT_THAT(printout.Lines({kBlank}), SizeIs(3)) << origins;
    }
}

TEST(AuditRules, APageOfAccountsHasTheirHeadingAndTheirOwner) {
    // kManyAccounts must precede kFormulas, whose last statements copy the accounts into the
    // standard charts; in the other order the 80 extra accounts, 100 to 179, would be missing
    // there.
    const auto own = Print("rlCustomChartInspectionRules", {kBothCompanies}, kManyAccounts + kFormulas);
    EXPECT_THAT(OnPage(own, 2, {kHeader}), HasSubstr("Aurora"));
    EXPECT_EQ(own.Bands(2).at(1), kAccountCaptions);
    EXPECT_EQ(own.Bands(3).at(1), kRuleCaptions);

    const auto standard = Print("rlStandardChartInspectionRules", {{"pCodigoPadrao", "1;2"}}, kManyAccounts + kFormulas);
    const std::string rules = "Regras de Auditoria Plano Padrão|Seq.|Tipo|Conta|Saldo|Operação";
    const std::string accounts = "Contas Contábeis com Controle de Saldo|Conta|Controle|Natureza";
    // In the standard listing the accounts' heading arrives in the header band, both in mid-page
    // and as part of a page header. The numbering reaches 2 within chart 1 and restarts at 1 for
    // chart 2.
    EXPECT_THAT(standard.Texts({kHeader}),
                ElementsAre("Plano Padrão 1 - Geral|Página: 1|" + rules, accounts, "Plano Padrão 1 - Geral|Página: 2|" + accounts,
                            "Plano Padrão 2 - Rural|Página: 1|" + rules, accounts));
}

TEST(AuditRules, WhereverThePageEndsNoHeadingOrBlankLineIsStranded) {
    // The first rule grows line by line, pushing the next rule and the controlled accounts over the foot of the page.
    for (int lines = 48; lines <= 66; ++lines) {
        // The recursion yields sequences 0 to `lines`. Sequence 0 goes to rule 2 and the rest to
        // rule 1, so rule 1 has exactly `lines` lines and rule 2 has one.
        const std::string rules = kFormulas + R"(
            delete from PLESPREGRAAUDCTBSEQ;
            with recursive seqs (seq) as (select 0 union all select seq + 1 from seqs where seq < )" +
                                  std::to_string(lines) + R"()
            insert into PLESPREGRAAUDCTBSEQ (CODIGOEMPRESA, CODIGOREGRAAUDCTB, TIPOREGRAAUDCTB, SEQ, CONTACTB, TIPOSALDO)
            select 1, case seq when 0 then 2 else 1 end, 1, seq, 11, 5 from seqs;
            insert into PLPADREGRAAUDCTBSEQ (CODIGOPADRAO, CODIGOREGRAAUDCTB, TIPOREGRAAUDCTB, SEQ, CONTACTB, TIPOSALDO)
            select 1, CODIGOREGRAAUDCTB, 1, SEQ, 11, 5 from PLESPREGRAAUDCTBSEQ)";
        for (const auto* report : {"rlCustomChartInspectionRules", "rlStandardChartInspectionRules"}) {
            SCOPED_TRACE(report + (" " + std::to_string(lines)));
            const auto printout = Print(report, {{"pCodigoRegraAudCtb", "1;2"}}, rules);
            for (int page = 1; page <= printout.outcome.pages; ++page) {
                EXPECT_THAT(printout.Bands(page).back(), testing::AnyOf(kLine, kBlank));
                // Three bands are read since the two reports print the accounts' heading in
                // different ones.
                const auto headings = OnPage(printout, page, {kHeader, kAccountCaptions, kAccountsStart});
                EXPECT_THAT(headings, HasSubstr("Página: " + std::to_string(page)));
                // Equal first and last positions mean the heading occurs at most once on the page;
                // both are npos where it is absent.
                EXPECT_EQ(headings.find("Controle de Saldo"), headings.rfind("Controle de Saldo"));
            }
            // With rule 1 alone and no accounts, the blank line after the rule is the last thing
            // to print, and it must not open a page of its own.
            const auto alone = Print(report, {{"pCodigoRegraAudCtb", "1"}, {"pImpContasSaldo", "0"}}, rules);
            EXPECT_THAT(alone.Bands(alone.outcome.pages), Contains(kLine));
        }
    }
}

TEST(Ratios, PrintsTheNumeratorOverTheDenominator) {
    // Type 2 lines form the numerator and print first, although type 1 is stored first. Ratio 2
    // has no type 1 line and so no bar, and its remark of one space prints nothing. The [INDICE]
    // mark is printed as it stands.
    const auto printout = Print("rlCustomChartRatios", {kBothCompanies}, kFormulas);
    EXPECT_THAT(printout.Texts({kItem, kLine, kBar, kRemark}),
                ElementsAre("Índice 1 - Giro", "3     RECEITAS|Movimento|Somar", "4     DESPESAS|Movimento|Diminuir",
                            "x 100 =", "1     ATIVO|Média Período|Somar", "Gira [INDICE] vezes.", "Índice 2 - Inteiro",
                            "11     Caixa|Saldo Atual|Somar", "Índice 1 - Outro"));
    // Unlike the audit rules, the numbering goes on into the second company.
    EXPECT_THAT(PageNumbers(printout), ElementsAre(1, 2));
}

TEST(Ratios, OneThatIsFilteredOutStillPrintsItsRemark) {
    // The filter drops the heading, lines and bar of ratio 1, whose origin is 1, but its remark
    // and closing band still come first on the page.
    EXPECT_THAT(Print("rlCustomChartRatios", {{"pFiltrarIndices", "2"}}, kFormulas).Bands(1),
                ElementsAre(kHeader, kRemark, kAfterRatio, kItem, kLine, kAfterRatio));
}

TEST(Revenues, ListsEveryLineWhetherCancelledOrNot) {
    // A cancel at the first progress call cuts nothing here. Both lines name account 31 and stay
    // separate by sequence, and a revenue without lines still gets its blank line.
    EXPECT_THAT(PrintAndCancel(1, "rlCustomChartRevenue", {}, kFormulas).Texts({kItem, kLine, kBlank}),
                ElementsAre("Receita 1 - Vendas", "1|31     Vendas|Crédito|Somar", "2|31     Vendas|Débito|Diminuir", "",
                            "Receita 2 - Nula", ""));
}

}  // namespace formulas

}  // namespace
}  // namespace listings

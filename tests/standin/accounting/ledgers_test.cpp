// The ledger and the managerial ledger.
#include <algorithm>
#include <map>
#include <ranges>
#include <tuple>
#include <vector>

#include "host/format.h"
#include "host/sql.h"
#include "tests/standin/accounting/provider_test.h"

using testing::ElementsAre;

// The tests of the plain ledger and of the ledger by centre share this fixture. Both ledgers can
// be read whole or, with pLerAoAvancar, piece by piece as the cursor moves on, and much of what
// follows checks that the two ways give the same lines while the second holds fewer of them at
// once.
class Ledger : public FirstQuarter {
protected:
    Texts Lines(const Inputs& inputs, const std::string& columns) {
        return Rows(Result("TnCtbDPConsultaContaCtb", inputs), columns);
    }
    Texts CentreLines(const Inputs& inputs, const std::string& columns) {
        return Rows(Result("TnCtbDPConsultaRazaoGer", inputs), columns);
    }
};

TEST_F(Ledger, HeadsEachAccountAndRunsItsBalance) {
    // A heading has no date or key and carries the opening balance, from which the lines run on:
    // 3000 + 500,5 = 3500,5, and less 200 it is 3300,5. Account 31 opens at 0,00C, so even a zero
    // stands on a side. Entry 9 has no account on its other side, and its counterpart stays empty.
    EXPECT_THAT(Lines({{"pContaCtb", "11;23;31"}},
                      "CONTACTB;DATALCTOCTB;VALORSALDOANT;VALORLCTODEB;VALORLCTOCRED;VALORSALDODEB;VALORSALDOCRED;HISTORICO;"
                      "CONTRAPARTIDA;CHAVELCTOCTB;NUMERODCTO;APELIDOESTAB"),
                ElementsAre("11||3000|0|0|3.000,00D||||||", "11|20/01/2024|0|500,5|0|3.500,50D||Venda à vista|31|5||Filial",
                            "11|10/03/2024|0|0|200|3.300,50D||Pagamento de aluguel||9||Filial", "23||10000|0|0||10.000,00C|||||",
                            "31||0|0|0||0,00C|||||", "31|15/01/2024|0|0|3000||3.000,00C|Venda a prazo|14|4|NF-1|Matriz",
                            "31|20/01/2024|0|0|500,5||3.500,50C|Venda à vista|11|5||Filial"));
}

TEST_F(Ledger, OrdersByDateBranchAndKeyAndOpensWithTheLoadsOfThePeriod) {
    // Entry 11 debits and credits the same account, so it must give two lines, the debit first:
    // 3.009,00 and back to 3.000,00. It is of branch 1, and so comes before entry 5 of the same
    // day, which is of branch 2, although its key is larger.
    Change(R"(insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB)
              values (1, 11, 1, '2024-01-20', 11, 11, 9))");
    // The period starts before the initial load of 1000, yet the heading opens with it, as no
    // entry line would show it.
    EXPECT_THAT(Lines({{"pContaCtb", "11"}, {"pDataInicial", "01/01/2022"}}, "CHAVELCTOCTB;VALORSALDODEB"),
                ElementsAre("|1.000,00D", "1|3.000,00D", "11|3.009,00D", "11|3.000,00D", "5|3.500,50D", "9|3.300,50D"));
}

TEST_F(Ledger, DropsIdleAccountsAndCustomersOnRequest) {
    // The group makes accounts 14 to 15 those of customers, which the second step hides.
    Change(R"(insert into GRUPESSOA (CODIGOGRUPESSOA, INTCONTACLIINI, INTCONTACLIFIM) values (1, 14, 15);
              update CFGPLANOESPEC set CODIGOGRUPESSOA = 1)");
    Inputs inputs{{"pContaCtb", "13;17"}, {"pDataInicial", "01/02/2024"}};
    // Account 14 has a heading and one entry, account 17 only its heading. So 17 survives the
    // hiding of customers and goes when idle accounts are left out.
    EXPECT_THAT(Lines(inputs, "CONTACTB"), ElementsAre("14", "14", "17"));
    inputs.emplace_back("pOcultarClienteFornecedor", "1");
    EXPECT_THAT(Lines(inputs, "CONTACTB"), ElementsAre("17"));
    inputs.emplace_back("pContasSemMov", "0");
    EXPECT_THAT(Lines(inputs, "CONTACTB"), ElementsAre());
}

TEST_F(Ledger, ReadForwardHoldsOneAccountAtATimeAndGivesTheSameLines) {
    // The lines, and the most that the result held at once.
    const auto walk = [](TnClientDataSet& lines) {
        std::pair<Texts, int> read{{}, 0};
        for (lines.First(); !lines.Eof(); lines.Next()) {
            read.first.push_back(lines["CONTACTB"].AsString() + "|" + lines["CHAVELCTOCTB"].AsString() + "|" +
                                 lines["VALORSALDODEB"].AsString() + lines["VALORSALDOCRED"].AsString());
            // The count is taken at each line, since a result that is read forward replaces its
            // rows as the cursor moves on.
            read.second = std::max(read.second, lines.RecordCount());
        }
        return read;
    };
    for (const Inputs& inputs : {Inputs{}, Inputs{{"pContaCtb", "11;31"}}, Inputs{{"pContasSemMov", "0"}}}) {
        const auto [whole, wholeHeld] = walk(Result("TnCtbDPConsultaContaCtb", inputs));
        std::map<std::string, int> ofAccount;
        // Lines per account, with the heading included, as the result holds that as well.
        for (const auto& line : whole) ++ofAccount[line.substr(0, line.find('|'))];
        // With a single account, holding one at a time would be the same as holding them all.
        ASSERT_GT(ofAccount.size(), 1U);

        Inputs forward = inputs;
        forward.emplace_back("pLerAoAvancar", "1");
        const auto [read, mostHeld] = walk(Result("TnCtbDPConsultaContaCtb", forward));
        EXPECT_EQ(read, whole);
        // Equal and not merely smaller: the longest account is held whole, and never together with
        // rows of another.
        EXPECT_EQ(mostHeld, std::ranges::max(ofAccount | std::views::values));
    }
}

TEST_F(Ledger, ReadForwardHandsALargeAccountOnInPiecesInTheOrderOfDateBranchAndKey) {
    // Of each day and branch, the larger keys have the smaller amounts, so that the side's index holds them last key first.
    constexpr int entries = 2400;
    // N runs over 90 days from 1 January to 30 March, so each day gets 26 or 27 entries. As 90 is
    // even, N and N + 90 fall on the same branch as well as the same day, and only the key is left
    // to order them.
    Change("with recursive N (N) as (select 1 union all select N + 1 from N where N < " + std::to_string(entries) + R"()
            insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB)
            select 1, 1000 + N, 1 + N % 2, date('2024-01-01', '+' || (N % 90) || ' days'), 11, 31, 10000 - N from N)");
    const auto walk = [](TnClientDataSet& lines) {
        std::pair<std::vector<std::tuple<TData, TCodigo, TCodigo>>, int> read{{}, 0};
        for (lines.First(); !lines.Eof(); lines.Next()) {
            // Headings have no key and account 31 is there only to be passed over, so the list
            // holds the entries of account 11 alone. Tuples compare by date, then branch, then
            // key, which is the order to be checked.
            if (lines["CONTACTB"].AsInteger() == 11 && !lines["CHAVELCTOCTB"].IsNull())
                read.first.emplace_back(lines["DATALCTOCTB"].AsDate(), lines["CODIGOESTAB"].AsInteger(),
                                        lines["CHAVELCTOCTB"].AsInteger());
            read.second = std::max(read.second, lines.RecordCount());
        }
        return read;
    };
    const auto [whole, wholeHeld] = walk(Result("TnCtbDPConsultaContaCtb", {{"pContaCtb", "11;31"}}));
    // More than the 2400 added, because the books have entries of their own in this account.
    EXPECT_GT(whole.size(), static_cast<std::size_t>(entries));
    EXPECT_TRUE(std::ranges::is_sorted(whole));
    // The check for order lets equal neighbours pass, so an entry given twice, as could happen
    // where two pieces meet, has to be looked for separately.
    EXPECT_EQ(std::ranges::adjacent_find(whole), whole.end());

    const auto [read, mostHeld] = walk(Result("TnCtbDPConsultaContaCtb", {{"pContaCtb", "11;31"}, {"pLerAoAvancar", "1"}}));
    EXPECT_EQ(read, whole);
    // The account alone has over 2400 lines, so fewer than 1200 held at once shows that it was
    // divided.
    EXPECT_LT(mostHeld, entries / 2);
}

// A day's rows are read into the places of the day before, and the index gives a day's rows in no order of their own: nothing of
// one entry stays in the line of another.
TEST_F(Ledger, EachLineHoldsItsOwnEntryAlone) {
    // The keys go in out of order, and a row with long texts stands beside rows with short ones or
    // with nulls. A text or a null left over from a neighbour would show in the columns listed
    // below.
    Change(R"(insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CODIGOESTAB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB,
                                   CODIGOORIGLCTOCTB, CODIGOHISTCTB, COMPLHIST, NUMERODCTO) values
              (1, 102, '2024-01-05', 1, 11,   31, 20, 'ZZ',    1, 'curto',                            'NF-7'),
              (1, 101, '2024-01-05', 1, 11,   31, 10, 'LN', null, 'um complemento bem mais comprido', null),
              (1, 104, '2024-01-06', 1, 11, null,  5, 'LN', null, null,                               null),
              (1, 103, '2024-01-06', 1, 41,   11,  7, 'AI', null, 'x',                                'D-1'),
              (1, 105, '2024-01-06', 1, 11, null,  3, 'LN', null, null,                               null))");
    // Both ways of reading must give the same lines. Entry 103 credits account 11, so it shows 7
    // on the credit side and account 41 as its counterpart.
    for (const char* forward : {"0", "1"})
        EXPECT_THAT(
            Lines({{"pContaCtb", "11"}, {"pDataInicial", "05/01/2024"}, {"pDataFinal", "06/01/2024"}, {"pLerAoAvancar", forward}},
                  "CHAVELCTOCTB;VALORLCTODEB;VALORLCTOCRED;HISTORICO;CONTRAPARTIDA;NUMERODCTO;ORIGEMLCTO"),
            ElementsAre("|0|0||||", "101|10|0|um complemento bem mais comprido|31||LN", "102|20|0|Venda curto|31|NF-7|ZZ",
                        "103|0|7|x|41|D-1|AI", "104|5|0||||LN", "105|3|0||||LN"))
            << forward;
}

// Each side's accounts and branches are found by going from one to the next in its index: those whose rows the selection leaves
// out, or that have none on a side, neither end the walk nor show, and the lines counted ahead are those listed, not those of
// another company.
TEST_F(Ledger, ReadForwardFindsTheAccountsAndBranchesThatTheSelectionKeepsAndCountsTheirLinesAhead) {
    Change(
        R"(insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, VALORLCTOCTB, CODIGOORIGLCTOCTB)
              values (1, 11, 1, '2024-02-01', 12, 50, 'AI'), (2, 1, 2, '2024-02-01', 12, 70, 'LN'))");
    // The count ahead has room for a heading for each account selected, of the chart's 21 or of those listed.
    const struct {
        Inputs inputs;
        Texts lines;
        // The number of accounts that may get a heading, whether or not they are listed in the
        // end.
        int selected;
    } cases[] = {
        {{{"pFiltroOrigemLcto", "AI"}, {"pDataInicial", "01/02/2024"}},
         {"11||3500,5", "11|9|0", "12||8200", "12|7|0", "14||3000", "14|7|0", "41||800", "41|8|0"},
         21},
        {{{"pFiltroOrigemLcto", "AI"}, {"pCodigoEstab", "2"}},
         {"11||0", "11|5|0", "11|9|0", "31||0", "31|5|0", "41||0", "41|8|0"},
         21},
        {{{"pContaCtb", "12;41"}, {"pCodigoEstab", "1"}, {"pDataInicial", "01/02/2024"}}, {"12||8200", "12|11|0", "12|7|0"}, 2},
    };
    for (const auto& [inputs, expected, selected] : cases) {
        Inputs forward = inputs;
        forward.insert(forward.end(), {{"pContasSemMov", "0"}, {"pLerAoAvancar", "1"}});
        // Without this the filters of the case before would still apply, as a provider keeps its
        // inputs.
        ForgetInputs();
        auto& ledger = Process("TnCtbDPConsultaContaCtb", forward);
        const Texts lines = Rows(ledger.FindComponent("nClientDataSet"), "CONTACTB;CHAVELCTOCTB;VALORSALDOANT");
        EXPECT_EQ(lines, expected);
        // A heading has an empty key and so two bars in a row; a line of an entry has none, since
        // its key and amount are always there.
        const auto postings =
            std::ranges::count_if(lines, [](const std::string& line) { return line.find("||") == std::string::npos; });
        // The count is an upper bound and not the number of lines listed. In the last case two
        // entries and two selected accounts give 4, while only three lines are shown, because
        // account 41 has no movement and loses its heading.
        EXPECT_EQ(ledger.GetPropertyValue("QtdLinhas").AsInteger(), postings + selected);
    }
}

// The lines counted ahead are those that the ledger lists, whatever the selection leaves out: rows without an account on a side, of
// the period or not, in either branch; both sides to one account; other companies; origins left out; the closing entries of the
// functional currency.
TEST_F(Ledger, ReadForwardCountsAheadTheLinesThatItLists) {
    Change(R"(
        insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB,
                             CODIGOORIGLCTOCTB)
            values (1, 21, 1, '2024-02-05', 11, null, 7, 'LN'), (1, 22, 2, '2024-02-06', null, 31, 8, 'LN'),
                   (1, 23, 1, '2024-02-07', 12, 12, 9, 'LN'), (1, 24, 2, '2023-06-01', 17, null, 10, 'LN'),
                   (1, 25, 2, '2024-06-01', null, 42, 10, 'LN'), (1, 26, 1, '2024-02-08', 11, 31, 11, 'ZZ'),
                   (1, 27, 2, '2024-02-09', 41, 11, 12, 'AI'), (1, 28, 1, '2024-02-10', null, null, 1, 'LN'),
                   (2, 1, 1, '2024-02-01', 12, 11, 70, 'LN');
        insert into OPCAOMOEDAFUNCIONAL (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, CODIGOMOEDA)
            values (1, 1, '2020-01-01', 1), (1, 2, '2020-01-01', 1);
        insert into ZERAMENTOCTBMOEDA (CODIGOEMPRESA, CHAVEZERAMENTO, CODIGOESTAB, DATAZERAMENTO, CONTACTBDEB, CONTACTBCRED,
                                       VALORZERAMENTO, CODIGOHISTCTB)
            values (1, 1, 1, '2024-03-31', 31, 24, 7, 3), (1, 2, 2, '2024-03-31', null, 24, 9, 3);
        insert into GRUPESSOA (CODIGOGRUPESSOA, INTCONTACLIINI, INTCONTACLIFIM) values (1, 14, 15);
        update CFGPLANOESPEC set CODIGOGRUPESSOA = 1)");
    // The count ahead has room for a heading for each account selected: the chart's 21, or 18 without those of customers.
    const struct {
        Inputs inputs;
        int selected;
    } cases[] = {
        {{}, 21},
        {{{"pFiltroOrigemLcto", "ZZ;AI"}, {"pDataInicial", "01/02/2024"}}, 21},
        {{{"pTipoSaldoCtb", "1"}}, 21},
        {{{"pCodigoMoeda", "1"}}, 21},
        {{{"pCodigoEstab", "1;2"}}, 21},
        {{{"pDataInicial", "05/02/2024"}, {"pDataFinal", "07/02/2024"}}, 21},
        {{{"pOcultarClienteFornecedor", "1"}}, 18},
    };
    // The second settings let through only what their own filter of dates and origin allows, on
    // top of the inputs. Every selection is counted under both, so the count ahead must apply the
    // same conditions as the reading.
    const standin::Settings entryFilters[] = {{}, {.entryFilter = TFiltroLctoCtb{{TData{2024, 2, 1}, TData{2024, 2, 29}}, "LN"}}};
    for (const auto& settings : entryFilters) {
        Change("", settings);
        for (const auto& [inputs, selected] : cases) {
            Inputs forward = inputs;
            forward.emplace_back("pLerAoAvancar", "1");
            // Each case starts from no inputs, or a selection would narrow the next one.
            ForgetInputs();
            auto& ledger = Process("TnCtbDPConsultaContaCtb", forward);
            const Texts lines = Rows(ledger.FindComponent("nClientDataSet"), "CHAVELCTOCTB");
            // Here the key is the only column, so an empty text is a heading.
            const auto postings = std::ranges::count_if(lines, [](const std::string& key) { return !key.empty(); });
            EXPECT_EQ(ledger.GetPropertyValue("QtdLinhas").AsInteger(), postings + selected)
                << inputs.size() << " inputs from " << (inputs.empty() ? "" : inputs.front().first)
                << (settings.entryFilter ? ", with the entry filter" : "");
        }
    }
}

TEST_F(Ledger, LinesAddUpToTheAccountBalances) {
    const Inputs variants[] = {{}, {{"pCodigoEstab", "2"}}, {{"pTipoSaldoCtb", "1"}}, {{"pCodigoMoeda", "1"}}};
    // Taken as a copy, because the inputs for the balances are added to it further down.
    for (Inputs inputs : variants) {
        // Opening balance, debits and credits, in that order, starting at 0 for a new account. The
        // map sorts by account code, and the result is compared as a list, so the balances have to
        // come in that order too.
        std::map<TCodigo, std::array<double, 3>> sums;
        auto& lines = Result("TnCtbDPConsultaContaCtb", inputs);
        for (; !lines.Eof(); lines.Next())
            for (int at = 0; const char* column : {"VALORSALDOANT", "VALORLCTODEB", "VALORLCTOCRED"})
                sums[lines["CONTACTB"].AsInteger()][at++] += lines[column].AsFloat();
        Texts added;
        for (const auto& [account, sum] : sums)
            added.push_back(
                Juntar(Texts{std::to_string(account), FloatToStr(sum[0]), FloatToStr(sum[1]), FloatToStr(sum[2])}, "|"));

        // The ledger has neither titles nor totals, so the balances must leave out theirs to list
        // the same accounts.
        inputs.insert(inputs.end(), {{"pTotalizarSintetica", "0"}, {"pListarContasMovimentoZero", "0"}});
        EXPECT_EQ(added, Rows(Result(accountBalances, inputs), "CONTACTB;SALDOANTERIOR;DEBITO;CREDITO"));
    }
}

TEST_F(Ledger, GroupsSharesByAccountAndCentre) {
    // Ordem tells the rows apart: 1 heads the account, 2 a centre within it, 3 is an opening
    // balance, and entries have none. The centres' openings make up the account's, 600 + 200 =
    // 800. The balance runs for the whole account, so after the entry of 200 it is 1.000,00D and
    // not the 800 of centre 2. Centre 3 is listed although it has only an opening balance.
    EXPECT_THAT(CentreLines({{"pTipoMesclarPlano", "2"}, {"pContaCtb", "41"}, {"pDataInicial", "01/02/2024"}},
                            "Ordem;Data;Historico;ValorLctoGer;ContaCtb;CodigoCentroCusto;NaturezaLctoGer;Saldo"),
                ElementsAre("1||Conta: 41 - 4.1   Aluguéis|||||", "3|31/01/2024|Saldo  Anterior|800|41|41|1|800,00D",
                            "2||Centro de Custo: 2 - 1.1   Administração|||||", "3|31/01/2024|Saldo Anterior|600|2|2|1|600,00D",
                            "|10/03/2024|Pagamento de aluguel|200|41|2|1|1.000,00D", "2||Centro de Custo: 3 - 1.2   Comercial|||||",
                            "3|31/01/2024|Saldo Anterior|200|3|3|1|200,00D", "5|31/03/2024||||||"));
}

TEST_F(Ledger, GroupsSharesByCentreAndAccountWithTheBalanceAskedFor) {
    // Entry 6 is of 800 in the ledger, but 200 of it is this centre's share, and only the share
    // moves the balance: 3000 + 500,5 - 200 = 3300,5 on the credit side.
    Inputs inputs{{"pCodigoCentroCusto", "3"}, {"pDataInicial", "16/01/2024"}};
    const std::string columns = "Ordem;Sequencia;ValorLctoCtb;ValorLctoGer;NaturezaLctoGer;Saldo";
    EXPECT_THAT(CentreLines(inputs, columns),
                ElementsAre("1|||||", "3||-3000|-3000|1|3.000,00C", "2|||||", "3||3000|3000|-1|3.000,00C",
                            "|5|500,5|500,5|-1|3.500,50C", "2|||||", "3||0|0|1|0,00D", "|6|800|200|1|3.300,50C"));
    // The balance now runs for the account within the centre and not for the centre: account 41
    // starts there at 0 and ends at 200,00D.
    inputs.emplace_back("pListarSaldo", "2");
    EXPECT_EQ(CentreLines(inputs, columns).back(), "|6|800|200|1|200,00D");
}

class CentreLedger : public Ledger {
protected:
    /// Centre 3 and account 42 come before centre 2 and account 41 in their charts, against the order of their codes.
    CentreLedger() {
        // Centre 2 moves to 1.3, behind centre 3 at 1.2, and account 42 to 4.0, ahead of account
        // 41 at 4.1. A ledger sorted by code instead of by classification would now give itself
        // away.
        Change(
            "update CENTROCUSTO set CLASSIFCENTROCUSTO = '1.3' where CODIGOCENTROCUSTO = 2;"
            "update PLANOESPEC set CLASSIFCONTA = '4.0' where CONTACTB = 42;");
    }

    // Ordem has to stay first, since the tests tell headings and entries by how a line starts, and
    // the text second, where the headings are cut out.
    static constexpr char columns[] = "Ordem;Historico;Sequencia;ContaCtb;CodigoCentroCusto;Saldo";

    /// The lines, and the most that the result held at once.
    static std::pair<Texts, int> Walk(TnClientDataSet& lines) {
        // The lines are kept as texts, because a result read forward lets go of its rows as it
        // moves on.
        std::pair<Texts, int> read{{}, 0};
        for (lines.First(); !lines.Eof(); lines.Next()) {
            Texts cells;
            for (const std::string& column : StrToStrArray(columns)) cells.push_back(lines[column].AsString());
            read.first.push_back(Juntar(cells, "|"));
            read.second = std::max(read.second, lines.RecordCount());
        }
        return read;
    }
};

TEST_F(CentreLedger, ReadForwardHoldsASheetAtATimeAndGivesTheSameLinesInTheChartsOrder) {
    // By centre, by account, and one centre with the other kind of balance.
    const Inputs variants[] = {{}, {{"pTipoMesclarPlano", "2"}}, {{"pCodigoCentroCusto", "2"}, {"pListarSaldo", "2"}}};
    for (const Inputs& inputs : variants) {
        const auto [whole, wholeHeld] = Walk(Result("TnCtbDPConsultaRazaoGer", inputs));
        // A sheet's rows start at its heading, or at its group's when it is the group's first.
        std::vector<int> sheets;
        for (std::size_t line = 0; line < whole.size(); ++line) {
            // A group starts with its heading and its opening balance, so the first heading of a
            // sheet stands two lines after it and opens no new sheet. For example, rows of 1, 3,
            // 2, 3 and an entry are one sheet of five; the next 2 begins another.
            const bool firstOfGroup = line >= 2 && whole[line - 2].starts_with("1|");
            if (sheets.empty() || whole[line].starts_with("1|") || (whole[line].starts_with("2|") && !firstOfGroup))
                sheets.push_back(0);
            ++sheets.back();
        }
        const int longest = std::ranges::max(sheets);
        // With one sheet, holding a sheet at a time could not be told from holding the whole.
        ASSERT_GE(sheets.size(), 2U);

        Inputs forward = inputs;
        forward.emplace_back("pLerAoAvancar", "1");
        const auto [read, mostHeld] = Walk(Result("TnCtbDPConsultaRazaoGer", forward));
        EXPECT_EQ(read, whole);
        // Exactly the longest sheet: nothing of the one before stays, and none of these short ones
        // is divided.
        EXPECT_EQ(mostHeld, longest);
    }

    Texts headings;
    for (const std::string& line : Walk(Result("TnCtbDPConsultaRazaoGer")).first)
        if (line.starts_with("1|") || line.starts_with("2|")) headings.push_back(line.substr(2, line.find('|', 2) - 2));
    EXPECT_THAT(headings, ElementsAre("Centro de Custo: 3 - 1.2   Comercial", "Conta: 31 - 3.1   Vendas",
                                      "Conta: 41 - 4.1   Aluguéis", "Centro de Custo: 2 - 1.3   Administração",
                                      "Conta: 42 - 4.0   Depreciação", "Conta: 41 - 4.1   Aluguéis"));
}

TEST_F(CentreLedger, ALongSheetComesInBatchesAndRunsItsBalanceOn) {
    // 2500 entries of 1 each, with keys from 101 to 2600, are spread over February 1 to 28, and
    // each is given whole to centre 3. The second insert takes only keys above 100, so the entries
    // of the books keep their shares.
    Change(R"(with recursive N (I) as (select 1 union all select I + 1 from N where I < 2500)
              insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CODIGOESTAB, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB)
              select 1, 100 + I, date('2024-02-01', '+' || (I % 28) || ' day'), 1, 41, 12, 1 from N;
              insert into LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB, DATALCTOCTB, CONTACTB, NATURLCTOCTB, CODIGOCENTROCUSTO, VALORLCTOGER)
              select 1, CHAVELCTOCTB, DATALCTOCTB, 41, 1, 3, 1 from LCTOCTB where CHAVELCTOCTB > 100)");
    const Inputs inputs{{"pTipoMesclarPlano", "2"}, {"pContaCtb", "41"}, {"pCodigoCentroCusto", "3"}, {"pLerAoAvancar", "1"}};
    const auto [lines, mostHeld] = Walk(Result("TnCtbDPConsultaRazaoGer", inputs));
    // The 2500 entries and the share of 200 that the centre already had.
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with('|'); }), 2501);
    EXPECT_EQ(lines.back(), "||2591|41|3|2.700,00D");
    // Far below the 2501 entries, so this sheet was not held whole.
    EXPECT_LE(mostHeld, 1004);
}

TEST_F(CentreLedger, ListsTheEntriesAloneInTheOrderAskedForAsTheRowsSortedSo) {
    const std::string entry = "Sequencia;NaturezaLctoGer;ContaCtb;CodigoCentroCusto;Data;CodigoEstab;ValorLctoGer";
    // The number is the grouping, the text the order asked for. The last order names CodigoEstab
    // twice; the second mention can change nothing, as the rows are already sorted by it, but it
    // must be accepted.
    const std::pair<const char*, const char*> orders[] = {
        {"1", "CodigoCentroCusto;Data;CodigoEstab;ContaCtb"},
        {"2", "ContaCtb;Data;CodigoEstab;CodigoCentroCusto"},
        {"2", "CodigoEstab;ContaCtb;Data;CodigoEstab;CodigoCentroCusto"},
    };
    for (const auto& [grouping, order] : orders) {
        SCOPED_TRACE(order);
        const Inputs inputs{{"pTipoMesclarPlano", grouping}, {"pDataInicial", "01/01/2023"}};
        auto& whole = Result("TnCtbDPConsultaRazaoGer", inputs);
        // Sorting the whole result mixes headings and openings with the entries. They have no
        // sequence, which is the first column here, so their lines start with a bar and are
        // dropped below.
        whole.SetIndexFieldNames(order);
        Texts sorted = Rows(whole, entry);
        std::erase_if(sorted, [](const std::string& line) { return line.starts_with('|'); });
        // Enough lines must be left for their order to mean something.
        ASSERT_GT(sorted.size(), 5U);

        Inputs asked = inputs;
        asked.insert(asked.end(), {{"pOrdenarPor", order}, {"pLerAoAvancar", "1"}});
        // Nothing is dropped on this side: with an order asked for, the provider itself must leave
        // headings and openings out.
        EXPECT_EQ(Rows(Result("TnCtbDPConsultaRazaoGer", asked), entry), sorted);
    }
}

// A request on its way to the plug-in: its values, the form, the book dialog, the main query and the caller's rows.
#include <algorithm>
#include <ranges>

#include "standin/engine/variables.h"
#include "tests/standin/engine/engine_fixture.h"

namespace engine_test {
namespace {

using ParamKind = ParamDefinition::Kind;

// Each test changes the inherited `definition`, `request`, `script` or `books` and then calls
// Print, so whatever a test leaves set still holds for its next Print.
struct Requests : EngineFixture {
    Requests() {
        // The names look like classifications so that matching by level can be told from matching
        // by prefix: '1.1.01' lies under '1.1', '1.10' does not. The fourth holds a quote and a
        // colon, which a query must take as plain text.
        books = support::Books(R"(
            insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, '1.1'), (2, '1.1.01'), (3, '1.10'), (4, 'd''Or :x');
            insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, DATAINICIOATIV) values (1, 1, '2020-02-01'), (1, 2, null), (2, 1, null);)");
        // The order matters: values are typed into the form in this order, so the change handler
        // of a later parameter can undo an earlier one.
        definition.params = {
            {.name = "pCodes", .defaultValue = "1..9", .kind = ParamKind::Selection, .required = true},
            {.name = "pDate", .kind = ParamKind::Date},
            {.name = "pNumber", .kind = ParamKind::Integer},
            {.name = "pSheet", .kind = ParamKind::Integer, .minimum = 1},
            {.name = "pText"},
            {.name = "pInclLivroFol", .defaultValue = "1", .kind = ParamKind::Choice, .choices = {{"0", "Não"}, {"1", "Sim"}}},
            {.name = "pHidden", .hidden = true},
        };
    }

    // Prints with whatever the request holds at that moment, so set it up first. The words need
    // only be part of the message.
    void ExpectRefusal(const std::string& words) {
        EXPECT_THAT([&] { Print(); }, ThrowsMessage<UsageError>(HasSubstr(words)));
    }

    // Moves the cursor of the rows it is given and leaves it past the last one.
    static std::string Column(TnClientDataSet& rows, int column) {
        TnStringArray values;
        for (rows.First(); !rows.Eof(); rows.Next()) values.push_back(rows.Fields(column).AsString());
        return Juntar(values, " ");
    }
};

TEST_F(Requests, WrongValuesAreRefusedByName) {
    // Names match without regard to case, so pText and PTEXT are one parameter given twice, even
    // with equal values. 2147483648 is one above the largest 32-bit integer. The blank pCodes is
    // refused although the parameter has a default: a blank that is given does not fall back to
    // 1..9.
    const std::pair<ParamValues, const char*> cases[] = {
        {{{"pOther", "1"}}, "no parameter pOther"},
        {{{"pHidden", "1"}}, "pHidden of main cannot be set"},
        {{{"pText", "a"}, {"pDate", ""}, {"PTEXT", "a"}}, "pText is given twice"},
        {{{"pDate", "30/02/2025"}}, "pDate takes a date"},
        {{{"pNumber", "1x"}}, "pNumber takes a whole number"},
        {{{"pNumber", "2147483648"}}, "pNumber takes a whole number from -2147483648 to 2147483647, not \"2147483648\""},
        {{{"pSheet", "0"}}, "pSheet takes a whole number from 1 to 2147483647, not \"0\""},
        {{{"pCodes", "1;5..1"}}, "pCodes selects nothing with \"1;5..1\": the interval 5..1 ends before it starts"},
        {{{"pCodes", "1 or 1=1"}}, "pCodes takes a selection"},
        {{{"pInclLivroFol", "2"}}, "one of 0 (Não), 1 (Sim)"},
        {{{"pCodes", " "}}, "pCodes needs a value"},
    };
    for (const auto& [values, words] : cases) {
        request.params = values;
        ExpectRefusal(words);
    }
}

// The request names pdate first, yet pCodes must be typed first: its handler sets pDate to
// 01/01/2000 and would otherwise wipe out the date asked for.
TEST_F(Requests, ValuesAreTypedInTheDefinitionsOrderAfterTheFormLoadedEachOne) {
    std::string changes;
    script.change = [&](TnrwReport& report, TnpqParamItem& param) {
        changes += param.Name() + "=" + param.GetAsString() + " ";
        if (param.Is("pCodes")) report.EdFindFieldControl("pDate").SetValue(TData{2000, 1, 1});
        // Setting a control that no parameter declares must neither fail nor add a parameter.
        report.EdFindFieldControl("pUndeclared").SetValue(1);
    };
    request.params = {{"pdate", "1/2/2025"}, {"pCodes", "2"}};
    Print([](TnrwReport& report) {
        EXPECT_EQ(report.GetParams().GetValues("pDate"), "01/02/2025");
        EXPECT_FALSE(report.GetParams().ParamExists("pUndeclared"));
    });
    // The first seven changes are the form loading its defaults, where pDate already shows the
    // date set by the pCodes handler. The last two are the typed values, with 1/2/2025 read day
    // first and padded.
    EXPECT_EQ(changes, "pCodes=1..9 pDate=01/01/2000 pNumber= pSheet= pText= pInclLivroFol=1 pHidden= pCodes=2 pDate=01/02/2025 ");
}

TEST_F(Requests, EveryReportReadsAValueAlike) {
    // Quotes, blanks and the trailing separator are dropped from a selection, and a whole number
    // loses its sign and leading zero.
    request.params = {{"pCodes", " '2'; \"3\"..4;"}, {"pSheet", "+07"}};
    Print([](TnrwReport& report) {
        EXPECT_EQ(report.GetParams().GetValues("pCodes"), "2;3..4");
        EXPECT_EQ(report.GetParams().GetValues("pSheet"), "7");
    });
}

// pText comes after pCodes in the definition, so its handler resets pCodes once "2" is already
// there. The run must stop instead of printing with a selection nobody asked for.
TEST_F(Requests, AValueThatTheFormOverwritesIsRefused) {
    script.change = [](TnrwReport& report, TnpqParamItem& param) {
        if (param.Is("pText")) report.EdFindFieldControl("pCodes").Reset();
    };
    request.params = {{"pText", "a"}, {"pCodes", "2"}};
    ExpectRefusal("pCodes cannot be \"2\"");
}

TEST_F(Requests, AValueForAControlThatTheFormTakesOutOfUseIsRefused) {
    script.change = [](TnrwReport& report, TnpqParamItem& param) {
        const auto text = [&](const char* name) { return report.EdFindFieldControl(name).GetAsString(); };
        // pNumber is typed before pInclLivroFol, so it is still enabled when it gets its value and
        // goes out of use only afterwards. The refusal therefore depends on the state after all
        // the typing.
        if (param.Is("pInclLivroFol")) report.EdFindFieldControl("pNumber").Enabled = text("pInclLivroFol") == "1";
        // This handler and the next work against each other: a text hides pCodes, and a selection
        // other than the default disables pText. That is why the message blames both values.
        if (param.Is("pText")) report.EdFindFieldControl("pCodes").Visible = text("pText").empty();
        if (param.Is("pCodes")) report.EdFindFieldControl("pText").Enabled = text("pCodes") == "1..9";
    };
    // A value equal to what the control held anyway is accepted even when the control is out of
    // use, as with 1..9 for pCodes or an empty pNumber. An empty second string means that the
    // print must succeed.
    const std::pair<ParamValues, const char*> cases[] = {
        {{{"pInclLivroFol", "0"}, {"pNumber", "5"}}, "pNumber does not apply with pInclLivroFol = 0."},
        {{{"pText", "a"}, {"pCodes", "2"}}, "pCodes = 2 and pText = a exclude each other."},
        {{{"pText", "a"}, {"pCodes", "1..9"}}, ""},  // as it was
        {{{"pInclLivroFol", "0"}, {"pNumber", ""}}, ""},
        {{{"pNumber", "5"}}, ""},
        {{{"pText", "a"}}, ""},
    };
    for (const auto& [values, refusal] : cases) {
        request.params = values;
        if (*refusal)
            ExpectRefusal(refusal);
        else
            Print();
    }
}

TEST_F(Requests, BookRowsGoThroughTheDialog) {
    // The branches are given as 2, then 1, while the dialog lists them in its own order. Company 2
    // gets no entry at all, to show what an unmentioned row looks like.
    request.books = {{1, 2, 7, 30}, {.company = 1, .branch = 1, .enabled = false}};
    ExpectRefusal("does not number books");
    definition.bookDialog = true;

    TnClientDataSet rows;
    // The dialog is gone when the lambda returns, so its rows are taken out into a variable that
    // the checks can read.
    const auto showDialog = [&] {
        TnFrmDlgConfLivroFolha dialog;
        dialog.SetCodigoEmpresa("1;2");
        dialog.ShowModal();
        rows = CloneCDS(dialog.DataSet());
    };
    // The test itself never presses this button. The rows below are filled only because the run
    // does so while printing.
    script.configure = [&](TnrwReport&, TnFrmVisual& form) {
        form.CriarToolButton({.caption = "Configuracao", .onExecute = showDialog, .enabled = true});
    };
    Print();
    // The rows are (1,1), (1,2) and (2,1). Page 30 lands on branch 2 of company 1, and only the
    // row given as not enabled has INDICE 0; the one without an entry gets -2 like the enabled
    // one.
    EXPECT_EQ(Column(rows, rows["CODIGOFILIAL"].Index()), "1 2 1");
    EXPECT_EQ(Column(rows, rows["FOLHA"].Index()), "0 30 0");
    EXPECT_EQ(Column(rows, rows["INDICE"].Index()), "0 -2 -2");
    EXPECT_EQ(rows["CHAVE"].AsString(), "1;2;");

    request.books = {{1, 2}, {1, 2}};
    ExpectRefusal("given twice");
    // Company 2 has only branch 1, so this entry matches no row.
    request.books = {{2, 2}};
    ExpectRefusal("branch 2 of company 2");
    // The books still name the unknown branch 2 of company 2, so this refusal also shows that the
    // parameter is checked before the branches.
    request.params = {{"pInclLivroFol", "0"}};
    ExpectRefusal("only with pInclLivroFol=1");
}

TEST_F(Requests, TheMainQueryTakesValuesAndSelections) {
    // An empty pText places no limit in the first case. Wildcards and quotes in a value are
    // matched as text, and placeholders inside a string or an SQL comment stay untouched. An empty
    // date arrives as null. The `+ 0` takes away the column's affinity in SQLite, so the
    // comparison holds only if pNumber is bound as a number.
    const std::tuple<const char*, ParamValues, const char*> cases[] = {
        {"{CODIGOEMPRESA in pCodes} and {NOMEEMPRESA under pText}", {{"pCodes", "1;3..4"}}, "1 3 4"},
        {"{NOMEEMPRESA under pText}", {{"pText", "1.1; 7"}}, "1 2"},
        {"{NOMEEMPRESA under pText}", {{"pText", "%;1._;') or (1=1"}}, ""},
        {"{NOMEEMPRESA in text pText}", {{"pText", "1.10"}}, "3"},
        {"NOMEEMPRESA <> ':pDate {' -- it's :no\n and NOMEEMPRESA = :pText", {{"pText", "d'Or :x"}}, "4"},
        {":pDate is null and :PDATE is null and CODIGOEMPRESA + 0 = :pNumber", {{"pNumber", "2"}}, "2"},
        {"CODIGOEMPRESA in (select CODIGOEMPRESA from ESTAB where DATAINICIOATIV = :pDate)", {{"pDate", "01/02/2020"}}, "1"},
    };
    for (const auto& [condition, values, expected] : cases) {
        definition.query = std::string{"select CODIGOEMPRESA from EMPRESA where "} + condition + " order by 1";
        request.params = values;
        Print();
        EXPECT_EQ(Column(outcome.mainDataSet, 0), expected) << condition;
    }
    // Faults in the definition and not in the request: an unknown parameter or operator, an
    // unclosed brace, and cents expressions with a part missing or a name out of form.
    for (const char* broken :
         {"select :pTypo", "select {A in pTypo}", "select {A over pText}", "select {A in pText", "select {cents A of T}",
          "select {cents A'||x of T dated D}", "select {cents A of S.T dated D}", "select {cents A.B.C of T dated D}",
          "select {cents 1A of T dated D}", "select {cents A of T dated D.}"}) {
        definition.query = broken;
        EXPECT_THAT([&] { Print(); }, ThrowsMessage<EErro>(HasSubstr("The query of main")));
    }
}

// A book's main query is read as it prints: the report never holds more than a batch of rows, the export takes each row once and in
// order, and the walk ends on the last row, as in a whole result.
TEST_F(Requests, AMainQueryReadForwardHoldsABatchAndHandsEveryRowToTheExport) {
    definition.forwardOnly = true;
    // The recursive part yields 1 even when pNumber is 0, so the outer condition is needed to get
    // an empty result.
    definition.query =
        "with recursive N (I) as (select 1 union all select I + 1 from N where I < :pNumber) "
        "select I from N where I <= :pNumber order by I";
    std::vector<std::int64_t> exported;
    request.exportRows = [&](TnClientDataSet& rows) {
        for (rows.First(); !rows.Eof(); rows.Next()) exported.push_back(rows.Fields(0).AsInteger());
    };
    std::int64_t walked = 0, last = 0;
    int counted = 0, held = 0;
    const Body walk = [&](TnrwReport& report) {
        TnClientDataSet& rows = report.MainDataSet();
        // The full count must be known before the walk, although only the first rows are held by
        // then.
        counted = report.QtdLinhasPrincipal();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            EXPECT_EQ(rows.Fields(0).AsInteger(), ++walked);
            held = std::max(held, rows.RecordCount());
        }
        // After the loop the fields still read the last row, so `last` equals the count.
        last = rows.Fields(0).AsInteger();
    };
    // The counts lie on both sides of the batch size of 1000: none, a part, exactly one, one row
    // more, two full and two and a half.
    for (const int count : {0, 1, 999, 1000, 1001, 2000, 2500}) {
        SCOPED_TRACE(count);
        request.params = {{"pNumber", std::to_string(count)}};
        exported.clear();
        walked = last = held = 0;
        Print(walk);
        // The final batch is not handed to exportRows but stays in the outcome. Only both together
        // give 1 to count without a gap or a repeat.
        TnClientDataSet& rest = outcome.mainDataSet;
        for (rest.First(); !rest.Eof(); rest.Next()) exported.push_back(rest.Fields(0).AsInteger());
        EXPECT_EQ(exported.size(), static_cast<std::size_t>(count));
        EXPECT_TRUE(std::ranges::equal(exported, std::views::iota(std::int64_t{1}, std::int64_t{count} + 1)));
        EXPECT_EQ(counted, count);
        EXPECT_EQ(walked, count);
        EXPECT_EQ(last, count);
        EXPECT_LE(held, 1000);
    }

    // Without a taker, as in a report printed within another, every row stays.
    request.exportRows = nullptr;
    // The request still holds pNumber = 2500 from the last round. `walked` must restart at 0
    // because the walk compares each row with it.
    walked = 0;
    Print(walk);
    EXPECT_EQ(walked, 2500);
    EXPECT_EQ(outcome.mainDataSet.RecordCount(), 2500);
}

/// Fails a statement after its 1,500th row, as a server that goes away would.
class FailingMidway : public Database {
public:
    explicit FailingMidway(std::unique_ptr<Database> books) : books_{std::move(books)} {}

    // Puts a counting sink between the wrapped database and the caller's sink. The count starts
    // anew for each statement, so shorter ones pass unchanged.
    void Query(const std::string& sql, std::span<const TValor> values, RowSink& rows) override {
        struct Counting : RowSink {
            RowSink& rows;
            int given = 0;
            explicit Counting(RowSink& taker) : rows{taker} {}
            void Columns(TFieldDefs columns) override { rows.Columns(std::move(columns)); }
            void Row(std::span<const TValor> values) override {
                // Rows 1 to 1500 are passed on; the 1501st throws out through the wrapped
                // database's own Query.
                if (++given > 1500) throw EErro{"The database went away."};
                rows.Row(values);
            }
        } counting{rows};
        books_->Query(sql, values, counting);
    }
    void Execute(const std::string& script) override { books_->Execute(script); }

private:
    std::unique_ptr<Database> books_;
};

// A failure after the first batch ends the run with the database's own sentence; the export has had only the rows before it.
TEST_F(Requests, AMainQueryReadForwardTellsOfAFailureAfterItsFirstRows) {
    definition.forwardOnly = true;
    definition.query = "with recursive N (I) as (select 1 union all select I + 1 from N where I < 2500) select I from N order by I";
    // The wrapper takes over the database that the fixture filled and then stands in its place.
    books = std::make_unique<FailingMidway>(std::move(books));
    std::int64_t exported = 0, walked = 0;
    request.exportRows = [&](TnClientDataSet& rows) {
        for (rows.First(); !rows.Eof(); rows.Next()) EXPECT_EQ(rows.Fields(0).AsInteger(), ++exported);
    };
    script.print = [&](TnrwReport& report) {
        TnClientDataSet& rows = report.MainDataSet();
        for (rows.First(); !rows.Eof(); rows.Next()) EXPECT_EQ(rows.Fields(0).AsInteger(), ++walked);
    };
    EXPECT_THAT([&] { Print(); }, ThrowsMessage<EErro>(HasSubstr("went away")));
    // The failure falls within the second batch, so its 500 rows already read reach neither the
    // report nor the export.
    EXPECT_EQ(walked, 1000);
    EXPECT_EQ(exported, 1000);
}

TEST_F(Requests, TheCallersRowsReachTheReportThatTakesThem) {
    TnClientDataSet rows;
    request.rows = &rows;
    ExpectRefusal("takes no rows");
    definition.rows = {.param = "pDados", .required = true};
    Print([&](TnrwReport& report) {
        // The report sees the caller's own object, not a copy, and only under the parameter that
        // the definition names.
        EXPECT_EQ(report.DataSetReferido("pDados"), &rows);
        EXPECT_EQ(report.DataSetReferido("pInclLivroFol"), nullptr);
    });
    request.rows = nullptr;
    ExpectRefusal("none were given");
}

TEST_F(Requests, ACancelSticksAndTheOutcomeSurvivesAFailure) {
    // Asks to cancel at step 2 only. Step 3 must still report a cancel, although this callback
    // would return false for it.
    request.progress = [](int current, int) { return current == 2; };
    script.print = [](TnrwReport& report) {
        for (const int step : {1, 2, 3}) EXPECT_EQ(report.CSLShowProgress(step, 3), step > 1);
        report.MsgMensagem(TTipoMensagem::Aviso, "said");
        throw EConversao{"failed"};
    };
    EXPECT_THROW(Print(), EConversao);
    // Print has thrown, so the cancel and the message must have been put into the outcome before
    // the exception left it.
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.messages.size(), 1U);
}

TEST_F(Requests, VariablesAreFoundByName) {
    // The name is registered in one case and looked up in another. An unknown name throws instead
    // of giving an empty text.
    const VariableRegistration echo{"testEcho", [](Report&, const TnStringArray& arguments) { return arguments.at(0); }};
    Print([](TnrwReport& report) {
        EXPECT_EQ(report.RepVar("TESTECHO", {"a"}), "a");
        EXPECT_THROW(report.RepVar("other"), EErro);
    });
}

}  // namespace
}  // namespace engine_test

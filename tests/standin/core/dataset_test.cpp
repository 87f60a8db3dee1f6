// The dataset's cursor, order, searches, filter and copies.
#include "host/dataset.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "host/errors.h"
#include "host/text.h"
#include "standin/adapters/name_order.h"
#include "standin/core/dataset_impl.h"

namespace {

// Four rows that most tests below share. Their values are given in mixed types on purpose: the
// text "20" becomes the integer 20 and "01/02/2024" a date. In row c the empty text makes CODE
// null, and the columns it leaves out, DAY and ANY, are null too. Rows a and d have the same CODE,
// so ties can be tested.
TnClientDataSet Accounts() {
    TnClientDataSet cds{
        {{"ID"}, {"CODE", TFieldType::Inteiro}, {"CLASSIF"}, {"DAY", TFieldType::Data}, {"ANY", TFieldType::Variante}}};
    cds.AppendRecord({"a", 20, "1.1", TData{2024, 1, 31}, 2});
    cds.AppendRecord({"b", 3, "1.10", "01/02/2024", -1.5});
    cds.AppendRecord({"c", "", "d'água"});
    cds.AppendRecord({"d", "20", "1.1.01", TData{2023, 12, 31}, 10});
    return cds;
}

// Joins the ids of the visible rows in the current order. It moves the cursor and does not put it
// back: afterwards the dataset is at Eof with the last visible row still current. Looking up "id"
// for the column "ID" also relies on names ignoring case.
std::string Walk(TnClientDataSet& cds) {
    std::string ids;
    for (cds.First(); !cds.Eof(); cds.Next()) ids += cds["id"].AsString();
    return ids;
}

TEST(Dataset, CursorStaysOnARow) {
    auto cds = Accounts();
    // The field is bound to the dataset and not to a row, so it reads whichever row is current at
    // each call below.
    const TField id = cds["ID"];
    EXPECT_EQ(Walk(cds), "abcd");
    EXPECT_EQ(id.AsString(), "d");
    cds.Locate("ID", {"b"});
    const auto point = cds.SavePoint();
    // Blanks and a trailing separator are accepted in the list. By ANY the rows stand as c (null),
    // b (-1.5), a (2), d (10), and the cursor stays on b although its position changes.
    cds.SetIndexFieldNames(" ANY ; CODE;");
    EXPECT_EQ(id.AsString(), "b");
    EXPECT_EQ(Walk(cds), "cbad");
    // The walk left the dataset at Eof; going back to a saved row must clear that.
    cds.RestoreSavePoint(point);
    EXPECT_FALSE(cds.Eof());
    // A row that another order has moved is found where it stands now.
    cds.SetIndexFieldNames("");
    cds.First();
    const auto first = cds.SavePoint();
    cds.SetIndexFieldNames(" ANY ; CODE;");
    cds.RestoreSavePoint(first);
    EXPECT_EQ(id.AsString(), "a");
    cds.Next();
    EXPECT_EQ(id.AsString(), "d");
    cds.RestoreSavePoint(point);
    // In the order c, b, a, d, deleting b makes the row after it, a, the current one.
    cds.Delete();
    EXPECT_EQ(id.AsString(), "a");
    cds.EmptyDataSet();
    EXPECT_TRUE(cds.Eof() && id.IsNull());
}

TEST(Dataset, TextsAppendAsTheValuesOfThoseTextsWould) {
    const TFieldDefs columns{{"ID"}, {"CODE", TFieldType::Inteiro}, {"DAY", TFieldType::Data}, {"NOTE"}};
    TnClientDataSet byValues{columns}, byTexts{columns};
    // There is one text fewer than there are columns, so NOTE must end up null.
    const std::string_view texts[] = {"a", "20", "01/02/2024"};
    byValues.AppendRecord({"a", "20", "01/02/2024"});
    byTexts.AppendTexts(texts);
    for (int column = 0; column < std::ssize(columns); ++column) {
        EXPECT_EQ(byTexts.Fields(column).Value(), byValues.Fields(column).Value()) << columns[column].nome;
        EXPECT_EQ(byTexts.Fields(column).IsNull(), column == 3);
    }
    EXPECT_EQ(byTexts["DAY"].AsDate(), (TData{2024, 2, 1}));
}

// A row of cells is made at once when its columns hold them as they are, and else as values are; either way it is the row that
// the values would make, ordered, filtered and filled by the event as they are.
TEST(Dataset, CellsAppendAsTheirValuesWould) {
    using standin::Cell;
    const TFieldDefs columns{{"ID"}, {"CODE", TFieldType::Inteiro}, {"DAY", TFieldType::Data}, {"NOTE"}};
    const std::string note = "a repeated note";
    // The first and third rows hold each column's own type. The second gives CODE as text, which
    // needs converting, and has an empty cell for DAY; the last is shorter than the columns.
    const std::vector<Cell> rows[] = {
        {Cell::Of("a"), Cell::Of(std::int64_t{30}), Cell::Of(TData{2024, 2, 1}), Cell::Of(note)},
        {Cell::Of("b"), Cell::Of("10"), Cell{}, Cell::Of(note)},
        {Cell::Of("c"), Cell::Of(std::int64_t{20}), Cell::Of(TData{2024, 1, 31}), Cell::Of(note)},
        {Cell::Of("d")},
    };
    TnClientDataSet byValues{columns}, byCells{columns};
    for (auto* cds : {&byValues, &byCells}) {
        // Order and filter are set before any row exists, so each row has to be placed and
        // filtered as it is appended.
        cds->SetIndexFieldNames("CODE");
        cds->SetFilter("ID <> 'c'");
    }
    for (const auto& row : rows) {
        // The event is installed only when the short row comes, so "d" alone gets its NOTE from
        // it.
        if (row.size() == 1)
            for (auto* cds : {&byValues, &byCells}) cds->SetOnAppend([cds] { (*cds)["NOTE"].Set("from the event"); });
        TValores values;
        for (const Cell& cell : row) values.push_back(cell.Value());
        byValues.AppendRecord(values);
        byCells.Impl().AppendRow(row);
    }
    // By CODE the rows are d (null), b (10) and a (30); c is filtered out, and is looked at once
    // the filter is cleared.
    EXPECT_EQ(Walk(byCells), "dba");
    for (byValues.First(), byCells.First(); !byCells.Eof(); byValues.Next(), byCells.Next())
        for (int column = 0; column < std::ssize(columns); ++column)
            EXPECT_EQ(byCells.Fields(column).Value(), byValues.Fields(column).Value()) << columns[column].nome;
    byCells.SetFilter("");
    byCells.Locate("ID", {"d"});
    EXPECT_EQ(byCells["NOTE"].AsString(), "from the event");
    byCells.Locate("ID", {"c"});
    EXPECT_EQ(byCells["NOTE"].AsString(), note);
}

TEST(Dataset, AnIndexOrdersNamesAsADictionaryAndCodesByTheirBytes) {
    standin::UsePortugueseOrder();
    // Each list is in its order; the dataset gets it reversed. Names that differ only in accents or case stay apart.
    const std::vector<std::string> lists[] = {
        {"abacate", "agil", "Agil", "Ágil", "depósito", "Depósito", "Depreciação", "Têxtil", "Tubos", "Zeta"},
        {"Ação", "Acaso", "Açúcar", "Azul", "Éter", "etéreo", "Óleo", "Oliva"},
        {"1", "1.1", "1.1.01", "1.1.02", "1.10", "1.2", "10", "2"},
    };
    // In the list of codes "1.10" comes before "1.2", and "10" after both, because '.' has a lower
    // byte than any digit.
    for (const auto& list : lists) {
        TnClientDataSet cds{{{"TEXT"}}};
        for (auto text = list.rbegin(); text != list.rend(); ++text) cds.AppendRecord({*text});
        cds.SetIndexFieldNames("TEXT");
        std::vector<std::string> walked;
        for (cds.First(); !cds.Eof(); cds.Next()) walked.push_back(cds["TEXT"].AsString());
        EXPECT_EQ(walked, list);
        for (const auto& text : list) {
            EXPECT_TRUE(cds.FindKey({text})) << text;
            EXPECT_EQ(cds["TEXT"].AsString(), text);
        }
        // "agíl" differs from a listed name only in an accent, and a search must not take one for
        // the other.
        EXPECT_FALSE(cds.FindKey({"agíl"}));
    }
}

TEST(Dataset, SearchesConvertTheKeyAndDoNotMoveOnFailure) {
    auto cds = Accounts();
    cds.SetIndexFieldNames("CODE;DAY");
    // By CODE and DAY the rows stand as c, b, d, a. A key may cover only the first fields and then
    // finds the first match: "20" gives d, whose day is 31/12/2023, before a. An empty text
    // searches for null, which is c.
    const std::pair<TValores, const char*> cases[] = {{{"20"}, "d"}, {{20.0, "31/01/2024"}, "a"}, {{""}, "c"}, {{3}, "b"}};
    for (const auto& [key, id] : cases) {
        EXPECT_TRUE(cds.FindKey(key));
        // No row has CODE 4; the failed search must leave the cursor on the row found before it.
        EXPECT_FALSE(cds.FindKey({4}));
        EXPECT_EQ(cds["ID"].AsString(), id);
    }
    EXPECT_TRUE(cds.Locate("ANY", {"10"}));
    cds.SetFilter("ID in ('b', 'd')");
    EXPECT_EQ(Walk(cds), "bd");
    // Row a exists but the filter hides it, and Locate sees only visible rows.
    EXPECT_FALSE(cds.Locate("ID", {"a"}));
}

// Shows too that "and" binds tighter than "or": in "CODE = 3 or CODE = '20' and ANY > 2" row a
// fails because its ANY is exactly 2. Dates are read in both notations and on either side of the
// operator. In "like", '_' stands for one character and not one byte, so "d__gua" matches
// "d'água", where "á" takes two bytes in UTF-8.
TEST(Dataset, Filters) {
    // Row c has a null CODE. It fails "<>", "<" and "not in" as it fails "=", but "not" simply
    // reverses the result, so "not (CODE = 20)" lets it in. "= null" and "<> null" test for null
    // itself.
    const std::pair<const char*, const char*> cases[] = {
        {"0 = 0", "abcd"},
        {"code <> 3", "ad"},
        {"CODE = null", "c"},
        {"CODE <> null and ANY is not null", "abd"},
        {"not (CODE = 20)", "bc"},
        {"CODE not in (3, 4)", "ad"},
        {"CODE in (20, 99, 3)", "abd"},
        {"CODE = 3 or CODE = '20' and ANY > 2", "bd"},
        {"ANY <= -1.5", "b"},
        {"ANY < CODE", "abd"},
        {"DAY >= '2024-01-31' AND '01/02/2024' > DAY", "a"},
        {"CLASSIF like '1.1.%' or CLASSIF = 'd''água'", "cd"},
        {"CLASSIF like 'd__gua' or CLASSIF like '_._.%_'", "cd"},
        {"CLASSIF like '1%1%1'", "d"},
    };
    auto cds = Accounts();
    for (const auto& [filter, ids] : cases) {
        cds.SetFilter(filter);
        EXPECT_EQ(Walk(cds), ids) << filter;
    }
    // The hundred thousand open parentheses must end in an error and not exhaust the stack.
    const std::string broken[] = {"CODE", "CODE = ", "ID = 'a", "NONE = 1", "CODE in ()", "0 = 0)", RepeatChar('(', 100000)};
    for (const std::string& filter : broken) EXPECT_THROW(cds.SetFilter(filter), EErro);
    // A refused filter leaves the last good one in force, here "CLASSIF like '1%1%1'", which only
    // d passes.
    EXPECT_EQ(Walk(cds), "d");
}

TEST(Dataset, ALongOrOfTextIntervalsIsSearchedAndMeansWhatItSays) {
    // Texts of up to three characters of "ab."; each item has one of the shapes that selections produce.
    std::minstd_rand random;
    const auto text = [&] {
        std::string made;
        for (int length = static_cast<int>(random() % 4); length > 0; --length) made += "ab."[random() % 3];
        return made;
    };
    TnClientDataSet cds{{{"ROW", TFieldType::Inteiro}, {"CLASSIF"}}};
    std::vector<std::string> rows;
    // emplace_back returns the stored text, so the dataset and the list used by the model get the
    // same one.
    for (int row = 0; row < 60; ++row) cds.AppendRecord({row, rows.emplace_back(text())});
    for (int round = 0; round < 40; ++round) {
        TnStringArray items;
        std::vector<std::function<bool(const std::string&)>> model;
        for (int item = 0; item < 30; ++item) {
            // low may be equal to or above high; the interval is then empty or a single text,
            // depending on its bounds, and the model treats it likewise.
            const std::string low = text(), high = text();
            switch (random() % 4) {
                case 0:
                    items.push_back("CLASSIF = '" + low + "'");
                    model.emplace_back([=](const std::string& t) { return t == low; });
                    break;
                case 1:
                    items.push_back("(CLASSIF >= '" + low + "' and CLASSIF < '" + high + "')");
                    model.emplace_back([=](const std::string& t) { return t >= low && t < high; });
                    break;
                case 2:
                    items.push_back("(CLASSIF > '" + low + "' and CLASSIF <= '" + high + "')");
                    model.emplace_back([=](const std::string& t) { return t > low && t <= high; });
                    break;
                default:
                    items.push_back("(CLASSIF <= '" + low + "')");
                    model.emplace_back([=](const std::string& t) { return t <= low; });
            }
        }
        // In groups, as long selections are written.
        cds.SetFilter("(" + Juntar(std::span{items}.first(15), " or ") + ") or (" + Juntar(std::span{items}.subspan(15), " or ") +
                      ")");
        std::string expected;
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (std::any_of(model.begin(), model.end(), [&](const auto& holds) { return holds(rows[row]); }))
                expected += std::to_string(row) + " ";
        std::string found;
        for (cds.First(); !cds.Eof(); cds.Next()) found += cds["ROW"].AsString() + " ";
        EXPECT_EQ(found, expected) << cds.Filter();
    }
    // A row that holds no text is compared as before, item by item.
    cds.SetFilter(
        "ROW = '7' or ROW = 'a' or ROW = 'b' or ROW = 'c' or ROW = 'd' or ROW = 'e' or ROW = 'f' or ROW = 'g' or ROW = 'h'");
    cds.First();
    EXPECT_EQ(cds.RecordCount(), 1);
    EXPECT_EQ(cds["ROW"].AsInteger(), 7);
}

TEST(Dataset, AWalkSkipsNothingWhenEditsHideItsRows) {
    auto cds = Accounts();
    cds.SetFilter("CODE > 0");
    // There is no call of First: the loop relies on SetFilter having moved to the first row that
    // passes.
    for (; !cds.Eof(); cds.Next()) {
        cds.Edit();
        // This makes the current row fail the filter, so Next must carry on from a row that is no
        // longer visible. Starting over or stepping by position would miss or repeat rows.
        cds["CODE"].Set(0);
    }
    cds.SetFilter("CODE = 0");
    EXPECT_EQ(Walk(cds), "abd");
}

TEST(Dataset, AgreesWithAMapThroughRandomChanges) {
    // The map holds what should be visible: one positive total for each key. Rows whose TOTAL is
    // set to 0 stay in the dataset but are hidden, and may share their KEY with others.
    TnClientDataSet cds{{{"KEY", TFieldType::Inteiro}, {"TOTAL", TFieldType::Inteiro}}};
    cds.SetIndexFieldNames("KEY");
    cds.SetFilter("TOTAL > 0");
    std::map<std::int64_t, std::int64_t> model;
    std::minstd_rand random;
    for (int step = 1; step <= 20000; ++step) {
        const std::int64_t key = random() % 500;
        const std::int64_t other = random() % 500;
        // The key leaves the model here in any case; the branches below put back whatever should
        // remain, so the branch that deletes has nothing more to do.
        ASSERT_EQ(cds.FindKey({key}), model.erase(key) == 1);
        // A failed search leaves the cursor on some other row, perhaps a hidden one with this very
        // key, hence the check of TOTAL as well as KEY.
        if (cds["KEY"].Value() != key || cds["TOTAL"].AsInteger() == 0) {
            cds.AppendRecord({key, model[key] = step});
        } else if (step % 3 == 0) {
            cds.Delete();
        } else {
            cds.Edit();
            // If the other key is taken, the row is hidden with 0 so that no key is visible twice;
            // else the row takes that key over with the total `step`. Under the filter and the
            // index, both changes can move or hide the row during its own edit.
            cds["TOTAL"].Set(model.contains(other) ? 0 : model[other] = step);
            if (step % 2 == 0 || cds["TOTAL"].AsInteger() != 0) cds["KEY"].Set(other);
        }
    }
    cds.First();
    // RecordCount counts only the rows that pass the filter, so the hidden ones do not disturb the
    // comparison.
    ASSERT_EQ(cds.RecordCount(), std::ssize(model));
    for (const auto& [key, total] : model) {
        EXPECT_EQ(cds["KEY"].AsInteger(), key);
        EXPECT_EQ(cds["TOTAL"].AsInteger(), total);
        cds.Next();
    }
}

TEST(Dataset, CopiesTakeHiddenRowsAndAreIndependent) {
    auto cds = Accounts();
    cds.SetIndexFieldNames("CODE");
    cds.SetFilter("CODE > 0");
    auto clone = CloneCDS(cds);
    // Columns are matched by name whatever the case; OTHER has no source and must not get in the
    // way.
    TnClientDataSet narrow{{{"OTHER"}, {"id"}}};
    CopyDataCDS(cds, narrow);
    // The source is emptied before the copies are looked at, so a copy that shared its rows would
    // show none.
    cds.EmptyDataSet();
    EXPECT_EQ(Walk(narrow), "cbad");
    EXPECT_EQ(Walk(clone), "bad");
    // The walk above left the clone on d, and AppendFrom adds only the current row, so one more d
    // appears, after the row with the same CODE.
    clone.AppendFrom(clone);
    clone.SetFilter("");
    EXPECT_EQ(Walk(clone), "cbadd");
}

TEST(Dataset, RaisesItsEventsAndRefusesMisuse) {
    auto cds = Accounts();
    const TField code = cds["CODE"];
    cds.SetOnAppend([&] { code.Set(7); });
    cds.SetBeforePost([&] { code.Set(code.AsInteger() * 2); });
    cds.AppendRecord({"e"});
    // The first event sets 7 and the second doubles it once: 14 shows that they run in this order.
    EXPECT_EQ(code.AsInteger(), 14);
    // The record is already posted, and a field can be set only during an append or an edit.
    EXPECT_THROW(code.Set(1), EErro);
    cds.CreateDataSet({{"ONLY"}});
    // The new structure has no such column, so a field taken from the old one must raise an error.
    EXPECT_THROW(code.AsInteger(), EErro);
    EXPECT_THROW(cds.Delete(), EErro);
}

}  // namespace

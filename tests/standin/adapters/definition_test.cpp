// Definition files, and the catalog that finds them.
#include <gmock/gmock.h>

#include "standin/adapters/installation.h"
#include "tests/support/scratch.h"

namespace standin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Writes small TOML definition files to a scratch tree, has Installation read them back, and
// checks the merged Definition or the error raised. A test first puts its shared files in place
// with Write, then passes the main text to Read, which stores it under a fixed name and returns
// what Find makes of it. Placed turns a band's objects into short strings, so that whole layouts
// can be compared as text.
class DefinitionFiles : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) {
        root_.Write("share/relatorio/definitions/" + name + ".toml", text);
    }

    // The file lies in family/ but is asked for by its bare name. A new Installation is made for
    // each call, so a second text in the same test, written over the first, is read afresh.
    Definition Read(const std::string& text) {
        Write("family/rlSome-wide", text);
        return Installation{root_.Path()}.Find("rlSome-wide");
    }

    support::Scratch root_;
};

/// "name=text left,top widthxheight" of each object.
std::vector<std::string> Placed(const BandDefinition& band) {
    using std::to_string;
    std::vector<std::string> objects;
    for (const auto& object : band.objects)
        objects.push_back(object.name + "=" + object.text + " " + to_string(object.box.left) + "," + to_string(object.box.top) +
                          " " + to_string(object.box.width) + "x" + to_string(object.box.height));
    return objects;
}

TEST_F(DefinitionFiles, ALaterFileWinsAndEachIsReadOnce) {
    Write("common/base", R"(
        title = "Base"
        vars = { table = "A", heading = "${title} de ${table}" }
        bands.1.objects = [{ text = "${heading}", right = 54 }]
        bands.2.height = 5)");
    Write("family/_shared", "include = ['common/base']\nvars.table = 'B'");
    // common/base comes in through family/_shared and is listed again after it. Applied a second
    // time it would set table back to A; read once, it leaves B. heading is expanded after the
    // merge, with the title given here.
    const Definition definition = Read(R"(
        include = ["family/_shared", "common/base"]
        title = "Razão"
        landscape = true
        query = "select * from ${table}"
        bands.2 = {}
        rows = { param = "pDados", columns = ["VALOR:decimal"], required = true })");

    EXPECT_EQ(definition.library, "rlSome");
    EXPECT_EQ(definition.query, "select * from B");
    // A landscape page is 1154 units wide: less the left margin of 30 and right = 54, that leaves
    // 1070.
    EXPECT_THAT(Placed(definition.bands.at(1)), ElementsAre("=Razão de B 30,0 1070x16"));
    // bands.2 = {} replaces the whole band, so the 5 of common/base gives way to the default of
    // 16, whereas the dotted vars.table changed one key and kept heading.
    EXPECT_EQ(definition.bands.at(2).height, 16);
    EXPECT_EQ(definition.rows.value().columns.at(0).tipo, TFieldType::Real);
}

TEST_F(DefinitionFiles, ParametersKeepTheirOrderAndTheKeysNotGiven) {
    Write("common/params", R"(
        use = ["pZero"]
        [catalog]
        pUnused = { kind = "text" }
        pData = { caption = "Data", kind = "date", default = "31/12/2024" }
        pZero = { caption = "Zerados", kind = "flag", default = "0" })");
    // pTipo = "7" is short for a hidden parameter with that default, and pZero.default keeps the
    // catalog's other keys. Bracketed names add what is not declared, whatever their case: [R1]
    // and [r1] are one parameter, [PDATA] is pData, and [Step_1.VALOR], with its dot, is none.
    const Definition definition = Read(R"(
        include = ["common/params"]
        use = ["pData"]
        bands.8.objects = [{ text = "[R1] [PDATA] [Step_1.VALOR] [r1]" }]
        [params]
        pTipo = "7"
        pZero.default = "1"
        pModelo = { choices = ["1=A=B", "2=C"], required = true })");

    std::vector<std::string> params;
    for (const auto& param : definition.params)
        params.push_back(param.name + "=" + param.defaultValue + (param.hidden ? " hidden" : ""));
    ASSERT_THAT(params, ElementsAre("pZero=1", "pData=31/12/2024", "pTipo=7 hidden", "pModelo=", "R1= hidden"));
    EXPECT_EQ(definition.params[0].caption, "Zerados");
    EXPECT_EQ(definition.params[0].choices.size(), 2u);
    EXPECT_EQ(definition.params[3].choices.at(0).caption, "A=B");
}

TEST_F(DefinitionFiles, OneColumnSetPlacesCaptionsAndCells) {
    const Definition definition = Read(R"(
        columns.all = [
          { caption = "Conta", text = "a", width = 100 },
          { caption = "Saldo\nAtual", caption_name = "T", name = "V", text = "b", width = 80, sign = "s", when = ["p!=1", "q=2"] },
          { text = "c", bold = false, color = "#102030" },
        ]
        bands.1 = { captions = "all" }
        bands.8 = { cells = "all", bold = true, size = 7, bold_when = "r=S" })");

    const BandDefinition& captions = definition.bands.at(1);
    EXPECT_EQ(captions.height, 36);
    // Lines of 16 stand at 2 and 18 between rules at 0 and 36. Captions rest on the lower line, so
    // Conta is level with Atual, and caption_name goes to the first line of a broken caption.
    ASSERT_THAT(Placed(captions),
                ElementsAre("= 30,0 756x0", "=Conta 30,18 100x16", "T=Saldo 136,2 80x16", "=Atual 136,18 80x16", "= 30,36 756x0"));
    EXPECT_EQ(captions.objects[3].alignment, TAlignment::Direita);
    EXPECT_EQ(captions.objects[3].when.size(), 2u);

    const BandDefinition& cells = definition.bands.at(8);
    // The sign follows its column at 136 + 80 = 216 and is 6 wide. The next column starts at 216 +
    // 6 + 6 = 228 and, without a width, runs to the right margin: 816 - 30 - 228 = 558.
    ASSERT_THAT(Placed(cells), ElementsAre("=a 30,0 100x16", "V=b 136,0 80x16", "VSinal=s 216,0 6x16", "=c 228,0 558x16"));
    EXPECT_EQ(cells.objects[2].font, (TFont{.size = 7, .style = fsNegrito}));
    EXPECT_THAT(cells.objects[2].when, ElementsAre(testing::FieldsAre("p", "1", false), testing::FieldsAre("q", "2", true)));
    EXPECT_THAT(cells.objects[2].boldWhen, testing::Optional(testing::FieldsAre("r", "S", true)));
    // The column's bold = false overrides the band, whose size still holds. Red is the lowest byte
    // of a TColor, so #102030 becomes 0x302010.
    EXPECT_EQ(cells.objects[3].font, (TFont{.size = 7, .color = 0x302010}));
}

TEST_F(DefinitionFiles, TemplatesStackAndVerticalLinesEndWithTheirBand) {
    const Definition definition = Read(R"(
        [templates]
        gap = { height = 4 }
        side = { objects = [{ kind = "line", name = "side", width = 0 }] }
        title = { objects = [{ text = "t", width = 50, right = 16 }], over = "side" }
        [bands]
        1 = { use = ["title", "gap"], objects = [{ text = "o", top = 2 }], over = "side" }
        2 = { use = "title", height = 24 }
        3 = { use = "gap" }
        4 = { height = 0 })");

    // title takes 16 and gap 4, so the band's own object with top = 2 lands at 22 and ends at 38.
    // The line from title stops at 16, where gap begins; the band's own runs to 38.
    EXPECT_THAT(Placed(definition.bands.at(1)),
                ElementsAre("=t 750,0 50x16", "side= 30,0 0x16", "=o 30,22 756x16", "side= 30,0 0x38"));
    EXPECT_THAT(Placed(definition.bands.at(2)), ElementsAre("=t 750,0 50x16", "side= 30,0 0x24"));
    EXPECT_EQ(definition.bands.at(3).height, 4);
    // A height given as 0 is kept, not taken for a missing one.
    EXPECT_EQ(definition.bands.at(4).height, 0);
}

TEST_F(DefinitionFiles, AFaultNamesFileAndLine) {
    // Where a case has two lines, the first is the one to be reported, although the second makes
    // use of it. Parts that no band refers to are checked too, as the unused column set shows.
    const std::pair<std::string, std::string> cases[] = {
        {"title = ", "parsing"},
        {"titel = 'x'", "unknown key \"titel\""},
        {"landscape = 1", "true or false"},
        {"include = ['common/none']", "common/none.toml"},
        {"query = '${none}'", "unknown variable \"none\""},
        {"vars.a = '${a}'\nquery = '${a}'", "refers to itself"},
        {"use = ['pNone']", "pNone"},
        {"params.p = { kind = 'money' }", "\"money\" is not one of"},
        {"params.p = { kind = 'flag', default = '2' }", "the default \"2\""},
        {"params.p = { kind = 'date', default = '30/02/2024' }", "the default"},
        {"params.p = { kind = 'selection', default = '1;x' }", "the default"},
        {"params.p = { choices = ['1'] }", "value=caption"},
        {"rows = { param = 'p', columns = ['A'] }", "NAME:type"},
        {"bands.one = {}", "not a band number"},
        {"bands.1 = { use = 'none' }", "unknown template"},
        {"bands.1 = { cells = 'none' }", "unknown column set"},
        {"templates.a = { use = 'a' }\nbands.1 = { use = 'a' }", "uses itself"},
        {"columns.unused = [{ widht = 3 }]", "unknown key \"widht\""},
        {"bands.1.objects = [{ sign = ')' }]", "unknown key \"sign\""},
        {"bands.1.objects = [{ left = 1, width = 2, right = 3 }]", "only two"},
        {"bands.1.objects = [{ left = 800 }]", "beyond"},
        {"bands.1.objects = [{ color = '#12345g' }]", "#RRGGBB"},
        {"bands.1.objects = [{ when = 'p' }]", "name=value"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Read("\n\n" + fault.first + "\n"); },
                    ThrowsMessage<EErro>(AllOf(HasSubstr("definitions/family/rlSome-wide.toml:3: "), HasSubstr(fault.second))))
            << fault.first;
}

TEST_F(DefinitionFiles, TheCatalogHoldsReportsOnlyAndTakesNoPaths) {
    for (const auto* name : {"b/rlGood", "a/rlTwice", "b/rlTwice", "a/_shared", "common/page"}) Write(name, "");
    // This text cannot be parsed, yet the name is expected in the list: Names must not depend on
    // the files being readable.
    Write("a/rlBroken", "=");
    Installation catalog{root_.Path()};

    EXPECT_THAT(catalog.Names(), ElementsAre("rlBroken", "rlGood", "rlTwice"));
    EXPECT_EQ(catalog.Find("rlGood").name, "rlGood");
    EXPECT_THAT([&] { catalog.Find("rlTwice"); }, ThrowsMessage<EErro>(HasSubstr("Both")));
    for (const auto* name : {"_shared", "page", "b/rlGood", "../b/rlGood", ""})
        EXPECT_THROW(catalog.Find(name), UsageError) << name;
    EXPECT_THAT([&] { catalog.Load("../rlGood"); }, ThrowsMessage<EErro>(HasSubstr("not the name of a library")));
    // rlGood passes the check of the name that stops the path above, and fails later because the
    // scratch tree holds no such library.
    EXPECT_THAT([&] { catalog.Load("rlGood"); }, ThrowsMessage<EErro>(HasSubstr("Cannot load")));
}

}  // namespace
}  // namespace standin

// The PDF output, read back with Poppler's tools.
#include "standin/adapters/pdf_writer.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "host/errors.h"
#include "tests/standin/adapters/pages.h"

namespace standin {
namespace {

using testing::HasSubstr;

// Writes hand-made pages to a temporary PDF through PdfWriter and checks what Poppler's
// command-line tools, or the raw bytes, say of it. Write and Take fill the same file, Run hands it
// to a tool, and Words turns the tool's output into boxes measured in points. Since each document
// replaces the one before, a test must read its results before it writes again.
constexpr double kA4Width = 595.276;
constexpr double kA4Height = 841.89;
// Page units to points, with a portrait page of 816 units filling the A4 width: about 0.73, so x =
// 700 is expected near 510.7 points.
constexpr double kPointsPerUnit = kA4Width / 816;

// GoogleTest makes a new fixture for each test, so the file is removed after each one, also when
// an expectation failed.
class PdfWriterTest : public testing::Test {
protected:
    struct Word {
        std::string text;
        double left = 0, top = 0, right = 0, bottom = 0;
    };

    ~PdfWriterTest() override { std::filesystem::remove(file_); }

    // The writer is declared after the stream and so is destroyed before it. The stream closes on
    // return, which puts its buffered bytes in the file before a tool opens it. The default title
    // is in Latin-1, while pdfinfo is expected to give it back in UTF-8.
    void Write(const std::vector<Page>& pages, PdfThreads threads = {}, const std::string& title = "Raz\xE3o") {
        std::ofstream out{file_, std::ios::binary};
        PdfWriter writer{out, title, threads};
        for (const Page& page : pages) writer.Write(page);
        writer.Finish();
    }

    /// As the engine gives its pages up: each is made over whatever the writer left in place of the one before.
    void Take(const std::vector<Page>& pages, PdfThreads threads) {
        std::ofstream out{file_, std::ios::binary};
        PdfWriter writer{out, "Raz\xE3o", threads};
        Page held;
        for (const Page& page : pages) {
            held = page;
            writer.Take(held);
        }
        writer.Finish();
    }

    std::string Bytes() const {
        std::ifstream in{file_, std::ios::binary};
        return {std::istreambuf_iterator<char>{in}, {}};
    }

    // The shell runs the command, so after may hold an output argument or a further pipe; with a
    // pipe, the status checked is that of its last command.
    std::string Run(const std::string& tool, const std::string& after = "") const {
        FILE* pipe = popen((tool + " '" + file_ + "' " + after).c_str(), "r");
        std::string output;
        // c is an int so that a byte of 0xFF, common in the pictures of pdftoppm, is not taken for
        // EOF.
        for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        EXPECT_EQ(pclose(pipe), 0) << tool;
        return output;
    }

    // The words of every page come in one list, with tops and bottoms measured down from the top
    // of their page. pdftotext gives each word a line of its own; lines that do not yield all five
    // fields are markup and are skipped.
    std::vector<Word> Words() const {
        std::istringstream lines{Run("pdftotext -bbox", "-")};
        std::vector<Word> words;
        for (std::string line; std::getline(lines, line);) {
            Word word;
            // Room for the 99 bytes that the format below admits and the closing null.
            char text[100];
            if (std::sscanf(line.c_str(), R"( <word xMin="%lf" yMin="%lf" xMax="%lf" yMax="%lf">%99[^<])", &word.left, &word.top,
                            &word.right, &word.bottom, text) < 5)
                continue;
            word.text = text;
            words.push_back(word);
        }
        return words;
    }

    /// No word leaves the box or touches another.
    void ExpectTidy(const TRect& box) const {
        const std::vector<Word> words = Words();
        for (const Word& a : words) {
            // One point of tolerance, as a font's box may reach slightly past the place the text
            // was given.
            EXPECT_GE(a.left + 1, box.left * kPointsPerUnit) << a.text;
            EXPECT_LE(a.right - 1, (box.left + box.width) * kPointsPerUnit) << a.text;
            EXPECT_LE(a.bottom - 1, (box.top + box.height) * kPointsPerUnit) << a.text;
            const auto touches = [&](const Word& b) {
                return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            };
            // The count includes the word itself, so 1 means that no other overlaps it. The
            // comparisons are strict: words that share just an edge do not touch.
            EXPECT_EQ(std::ranges::count_if(words, touches), 1) << a.text;
        }
    }

    std::string file_ = testing::TempDir() + "pdf_writer_test_" + std::to_string(getpid()) + ".pdf";
};

TEST_F(PdfWriterTest, TextComesBackWhateverBytesItHeld) {
    HandMadePage page;
    page.Band().Left(30, "Demonstração nº 1 – AÇÕES; 1-2");
    // The length of 12 is needed because the null byte would otherwise end the string: nine bytes
    // up to and including it, then three for the last character. The tab and the null are expected
    // back as blanks, the Latin-1 letters as themselves, and the character the output can't show
    // as a question mark.
    page.Band(16, clCinzaZebra).Left(30, std::string{"S\xE3o\tJos\xE9\0漢", 12});
    page.Band().Left(30, "Fornecedores");
    // Four characters of the text are shown, followed by an ellipsis.
    page.page.texts.back().shown = 4;
    Page landscape{.width = 1154, .height = 816};
    Write({page.page, landscape});

    EXPECT_THAT(Run("pdftotext", "-"), HasSubstr("Demonstração nº 1 – AÇÕES; 1-2\nSão José ?\nForn…\n"));
    EXPECT_THAT(Run("pdfinfo -l 2"),
                testing::AllOf(HasSubstr("Razão"), HasSubstr("1 size:  595.276 x 841.89"), HasSubstr("2 size:  841.89 x 595.276")));
}

TEST_F(PdfWriterTest, TextsEndWhereTheEngineMeasuredThem) {
    HandMadePage page;
    for (const TFont& font : {TFont{}, TFont{7, fsNegrito}, TFont{12, {.italico = true}}, TFont{9, {true, true, true}}})
        page.Band().Right(700, "Wíl(1.111.234.567,89)", "", font);
    PageText& squeezed = page.Band().Right(700, "1.111.234.567,89").page.texts.back();
    // Right placed the text by its full width. Once squeezed it is narrower, so the width must be
    // reduced first and the left edge then worked out from it, or the text would end short of 700.
    squeezed.squeeze = 0.77f;
    squeezed.width *= squeezed.squeeze;
    squeezed.left = 700 - squeezed.width;
    Write({page.page});

    // The texts hold no blanks, so each is one word: four fonts and the squeezed one.
    ASSERT_EQ(Words().size(), 5u);
    for (const Word& word : Words()) EXPECT_NEAR(word.right, 700 * kPointsPerUnit, 0.3);
}

TEST_F(PdfWriterTest, APageShrinksToKeepWhatPassesItsEdge) {
    Write({HandMadePage{}.Band().Right(1000, "Total").page});
    ASSERT_EQ(Words().size(), 1u);
    // Unshrunk, the text would end at 1000 units, about 730 points, well past the sheet's 595. It
    // must end inside the sheet but near its edge, so shrinking too much fails as well.
    EXPECT_THAT(Words()[0].right, testing::AllOf(testing::Gt(kA4Width - 30), testing::Lt(kA4Width - 5)));
}

TEST_F(PdfWriterTest, ALandscapeLetterPageHasEqualMarginsOnItsSheet) {
    HandMadePage letter{.page = {.width = 1056, .height = 816}};
    letter.Band().Left(kPageMargin, "Empresa").Right(1056 - kPageMargin, "Página");
    Write({letter.page, letter.page});
    const std::vector<Word> words = Words();
    ASSERT_EQ(words.size(), 4u);
    // At the usual scale 1056 units are about 770 points on a sheet of 842. The 72 left over must
    // be split evenly for both texts to be equally far from their edges.
    EXPECT_NEAR(words[0].left, kA4Height - words[1].right, 0.3);
    // The second copy of the page must land where the first did, so no shift is carried from page
    // to page.
    EXPECT_EQ(words[2].left, words[0].left);
}

TEST_F(PdfWriterTest, ALogoIsEmbeddedOnceAndAnUnreadableOneNotAtAll) {
    HandMadePage page;
    // The first is a PPM picture of two pixels by one, whose six colour bytes are the letters
    // abcdef.
    page.page.images = {{{30, 30, 100, 100}, "P6 2 1 255 abcdef"}, {{200, 30, 100, 100}, "no picture"}};
    // uniq folds the three pages into one line if they share an object number. Two pixels across
    // 100 units, about an inch, give 2 to the inch; the same figure downwards means that the shape
    // was kept, as stretching one pixel over the full height would give 1.
    Write({page.page, page.page, page.page});
    // The object's number, and its pixels to the inch across and down, on each of the pages.
    EXPECT_THAT(Run("pdfimages -list", "| awk 'NR > 2 { print $11, $13, $14 }' | uniq -c"),
                testing::MatchesRegex(" *3 [0-9]+ 2 2\n"));
}

TEST_F(PdfWriterTest, ChartsKeepTheirLabelsApartAndInsideTheirBox) {
    const TRect box{30, 30, 756, 400};
    const std::vector<TSerie> crowd(
        12, {.titulo = "Empréstimos e financiamentos a longo prazo", .pontos = {{-4200, "Jan"}, {9100, "Fev"}, {NAN, "Mar"}}});
    // Each chart comes with labels that must survive: axis ends rounded outwards (-4200 to 9100
    // gives -6.000 to 10.000), the category of a point that is NAN, an axis from 0 to 1 where the
    // sole value is 0, the last word of long names, and a notice for a series without points.
    const std::pair<std::vector<TSerie>, std::vector<std::string>> cases[] = {
        {crowd, {"-6.000", "10.000", "Mar", "prazo"}},
        {{{.pontos = {{0.37, "2024"}}}}, {"0,00", "0,40", "2024"}},
        {{{.pontos = {{0, "2024"}}}}, {"0", "1"}},
        {{{.pontos = std::vector<TSerie::TPonto>(6, {50, "Filial de São José dos Campos Norte"})}}, {"Norte"}},
        {{TSerie{}}, {"dados"}},
    };
    for (const auto kind : {TnpqGrafico::TTipo::Linhas, TnpqGrafico::TTipo::Barras}) {
        for (const auto& [series, labels] : cases) {
            HandMadePage page;
            page.page.charts.push_back({box, kind, "Evolução", series});
            Write({page.page});
            ExpectTidy(box);
            const std::string text = Run("pdftotext", "-");
            for (const std::string& label : labels) EXPECT_THAT(text, HasSubstr(label));
        }
    }
}

TEST_F(PdfWriterTest, AFullDiskRaises) {
    for (const PdfThreads threads : {PdfThreads{}, PdfThreads{.count = 3, .pagesPerPiece = 1}}) {
        // On Linux, writes to this device fail for want of space. The stream's buffer may hide
        // that until it is flushed, so Finish belongs inside the expectation along with the pages.
        std::ofstream full{"/dev/full"};
        PdfWriter writer{full, "", threads};
        const Page page = HandMadePage{}.Band().Left(30, "a").page;
        EXPECT_THROW(
            {
                for (int count = 0; count < 5; ++count) writer.Write(page);
                writer.Finish();
            },
            EErro)
            << threads.count;
    }
}

// Pieces of two pages, drawn by several threads at once, make the document that one thread makes: each page, with its picture,
// its chart or its landscape sheet, reads and looks the same, and the bytes depend on the pages alone.
TEST_F(PdfWriterTest, PagesDrawnInPiecesAreThoseDrawnInOrder) {
    std::vector<Page> pages;
    // In pieces of two, the landscape page 4 shares a piece with picture page 3, chart page 5 with
    // picture page 6, and page 7 is left in a short piece of its own.
    for (int number = 1; number <= 7; ++number) {
        HandMadePage page{.page = {.number = number, .width = number == 4 ? 1154 : 816, .height = number == 4 ? 816 : 1154}};
        page.Band().Left(30, "Página " + std::to_string(number)).Right(700, "1.234,56", "", TFont{9, fsNegrito});
        page.Band(16, clCinzaZebra).Left(30, "São José dos Campos", TFont{8, {.italico = true}}).Rule(30, 700, 16);
        if (number % 3 == 0) page.page.images = {{{30, 80, 100, 100}, "P6 2 1 255 abcdef"}};
        if (number == 5)
            page.page.charts.push_back({{30, 200, 700, 400},
                                        TnpqGrafico::TTipo::Linhas,
                                        "Evolução",
                                        {{.titulo = "Caixa", .pontos = {{-4200, "Jan"}, {9100, "Fev"}}}}});
        pages.push_back(page.page);
    }
    const auto document = [&](PdfThreads threads) {
        Write(pages, threads);
        return std::tuple{Run("pdftotext -layout", "-"), Run("pdfinfo -l 7", "| grep '^Page.*size'"), Run("pdftoppm -r 60"),
                          Bytes()};
    };
    const auto [text, sizes, pictures, bytes] = document({});
    ASSERT_THAT(sizes, HasSubstr("Page    7 size"));

    const auto [textInPieces, sizesInPieces, picturesInPieces, bytesInPieces] = document({.count = 3, .pagesPerPiece = 2});
    EXPECT_EQ(textInPieces, text);
    EXPECT_EQ(sizesInPieces, sizes);
    // Compared inside EXPECT_TRUE, so that a failure does not print whole pictures.
    EXPECT_TRUE(picturesInPieces == pictures);
    EXPECT_THAT(Run("pdfinfo"), HasSubstr("Razão"));
    // The piece size stays at 2 while the thread count varies, and 3 is run again, so bytes that
    // depend on which thread ends first would differ.
    for (const int count : {3, 2, 6}) EXPECT_TRUE(std::get<3>(document({.count = count, .pagesPerPiece = 2})) == bytesInPieces);
    // Given up to the writer, pages come back drawn to be made over, with every earlier page's texts, pictures and charts.
    std::vector<Page> many;
    // 40 times 7 is 280 pages in 35 pieces of 8. As 8 is no multiple of 7, the kinds of page fall
    // on different places from piece to piece.
    for (int copy = 0; copy < 40; ++copy) many.insert(many.end(), pages.rbegin(), pages.rend());
    Write(many, {.count = 3, .pagesPerPiece = 8});
    const std::string written = Bytes();
    Take(many, {.count = 3, .pagesPerPiece = 8});
    EXPECT_TRUE(Bytes() == written);

    // What only looks like a reference to another object stays as it was.
    const std::string title = "Livro 2 0 R (de 3 0 R) \\";
    // The brackets and the closing backslash also need escaping, since they have a meaning of
    // their own in a PDF string.
    Write(pages, {.count = 2, .pagesPerPiece = 2}, title);
    EXPECT_THAT(Run("pdfinfo"), HasSubstr("Title:           " + title + "\n"));
}

// Joined from many pieces, a book's cross-reference table is longer than the stream's buffer: every entry still gives where its
// object begins.
TEST_F(PdfWriterTest, EveryObjectOfAJoinedBookIsWhereItsTableSays) {
    std::vector<Page> pages;
    for (int number = 1; number <= 1'000; ++number) {
        HandMadePage page{.page = {.number = number, .width = 816, .height = 1154}};
        page.Band().Left(30, std::to_string(number));
        pages.push_back(page.page);
    }
    Write(pages, {.count = 3, .pagesPerPiece = 7});
    const std::string bytes = Bytes();

    // The last startxref counts; ten bytes on, past the word and its line end, stands the table's
    // offset.
    const std::size_t table = std::stoul(bytes.substr(bytes.rfind("startxref") + 10));
    ASSERT_EQ(bytes.compare(table, 7, "xref\n0 "), 0);
    const std::size_t count = std::stoul(bytes.substr(table + 7));
    ASSERT_GT(count * 20, std::size_t{1} << 16) << "a table longer than the stream's buffer";
    // Skips the rest of the header line and the 20-byte entry of object 0, which heads the free
    // list. Object n then has its entry at first + (n - 1) * 20, opening with a ten-digit offset.
    const std::size_t first = bytes.find('\n', table + 7) + 1 + 20;
    for (std::size_t number = 1; number < count; ++number) {
        const std::size_t offset = std::stoul(bytes.substr(first + (number - 1) * 20, 10));
        ASSERT_EQ(bytes.compare(offset, std::to_string(number).size() + 6, std::to_string(number) + " 0 obj"), 0) << number;
    }
    // The trailer right behind the last entry shows that the count in the header is the true
    // number of entries.
    EXPECT_EQ(bytes.compare(first + (count - 1) * 20, 8, "trailer\n"), 0);
    EXPECT_THAT(Run("pdfinfo"), HasSubstr("Pages:           1000\n"));
}

}  // namespace
}  // namespace standin

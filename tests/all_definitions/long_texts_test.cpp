// Names and descriptions longer than their columns, in every report: they give way, and nothing else moves.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "standin/adapters/text_writer.h"
#include "tests/all_definitions/every.h"
#include "tests/all_definitions/page_faults.h"
#include "tests/support/books.h"

namespace all_definitions {
namespace {

/// Every description, name and narrative that a report prints runs to 110 characters, which no column holds. The branches' short
/// names stay short, so that the lines of two branches are told apart by them.
standin::Database& LongTexts() {
    static const auto books = support::SampleWith(R"(
        create temporary table LONGO as select ' - Descrição que continua além da largura de qualquer coluna do relatório impresso'
            || ' e vai até o fim' as TEXTO;
        update PLANOESPEC set DESCRCONTA = substr(DESCRCONTA || (select TEXTO from LONGO), 1, 110);
        update PLANOPADRAO set DESCRCONTA = substr(DESCRCONTA || (select TEXTO from LONGO), 1, 110);
        update PLANOESPECIDIOMA set DESCRCONTA = substr(DESCRCONTA || (select TEXTO from LONGO), 1, 110);
        update CENTROCUSTO set DESCRCENTROCUSTO = substr(DESCRCENTROCUSTO || (select TEXTO from LONGO), 1, 110);
        update HISTORICOCTB set DESCRHISTCTB = substr(DESCRHISTCTB || (select TEXTO from LONGO), 1, 110);
        update LCTOCTB set COMPLHIST = substr(coalesce(COMPLHIST, '') || (select TEXTO from LONGO), 1, 110);
        update EMPRESA set NOMEEMPRESA = substr(NOMEEMPRESA || (select TEXTO from LONGO), 1, 110);
        update ESTAB set NOMEESTAB = substr(NOMEESTAB || (select TEXTO from LONGO), 1, 110);
        update PESSOA set NOMEPESSOA = substr(NOMEPESSOA || (select TEXTO from LONGO), 1, 110);
        update DRE set DESCRCONTADRE = substr(DESCRCONTADRE || (select TEXTO from LONGO), 1, 110);
        update PLESPRECEITA set DESCRRECEITA = substr(DESCRRECEITA || (select TEXTO from LONGO), 1, 110);
        update PLESPINDICE set DESCRINDICE = substr(DESCRINDICE || (select TEXTO from LONGO), 1, 110);
        update CFGDMPL set DESCRICAOITEM = substr(DESCRICAOITEM || (select TEXTO from LONGO), 1, 110);
        drop table LONGO;)");
    return *books;
}

/// The rows of each page as the text output writes them.
std::vector<TnStringArray> TextRows(const std::vector<standin::Page>& pages) {
    std::vector<TnStringArray> rows;
    for (const standin::Page& page : pages) {
        std::ostringstream out;
        standin::TextWriter{out}.Write(page);
        rows.push_back(StrToStrArray(out.str(), "\n"));
    }
    return rows;
}

/// A list of account numbers is wrapped like prose by the report itself, at the paper's measure, and the text output, whose letters
/// are wider, leaves it whole.
bool IsSetByTheReport(const std::string& row) { return row.find_first_not_of("0123456789,. ") == std::string::npos; }

/// The column in which each amount of the page's text ends.
std::set<int> AmountEnds(const TnStringArray& rows) {
    static const std::regex kAmount{R"(\d,\d\d\)?( [DC]\b)?)"};
    std::set<int> ends;
    for (const std::string& row : rows)
        for (std::sregex_iterator amount{row.begin(), row.end(), kAmount}, none; amount != none; ++amount)
            ends.insert(Length(std::string_view{row}.substr(0, amount->position() + amount->length())));
    return ends;
}

/// The amounts that the texts hold, whole, each as often as it appears.
std::multiset<std::string> Amounts(const std::vector<std::string>& texts) {
    static const std::regex kAmount{R"(\d{1,3}(\.\d{3})*,\d\d)"};
    std::multiset<std::string> amounts;
    for (const std::string& text : texts)
        for (std::sregex_iterator amount{text.begin(), text.end(), kAmount}, none; amount != none; ++amount)
            amounts.insert(amount->str());
    return amounts;
}

/// Those of the page's texts that the paper or the text output lost or cut.
TnStringArray LostAmounts(const standin::Page& page, const TnStringArray& rows) {
    std::vector<std::string> texts, onPaper;
    for (const standin::PageText& text : page.texts) {
        texts.push_back(text.text);
        onPaper.push_back(text.text.substr(0, text.shown));
    }
    TnStringArray lost;
    const std::multiset<std::string> held = Amounts(texts), printed = Amounts(rows), drawn = Amounts(onPaper);
    for (auto amount = held.begin(); amount != held.end(); amount = held.upper_bound(*amount)) {
        if (printed.count(*amount) < held.count(*amount)) lost.push_back("the text lost or cut the amount " + *amount);
        if (drawn.count(*amount) < held.count(*amount)) lost.push_back("the paper cut the amount " + *amount);
    }
    return lost;
}

/// The branches' short names, by which the lines of two branches are told apart.
const TnStringArray& ShortNames() {
    static const TnStringArray names = [] {
        TnStringArray found;
        const auto rows = LongTexts().Open("select distinct APELIDOESTAB from ESTAB where APELIDOESTAB <> ''", {});
        while (const TValores* row = rows->Next()) found.push_back((*row)[0].AsString());
        return found;
    }();
    return names;
}

/// How often the text holds the name, counting only where it stands whole: not as part of a longer word.
std::size_t Occurrences(std::string_view text, const std::string& name) {
    std::size_t count = 0;
    for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        const auto isLetter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80) != 0; };
        if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end]))) ++count;
    }
    return count;
}

/// The short names that the paper shows whole and the text output cut.
TnStringArray CutShortNames(const standin::Page& page, const TnStringArray& rows) {
    TnStringArray cut;
    for (const std::string& name : ShortNames()) {
        std::size_t onPaper = 0, inText = 0;
        for (const standin::PageText& text : page.texts) {
            // As the paper draws it: what it shows, the ellipsis and the end that a cut keeps.
            std::string drawn = text.text.substr(0, text.shown);
            if (text.shown < text.text.size()) drawn += "… " + text.text.substr(std::min(text.fixedEnd, text.text.size()));
            onPaper += Occurrences(drawn, name);
        }
        for (const std::string& row : rows) inText += Occurrences(row, name);
        if (inText < onPaper)
            cut.push_back("the text cut the branch's short name \"" + name + "\" " + std::to_string(onPaper - inText) + " of " +
                          std::to_string(onPaper) + " times");
    }
    return cut;
}

/// The page's last column that the text output fills before it passes the paper's edge.
int TextEdge(const standin::Page& page) { return (page.width - standin::kPageMargin) / standin::kTextColumn; }

// The recognition term keeps every word, also when it is wrapped at the paper's measure and its lines are wider in text; wrapped
// at the text's own, each line keeps within the page.
TEST(LongTexts, TheTermKeepsEveryWordInText) {
    const std::string term =
        "Reconhecemos a exatidão do presente balancete, cujos saldos conferem com os registros contábeis da empresa e com os "
        "documentos que os comprovam, e por ele respondemos perante os sócios e terceiros.";
    for (const standin::Medium medium : {standin::Medium::Paper, standin::Medium::Text}) {
        const bool inText = medium == standin::Medium::Text;
        SCOPED_TRACE(inText ? "wrapped for the text" : "wrapped for the paper");
        const Result result =
            Try({.report = "rlTrialBalances", .params = {{"pImpReconhecimento", term}}, .medium = medium}, support::Sample());
        ASSERT_TRUE(result.Errors().empty()) << result.Errors().front();
        std::string words;
        const std::vector<TnStringArray> text = TextRows(result.pages);
        for (std::size_t page = 0; page < text.size(); ++page)
            for (const std::string& row : text[page]) {
                words += Trim(row) + " ";
                if (inText) {
                    EXPECT_LE(Length(row), TextEdge(result.pages[page])) << row;
                }
            }
        EXPECT_NE(words.find(term), std::string::npos) << words.substr(words.find("Reconhecemos"), 300);
    }
}

TEST_P(Every, KeepsLongTextsWithinTheirColumns) {
    // Its total and percentage columns stand beyond the twelfth month, and its PDF is scaled down to show them.
    const bool passesRightEdge = Definition().library == "rlMonthlyTracking";
    ExpectNoFaults(PlainTrials(), [&](const Trial& trial) {
        const Result result = Try(trial, LongTexts());
        TnStringArray faults = result.faults;
        for (const auto& error : result.Errors()) faults.push_back("it reports an error: " + error);
        for (std::size_t page = 0; page < result.pages.size() && faults.size() < kFaultsShown; ++page)
            for (const auto& fault : FaultsOf(result.pages[page], {.mayPassRightEdge = passesRightEdge}))
                faults.push_back("page " + std::to_string(page + 1) + ": " + fault);

        // The text counts its columns from the left margin. The widest layouts reach a column or two into the right one, as
        // they do on paper. Prose is wrapped at the text's own measure there, and keeps within the page too.
        Trial inText = trial;
        inText.medium = standin::Medium::Text;
        const Result printed = Try(inText, LongTexts());
        const std::vector<TnStringArray> text = TextRows(printed.pages);
        for (std::size_t page = 0; page < text.size() && !passesRightEdge; ++page) {
            const int paper = TextEdge(printed.pages[page]);
            for (const std::string& row : text[page])
                if (Length(row) > paper && !IsSetByTheReport(row))
                    faults.push_back("page " + std::to_string(page + 1) + " of the text passes the paper's edge at column " +
                                     std::to_string(paper) + ": " + Trim(row));
        }

        for (std::size_t page = 0; page < text.size(); ++page) {
            TnStringArray lost = LostAmounts(printed.pages[page], text[page]);
            std::ranges::move(CutShortNames(printed.pages[page], text[page]), std::back_inserter(lost));
            for (const std::string& fault : lost) faults.push_back("page " + std::to_string(page + 1) + ": " + fault);
        }

        // No description that the paper cuts moves an amount: each ends where it does when those are a single letter. One that
        // the paper shows whole may move a column while the page stays on the paper, as a code or a date must.
        std::vector<standin::Page> shortened = printed.pages;
        for (standin::Page& page : shortened)
            for (standin::PageText& shown : page.texts)
                if (shown.shown < shown.text.size()) shown.text.resize(1);
        const std::vector<TnStringArray> reference = TextRows(shortened);
        for (std::size_t page = 0; page < text.size(); ++page)
            for (const int end : AmountEnds(text[page]))
                if (!AmountEnds(reference[page]).contains(end))
                    faults.push_back("page " + std::to_string(page + 1) + " of the text has an amount that ends in column " +
                                     std::to_string(end) + ", where none does with short descriptions");
        return faults;
    });
}

}  // namespace
}  // namespace all_definitions

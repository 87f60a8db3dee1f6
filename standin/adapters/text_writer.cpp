// A page becomes text in two passes: top to bottom to give everything its row, then left to right to give it its column.
#include "standin/adapters/text_writer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <forward_list>
#include <map>
#include <optional>
#include <span>

#include "host/errors.h"
#include "host/format.h"
#include "host/text.h"
#include "standin/adapters/printable.h"
#include "standin/core/utf8.h"
#include "standin/core/words.h"
#include "standin/engine/font_metrics.h"
#include "standin/engine/typesetting.h"

namespace standin {
namespace {

constexpr int kColumnWidth = kTextColumn;
/// Texts whose middles are closer than this read as one line.
constexpr int kSameLine = 5;
constexpr std::size_t kUsualRowBytes = 200;

int ColumnAt(int x) { return std::max(0, (x - kPageMargin + kColumnWidth / 2) / kColumnWidth); }
/// Counting from line to line, not from the top, keeps bands of an odd height evenly spaced.
int RowsApart(int above, int below) { return std::max(1, (below - above + AlturaLinha / 2 - 1) / AlturaLinha); }
int Middle(const TRect& box) { return box.top + box.height / 2; }

/// Which left-aligned texts give way to the next text, from the fewest to the most. A page is laid out with the fewest, and again
/// with more only while a row still passes the paper's edge.
enum class Yield {
    Cut,    ///< those that the paper cuts
    Words,  ///< and every text of words but those that tell lines apart, as a branch's short name does
    All,    ///< and those too
};

/// The place that a text is aligned on. Texts that share one form a column of the page.
struct Stop {
    /// In the order in which texts follow each other at one x.
    enum class Side { Before, Around, After };

    int x = 0;
    Side side = Side::After;

    auto operator<=>(const Stop&) const = default;
};

struct Cell {
    std::string_view text;
    int length = 0;
    int lead = 0;  ///< characters to the left of its stop
    int row = 0;
    /// Only a left-aligned text is cut: an amount, a centred title or a line of wrapped prose never.
    bool left = false;
    /// A text that the paper cuts gives way to the next text always; another of words only where the next text would else be
    /// moved past the paper's edge, and at that edge; one that tells lines apart only where that is not enough.
    bool givesWay = false;
    bool identifies = false;
    /// The characters at its end that a cut keeps: a branch's short name.
    int fixedEnd = 0;
};

/// What a cut leaves of a text: a character and the ellipsis.
constexpr int kShortestCut = 2;

/// Letters and a blank between them: a description, a name or a narrative, but no code, date, number, list of numbers or amount.
bool HasWords(std::string_view text) {
    if (HoldsAmount(text)) return false;
    const std::size_t first = text.find_first_not_of(' ');
    const bool letters = std::ranges::any_of(
        text, [](char c) { return static_cast<unsigned char>(c) >= 0x80 || std::isalpha(static_cast<unsigned char>(c)); });
    return letters && text.find(' ', first) != std::string_view::npos;
}

/// Its bytes past `bytes` are blanks, so that a text further right is copied to its place without padding before it.
struct Row {
    std::string text;
    std::size_t bytes = 0;
    int length = 0;
    Stop last;  ///< of its last cell
    /// Where its last text starts, if that is left-aligned and so may still be cut; and whether it gives way to the next text
    /// always, or only where that would otherwise be moved past the paper's edge.
    struct Cuttable {
        int column = 0;
        std::size_t at = 0;
        bool givesWay = false;
        bool identifies = false;
        int fixedEnd = 0;
        /// Whether it has words, told when first asked, since only a page that passes the paper's edge asks.
        mutable std::optional<bool> words;
    };
    std::optional<Cuttable> cuttable;

    /// The length that it would have with its last text cut as far as that may be, in the layout that put it there.
    int shortest = 0;

    /// `characters` is the length of `more`. A left-aligned text may be cut later, as long as it is the last. `cell` is the one
    /// that `more` shows, if any, and `yield` tells which left-aligned texts give way in this layout.
    void Put(int column, std::string_view more, int characters, const Cell* cell = nullptr, Yield yield = Yield::Cut) {
        const std::size_t at = bytes + static_cast<std::size_t>(std::max(0, column - length));
        Reach(at + more.size());
        more.copy(text.data() + at, more.size());
        column = std::max(length, column);
        length = column + characters;
        if (cell && cell->left && characters > kShortestCut)
            cuttable = Cuttable{
                .column = column, .at = at, .givesWay = cell->givesWay, .identifies = cell->identifies, .fixedEnd = cell->fixedEnd};
        else
            cuttable.reset();
        shortest = MayCut(yield) ? column + kShortestCut : length;
    }
    bool MayCut(Yield yield) const {
        if (!cuttable || cuttable->givesWay) return cuttable.has_value();
        if (yield == Yield::Cut || (yield == Yield::Words && cuttable->identifies)) return false;
        if (!cuttable->words) cuttable->words = HasWords({text.data() + cuttable->at, bytes - cuttable->at});
        return *cuttable->words;
    }
    /// Cuts its last text so that the row ends before `end`, but not shorter than kShortestCut. Asked before every text is put;
    /// the cut itself, seldom needed, is CutLast's.
    void CutBefore(int end, Yield yield) {
        if (end < length && MayCut(yield)) CutLast(end);
    }
    /// Where the row ends at `end` or past it and its last text may be cut. An ellipsis marks the cut of more than a leader of
    /// dots; the text's fixed end follows it where there is room.
    void CutLast(int end) {
        const int room = std::max(end, cuttable->column + kShortestCut) - cuttable->column;
        const std::string_view was{text.data() + cuttable->at, bytes - cuttable->at};
        const int fixedEnd = room - 2 >= cuttable->fixedEnd ? cuttable->fixedEnd : 0;
        const std::string_view fixedText = was.substr(BytesOf(was, length - cuttable->column - fixedEnd));
        const bool leader = fixedEnd == 0 && was.find_first_not_of(" .", BytesOf(was, room)) == std::string_view::npos;
        std::string_view kept = was.substr(0, BytesOf(was, leader ? room : room - 1 - fixedEnd));
        kept = kept.substr(0, kept.find_last_not_of(' ') + 1);
        // Blanks that set a text in are no text to show.
        if (kept.empty()) return;
        const std::string tail = leader ? std::string{} : std::string{kEllipsis}.append(fixedText);
        const std::size_t from = cuttable->at + kept.size(), to = from + tail.size(), before = bytes;
        Reach(to);
        tail.copy(text.data() + from, tail.size());
        if (before > to) std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(to), before - to, ' ');
        bytes = to;
        length = cuttable->column + Length(kept) + (leader ? 0 : 1 + fixedEnd);
        shortest = length;
        cuttable.reset();
    }
    /// The blanks that set its last text in.
    int Indent() const {
        const std::string_view last{text.data() + cuttable->at, bytes - cuttable->at};
        return static_cast<int>(std::min(last.find_first_not_of(' '), last.size()));
    }
    /// Moves its last text left over the blanks that set it in, as far as it must to end by `end` and they allow.
    void DropIndent(int end) {
        char* const from = text.data() + cuttable->at;
        char* const to = text.data() + bytes;
        const auto dropped = std::min(Indent(), length - end);
        if (dropped <= 0) return;
        std::fill(std::copy(from + dropped, to, from), to, ' ');
        bytes -= static_cast<std::size_t>(dropped);
        length -= dropped;
        shortest = std::min(shortest, length);
    }
    /// Makes the row at least this many bytes long.
    void Reach(std::size_t end) {
        if (end > text.size()) text.resize(std::max({end, 2 * text.size(), kUsualRowBytes}), ' ');
        bytes = std::max(bytes, end);
    }
    /// Blank again, keeping its memory.
    void Clear() {
        std::fill_n(text.begin(), bytes, ' ');
        bytes = 0;
        length = 0;
        shortest = 0;
        last = {};
        cuttable.reset();
    }
    std::string_view Text() const { return {text.data(), bytes}; }
};

/// How many characters of a right-aligned amount, its ")" or " D", the engine has set outside the box.
int HangingLength(const PageText& text) {
    const std::string& whole = text.text;
    if (whole.size() < 2 || text.left + text.width < static_cast<float>(text.box.left + text.box.width + 1)) return 0;
    return static_cast<int>(whole.size() - (whole.find_last_not_of(' ', whole.size() - 2) + 1));
}

Stop StopOf(const PageText& text) {
    if (text.alignment == TAlignment::Direita) return {text.box.left + text.box.width, Stop::Side::Before};
    if (text.alignment == TAlignment::Centro) return {text.box.left + text.box.width / 2, Stop::Side::Around};
    return {text.box.left, Stop::Side::After};
}

/// `shown` is the printable form of the text, and has `length` characters. Filled in place, as a book has millions of cells.
void SetCell(Cell& cell, const PageText& text, std::string_view shown, int length, int row) {
    if (text.alignment != TAlignment::Esquerda)
        for (; shown.starts_with(' '); --length) shown.remove_prefix(1);
    int lead = 0;
    if (text.alignment == TAlignment::Direita) lead = length - HangingLength(text);
    if (text.alignment == TAlignment::Centro) lead = length / 2;
    for (; shown.ends_with(' '); --length) shown.remove_suffix(1);
    cell.text = shown;
    cell.length = length;
    cell.lead = lead;
    cell.row = row;
    cell.left = text.alignment == TAlignment::Esquerda && !text.wrapped;
    cell.givesWay = cell.left && text.shown < text.text.size();
    cell.identifies = text.identifies;
    if (text.fixedEnd < text.text.size()) cell.fixedEnd = Length(Printable(std::string_view{text.text}.substr(text.fixedEnd)));
}

/// At most `characters` long, the last of them an ellipsis where the text was cut.
std::string CutTo(std::string text, int characters) {
    if (Length(text) <= characters) return text;
    text.resize(BytesOf(text, std::max(0, characters - 1)));
    text.resize(text.find_last_not_of(' ') + 1);
    return text.append(kEllipsis);
}

/// Each line at most `room` long where it can be: titles and labels give way, the amounts never.
std::vector<std::string> ListPoints(const PageChart& chart, int room) {
    constexpr int kIndent = 4, kGap = 2;
    const auto amount = [](const TSerie::TPonto& point) { return FormatFloat("#,##0.00", point.valor); };
    int width = 0;
    for (const TSerie& series : chart.series)
        for (const TSerie::TPonto& point : series.pontos) width = std::max(width, Length(Printable(point.rotulo) + amount(point)));
    width = std::min(width, room - kIndent - kGap);

    std::vector<std::string> lines;
    if (!chart.title.empty()) lines.push_back(CutTo(Printable(chart.title), room));
    for (const TSerie& series : chart.series) {
        if (!series.titulo.empty()) lines.push_back(CutTo("  " + Printable(series.titulo), room));
        for (const TSerie::TPonto& point : series.pontos) {
            const std::string value = amount(point), label = CutTo(Printable(point.rotulo), std::max(2, width - Length(value)));
            lines.push_back(Espacos(kIndent) + label + Espacos(width - Length(label + value) + kGap) + value);
        }
    }
    return lines;
}

}  // namespace

/// The rows of one page. Its buffers serve every page of a run, since a book has a hundred thousand pages of similar rows.
class TextWriter::Sheet {
public:
    /// A page that passes the paper's edge even with its texts cut there, since a column moved right to make room took an amount
    /// or a title past it, is laid out once more with every left-aligned text of words giving way to the next but those that tell
    /// lines apart, and, if a row still passes the edge, once more with those too.
    void Lay(const Page& page) {
        const int edge = ColumnAt(page.width);
        for (const Yield yield : {Yield::Cut, Yield::Words, Yield::All}) {
            Clear();
            AssignRows(page);
            for (const auto& [stop, cells] : columns_)
                if (!cells.empty()) PutColumn(stop, cells, yield);
            CutAtEdge(edge, yield);
            if (std::ranges::none_of(std::span{rows_}.first(rowCount_), [&](const Row& row) { return row.length > edge; })) break;
        }
        PutRules();
    }

    /// Appends the rows, each ending in a line break.
    void AppendTo(std::string& text) const {
        for (const Row& row : std::span{rows_}.first(rowCount_)) text.append(row.Text()).push_back('\n');
    }

private:
    /// One of a text, a rule and a chart.
    struct Item {
        int y = 0;
        const PageText* text = nullptr;
        const PageLine* rule = nullptr;
        const PageChart* chart = nullptr;
    };

    /// A rule between two closely set lines has no row; one in a band without texts, or in a gap, has.
    static bool HasOwnRow(const Page& page, std::span<const Item> texts, int y) {
        const auto below = std::ranges::lower_bound(texts, y, {}, &Item::y);
        if (below == texts.begin() || below == texts.end()) return true;
        const Item& above = below[-1];
        if (y - above.y < kSameLine || below->y - y < kSameLine) return false;
        if (below->y - above.y > AlturaLinha) return true;
        const auto holdsRule = [y](const PageBand& band) { return band.top <= y && y < band.top + band.height; };
        const auto band = std::ranges::find_if(page.bands, holdsRule) - page.bands.begin();
        return above.text->band < band && band < below->text->band;
    }

    /// Stable. Bands are drawn from the top down, so few items are out of place.
    static void SortNearlySorted(std::span<Item> items) {
        for (auto item = items.begin(); item != items.end(); ++item)
            if (item != items.begin() && item->y < item[-1].y)
                std::rotate(std::ranges::upper_bound(items.begin(), item, item->y, {}, &Item::y), item, item + 1);
    }

    /// Into `items`, which it empties first.
    static void TopToBottom(const Page& page, std::vector<Item>& items) {
        items.clear();
        items.reserve(page.texts.size() + page.lines.size() + page.charts.size());
        // Filled in place: a braced item is written to the stack and read back whole, which stalls on every text of a book.
        for (const PageText& text : page.texts) {
            Item& item = items.emplace_back();
            item.y = Middle(text.box);
            item.text = &text;
        }
        SortNearlySorted(items);
        for (const PageLine& line : page.lines)
            if (line.box.height == 0 && HasOwnRow(page, std::span{items}.first(page.texts.size()), line.box.top))
                items.push_back({.y = line.box.top, .rule = &line});
        for (const PageChart& chart : page.charts) items.push_back({.y = chart.box.top + AlturaLinha / 2, .chart = &chart});
        // Merged, since a rule sorted in among the texts one by one would move all those below it. Each goes after the texts at
        // its height.
        const auto texts = static_cast<std::ptrdiff_t>(page.texts.size());
        SortNearlySorted(std::span{items}.subspan(texts));
        std::ranges::inplace_merge(items, items.begin() + texts, {}, &Item::y);
    }

    static bool ShareRow(const Item& first, const Item& next) {
        if (next.y - first.y >= kSameLine) return false;
        return (first.rule && next.rule) || (first.text && next.text && first.text->band == next.text->band);
    }

    /// Keeps the buffers: the texts of the rows, and the cells of each stop that the last page used.
    void Clear() {
        for (Row& row : std::span{rows_}.first(rowCount_)) row.Clear();
        rowCount_ = 0;
        std::erase_if(columns_, [](const auto& column) { return column.second.empty(); });
        remembered_.fill({});
        for (auto& [stop, cells] : columns_) cells.clear();
        mended_.clear();
        rules_.clear();
        pushes_.clear();
    }

    /// Rows that an earlier page used are blank again, and are taken first.
    void AddRows(int count) {
        for (rowCount_ += count; rows_.size() < rowCount_;) rows_.emplace_back();
    }
    Row& LastRow() { return rows_[rowCount_ - 1]; }

    void AssignRows(const Page& page) {
        Item firstOfRow{.y = kPageMargin - AlturaLinha / 2};
        TopToBottom(page, items_);
        for (const Item& item : items_) {
            if (!ShareRow(firstOfRow, item)) {
                AddRows(RowsApart(firstOfRow.y, item.y));
                firstOfRow = item;
            }
            const int row = static_cast<int>(rowCount_) - 1;
            if (item.text) AddCell(*item.text, row);
            if (item.rule) rules_.emplace_back(row, item.rule->box);
            if (item.chart) {
                PutChart(*item.chart, ColumnAt(page.width));
                firstOfRow.y = item.chart->box.top + item.chart->box.height - AlturaLinha;
            }
        }
    }

    void AddCell(const PageText& text, int row) {
        const auto length = text.plain ? static_cast<int>(text.text.size()) : LengthIfPrintable(text.text);
        const std::string& shown = length ? text.text : mended_.emplace_front(Printable(text.text));
        SetCell(CellsAt(StopOf(text)).emplace_back(), text, shown, length ? *length : Length(shown), row);
    }

    /// A page has a few dozen stops and hundreds of texts, so the last cells found at each are kept at hand.
    std::vector<Cell>& CellsAt(Stop stop) {
        constexpr int kSides = 3;
        Remembered& remembered = remembered_[static_cast<unsigned>(stop.x * kSides + static_cast<int>(stop.side)) % kRemembered];
        if (!remembered.cells || remembered.stop != stop) remembered = {stop, &columns_[stop]};
        return *remembered.cells;
    }

    void PutChart(const PageChart& chart, int edge) {
        const int column = ColumnAt(chart.box.left);
        for (const std::string& line : ListPoints(chart, edge - column)) {
            LastRow().Put(column, line, Length(line));
            AddRows(1);
        }
    }

    /// Where a text may start that leaves one blank after the text before it, once that is cut as far as it may be.
    int FirstFreeColumn(const Cell& cell) const {
        const Row& row = rows_[cell.row];
        return row.length == 0 ? 0 : row.shortest + 1;
    }

    /// Some layouts keep the ")" of a negative amount in a label of its own.
    bool ClosesAmount(const Cell& cell, Stop stop) const {
        const Stop last = rows_[cell.row].last;
        return cell.text == ")" && last.side == Stop::Side::Before && stop.x - last.x <= 2 * kColumnWidth;
    }

    /// A column of the page moves right as far as the texts before it need, so that nothing is overwritten. Those that `yield`
    /// names give way to it instead.
    void PutColumn(Stop stop, const std::vector<Cell>& cells, Yield yield) {
        const int natural = ColumnAt(stop.x);
        int column = natural;
        for (const Cell& cell : cells)
            if (cell.length > 0 && !ClosesAmount(cell, stop)) column = std::max(column, FirstFreeColumn(cell) + cell.lead);
        const auto start = [&](const Cell& cell) {
            return ClosesAmount(cell, stop) ? 0 : std::max(column - cell.lead, FirstFreeColumn(cell));
        };
        if (stop.side == Stop::Side::Before) pushes_[stop.x] = column - natural;

        for (const Cell& cell : cells) {
            if (cell.length == 0) continue;
            Row& row = rows_[cell.row];
            const int at = start(cell);
            if (!ClosesAmount(cell, stop)) row.CutBefore(at - 1, yield);
            row.Put(at, cell.text, cell.length, &cell, yield);
            row.last = stop;
        }
    }

    /// What passes the paper's edge is cut there if the paper cuts it or it has words, and a text that tells lines apart only
    /// once those give way. A code, a date or a list of numbers stays whole, though its letters may take it a little further here
    /// than on paper; but the blanks that set it in give way, since they are wider here, as they do where they alone reach the
    /// edge: a legal book's steps of "**", which void the rest of a page, stay on it.
    void CutAtEdge(int edge, Yield yield) {
        const Yield atEdge = std::max(yield, Yield::Words);
        for (Row& row : std::span{rows_}.first(rowCount_)) {
            if (row.length <= edge || !row.cuttable) continue;
            if (!row.MayCut(atEdge) || row.cuttable->column + row.Indent() + kShortestCut > edge) row.DropIndent(edge);
            if (row.cuttable->column + kShortestCut <= edge) row.CutBefore(edge, atEdge);
        }
    }

    /// A rule's ends move with the amounts that they stand by.
    int RuleColumn(int x) const {
        const auto next = pushes_.upper_bound(x);
        return ColumnAt(x) + (next == pushes_.begin() ? 0 : std::prev(next)->second);
    }

    void PutRules() {
        for (const auto& [row, box] : rules_) {
            const std::size_t from = RuleColumn(box.left), to = RuleColumn(box.left + box.width);
            if (to <= from) continue;
            rows_[row].Reach(to);
            std::fill(rows_[row].text.begin() + static_cast<std::ptrdiff_t>(from),
                      rows_[row].text.begin() + static_cast<std::ptrdiff_t>(to), '-');
        }
    }

    std::vector<Item> items_;
    /// Those of the page are the first `rowCount_`; the others, blank, are left from a longer page.
    std::vector<Row> rows_;
    std::size_t rowCount_ = 0;
    /// Cells point into the page's texts, or into these where a text was not printable.
    std::forward_list<std::string> mended_;
    std::map<Stop, std::vector<Cell>> columns_;
    struct Remembered {
        Stop stop;
        std::vector<Cell>* cells = nullptr;
    };
    static constexpr std::size_t kRemembered = 64;
    std::array<Remembered, kRemembered> remembered_{};
    std::vector<std::pair<int, TRect>> rules_;
    /// By how many columns the right-aligned texts that end at an x were moved.
    std::map<int, int> pushes_;
};

TextWriter::TextWriter(std::ostream& out) : out_{out}, sheet_{std::make_unique<Sheet>()} {}

TextWriter::~TextWriter() = default;

void TextWriter::Write(const Page& page) {
    sheet_->Lay(page);
    // Handed over whole, since a book has a hundred thousand pages of some fifty rows.
    text_.clear();
    if (started_) text_ += '\f';
    started_ = true;
    sheet_->AppendTo(text_);
    if (!out_.write(text_.data(), static_cast<std::streamsize>(text_.size()))) throw EErro{Say("The text could not be written.")};
}

}  // namespace standin

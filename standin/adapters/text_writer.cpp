// A page becomes text in two passes: top to bottom to give everything its row, then left to right to give it its column.
#include "standin/adapters/text_writer.h"

#include <algorithm>
#include <array>
#include <forward_list>
#include <map>
#include <span>

#include "host/errors.h"
#include "host/format.h"
#include "host/text.h"
#include "standin/adapters/printable.h"
#include "standin/core/words.h"

namespace standin {
namespace {

constexpr int kColumnWidth = 6;
/// Texts whose middles are closer than this read as one line.
constexpr int kSameLine = 5;
constexpr std::size_t kUsualRowBytes = 200;

int ColumnAt(int x) { return std::max(0, (x - kPageMargin + kColumnWidth / 2) / kColumnWidth); }
/// Counting from line to line, not from the top, keeps bands of an odd height evenly spaced.
int RowsApart(int above, int below) { return std::max(1, (below - above + AlturaLinha / 2 - 1) / AlturaLinha); }
int Middle(const TRect& box) { return box.top + box.height / 2; }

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
};

/// Its bytes past `bytes` are blanks, so that a text further right is copied to its place without padding before it.
struct Row {
    std::string text;
    std::size_t bytes = 0;
    int length = 0;
    Stop last;  ///< of its last cell

    /// `characters` is the length of `more`.
    void Put(int column, std::string_view more, int characters) {
        const std::size_t at = bytes + static_cast<std::size_t>(std::max(0, column - length));
        Reach(at + more.size());
        more.copy(text.data() + at, more.size());
        length = std::max(length, column) + characters;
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
        last = {};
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

/// `shown` is the printable form of the text, and has `length` characters.
Cell CellOf(const PageText& text, std::string_view shown, int length, int row) {
    if (text.alignment != TAlignment::Esquerda)
        for (; shown.starts_with(' '); --length) shown.remove_prefix(1);
    int lead = 0;
    if (text.alignment == TAlignment::Direita) lead = length - HangingLength(text);
    if (text.alignment == TAlignment::Centro) lead = length / 2;
    for (; shown.ends_with(' '); --length) shown.remove_suffix(1);
    return {.text = shown, .length = length, .lead = lead, .row = row};
}

std::vector<std::string> ListPoints(const PageChart& chart) {
    const auto amount = [](const TSerie::TPonto& point) { return FormatFloat("#,##0.00", point.valor); };
    int width = 0;
    for (const TSerie& series : chart.series)
        for (const TSerie::TPonto& point : series.pontos) width = std::max(width, Length(Printable(point.rotulo) + amount(point)));

    std::vector<std::string> lines;
    if (!chart.title.empty()) lines.push_back(Printable(chart.title));
    for (const TSerie& series : chart.series) {
        if (!series.titulo.empty()) lines.push_back("  " + Printable(series.titulo));
        for (const TSerie::TPonto& point : series.pontos) {
            const std::string label = Printable(point.rotulo), value = amount(point);
            lines.push_back("    " + label + Espacos(width - Length(label + value) + 2) + value);
        }
    }
    return lines;
}

}  // namespace

/// The rows of one page. Its buffers serve every page of a run, since a book has a hundred thousand pages of similar rows.
class TextWriter::Sheet {
public:
    void Lay(const Page& page) {
        Clear();
        AssignRows(page);
        for (const auto& [stop, cells] : columns_)
            if (!cells.empty()) PutColumn(stop, cells);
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
                PutChart(*item.chart);
                firstOfRow.y = item.chart->box.top + item.chart->box.height - AlturaLinha;
            }
        }
    }

    void AddCell(const PageText& text, int row) {
        const auto length = text.plain ? static_cast<int>(text.text.size()) : LengthIfPrintable(text.text);
        const std::string& shown = length ? text.text : mended_.emplace_front(Printable(text.text));
        CellsAt(StopOf(text)).push_back(CellOf(text, shown, length ? *length : Length(shown), row));
    }

    /// A page has a few dozen stops and hundreds of texts, so the last cells found at each are kept at hand.
    std::vector<Cell>& CellsAt(Stop stop) {
        constexpr int kSides = 3;
        Remembered& remembered = remembered_[static_cast<unsigned>(stop.x * kSides + static_cast<int>(stop.side)) % kRemembered];
        if (!remembered.cells || remembered.stop != stop) remembered = {stop, &columns_[stop]};
        return *remembered.cells;
    }

    void PutChart(const PageChart& chart) {
        for (const std::string& line : ListPoints(chart)) {
            LastRow().Put(ColumnAt(chart.box.left), line, Length(line));
            AddRows(1);
        }
    }

    int FirstFreeColumn(const Cell& cell) const {
        const Row& row = rows_[cell.row];
        return row.length == 0 ? 0 : row.length + 1;
    }

    /// Some layouts keep the ")" of a negative amount in a label of its own.
    bool ClosesAmount(const Cell& cell, Stop stop) const {
        const Stop last = rows_[cell.row].last;
        return cell.text == ")" && last.side == Stop::Side::Before && stop.x - last.x <= 2 * kColumnWidth;
    }

    void PutColumn(Stop stop, const std::vector<Cell>& cells) {
        int column = ColumnAt(stop.x);
        for (const Cell& cell : cells)
            if (cell.length > 0 && !ClosesAmount(cell, stop)) column = std::max(column, FirstFreeColumn(cell) + cell.lead);
        if (stop.side == Stop::Side::Before) pushes_[stop.x] = column - ColumnAt(stop.x);

        for (const Cell& cell : cells) {
            if (cell.length == 0) continue;
            const int start = ClosesAmount(cell, stop) ? 0 : std::max(column - cell.lead, FirstFreeColumn(cell));
            rows_[cell.row].Put(start, cell.text, cell.length);
            rows_[cell.row].last = stop;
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

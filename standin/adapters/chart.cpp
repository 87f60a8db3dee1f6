// A chart is laid out from the outside in: title, legend and both axes each take their room, and the series get the rest.
#include "standin/adapters/chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

#include "host/text.h"
#include "standin/adapters/printable.h"
#include "standin/adapters/value_scale.h"
#include "standin/engine/font_metrics.h"

namespace standin {
namespace {

constexpr TFont kTitleFont{.size = 11, .style = fsNegrito};
constexpr TFont kLabelFont{.size = 8, .color = 0x303030};
constexpr Pen kGridPen{0xDCDCDC, 0.6};
constexpr Pen kAxisPen{0x505050, 0.9};
// Series without a colour take these by position and start over after the last, so the thirteenth
// series gets the first colour again.
constexpr std::array<TColor, 12> kPalette{0xA86A2B, 0x2B8AE8, 0x4F9A43, 0x4543CC, 0xB0658A, 0xB8B030,
                                          0x465C8C, 0xB585E0, 0x30BCC9, 0x707070, 0x602F1B, 0xE8C094};

constexpr double kGap = 6;
constexpr double kTitleHeight = 28;
constexpr double kLabelHeight = 14;
constexpr double kSwatch = 9;
constexpr double kTickLength = 3;
constexpr double kSeriesWidth = 1.8;
constexpr double kDotRadius = 2.5;
constexpr double kWidestBar = 56;
constexpr double kSlant = std::numbers::pi / 4;
/// Of a category's width.
constexpr double kBarsShare = 0.76;
/// The most that the legend, and the category labels, may take of the height.
constexpr double kLegendShare = 0.4;
constexpr double kCategoriesShare = 0.3;
/// A legend entry may be narrowed this much before it is cut.
constexpr double kNarrowest = 0.85;

// Labels are matched by position, the longest series sets their number, and the first non-empty
// label at a position wins. Series labelled "Jan", "" and "", "Fev", "Mar" give "Jan", "Fev",
// "Mar".
std::vector<std::string> Categories(const std::vector<TSerie>& series) {
    std::vector<std::string> labels;
    for (const TSerie& one : series) {
        labels.resize(std::max(labels.size(), one.pontos.size()));
        for (std::size_t i = 0; i < one.pontos.size(); ++i)
            if (labels[i].empty()) labels[i] = one.pontos[i].rotulo;
    }
    return labels;
}

/// Bars that each have a label of their own stand apart, over it, rather than in one group over the first label.
bool StandApart(const std::vector<TSerie>& series) {
    // Shared by all the series: insert reports false for a label seen before, which ends the test.
    std::set<std::string> labels;
    return std::ranges::all_of(
        series, [&](const TSerie& one) { return one.pontos.size() == 1 && labels.insert(one.pontos[0].rotulo).second; });
}

// Each drawing step cuts its share off room_ and later steps place themselves in what is left, so
// their order in Draw is part of the layout.
class ChartPainter {
public:
    // The series are copied because colours are filled in, while the canvas and the chart are only
    // referred to and must outlive the painter.
    ChartPainter(PdfCanvas& canvas, const PageChart& chart) : canvas_{canvas}, chart_{chart} {
        // A chart starts with a series that its report may never fill.
        std::ranges::copy_if(chart.series, std::back_inserter(series_),
                             [](const TSerie& one) { return !one.pontos.empty() || !one.titulo.empty(); });
        // Numbered after the filter above, so a dropped series uses up no colour. A colour of 0
        // counts as not set.
        for (std::size_t i = 0; i < series_.size(); ++i)
            if (series_[i].cor == 0) series_[i].cor = kPalette[i % kPalette.size()];
        // StandApart holds only if each series has exactly one point, which is what makes
        // pontos[0] valid two lines below.
        apart_ = chart.kind == TnpqGrafico::TTipo::Barras && StandApart(series_);
        if (!apart_) categories_ = Categories(series_);
        for (std::size_t i = 0; apart_ && i < series_.size(); ++i) categories_.push_back(series_[i].pontos[0].rotulo);
    }

    void Draw() {
        DrawTitle();
        DrawLegend();
        // Tick labels are centred on their grid lines, so one at the very top needs half a label's
        // height above the plot.
        room_.top += kLabelHeight / 2;
        room_.right -= kGap;
        // Must come before anything that calls CategoryWidth, which divides by the number of
        // categories.
        if (categories_.empty()) return DrawEmptyPlot();

        // The scale is made from the height before the category labels take theirs, but Y is given
        // room_ on each call and so follows the final plot.
        const ValueScale scale{series_, room_.Height()};
        // The left edge moves before DrawCategories, because the width of a category, and with it
        // the wrapping, depends on it.
        room_.left += WidestTick(scale) + kGap;
        DrawCategories();
        DrawGrid(scale);
        if (chart_.kind == TnpqGrafico::TTipo::Linhas) {
            for (const TSerie& one : series_) DrawCurve(one, scale);
            return;
        }
        for (std::size_t i = 0; i < series_.size(); ++i) DrawBars(i, scale);
        // Drawn again after the bars, which would otherwise cover the zero line of the grid.
        const double zero = scale.Y(0, room_);
        canvas_.Line({room_.left, zero}, {room_.right, zero}, kAxisPen);
    }

private:
    double Width(std::string_view label) const { return canvas_.TextWidth(label, kLabelFont); }
    double CategoryWidth() const { return room_.Width() / static_cast<double>(categories_.size()); }
    // The middle of the category: with the left edge at 50 and categories 40 wide, index 2 lies at
    // 50 + 2.5 * 40 = 150.
    double CategoryX(std::size_t index) const { return room_.left + (static_cast<double>(index) + 0.5) * CategoryWidth(); }

    // Lengthens the beginning of the label step by step, measuring it with the ellipsis attached,
    // and keeps the last version that fits. If not even the first one fits, the result is empty.
    std::string Shortened(const std::string& label, double width) const {
        if (Width(label) <= width) return label;
        std::string_view rest = label;
        std::string shown;
        while (!rest.empty()) {
            TakePrintable(rest);
            // TakePrintable has shortened rest from the front, so the difference in size is the
            // part of the label taken so far.
            std::string longer = label.substr(0, label.size() - rest.size()) + std::string{kEllipsis};
            if (Width(longer) > width) break;
            shown = std::move(longer);
        }
        return shown;
    }

    void Centred(std::string_view text, const TFont& font, Point middle, double maxWidth) {
        // The left edge is worked out from the capped width, so a text that is too wide stays
        // centred as well.
        const double width = std::min(canvas_.TextWidth(text, font), maxWidth);
        canvas_.Text(text, font, {middle.x - width / 2, middle.y}, width);
    }

    void DrawTitle() {
        if (chart_.title.empty()) return;
        Centred(chart_.title, kTitleFont, {room_.left + room_.Width() / 2, room_.top + kTitleHeight / 2}, room_.Width());
        room_.top += kTitleHeight;
    }

    /// In columns of one width: as many as fit, and more when the rows would crowd out the chart.
    void DrawLegend() {
        std::vector<const TSerie*> named;
        double widest = 0;
        for (const TSerie& one : series_) {
            if (!one.titulo.empty()) named.push_back(&one);
            widest = std::max(widest, Width(one.titulo));
        }
        if (named.empty()) return;

        // One gap lies before the swatch, one between swatch and title and one after the title: 9
        // + 3 * 6 = 27.
        constexpr double kAroundTitle = kSwatch + 3 * kGap;
        const int count = static_cast<int>(named.size());
        const int mostRows = std::max(1, static_cast<int>(room_.Height() * kLegendShare / kLabelHeight));
        const int fitting = std::max(1, static_cast<int>(room_.Width() / (widest + kAroundTitle)));
        // Seven entries with room for three side by side need (7 + 2) / 3 = 3 rows. If only two
        // rows are allowed, the next line makes (7 + 1) / 2 = 4 columns, more than fit at full
        // width, and the columns become narrower.
        const int rows = std::min(mostRows, (count + fitting - 1) / fitting);
        const int columns = (count + rows - 1) / rows;
        const double columnWidth = std::min(widest + kAroundTitle, room_.Width() / columns);
        const double titleWidth = columnWidth - kAroundTitle;

        // The y is the middle of the first row, so that the last row ends exactly at the bottom of
        // the room.
        const Point origin{room_.left + (room_.Width() - columns * columnWidth) / 2 + kGap,
                           room_.bottom - (rows - 0.5) * kLabelHeight};
        for (int i = 0; i < count; ++i) {
            // Entries run down a column before going on to the next: with two rows, entry 3 stands
            // in column 1, row 1.
            const int column = i / rows, row = i % rows;
            const double x = origin.x + column * columnWidth, y = origin.y + row * kLabelHeight;
            canvas_.Fill({x, y - kSwatch / 2, x + kSwatch, y + kSwatch / 2}, named[i]->cor);
            // A title may be cut to more than its column holds, since the width passed to Text
            // narrows it: at 0.85, one up to about 1.18 times too wide stays whole.
            canvas_.Text(Shortened(named[i]->titulo, titleWidth / kNarrowest), kLabelFont, {x + kSwatch + kGap, y}, titleWidth);
        }
        room_.bottom -= rows * kLabelHeight + kGap;
    }

    void DrawEmptyPlot() {
        canvas_.Frame(room_, kGridPen);
        Centred("Sem dados", kLabelFont, {room_.left + room_.Width() / 2, room_.top + room_.Height() / 2}, room_.Width());
    }

    double WidestTick(const ValueScale& scale) const {
        double widest = 0;
        for (const double tick : scale.Ticks()) widest = std::max(widest, Width(scale.Label(tick)));
        return widest;
    }

    /// Breaks at blanks only, so a line may stay too wide.
    std::vector<std::string> Wrapped(const std::string& label, double width) const {
        std::vector<std::string> lines;
        for (const std::string& word : StrToStrArray(label, " ")) {
            // A word is never split, so one that is too wide gets a line to itself, and
            // DrawCategories notices it.
            if (!lines.empty() && Width(lines.back() + " " + word) <= width)
                lines.back() += " " + word;
            else
                lines.push_back(word);
        }
        return lines;
    }

    /// Upright when every label can be wrapped to its category's width, else slanted.
    void DrawCategories() {
        const double width = CategoryWidth() - kGap;
        std::vector<std::vector<std::string>> labels;
        double height = 0;
        // Nothing is drawn and room_ is not touched until all labels have passed, so the slanted
        // layout can still start from the same room.
        for (const std::string& category : categories_) {
            const auto& lines = labels.emplace_back(Wrapped(category, width));
            height = std::max(height, static_cast<double>(lines.size()) * kLabelHeight);
            const bool tooWide = std::ranges::any_of(lines, [&](const std::string& line) { return Width(line) > width; });
            // The maximum lets a single line of labels through even in a chart so low that its
            // share is less than one line.
            if (tooWide || height > std::max(kLabelHeight, room_.Height() * kCategoriesShare)) return DrawSlantedCategories();
        }

        room_.bottom -= height + kGap;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            DrawCategoryTick(i);
            Point middle{CategoryX(i), room_.bottom + kTickLength + kLabelHeight / 2};
            for (const std::string& line : labels[i]) {
                Centred(line, kLabelFont, middle, width);
                middle.y += kLabelHeight;
            }
        }
    }

    /// When even slanted labels would touch, only every n-th is shown.
    void DrawSlantedCategories() {
        double widest = 0;
        for (const std::string& label : categories_) widest = std::max(widest, Width(label));
        // A slanted label of this length takes length * sin of the height. In a room 200 high, 60
        // are allowed, which at 45 degrees gives a length of about 85.
        const double length = std::min(widest, room_.Height() * kCategoriesShare / std::sin(kSlant));
        room_.bottom -= length * std::sin(kSlant) + kLabelHeight;
        // The labels run to the left of their ticks, so the plot's left edge moves in as far as
        // the first label reaches beyond it.
        const double firstReach = std::min(Width(categories_.front()), length) * std::cos(kSlant);
        room_.left = std::max(room_.left, chart_.box.left + firstReach);

        // With categories 5 wide and labels 14 high, 14 / 5 rounds up to 3 and every third label
        // is shown. The floor of 0.01 prevents a division by zero, and rounding up keeps the step
        // at 1 or more, so the loop advances.
        const auto every = static_cast<std::size_t>(std::ceil(kLabelHeight / std::max(CategoryWidth(), 0.01)));
        for (std::size_t i = 0; i < categories_.size(); i += every) {
            DrawCategoryTick(i);
            // A label may not reach past the left edge of the box, so those near it can be cut
            // shorter than the rest.
            const double available = std::min(length, (CategoryX(i) - chart_.box.left) / std::cos(kSlant));
            canvas_.SlantedText(Shortened(categories_[i], available), kLabelFont, {CategoryX(i), room_.bottom + kTickLength + kGap},
                                kSlant);
        }
    }

    void DrawCategoryTick(std::size_t index) {
        canvas_.Line({CategoryX(index), room_.bottom}, {CategoryX(index), room_.bottom + kTickLength}, kAxisPen);
    }

    void DrawGrid(const ValueScale& scale) {
        for (const double tick : scale.Ticks()) {
            const double y = scale.Y(tick, room_);
            // The zero line takes the darker pen of the axes to stand out from the rest of the
            // grid.
            canvas_.Line({room_.left, y}, {room_.right, y}, tick == 0 ? kAxisPen : kGridPen);
            const std::string label = scale.Label(tick);
            canvas_.Text(label, kLabelFont, {room_.left - kGap - Width(label), y}, Width(label));
        }
        canvas_.Line({room_.left, room_.top}, {room_.left, room_.bottom}, kAxisPen);
    }

    void DrawBars(std::size_t index, const ValueScale& scale) {
        const TSerie& one = series_[index];
        const auto count = static_cast<double>(apart_ ? 1 : series_.size());
        // The group fills at most 0.76 of its category, and with few categories no bar grows wider
        // than kWidestBar.
        const double width = std::min(kWidestBar, CategoryWidth() * kBarsShare / count);
        for (std::size_t i = 0; i < one.pontos.size(); ++i) {
            // A value that is not finite leaves a gap; the other bars keep their places, as these
            // depend on the index.
            if (!std::isfinite(one.pontos[i].valor)) continue;
            // Bars that stand apart use the series' index as their category. Others form a group
            // around the middle: three bars 20 wide start at -30, -10 and 10 from it.
            const double left =
                apart_ ? CategoryX(index) - width / 2 : CategoryX(i) + (static_cast<double>(index) - count / 2) * width;
            canvas_.Fill({left, scale.Y(one.pontos[i].valor, room_), left + width, scale.Y(0, room_)}, one.cor);
        }
    }

    void DrawCurve(const TSerie& one, const ValueScale& scale) {
        std::vector<Point> points;
        // Points that are not finite are left out, so the curve joins their neighbours directly,
        // and the index still puts the others over their own categories.
        for (std::size_t i = 0; i < one.pontos.size(); ++i)
            if (std::isfinite(one.pontos[i].valor)) points.push_back({CategoryX(i), scale.Y(one.pontos[i].valor, room_)});
        canvas_.Polyline(points, {one.cor, kSeriesWidth});
        // The dots also make a series of a single point visible, which has no line to show.
        for (const Point& point : points) canvas_.Dot(point, kDotRadius, one.cor);
    }

    PdfCanvas& canvas_;
    const PageChart& chart_;
    std::vector<TSerie> series_;
    std::vector<std::string> categories_;
    bool apart_ = false;
    /// What is left of the box; in the end, the plot.
    Area room_ = Area::Of(chart_.box);
};

}  // namespace

// The painter lives only for this call, so the references that it holds stay valid throughout.
void DrawChart(PdfCanvas& canvas, const PageChart& chart) { ChartPainter{canvas, chart}.Draw(); }

}  // namespace standin

/*
 * Lays out text as glyphs and draws shapes and pictures on a Cairo context, in layout units that
 * the placement maps to the surface. A text's glyphs join a queue while its face, size, narrowing
 * and colour match those waiting; a change of look or FlushText draws the queue in one call.
 * Shapes and pictures are drawn at once, so text still queued lands on top of them. Queued glyphs
 * take the transformation in force when they are flushed, so flush before changing the placement
 * or ending a page.
 */
#include "standin/adapters/pdf_canvas.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "standin/adapters/printable.h"
#include "standin/adapters/typeface.h"
#include "standin/engine/font_metrics.h"

namespace standin {
namespace {

// Fractions of the font's size.
constexpr double kBaselineBelowMiddle = 0.35;
constexpr double kUnderlineBelowBaseline = 0.12;
constexpr double kUnderlineThickness = 0.06;
/// Cairo loads the glyphs anew for every shape of the font, so narrowed letters come in this many widths only.
constexpr double kSqueezeSteps = 50;

// At least 1, so that a font of no height still gives a usable font matrix and nonzero widths.
double Size(const TFont& font) { return std::max(FontHeight(font), 1.0F); }

// Null when the bytes cannot be decoded or Cairo cannot make the surface; Picture then draws
// nothing.
Surface Decode(const std::string& bytes) {
    int width = 0, height = 0;
    const Owned<stbi_uc, stbi_image_free> pixels{stbi_load_from_memory(
        reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width, &height, nullptr, STBI_rgb_alpha)};
    if (!pixels || width == 0 || height == 0) return nullptr;
    Surface image{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return nullptr;

    // Cairo wants each pixel as one word, its colours multiplied by its opacity. Such rows have no padding.
    auto* words = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image.get()));
    const stbi_uc* rgba = pixels.get();
    for (std::uint32_t& word : std::span{words, static_cast<std::size_t>(width) * height}) {
        const std::uint32_t alpha = rgba[3];
        // With opacity 128, a red of 200 is stored as 200 * 128 / 255 = 100.
        word = alpha << 24 | rgba[0] * alpha / 255 << 16 | rgba[1] * alpha / 255 << 8 | rgba[2] * alpha / 255;
        rgba += STBI_rgb_alpha;
    }
    // Cairo must be told that the pixels were written directly, or it may go on using what it knew
    // of the surface before.
    cairo_surface_mark_dirty(image.get());
    return image;
}

}  // namespace

Area Area::Of(const TRect& box) {
    const double left = box.left, top = box.top;
    return {left, top, left + box.width, top + box.height};
}

// The context holds its own reference to the surface, but the faces are only pointed to and must
// outlive the canvas.
PdfCanvas::PdfCanvas(cairo_surface_t* surface, Typefaces& faces) : context_{cairo_create(surface)}, faces_{&faces} {
    cairo_set_font_options(context_.get(), Typeface::Unhinted().get());
}

PdfCanvas::~PdfCanvas() = default;

// Cairo's drawing calls return nothing and a context keeps its first error, so one check after a
// page's drawing is enough.
cairo_status_t PdfCanvas::Status() const { return cairo_status(context_.get()); }

void PdfCanvas::SetPlacement(double scale, double left) {
    // Starts afresh, so that placements do not add up from page to page. The shift comes before
    // the scale, which keeps `left` in the surface's units.
    cairo_identity_matrix(context_.get());
    cairo_translate(context_.get(), left, 0);
    cairo_scale(context_.get(), scale, scale);
}

double PdfCanvas::TextWidth(std::string_view text, const TFont& font) {
    Typeface& face = Face(font.style);
    double width = 0;
    while (!text.empty()) width += face.Find(TakePrintable(text)).advance;
    return width * Size(font);
}

void PdfCanvas::Text(std::string_view text, const TFont& font, Point start, double maxWidth) {
    QueueText(text, font, start, maxWidth);
    FlushText();
}

// Lays the glyphs out from 0 at full width first, since the narrowing is known only once the whole
// width is.
void PdfCanvas::QueueText(std::string_view text, const TFont& font, Point start, double maxWidth) {
    Typeface& face = Face(font.style);
    const double size = Size(font);
    const double baseline = start.y + kBaselineBelowMiddle * size;

    glyphs_.clear();
    double width = 0;
    while (!text.empty()) {
        const Typeface::Glyph glyph = face.Find(TakePrintable(text));
        glyphs_.push_back({glyph.index, width, baseline});
        width += glyph.advance * size;
    }
    // Nothing to draw or no room for it; this also keeps the division below from a zero width.
    if (width <= 0 || maxWidth <= 0) return;
    const double squeeze = std::min(1.0, maxWidth / width);
    for (cairo_glyph_t& glyph : glyphs_) glyph.x = start.x + glyph.x * squeeze;

    // Positions keep the exact narrowing and only the glyphs' shapes are rounded: a text 100 wide
    // in 75 is placed at 0.75 but shaped at 38 / 50 = 0.76. The lower bound of one step keeps the
    // font matrix from collapsing.
    const Look look{&face, size, std::max(1.0, std::round(squeeze * kSqueezeSteps)) / kSqueezeSteps, font.color};
    // Must come before the look is replaced, since FlushText draws the waiting glyphs with
    // `queuedLook_`.
    if (look != queuedLook_) FlushText();
    queuedLook_ = look;
    queued_.insert(queued_.end(), glyphs_.begin(), glyphs_.end());
    if (font.style.sublinhado) {
        const double top = baseline + kUnderlineBelowBaseline * size;
        Fill({start.x, top, start.x + width * squeeze, top + kUnderlineThickness * size}, font.color);
    }
}

void PdfCanvas::FlushText() {
    if (queued_.empty()) return;
    cairo_matrix_t shape;
    // Only the horizontal scale is narrowed; the letters keep their height.
    cairo_matrix_init_scale(&shape, queuedLook_.size * queuedLook_.squeeze, queuedLook_.size);
    cairo_set_font_face(context_.get(), queuedLook_.face->Face());
    cairo_set_font_matrix(context_.get(), &shape);
    UseColor(queuedLook_.color);
    cairo_show_glyphs(context_.get(), queued_.data(), static_cast<int>(queued_.size()));
    queued_.clear();
}

// The queue should be empty on entry, as glyphs already waiting would be drawn under the turned
// axes too.
void PdfCanvas::SlantedText(std::string_view text, const TFont& font, Point end, double angle) {
    cairo_matrix_t upright;
    cairo_get_matrix(context_.get(), &upright);
    cairo_translate(context_.get(), end.x, end.y);
    // Layout y grows downwards, so Cairo's positive angles turn clockwise and a rising text needs
    // a negative one.
    cairo_rotate(context_.get(), -angle);
    const double width = TextWidth(text, font);
    // Starting at minus its own width, the text ends at the origin, which is now `end`.
    Text(text, font, {-width, 0}, width);
    cairo_set_matrix(context_.get(), &upright);
}

void PdfCanvas::Fill(const Area& area, TColor color) {
    UseColor(color);
    cairo_rectangle(context_.get(), area.left, area.top, area.Width(), area.Height());
    cairo_fill(context_.get());
}

void PdfCanvas::Dot(Point centre, double radius, TColor color) {
    UseColor(color);
    cairo_arc(context_.get(), centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(context_.get());
}

void PdfCanvas::Line(Point from, Point to, Pen pen) {
    cairo_move_to(context_.get(), from.x, from.y);
    cairo_line_to(context_.get(), to.x, to.y);
    Stroke(pen, CAIRO_LINE_JOIN_MITER, CAIRO_LINE_CAP_SQUARE);
}

void PdfCanvas::Frame(const Area& area, Pen pen) {
    cairo_rectangle(context_.get(), area.left, area.top, area.Width(), area.Height());
    Stroke(pen, CAIRO_LINE_JOIN_MITER, CAIRO_LINE_CAP_SQUARE);
}

void PdfCanvas::Polyline(std::span<const Point> points, Pen pen) {
    // Without a current point Cairo treats the first line_to as a move_to, so the first point
    // needs no special case.
    for (const Point& point : points) cairo_line_to(context_.get(), point.x, point.y);
    Stroke(pen, CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_CAP_ROUND);
}

void PdfCanvas::Picture(const std::string& bytes, const Area& area) {
    const auto [entry, isNew] = pictures_.try_emplace(bytes);
    // A null result is kept as well, so unreadable bytes are not decoded again each time they
    // appear.
    if (isNew) entry->second = Decode(bytes);
    cairo_surface_t* image = entry->second.get();
    if (!image || area.Width() <= 0 || area.Height() <= 0) return;

    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    const double scale = std::min(area.Width() / width, area.Height() / height);
    cairo_save(context_.get());
    // Centred vertically: a 200 by 100 picture in a 100 by 80 area is scaled by 0.5 to a height of
    // 50, and starts 15 below the top.
    cairo_translate(context_.get(), area.left, area.top + (area.Height() - height * scale) / 2);
    cairo_scale(context_.get(), scale, scale);
    cairo_set_source_surface(context_.get(), image, 0, 0);
    cairo_paint(context_.get());
    cairo_restore(context_.get());
}

Typeface& PdfCanvas::Face(TFontStyle style) { return faces_->Of(style); }

void PdfCanvas::UseColor(TColor color) {
    // Red is in the lowest byte, so 0xFF0000 is pure blue.
    const auto channel = [color](int shift) { return (color >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgb(context_.get(), channel(0), channel(8), channel(16));
}

void PdfCanvas::Stroke(Pen pen, cairo_line_join_t join, cairo_line_cap_t cap) {
    UseColor(pen.color);
    cairo_set_line_width(context_.get(), pen.width);
    cairo_set_line_join(context_.get(), join);
    cairo_set_line_cap(context_.get(), cap);
    cairo_stroke(context_.get());
}

}  // namespace standin

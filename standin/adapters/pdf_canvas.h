// Drawing in layout units on a Cairo context: text in Liberation Sans, areas, lines and pictures.
#pragma once

#include <cairo.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/layout.h"

namespace standin {

/// Owns an object of a C library.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

struct Point {
    double x = 0;
    double y = 0;
};

struct Area {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static Area Of(const TRect& box);
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

struct Pen {
    TColor color = clPreto;
    double width = 1;
};

class Typeface;
class Typefaces;

class PdfCanvas {
public:
    PdfCanvas(cairo_surface_t* surface, Typefaces& faces);
    ~PdfCanvas();

    cairo_status_t Status() const;
    /// How many of the surface's units a layout unit takes from now on, and at which of them the layout's left edge lies.
    void SetPlacement(double scale, double left);

    double TextWidth(std::string_view text, const TFont& font);
    /// `start` is the left end of the text's middle line. The text is narrowed as needed to be at most `maxWidth` wide.
    void Text(std::string_view text, const TFont& font, Point start, double maxWidth);
    /// The same, but drawn only by the next FlushText. Cairo spends much on each call, so texts that look alike go in one.
    void QueueText(std::string_view text, const TFont& font, Point start, double maxWidth);
    void FlushText();
    /// A text that ends at `end` and rises towards it by `angle` radians.
    void SlantedText(std::string_view text, const TFont& font, Point end, double angle);

    void Fill(const Area& area, TColor color);
    void Dot(Point centre, double radius, TColor color);
    /// Square ends, so that rules meet in a corner.
    void Line(Point from, Point to, Pen pen);
    void Frame(const Area& area, Pen pen);
    void Polyline(std::span<const Point> points, Pen pen);
    /// As large as fits with its aspect kept, at the area's left. Bytes that are no picture draw nothing.
    void Picture(const std::string& bytes, const Area& area);

private:
    Typeface& Face(TFontStyle style);
    void UseColor(TColor color);
    void Stroke(Pen pen, cairo_line_join_t join, cairo_line_cap_t cap);

    struct Look {
        const Typeface* face = nullptr;
        double size = 0;
        double squeeze = 0;
        TColor color = clPreto;

        bool operator==(const Look&) const = default;
    };

    Owned<cairo_t, cairo_destroy> context_;
    Typefaces* faces_;
    /// Of the text being laid out.
    std::vector<cairo_glyph_t> glyphs_;
    std::vector<cairo_glyph_t> queued_;
    Look queuedLook_;
    /// By their bytes, so that a logo is decoded and embedded once. Null for unreadable ones.
    std::unordered_map<std::string, Surface> pictures_;
};

}  // namespace standin

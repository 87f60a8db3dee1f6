// One style of Liberation Sans, the font whose widths the engine measures with.
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "standin/adapters/pdf_canvas.h"

namespace standin {

class Typeface {
public:
    struct Glyph {
        unsigned long index = 0;
        double advance = 0;  ///< at size 1
    };

    /// Raises when the font is not installed: a substitute would not fit the places that the engine gave the texts.
    explicit Typeface(TFontStyle style);

    /// Hinting would round the advances, and texts would no longer be as wide as they were measured.
    static Owned<cairo_font_options_t, cairo_font_options_destroy> Unhinted();

    cairo_font_face_t* Face() const { return face_.get(); }
    /// A question mark for a character that the font lacks.
    Glyph Find(char32_t character);

private:
    Glyph Load(char32_t character) const;

    Owned<cairo_font_face_t, cairo_font_face_destroy> face_;
    Owned<cairo_scaled_font_t, cairo_scaled_font_destroy> measuring_;
    std::array<Glyph, 256> latin1_;
    std::unordered_map<char32_t, Glyph> others_;
};

/// The four styles, for the canvases of one thread: no face is shared between threads.
class Typefaces {
public:
    /// Raises when the fonts are not installed.
    Typefaces();

    Typeface& Of(TFontStyle style) { return faces_[2 * style.italico + style.negrito]; }

private:
    std::vector<Typeface> faces_;
};

}  // namespace standin

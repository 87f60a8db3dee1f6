/*
 * Asks fontconfig for one style of the font and answers, for a character, its glyph index and its
 * advance. The constructor opens the face, builds a scaled font for measuring from it and fills
 * the Latin-1 table. Find answers from that table, and loads other characters at their first use
 * into a map.
 */
#include "standin/adapters/typeface.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include "host/errors.h"
#include "standin/core/words.h"

namespace standin {
namespace {

constexpr char kFamily[] = "Liberation Sans";
/// The font's own grid, on which its advances are whole numbers.
constexpr double kMeasuringSize = 2048;

cairo_font_face_t* OpenFace(TFontStyle style) {
    const Owned<FcPattern, FcPatternDestroy> wanted{
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily,                                     //
                       FC_WEIGHT, FcTypeInteger, style.negrito ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR,  //
                       FC_SLANT, FcTypeInteger, style.italico ? FC_SLANT_ITALIC : FC_SLANT_ROMAN,     //
                       FC_WIDTH, FcTypeInteger, FC_WIDTH_NORMAL, nullptr)};
    const Owned<FcObjectSet, FcObjectSetDestroy> location{FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr)};
    // A listing holds exact matches only, where a search would settle for the nearest font.
    const Owned<FcFontSet, FcFontSetDestroy> found{FcFontList(nullptr, wanted.get(), location.get())};
    // The list can be null as well as empty, so the pointer is tested before its count.
    if (!found || found->nfont == 0)
        throw EErro{Say("PDF output needs the font {1}, which is not installed (package fonts-liberation).", {kFamily})};
    return cairo_ft_font_face_create_for_pattern(found->fonts[0]);
}

}  // namespace

Typeface::Typeface(TFontStyle style) : face_{OpenFace(style)} {
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, kMeasuringSize, kMeasuringSize);
    cairo_matrix_init_identity(&identity);
    // Must exist before the loop below, because Load measures with it.
    measuring_.reset(cairo_scaled_font_create(face_.get(), &size, &identity, Unhinted().get()));
    for (char32_t character = 0; character < latin1_.size(); ++character) latin1_[character] = Load(character);
}

Owned<cairo_font_options_t, cairo_font_options_destroy> Typeface::Unhinted() {
    Owned<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    return options;
}

Typeface::Glyph Typeface::Find(char32_t character) {
    if (character < latin1_.size()) return latin1_[character];
    const auto [entry, isNew] = others_.try_emplace(character);
    if (isNew) entry->second = Load(character);
    // A character that the font lacks stays in the map with index 0, so the font is asked for it
    // only once.
    return entry->second.index != 0 ? entry->second : latin1_['?'];
}

Typeface::Glyph Typeface::Load(char32_t character) const {
    const FT_Face face = cairo_ft_scaled_font_lock_face(measuring_.get());
    if (!face) throw EErro{Say("The font {1} cannot be read.", {kFamily})};
    const cairo_glyph_t glyph{FT_Get_Char_Index(face, character), 0, 0};
    // Given back before the extents are asked for: cairo may need the same lock for them.
    cairo_ft_scaled_font_unlock_face(measuring_.get());

    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(measuring_.get(), &glyph, 1, &extents);
    // Brings the advance to size 1: 1139 units of 2048 become about 0.556.
    return {glyph.index, extents.x_advance / kMeasuringSize};
}

}  // namespace standin

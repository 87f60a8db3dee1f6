#include "standin/adapters/typeface.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "host/errors.h"
#include "standin/core/words.h"

namespace standin {
namespace {

constexpr char kFamily[] = "Liberation Sans";
/// The font's own grid, on which its advances are whole numbers.
constexpr double kMeasuringSize = 2048;

/// The font's file as FreeType opened it for one face alone. Cairo shares a face that it opened itself among all who ask for the
/// same file, and with it every scaled font and its lock, so that threads that draw pages would wait for each other at each text.
struct OwnFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    OwnFace() = default;
    OwnFace(const OwnFace&) = delete;
    OwnFace& operator=(const OwnFace&) = delete;
    ~OwnFace() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

const cairo_user_data_key_t kOwnFace{};

[[noreturn]] void Unreadable() { throw EErro{Say("The font {1} cannot be read.", {kFamily})}; }

/// A font file's bytes, read once for all threads, which would each keep a copy of the file if FreeType read it for them.
const std::string& FileBytes(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, std::string> files;
    const std::lock_guard lock{mutex};
    const auto [entry, isNew] = files.try_emplace(path);
    if (isNew) {
        std::ifstream file{path, std::ios::binary};
        if (file) entry->second.assign(std::istreambuf_iterator<char>{file}, {});
        if (entry->second.empty()) {
            files.erase(entry);
            Unreadable();
        }
    }
    return entry->second;
}

cairo_font_face_t* OpenFace(TFontStyle style) {
    const Owned<FcPattern, FcPatternDestroy> wanted{
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily,                                     //
                       FC_WEIGHT, FcTypeInteger, style.negrito ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR,  //
                       FC_SLANT, FcTypeInteger, style.italico ? FC_SLANT_ITALIC : FC_SLANT_ROMAN,     //
                       FC_WIDTH, FcTypeInteger, FC_WIDTH_NORMAL, nullptr)};
    const Owned<FcObjectSet, FcObjectSetDestroy> location{FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr)};
    // A listing holds exact matches only, where a search would settle for the nearest font.
    const Owned<FcFontSet, FcFontSetDestroy> found{FcFontList(nullptr, wanted.get(), location.get())};
    if (!found || found->nfont == 0)
        throw EErro{Say("PDF output needs the font {1}, which is not installed (package fonts-liberation).", {kFamily})};
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) Unreadable();
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);

    auto own = std::make_unique<OwnFace>();
    const std::string& bytes = FileBytes(reinterpret_cast<const char*>(file));
    if (FT_Init_FreeType(&own->library) != 0 || FT_New_Memory_Face(own->library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                                                                   static_cast<FT_Long>(bytes.size()), index, &own->face) != 0)
        Unreadable();
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(own->face, 0);
    // Cairo may keep the face after the canvas is gone, and lets go of the file with it.
    const auto letGo = [](void* face) { std::unique_ptr<OwnFace>{static_cast<OwnFace*>(face)}; };
    if (cairo_font_face_set_user_data(face, &kOwnFace, own.get(), letGo) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        Unreadable();
    }
    static_cast<void>(own.release());  // the face's now
    return face;
}

}  // namespace

Typeface::Typeface(TFontStyle style) : face_{OpenFace(style)} {
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, kMeasuringSize, kMeasuringSize);
    cairo_matrix_init_identity(&identity);
    measuring_.reset(cairo_scaled_font_create(face_.get(), &size, &identity, Unhinted().get()));
    for (char32_t character = 0; character < latin1_.size(); ++character) latin1_[character] = Load(character);
}

Typefaces::Typefaces() {
    for (const bool italic : {false, true})
        for (const bool bold : {false, true}) faces_.emplace_back(TFontStyle{.negrito = bold, .italico = italic});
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
    return entry->second.index != 0 ? entry->second : latin1_['?'];
}

Typeface::Glyph Typeface::Load(char32_t character) const {
    const FT_Face face = cairo_ft_scaled_font_lock_face(measuring_.get());
    if (!face) Unreadable();
    const cairo_glyph_t glyph{FT_Get_Char_Index(face, character), 0, 0};
    cairo_ft_scaled_font_unlock_face(measuring_.get());

    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(measuring_.get(), &glyph, 1, &extents);
    return {glyph.index, extents.x_advance / kMeasuringSize};
}

}  // namespace standin

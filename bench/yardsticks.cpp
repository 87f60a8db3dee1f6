// Both jobs end with their process, so they release nothing.
#include "bench/yardsticks.h"

#include <cairo-pdf.h>
#include <sqlite3.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "host/errors.h"

namespace bench {

// Provides the two baselines: a bare SQLite read of one table, and a Cairo drawing with a given
// number of pages, texts and characters. Scan fetches each number and text in its stored type, so
// no conversion adds to the time. DrawWithCairo looks up the glyphs of one sample line once, then
// places copies of them in a grid on every page.
void Scan(const std::filesystem::path& books) {
    sqlite3* database = nullptr;
    sqlite3_stmt* rows = nullptr;
    sqlite3_open_v2(books.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (sqlite3_prepare_v2(database, "select * from LCTOCTB", -1, &rows, nullptr) != SQLITE_OK)
        throw EErro{sqlite3_errmsg(database)};
    const int columns = sqlite3_column_count(rows);
    while (sqlite3_step(rows) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            switch (sqlite3_column_type(rows, column)) {
                case SQLITE_INTEGER: sqlite3_column_int64(rows, column); break;
                case SQLITE_FLOAT: sqlite3_column_double(rows, column); break;
                case SQLITE_TEXT: sqlite3_column_text(rows, column); break;
            }
        }
    }
}

void DrawWithCairo(const Ink& ink, const std::filesystem::path& file) {
    constexpr double a4Width = 595.276, a4Height = 841.89, fontSize = 7;
    constexpr std::size_t columns = 6;
    cairo_surface_t* surface = cairo_pdf_surface_create(file.c_str(), a4Width, a4Height);
    cairo_t* context = cairo_create(surface);
    cairo_select_font_face(context, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, fontSize);
    cairo_font_options_t* unhinted = cairo_font_options_create();
    cairo_font_options_set_hint_style(unhinted, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(unhinted, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(context, unhinted);

    const std::string line = "Pagamento conforme documento 123456 de 31/12/2024 no valor de 7.890,12";
    cairo_glyph_t* glyphs = nullptr;
    int available = 0;
    // Cairo allocates the glyph array, as `glyphs` starts out null, and sets `available` to its
    // length.
    cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(context), 0, 0, line.c_str(), -1, &glyphs, &available, nullptr, nullptr,
                                     nullptr);

    std::vector<cairo_glyph_t> placed;
    // Dividing what is left by what is to come spreads texts over pages, and characters over texts, without a remainder.
    for (Ink left = ink; left.pages > 0; --left.pages) {
        // Ten texts over three pages give 10/3 = 3, then 7/2 = 3, then 4/1 = 4.
        const std::size_t onPage = left.texts / left.pages;
        for (std::size_t text = 0; text < onPage; ++text, --left.texts) {
            // Capped at the sample line's glyphs, since the span below must not run past the
            // array. What the cap cuts off stays in `left` and raises the share of later texts.
            // The divisor is at least 1 here, as `onPage` never exceeds the texts left.
            const int length = std::min<int>(left.characters / left.texts, available);
            left.characters -= length;
            // Six texts share a row. With 12 on the page, text 7 stands in column 1, a sixth of
            // the width across, and at (7 - 1 + 1)/12 of the height, like texts 6 to 11.
            const double x = a4Width * (text % columns) / columns, y = a4Height * (text - text % columns + 1) / onPage;
            placed.clear();
            // The glyphs were laid out from the origin, so adding `x` moves the line while keeping
            // its spacing.
            for (const cairo_glyph_t& glyph : std::span(glyphs, length)) placed.push_back({glyph.index, x + glyph.x, y});
            cairo_show_glyphs(context, placed.data(), length);
        }
        cairo_show_page(context);
    }
    // Finishing writes out what remains of the PDF, so that work is part of the measured cost.
    cairo_surface_finish(surface);
    if (cairo_status(context) != CAIRO_STATUS_SUCCESS) throw EErro{cairo_status_to_string(cairo_status(context))};
}

}  // namespace bench

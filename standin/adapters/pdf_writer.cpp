// Fits each page onto A4 and draws it: backgrounds first, texts last.
#include "standin/adapters/pdf_writer.h"

#include <cairo-pdf.h>

#include <algorithm>

#include "host/errors.h"
#include "standin/adapters/chart.h"
#include "standin/adapters/pdf_canvas.h"
#include "standin/adapters/printable.h"
#include "standin/core/words.h"
#include "standin/engine/font_metrics.h"

namespace standin {
namespace {

// In points.
constexpr double kA4Short = 595.276;
constexpr double kA4Long = 841.89;

/// Printers cannot reach the last millimetres of the paper.
constexpr double kUnprintableEdge = 16;
constexpr double kRuleWidth = 0.6;

double RightmostInk(const Page& page) {
    double right = 0;
    for (const PageText& text : page.texts) right = std::max<double>(right, text.left + text.width);
    for (const PageLine& line : page.lines) right = std::max(right, Area::Of(line.box).right);
    for (const PageImage& image : page.images) right = std::max(right, Area::Of(image.box).right);
    for (const PageChart& chart : page.charts) right = std::max(right, Area::Of(chart.box).right);
    return right;
}

/// Neighbours of one colour become one area, since viewers show a hairline where two areas touch.
void DrawBackgrounds(PdfCanvas& canvas, const std::vector<PageBand>& bands, double right) {
    for (auto band = bands.begin(); band != bands.end();) {
        const TColor color = band->background;
        const double top = band->top;
        double bottom = top;
        for (; band != bands.end() && band->background == color && band->top == bottom; ++band) bottom += band->height;
        if (color != clBranco) canvas.Fill({kPageMargin, top, right, bottom}, color);
    }
}

void DrawLine(PdfCanvas& canvas, const PageLine& line) {
    const Area area = Area::Of(line.box);
    const Pen pen{line.color, kRuleWidth};
    if (line.box.width == 0 || line.box.height == 0)
        canvas.Line({area.left, area.top}, {area.right, area.bottom}, pen);
    else
        canvas.Frame(area, pen);
}

void QueueText(PdfCanvas& canvas, const PageText& text) {
    const Point start{text.left, text.box.top + text.box.height / 2.0};
    if (text.shown < text.text.size())
        canvas.QueueText(text.text.substr(0, text.shown).append(kEllipsis), text.font, start, text.width);
    else
        canvas.QueueText(text.text, text.font, start, text.width);
}

}  // namespace

class PdfWriter::Document {
public:
    Document(std::ostream& out, const std::string& title) : out_{&out} {
        cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_TITLE, Printable(title).c_str());
    }
    // Cairo completes a document when it lets go of it, which would make an abandoned one look whole.
    ~Document() { out_ = nullptr; }

    void Write(const Page& page) {
        const double right = RightmostInk(page);
        StartSheet(page, right);
        DrawBackgrounds(canvas_, page.bands, std::max<double>(right, page.width - kPageMargin));
        for (const PageImage& image : page.images) canvas_.Picture(image.picture, Area::Of(image.box));
        for (const PageChart& chart : page.charts) DrawChart(canvas_, chart);
        for (const PageLine& line : page.lines) DrawLine(canvas_, line);
        for (const PageText& text : page.texts) QueueText(canvas_, text);
        canvas_.FlushText();
        cairo_surface_show_page(surface_.get());
        Check();
    }

    void Finish() {
        cairo_surface_finish(surface_.get());
        out_->flush();
        Check();
    }

private:
    static cairo_status_t Emit(void* document, const unsigned char* data, unsigned length) noexcept {
        std::ostream* out = static_cast<Document*>(document)->out_;
        try {
            if (out && out->write(reinterpret_cast<const char*>(data), length)) return CAIRO_STATUS_SUCCESS;
        } catch (const std::exception&) {
            // No exception may pass through Cairo; Check raises for it.
        }
        return CAIRO_STATUS_WRITE_ERROR;
    }

    void StartSheet(const Page& page, double rightmostInk) {
        const bool landscape = page.width > page.height;
        const double width = landscape ? kA4Long : kA4Short, height = landscape ? kA4Short : kA4Long;
        cairo_pdf_surface_set_size(surface_.get(), width, height);
        const double needed = std::max<double>(page.width, rightmostInk + kUnprintableEdge);
        const double scale = std::min(width / needed, height / page.height);
        // A page that is narrower than the sheet, as letter paper is in landscape, stands in its middle.
        canvas_.SetPlacement(scale, (width - needed * scale) / 2);
    }

    void Check() const {
        if (!*out_) throw EErro{Say("The PDF document could not be written.")};
        for (const cairo_status_t status : {cairo_surface_status(surface_.get()), canvas_.Status()})
            if (status != CAIRO_STATUS_SUCCESS)
                throw EErro{Say("The PDF document could not be made: {1}.", {cairo_status_to_string(status)})};
    }

    std::ostream* out_;
    Surface surface_{cairo_pdf_surface_create_for_stream(&Emit, this, kA4Short, kA4Long)};
    PdfCanvas canvas_{surface_.get()};
};

PdfWriter::PdfWriter(std::ostream& out, const std::string& title) : document_{std::make_unique<Document>(out, title)} {}

PdfWriter::~PdfWriter() = default;

void PdfWriter::Write(const Page& page) { document_->Write(page); }

void PdfWriter::Finish() { document_->Finish(); }

}  // namespace standin

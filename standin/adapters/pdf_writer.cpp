// Fits each page onto A4 and draws it: backgrounds first, texts last.
#include "standin/adapters/pdf_writer.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include "host/errors.h"
#include "standin/adapters/chart.h"
#include "standin/adapters/pdf_canvas.h"
#include "standin/adapters/pdf_join.h"
#include "standin/adapters/printable.h"
#include "standin/adapters/typeface.h"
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
    const std::string_view whole{text.text};
    const std::string_view drawn = whole.substr(0, text.shown).substr(text.indent);
    if (text.shown < text.text.size())
        canvas.QueueText(std::string{drawn}.append(kEllipsis).append(whole.substr(std::min(text.fixedEnd, whole.size()))),
                         text.font, start, text.width);
    else
        canvas.QueueText(drawn, text.font, start, text.width);
}

/// Of a string's own memory, that beyond the object.
std::size_t Beyond(const std::string& text) { return text.capacity() > std::string{}.capacity() ? text.capacity() + 1 : 0; }

/// About the bytes that the page holds. A page taken from the builder keeps the room that its earlier pages grew.
std::size_t Footprint(const Page& page) {
    std::size_t bytes = sizeof(Page) + page.bands.capacity() * sizeof(PageBand) + page.texts.capacity() * sizeof(PageText) +
                        page.lines.capacity() * sizeof(PageLine) + page.images.capacity() * sizeof(PageImage) +
                        page.charts.capacity() * sizeof(PageChart);
    for (const PageText& text : page.texts) bytes += Beyond(text.text);
    for (const PageImage& image : page.images) bytes += Beyond(image.picture);
    for (const PageChart& chart : page.charts)
        for (const TSerie& series : chart.series) bytes += sizeof(TSerie) + series.pontos.size() * sizeof(TSerie::TPonto);
    return bytes;
}

/// Draws pages onto one Cairo surface, which writes them to the stream as each is done.
class Sheets {
public:
    Sheets(std::ostream& out, const std::string& title, Typefaces& faces) : out_{&out}, canvas_{surface_.get(), faces} {
        cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_TITLE, Printable(title).c_str());
        // The same pages make the same bytes: the time of the run is not among them.
        cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_CREATE_DATE, "");
    }
    Sheets(const Sheets&) = delete;
    Sheets& operator=(const Sheets&) = delete;
    // Cairo completes a document when it lets go of it, which would make an abandoned one look whole.
    ~Sheets() { out_ = nullptr; }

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
    static cairo_status_t Emit(void* sheets, const unsigned char* data, unsigned length) noexcept {
        std::ostream* out = static_cast<Sheets*>(sheets)->out_;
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
    // Each of these three is made from the one before it.
    Surface surface_{cairo_pdf_surface_create_for_stream(&Emit, this, kA4Short, kA4Long)};
    PdfCanvas canvas_;
};

}  // namespace

/// Draws the pages one way or another.
class PdfWriter::Document {
public:
    virtual ~Document() = default;
    virtual void Write(const Page& page) = 0;
    virtual void Take(Page& page) { Write(page); }
    virtual void Finish() = 0;
};

namespace {

/// On the caller's thread, one surface for all pages.
class InOrder : public PdfWriter::Document {
public:
    InOrder(std::ostream& out, const std::string& title) : sheets_{out, title, faces_} {}

    void Write(const Page& page) override { sheets_.Write(page); }
    void Finish() override { sheets_.Finish(); }

private:
    Typefaces faces_;
    Sheets sheets_;  ///< made with the faces above
};

/// The pages go in runs of a fixed length to the threads, each of which draws a run into a document of its own, a piece. The
/// pieces are joined in order as they are done. How the pages are cut into pieces does not depend on the threads, so neither do
/// the bytes.
///
/// The first failure in any thread stops them all, and the writer raises it at the next page or at Finish. The threads take no
/// signal: those go to the thread that composes the pages, as they do without threads.
///
/// Composing is the one part that cannot be shared out, so its thread does as little else as it can: a page that is taken waits
/// for its run without a copy, and the builder gets in its place one that has been drawn, whose memory its next page fills. So
/// the composing thread seldom allocates, nor waits for the allocator while the drawing threads free what it allocated.
class InPieces : public PdfWriter::Document {
public:
    InPieces(std::ostream& out, std::string title, const PdfThreads& threads)
        : title_{std::move(title)},
          pagesPerPiece_{std::max<std::size_t>(threads.pagesPerPiece, 1)},
          mostPieces_{2 * static_cast<std::size_t>(threads.count)},
          join_{out} {
        sigset_t all, previous;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &previous);
        try {
            for (int thread = 0; thread < threads.count; ++thread) threads_.emplace_back([this] { Draw(); });
        } catch (...) {
            pthread_sigmask(SIG_SETMASK, &previous, nullptr);
            Stop();
            throw;
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    InPieces(const InPieces&) = delete;
    InPieces& operator=(const InPieces&) = delete;
    /// Without Finish the pieces that are not yet joined are dropped, and the document stays incomplete.
    ~InPieces() override { Stop(); }

    void Write(const Page& page) override {
        RaiseIfFailed();
        Queue(Page{page});
    }

    void Take(Page& page) override {
        Page drawn;
        {
            const std::lock_guard lock{mutex_};
            if (failure_) std::rethrow_exception(failure_);
            if (!spares_.empty()) {
                drawn = std::move(spares_.back());
                spares_.pop_back();
            }
        }
        // Without one, room for as many as this page holds, so that the next does not grow its lists item by item.
        drawn.bands.reserve(page.bands.size());
        drawn.texts.reserve(page.texts.size());
        Queue(std::exchange(page, std::move(drawn)));
    }

    void Finish() override {
        if (!filling_.empty()) Hand();
        {
            std::unique_lock lock{mutex_};
            room_.wait(lock, [this] { return failure_ || joined_ == handed_; });
            if (failure_) std::rethrow_exception(failure_);
        }
        Stop();
        join_.Finish();
    }

private:
    /// Pages handed over and not yet drawn take at most about a piece more than this many bytes, so that memory does not grow with
    /// the pages; the more each page holds, the fewer wait. Pieces drawn and not yet joined are at most two for each thread, and
    /// pages drawn and kept for the builder at most MostSpares(). A run of the journal's pages, some 250 texts each, takes about
    /// 4 MB, and counts less by each page that its thread has drawn: with the runs under way half drawn on the whole, this lets
    /// about fifteen threads draw at once.
    static constexpr std::size_t kMostBytesWaiting = std::size_t{32} << 20;

    /// Pages drawn and kept for the builder to refill: it takes one for each page, and the threads give them back one by one as
    /// they draw, so a few are enough; more would only hold memory.
    std::size_t MostSpares() const { return pagesPerPiece_ / 4; }

    struct Waiting {
        Page page;
        std::size_t bytes = 0;  ///< its footprint, as counted in `undrawnBytes_`
    };

    struct Run {
        std::size_t index = 0;
        std::vector<Waiting> pages;
    };

    void Queue(Page page) {
        const std::size_t bytes = Footprint(page);
        filling_.push_back({std::move(page), bytes});
        if (filling_.size() == pagesPerPiece_) Hand();
    }

    void RaiseIfFailed() {
        const std::lock_guard lock{mutex_};
        if (failure_) std::rethrow_exception(failure_);
    }

    /// Waits while too many pieces are under way.
    void Hand() {
        std::unique_lock lock{mutex_};
        room_.wait(lock, [this] { return failure_ || (undrawnBytes_ < kMostBytesWaiting && handed_ - joined_ < mostPieces_); });
        if (failure_) std::rethrow_exception(failure_);
        for (const Waiting& page : filling_) undrawnBytes_ += page.bytes;
        waiting_.push_back({handed_++, std::exchange(filling_, {})});
        work_.notify_one();
    }

    void Draw() {
        std::optional<Typefaces> faces;
        for (;;) {
            Run run;
            {
                std::unique_lock lock{mutex_};
                work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
                if (stopping_) return;
                run = std::move(waiting_.front());
                waiting_.pop_front();
            }
            try {
                std::ostringstream piece;
                {
                    if (!faces) faces.emplace();
                    Sheets sheets{piece, title_, *faces};
                    for (Waiting& page : run.pages) {
                        if (stopping_) return;
                        sheets.Write(page.page);
                        Drawn(page);
                    }
                    sheets.Finish();
                }
                Done(run.index, std::move(piece).str());
            } catch (...) {
                Fail(std::current_exception());
                return;
            }
        }
    }

    /// Whichever thread finds the next piece done joins it, and any done after it.
    void Done(std::size_t index, std::string piece) {
        std::unique_lock lock{mutex_};
        done_.emplace(index, std::move(piece));
        if (joining_) return;
        joining_ = true;
        for (auto next = done_.find(joined_); next != done_.end() && !stopping_; next = done_.find(joined_)) {
            const std::string joining = std::move(next->second);
            done_.erase(next);
            lock.unlock();
            try {
                join_.Add(joining);
            } catch (...) {
                lock.lock();
                joining_ = false;
                throw;
            }
            lock.lock();
            ++joined_;
            room_.notify_all();
        }
        joining_ = false;
    }

    /// Keeps the page for the builder, or lets it go, once the lock is let go.
    void Drawn(Waiting& page) {
        Page gone;  // made before the lock, so freed after it
        const std::lock_guard lock{mutex_};
        undrawnBytes_ -= page.bytes;
        if (spares_.size() < MostSpares())
            spares_.push_back(std::move(page.page));
        else
            gone = std::move(page.page);
        if (undrawnBytes_ < kMostBytesWaiting) room_.notify_all();
    }

    void Fail(std::exception_ptr failure) {
        const std::lock_guard lock{mutex_};
        if (!failure_) failure_ = std::move(failure);
        stopping_ = true;
        waiting_.clear();
        work_.notify_all();
        room_.notify_all();
    }

    void Stop() {
        {
            const std::lock_guard lock{mutex_};
            stopping_ = true;
            waiting_.clear();
        }
        work_.notify_all();
        for (std::thread& thread : threads_)
            if (thread.joinable()) thread.join();
        threads_.clear();
    }

    const std::string title_;
    const std::size_t pagesPerPiece_;
    const std::size_t mostPieces_;
    PdfJoin join_;
    std::vector<Waiting> filling_;

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable room_;
    std::deque<Run> waiting_;
    std::map<std::size_t, std::string> done_;
    std::vector<Page> spares_;
    std::size_t handed_ = 0;
    std::size_t joined_ = 0;
    std::size_t undrawnBytes_ = 0;
    bool joining_ = false;
    std::atomic<bool> stopping_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};

}  // namespace

PdfWriter::PdfWriter(std::ostream& out, const std::string& title, PdfThreads threads) {
    if (threads.count <= 1)
        document_ = std::make_unique<InOrder>(out, title);
    else
        document_ = std::make_unique<InPieces>(out, title, threads);
}

PdfWriter::~PdfWriter() = default;

void PdfWriter::Write(const Page& page) { document_->Write(page); }

void PdfWriter::Take(Page& page) { document_->Take(page); }

void PdfWriter::Finish() { document_->Finish(); }

}  // namespace standin

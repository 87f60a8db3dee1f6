// Writes pages as an A4 PDF document with its fonts embedded.
#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

#include "standin/engine/page.h"

namespace standin {

struct PdfThreads {
    /// That draw the pages; with one, the caller's thread draws each as it comes.
    int count = 1;
    /// Each thread draws so many pages at a time into a document of their own, which carries its own copy of the fonts.
    std::size_t pagesPerPiece = 128;
};

/// Each page goes to the stream as it comes, or with more than one thread as soon as the run of pages that it is in has been
/// drawn. A missing font and a stream that fails raise EErro.
class PdfWriter : public PageSink {
public:
    PdfWriter(std::ostream& out, const std::string& title, PdfThreads threads = {});
    /// Writes nothing more: without Finish the document stays incomplete.
    ~PdfWriter() override;

    void Write(const Page& page) override;
    /// With more than one thread the page waits for its run without a copy, and one that has been drawn takes its place.
    void Take(Page& page) override;
    /// Completes the document and flushes the stream.
    void Finish();

    class Document;

private:
    std::unique_ptr<Document> document_;
};

}  // namespace standin

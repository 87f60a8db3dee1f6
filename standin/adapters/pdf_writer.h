// Writes pages as an A4 PDF document with its fonts embedded.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "standin/engine/page.h"

namespace standin {

/// Each page goes to the stream as it comes. A missing font and a stream that fails raise EErro.
class PdfWriter : public PageSink {
public:
    PdfWriter(std::ostream& out, const std::string& title);
    /// Writes nothing more: without Finish the document stays incomplete.
    ~PdfWriter() override;

    void Write(const Page& page) override;
    /// Completes the document and flushes the stream.
    void Finish();

private:
    class Document;
    std::unique_ptr<Document> document_;
};

}  // namespace standin

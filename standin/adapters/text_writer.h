// Writes pages as plain UTF-8 text, for a terminal or a fixed-width printer.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "standin/engine/page.h"

namespace standin {

/// Six units make a column and sixteen a row, counted from the margins; a form feed stands between pages. No text is cut or
/// overwritten: where one needs more room, the page's whole column moves right. A stream that fails raises EErro.
class TextWriter : public PageSink {
public:
    explicit TextWriter(std::ostream& out);
    ~TextWriter() override;

    void Write(const Page& page) override;

private:
    class Sheet;

    std::ostream& out_;
    /// Lays out one page after the other in the same buffers.
    std::unique_ptr<Sheet> sheet_;
    /// The page as it is written.
    std::string text_;
    bool started_ = false;
};

}  // namespace standin

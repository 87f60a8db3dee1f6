// The caption of a layout object, parsed into plain text and the parameters and columns that it shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/dataset.h"
#include "host/params.h"
#include "standin/core/byte_words.h"

namespace standin {

/// Where "[name]" and "[Step_1.column]" get their values.
struct CaptionSources {
    TnpqPowerParam& params;
    const TnClientDataSet& rows;
};

class Caption {
public:
    /// The names of the parameters that the caption shows.
    static std::vector<std::string> ParamsOf(std::string_view caption);

    /// Replaces `text` with what the caption shows now. It is parsed only when it differs from the last call's.
    void Show(const std::string& caption, const CaptionSources& sources, std::string& text);
    /// The caption shown last shows a column. One that shows none shows the same again while the parameters' generation stays.
    bool ShowsColumns() const { return showsColumns_; }
    /// Whether it is the caption shown last, which this keeps.
    bool ShowedLast(std::string_view caption) const { return byte_words::Same(caption, parsed_); }

private:
    struct Piece {
        enum class Kind { Plain, Param, Column };

        Kind kind = Kind::Plain;
        std::string written;  ///< shown as it stands while the name is unknown
        std::string name;
        std::string mask;  ///< of a number in a column: "[Step_1.column:#,##0.00]"
        const TnpqParamItem* param = nullptr;
        int column = 0;
    };

    static std::vector<Piece> Parse(std::string_view caption);
    static void AppendParam(Piece& piece, const TnpqPowerParam& params, std::string& text);
    static void AppendColumn(Piece& piece, const TnClientDataSet& rows, std::string& text);

    std::string parsed_;
    std::vector<Piece> pieces_;
    bool showsColumns_ = false;
};

}  // namespace standin

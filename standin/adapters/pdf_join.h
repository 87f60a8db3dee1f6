// Joins PDF documents that Cairo made, each of some pages, into one document with all their pages in order.
#pragma once

#include <cstdint>
#include <deque>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// Each piece's objects go to the stream as the piece comes, renumbered, and the piece's page tree becomes a branch of the
/// document's. Only the document's own tree, catalogue and cross-reference table wait for Finish. A piece that is not of the
/// shape that Cairo writes raises EErro.
class PdfJoin {
public:
    explicit PdfJoin(std::ostream& out) : out_{&out} {}

    void Add(std::string_view piece);
    /// The document information comes from the first piece.
    void Finish();

private:
    /// The piece's page tree, which becomes a branch of the document's.
    void MakeBranch(std::string& dictionary);
    void Write(std::string_view bytes);
    /// Reserves the next object number.
    int Allocate();
    void Begin(int number);

    std::ostream* out_;
    std::uint64_t written_ = 0;
    /// By object number; 0 is the free head of the table. A book has millions, which a vector would copy as it grows.
    std::deque<std::uint64_t> offsets_{0};
    std::vector<int> branches_;
    long pages_ = 0;
    std::string information_;
};

}  // namespace standin

// What the reports are compared with: the libraries beneath them, with no code of ours in between.
#pragma once

#include <cstddef>
#include <filesystem>

namespace bench {

/// Reads every row of LCTOCTB once through SQLite.
void Scan(const std::filesystem::path& books);

/// How much a report draws.
struct Ink {
    std::size_t pages = 0;
    std::size_t texts = 0;
    std::size_t characters = 0;
};

/// Has Cairo draw that much into a PDF file, in one font and colour and from glyphs that were looked up beforehand.
void DrawWithCairo(const Ink& ink, const std::filesystem::path& file);

}  // namespace bench

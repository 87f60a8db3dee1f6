// Makes whatever bytes a database holds safe to put on a page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standin {

/// Takes the first character off a text that is not empty. A control character reads as a blank. A byte that is not UTF-8 reads
/// as Latin-1, which is what such a byte is in Brazilian books.
char32_t TakePrintable(std::string_view& text);

/// The text in valid UTF-8, read as TakePrintable does.
std::string Printable(std::string_view text);

/// How many characters a text has that Printable would leave as it is; none for any other.
std::optional<int> LengthIfPrintable(std::string_view text);

}  // namespace standin

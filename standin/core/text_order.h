// How a sorted dataset orders texts. The core itself knows only their bytes; the host installs the order in which a Brazilian
// reader looks names up, so that "Depósito" comes before "Depreciação" and "Têxtil" before "Tubos".
#pragma once

#include <compare>
#include <string_view>

namespace standin {

/// Compares two UTF-8 texts as a reader of the language does: less than, equal to or greater than zero. It may hold texts of
/// different bytes equal; it must never throw.
using TextOrder = int (*)(std::string_view, std::string_view) noexcept;

/// Installs the order for every dataset of the process, once, before any is sorted. Without one, texts order by their bytes.
void SetTextOrder(TextOrder order);

/// By the installed order, then by the bytes, so that two texts are equal only when their bytes are. Codes and classifications,
/// which are digits and points, keep the order of their bytes.
std::weak_ordering CompareTexts(std::string_view a, std::string_view b);

}  // namespace standin

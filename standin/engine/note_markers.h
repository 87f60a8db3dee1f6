// The markers by which an explanatory note asks for a block to follow it, such as "[ctbSocios]" or "[ctbLan:AI]".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standin {

/// The memo that prints the notes.
inline constexpr std::string_view kNoteMemo = "Memo";

/// Each holds what follows the marker's colon.
struct NoteMarkers {
    std::optional<std::string> table;
    std::optional<std::string> partners;
    std::optional<std::string> activePartners;
    std::optional<std::string> entries;
};

/// Removes them from the text. A note has one block of each kind, so a repeated marker stays, for its author to see.
NoteMarkers TakeMarkers(std::string& text);

}  // namespace standin

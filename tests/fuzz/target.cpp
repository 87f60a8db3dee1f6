// libFuzzer's way into a target, and the checks that the targets share.
#include "tests/fuzz/target.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iostream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Try({reinterpret_cast<const char*>(data), size});
    return 0;
}

namespace fuzz {

void Require(bool holds, std::string_view claim) {
    if (holds) return;
    std::cerr << "It does not hold that " << claim << ".\n";
    std::abort();
}

std::pair<std::string_view, std::string_view> SplitAtFirstLine(std::string_view text) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    return {text.substr(0, end), text.substr(std::min(end + 1, text.size()))};
}

// By shape alone: a character's first byte counts its bytes in leading ones, and each of the others has one.
bool IsUtf8(std::string_view text) {
    constexpr int kLongest = 4;
    int owed = 0;
    for (const unsigned char byte : text) {
        const int ones = std::countl_one(byte);
        if ((ones == 1) != (owed > 0) || ones > kLongest) return false;
        owed = ones == 1 ? owed - 1 : std::max(ones - 1, 0);
    }
    return owed == 0;
}

}  // namespace fuzz

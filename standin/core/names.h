// A map whose keys are names that ignore case, and that is searched without making a string.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "host/text.h"

namespace standin {

struct NameHash {
    using is_transparent = void;

    std::size_t operator()(std::string_view name) const {
        // The two cases of a letter differ in this bit only, also when it has an accent.
        constexpr unsigned char kCaseBit = 0x20;
        std::size_t hash = 0;
        for (const unsigned char byte : name) hash = hash * 31 + (byte | kCaseBit);
        return hash;
    }
};

struct SameName {
    using is_transparent = void;

    bool operator()(std::string_view a, std::string_view b) const { return a == b || SameText(a, b); }
};

template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, SameName>;

}  // namespace standin

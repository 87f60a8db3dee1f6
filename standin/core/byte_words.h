// Looking at a text's bytes eight at a time, since every text of a page is looked at and nearly all of it is plain ASCII.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace standin::byte_words {

template <class Word>
inline constexpr auto kEachByte = static_cast<Word>(0x0101010101010101);
template <class Word>
inline constexpr auto kHighBits = static_cast<Word>(0x8080808080808080);

/// At any address.
template <class Word>
Word Read(const char* bytes) {
    Word word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Each tells whether at least one byte of the word is so. Past the first byte that is, the others may read as so too.
template <class Word>
bool AnyBelow(Word word, unsigned char bound) {
    return ((word - kEachByte<Word> * bound) & ~word & kHighBits<Word>) != 0;
}
template <class Word>
bool AnyAbove(Word word, unsigned char bound) {
    return (((word + kEachByte<Word> * (0x7F - bound)) | word) & kHighBits<Word>) != 0;
}
template <class Word>
bool AnyEqual(Word word, unsigned char byte) {
    return AnyBelow<Word>(word ^ (kEachByte<Word> * byte), 1);
}

/// Whether `found`, which takes a word of eight or of four bytes, finds what it looks for in the text. The last word read
/// overlaps the one before, and a text of fewer than four bytes fills its word with its first byte again, so that a short text
/// takes one or two looks.
template <class Found>
bool AnyIn(std::string_view text, Found found) {
    const char* const bytes = text.data();
    const std::size_t size = text.size();
    if (size >= sizeof(std::uint64_t)) {
        for (std::size_t at = 0; at + sizeof(std::uint64_t) < size; at += sizeof(std::uint64_t))
            if (found(Read<std::uint64_t>(bytes + at))) return true;
        return found(Read<std::uint64_t>(bytes + size - sizeof(std::uint64_t)));
    }
    if (size >= sizeof(std::uint32_t))
        return found(Read<std::uint32_t>(bytes)) || found(Read<std::uint32_t>(bytes + size - sizeof(std::uint32_t)));
    if (size == 0) return false;
    std::uint32_t word = kEachByte<std::uint32_t> * static_cast<unsigned char>(bytes[0]);
    std::memcpy(&word, bytes, size);
    return found(word);
}

/// Whether two texts are the same. Short ones, as nearly every caption is, take two looks of a word each, the second overlapping
/// the first.
inline bool Same(std::string_view one, std::string_view other) {
    const std::size_t size = one.size();
    if (size != other.size()) return false;
    const char* const a = one.data();
    const char* const b = other.data();
    const auto same = [&]<class Word>(Word) {
        return Read<Word>(a) == Read<Word>(b) && Read<Word>(a + size - sizeof(Word)) == Read<Word>(b + size - sizeof(Word));
    };
    if (size > 2 * sizeof(std::uint64_t)) return one == other;
    if (size >= sizeof(std::uint64_t)) return same(std::uint64_t{});
    if (size >= sizeof(std::uint32_t)) return same(std::uint32_t{});
    for (std::size_t at = 0; at < size; ++at)
        if (a[at] != b[at]) return false;
    return true;
}

}  // namespace standin::byte_words

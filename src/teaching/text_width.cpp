#include "teaching/text_width.h"

#include <cstdint>
#include <cstring>

namespace teaching {

namespace {

// The code point of the UTF-8 character at `i` and its length in bytes; a
// byte that starts no valid character is taken alone (code point -1).
long decode(std::string_view s, std::size_t i, std::size_t& length) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    long cp = 0;
    if (b < 0x80) {
        length = 1;
        return b;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        cp = b & 0x07;
    }
    length = 1;
    if (n == 0 || i + n > s.size()) return -1;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (c & 0x3F);
    }
    length = n;
    return cp;
}

// East Asian wide and fullwidth characters: the ranges a terminal draws in
// two columns (Hangul, CJK, Hiragana, Katakana, fullwidth forms, ...).
bool wide(long cp) {
    if (cp < 0x1100) return false;
    // CJK ideographs, the most common by far, first.
    if (cp >= 0x4E00 && cp <= 0x9FFF) return true;
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0x303E) ||
           (cp >= 0x3041 && cp <= 0x33FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xA000 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x1F300 && cp <= 0x1F64F) ||
           (cp >= 0x1F900 && cp <= 0x1F9FF) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

// The length and width of the UTF-8 character at `i`.
std::size_t character(std::string_view s, std::size_t i, int& columns) {
    std::size_t length = 1;
    const long cp = decode(s, i, length);
    columns = cp >= 0 && wide(cp) ? 2 : 1;
    return length;
}

// Whether every byte of `text` is ASCII: eight at a time.
bool allAscii(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::uint64_t eight = 0;
    const std::size_t size = text.size();
    if (size < sizeof eight) {
        for (char c : text)
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        return true;
    }
    std::size_t i = 0;
    for (; i + sizeof eight <= size; i += sizeof eight) {
        std::memcpy(&eight, text.data() + i, sizeof eight);
        if ((eight & kHighBits) != 0) return false;
    }
    // The last bytes, as the last eight.
    std::memcpy(&eight, text.data() + size - sizeof eight, sizeof eight);
    return (eight & kHighBits) == 0;
}

}  // namespace

int displayWidth(std::string_view text) {
    // ASCII, the common case: one byte, one column.
    if (allAscii(text)) return static_cast<int>(text.size());
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++width;
            ++i;
            continue;
        }
        int columns = 0;
        i += character(text, i, columns);
        width += columns;
    }
    return width;
}

}  // namespace teaching

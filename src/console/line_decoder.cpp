#include "console/line_decoder.h"

#include <cstddef>

namespace console {

namespace {

bool ascii(const std::string& line) {
    for (char c : line)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Whether every byte belongs to a valid UTF-8 character: no overlong form,
// no surrogate, nothing above U+10FFFF, nothing cut short.
bool validUtf8(const std::string& line) {
    const auto* p = reinterpret_cast<const unsigned char*>(line.data());
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        std::size_t length = 0;
        unsigned long cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            cp = b & 0x1Fu;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            cp = b & 0x0Fu;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            cp = b & 0x07u;
        } else {
            return false;
        }
        if (i + length > n) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0u) != 0x80u) return false;
            cp = (cp << 6) | (p[i + k] & 0x3Fu);
        }
        if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace

LineDecoder::LineDecoder(InputOptions options)
    : options_(options),
      encoding_(options.terminal ? options.typed : options.local),
      decided_(options.terminal) {}

void LineDecoder::take(std::string& line) {
    const bool first = first_;
    first_ = false;
    if (options_.terminal) return;
    if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        line.erase(0, 3);
        if (!decided_) {
            decided_ = true;
            encoding_ = Encoding::utf8;
        }
    }
    if (decided_ || ascii(line)) return;
    decided_ = true;
    encoding_ = validUtf8(line) ? Encoding::utf8 : options_.local;
}

}  // namespace console

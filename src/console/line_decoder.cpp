/*
 * Settles the encoding of file or piped input from the lines handed to take, which also strips a
 * leading byte-order mark; a terminal's encoding is fixed in the constructor.
 */
#include "console/line_decoder.h"

#include <cstddef>

#include "console/utf8.h"

namespace console {

namespace {

bool ascii(const std::string& line) {
    for (char c : line)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Whether every byte belongs to a valid UTF-8 character.
bool validUtf8(const std::string& line) {
    const auto* p = reinterpret_cast<const unsigned char*>(line.data());
    for (std::size_t i = 0; i < line.size();) {
        // A length of 0 would keep i from advancing, so it has to end the loop.
        const std::size_t n = utf8Length(p + i, line.size() - i);
        if (n == 0) return false;
        i += n;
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
    // An ASCII line reads the same either way, so the choice stays open for a later line.
    if (decided_ || ascii(line)) return;
    decided_ = true;
    encoding_ = validUtf8(line) ? Encoding::utf8 : options_.local;
}

}  // namespace console

/*
 * Gathers output in a buffer before handing it to a sink, adding colour and converting program
 * texts to GBK where the options ask for it. Numbers, characters and glyphs are reduced to bytes
 * for write(), which passes whatever does not fit to writeLong(); drain(), flush() and emit() then
 * carry the bytes to the sink. Colour travels the same way as ANSI text, except with a
 * native-colour sink: there the buffer is flushed before the sink's colour call, so that earlier
 * text keeps its place and colour.
 */
#include "console/output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>

#include "console/platform/start_up.h"

namespace console {

namespace {

// The console's palette index has blue in bit 0 and red in bit 2; ANSI's has
// red in bit 0 and blue in bit 2.
unsigned swapRedBlue(unsigned c) {
    // Bit 1 stays and bits 0 and 2 trade places: 1 becomes 4, 4 becomes 1, 5 stays 5.
    return (c & 2u) | ((c & 1u) << 2) | ((c & 4u) >> 2);
}

bool hasHighByte(const char* text, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return true;
    return false;
}

}  // namespace

std::string ansiSequence(unsigned attribute) {
    unsigned fg = attribute & 0x0Fu;
    unsigned bg = (attribute >> 4) & 0x0Fu;
    // Bit 3 of each half selects the bright range. For 0x5F the foreground 15 gives 90 + 7 = 97
    // and the background 5 gives 40 + 5 = 45.
    unsigned fgCode = ((fg & 8u) ? 90u : 30u) + swapRedBlue(fg & 7u);
    unsigned bgCode = ((bg & 8u) ? 100u : 40u) + swapRedBlue(bg & 7u);
    return "\x1b[" + std::to_string(fgCode) + ";" + std::to_string(bgCode) + "m";
}

// sink_ binds to what ownSink_ points at, so ownSink_ must stay declared before sink_ in the
// class.
Output::Output(std::ostream& stream, OutputOptions options)
    : ownSink_(std::make_unique<StreamSink>(stream)),
      sink_(*ownSink_),
      options_(options),
      buffer_(new char[kBufferSize]) {}

// The caller keeps ownership of the sink, which must outlive this object because the destructor
// still flushes to it.
Output::Output(Sink& sink, OutputOptions options)
    : sink_(sink), options_(options), buffer_(new char[kBufferSize]) {}

Output::~Output() {
    // An output that cannot be written any more has nowhere to say so.
    try {
        flush();
    } catch (const OutputError&) {
    }
}

void Output::writeLong(const char* bytes, std::size_t n) {
    // An empty write lands here because n - 1 wraps round in write(); returning now also keeps
    // bytes[n - 1] valid.
    if (n == 0) return;
    total_ += n;
    atLineStart_ = bytes[n - 1] == '\n';
    if (n > capacity_ - used_) {
        drain();
        // Compared with the capacity after drain(), which may have grown: 100,000 bytes
        // overflowing the first 65,536-byte buffer are still buffered for a file, but go straight
        // out on a terminal.
        if (n >= capacity_) {
            emit(bytes, n);
            return;
        }
    }
    std::memcpy(buffer_.get() + used_, bytes, n);
    used_ += n;
}

void Output::drain() {
    // Flushing must come first, since the larger buffer replaces the old one without copying its
    // contents.
    flush();
    if (!options_.terminal && capacity_ < kLargeBufferSize) {
        buffer_.reset(new char[kLargeBufferSize]);
        capacity_ = kLargeBufferSize;
    }
}

void Output::flush() {
    const std::size_t n = used_;
    // Emptied before emit() can throw, so a failed flush does not leave the same bytes waiting for
    // the next one.
    used_ = 0;
    if (n > 0) emit(buffer_.get(), n);
}

void Output::emit(const char* bytes, std::size_t n) {
    // After a failure the output is gone: whatever comes later is dropped.
    if (failed_) return;
    try {
        sink_.write(bytes, n);
    } catch (const OutputError&) {
        failed_ = true;
        throw;
    }
}

void Output::writeText(const char* text, std::size_t n) {
    // Pure ASCII reads the same in both encodings and skips the conversion.
    if (options_.gbk && hasHighByte(text, n)) {
        std::string converted = utf8ToGbk(std::string(text, n));
        write(converted.data(), converted.size());
    } else {
        write(text, n);
    }
}

Output& Output::operator<<(const std::string& bytes) {
    write(bytes.data(), bytes.size());
    return *this;
}

Output& Output::operator<<(char c) {
    write(&c, 1);
    return *this;
}

Output& Output::integer(long long v) {
    // Written backwards into a small buffer; the magnitude is taken as
    // unsigned so that the smallest value needs no special case.
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    unsigned long long magnitude =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    // Testing at the end lets zero still produce one digit.
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (v < 0) *--p = '-';
    write(p, static_cast<std::size_t>(end - p));
    return *this;
}

Output& Output::operator<<(double v) {
    char digits[40];
    int n = std::snprintf(digits, sizeof digits, "%g", v);
    write(digits, static_cast<std::size_t>(n));
    return *this;
}

Output& Output::operator<<(EndLine) {
    write("\n", 1);
    return *this;
}

void Output::padded(long long value, int width) {
    char digits[32];
    int n = std::snprintf(digits, sizeof digits, "%*lld", width, value);
    write(digits, static_cast<std::size_t>(n));
}

// Already encoded for the chosen mode, so it bypasses writeText(). The UTF-8 literal is three
// glyph bytes and a blank; a length of 3 leaves the blank off.
void Output::glyph(bool filled) {
    if (options_.gbk)
        write(filled ? "\xA1\xF6" : "\xA1\xF5", 2);
    else
        write(filled ? "\xE2\x96\xA0 " : "\xE2\x96\xA1 ", options_.wideGlyphs ? 3 : 4);
}

bool Output::setAttribute(unsigned attribute) {
    if (!options_.colours) return false;
    sink_.noteAttribute(attribute);
    if (sink_.nativeColours()) {
        flush();
        sink_.setNativeAttribute(attribute);
        return true;
    }
    std::string seq = ansiSequence(attribute);
    // Colour sequences are no text: they leave the line position alone.
    const bool atLineStart = atLineStart_;
    write(seq.data(), seq.size());
    atLineStart_ = atLineStart;
    return true;
}

void Output::recolourWindow() {
    if (!options_.colours) return;
    sink_.noteAttribute(0x5F);
    if (sink_.nativeColours()) {
        flush();
        sink_.recolourNative();
        return;
    }
    // The same colour codes that ansiSequence(0x5F) yields, then clear and home.
    static const char kSeq[] = "\x1b[97;45m\x1b[2J\x1b[H";
    write(kSeq, sizeof kSeq - 1);
    atLineStart_ = true;
}

void Output::takeBackLine() {
    if (!options_.terminal) return;
    if (sink_.nativeColours()) {
        flush();
        sink_.eraseLineAboveNative();
        return;
    }
    static const char kUpAndClear[] = "\x1b[A\x1b[2K";
    write(kUpAndClear, sizeof kUpAndClear - 1);
    atLineStart_ = true;
}

void Output::handBack(bool endLine) {
    // Saved before the reset sequence, whose final 'm' would make every line look unfinished.
    const bool atLineStart = atLineStart_;
    if (options_.colours) {
        if (sink_.nativeColours()) {
            flush();
            sink_.restoreNative();
        } else {
            static const char kReset[] = "\x1b[0m";
            write(kReset, sizeof kReset - 1);
        }
    }
    if (endLine || (options_.colours && !atLineStart)) write("\n", 1);
    flush();
}

}  // namespace console

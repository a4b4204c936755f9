// The output layer: every byte the program shows goes through one Output.
// It applies colour (as ANSI sequences, or through the console where colours
// are not text, only when the console decided colours are on) and encoding
// (program texts are UTF-8 in the sources and are written as GBK under a GBK
// locale), and buffers: the text goes out when the buffer fills, before every
// read and at the end, and on a terminal also on every pulse (about 30 times a
// second while a demonstration runs), so text appears as it is made without a
// system call per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "console/platform/streams.h"

namespace console {

// Ends a line, like std::endl.
struct EndLine {};
inline constexpr EndLine endl{};

class Output {
   public:
    // The buffer's size: the most bytes written out at once. To a file or a
    // pipe, once an output has filled it, it grows to kLargeBufferSize: a
    // long output goes out in fewer, larger writes, which a file takes in
    // less time.
    static constexpr std::size_t kBufferSize = 1 << 16;
    static constexpr std::size_t kLargeBufferSize = 1 << 20;
    // The most bytes `room` gives.
    static constexpr std::size_t kMostRoom = 256;

    explicit Output(std::ostream& stream, OutputOptions options = {});
    explicit Output(Sink& sink, OutputOptions options = {});
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // A program text (a literal of the sources): transcoded in GBK mode.
    // (Inline, so that a literal's length is known where it is written.)
    Output& operator<<(const char* text) {
        const std::size_t n = std::strlen(text);
        if (options_.gbk)
            writeText(text, n);
        else
            write(text, n);
        return *this;
    }
    // Bytes that came from the user or were computed: written unchanged.
    Output& operator<<(const std::string& bytes);
    Output& operator<<(char c);
    Output& operator<<(int v) { return integer(v); }
    Output& operator<<(long v) { return integer(v); }
    Output& operator<<(long long v) { return integer(v); }
    // A double in the stream's default format (%g, six significant digits).
    Output& operator<<(double v);
    Output& operator<<(EndLine);

    // `value` right-aligned in a field of at least `width` characters.
    void padded(long long value, int width);
    // A board or maze cell glyph, two columns wide: "■" when `filled`, else
    // "□", followed by a blank where the glyph takes one column.
    void glyph(bool filled);
    // Writes the colour sequence of a console attribute (see console_colors.h).
    // Returns whether a sequence was written.
    bool setAttribute(unsigned attribute);
    // Colours the whole window in the normal colour and homes the cursor.
    void recolourWindow();
    // The end of the program's text: hands the terminal back its default
    // colours when colours are on (the reset, then a line end when the text did
    // not end a line), writes a line end anyway when `endLine`, and flushes.
    void handBack(bool endLine = false);
    // On a terminal, takes back the line the user just typed and its line
    // end (the terminal's echo): the cursor goes up to that line, cleared.
    void takeBackLine();

    // Bytes written unchanged.
    void write(const char* bytes, std::size_t n) {
        // The common case inline: one or more bytes that fit the buffer.
        if (n - 1 < capacity_ - used_) {
            std::memcpy(buffer_.get() + used_, bytes, n);
            used_ += n;
            total_ += n;
            atLineStart_ = bytes[n - 1] == '\n';
            return;
        }
        writeLong(bytes, n);
    }
    // Room in the buffer for `n` bytes (at most kMostRoom), for a line that
    // is made in place: written from the pointer given, then taken by
    // `commit` with the end of what was written. Bytes written unchanged,
    // as by write().
    char* room(std::size_t n) {
        if (n > capacity_ - used_) drain();
        return buffer_.get() + used_;
    }
    void commit(const char* end) {
        const auto n = static_cast<std::size_t>(end - (buffer_.get() + used_));
        if (n == 0) return;
        used_ += n;
        total_ += n;
        atLineStart_ = end[-1] == '\n';
    }
    // Writes out everything buffered; throws OutputError when that fails.
    void flush();
    // A pulse while a demonstration runs: on a terminal, writes out what waits.
    void pulse() {
        if (options_.terminal && used_ > 0) flush();
    }

    bool colours() const { return options_.colours; }
    bool gbk() const { return options_.gbk; }
    bool terminal() const { return options_.terminal; }
    // Bytes taken so far; tells a watcher whether anything was written lately.
    std::uint64_t bytesWritten() const { return total_; }
    // Whether the last byte taken was a line end (true before any).
    bool atLineStart() const { return atLineStart_; }

   private:
    Output& integer(long long v);
    void writeText(const char* text, std::size_t n);
    // write() of no bytes, or of more than the buffer has room for.
    void writeLong(const char* bytes, std::size_t n);
    // The buffer is full: written out, and grown where it grows.
    void drain();
    // Hands bytes to the sink; the first failure is thrown, later bytes dropped.
    void emit(const char* bytes, std::size_t n);

    std::unique_ptr<Sink> ownSink_;
    Sink& sink_;
    OutputOptions options_;
    // Not cleared when made: only the bytes written are ever read, so a short
    // run touches no more of it than it uses.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = kBufferSize;
    std::size_t used_ = 0;
    std::uint64_t total_ = 0;
    bool atLineStart_ = true;
    bool failed_ = false;
};

// The attribute as an ANSI sequence "ESC[<fg>;<bg>m", using only the low 8 bits.
std::string ansiSequence(unsigned attribute);

}  // namespace console

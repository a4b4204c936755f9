// Where the output layer's bytes go, and where the input layer's lines come
// from. The program's own ends (standard output and input of the platform)
// are made by the platform file; streams serve tests and in-process runs.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "console/platform/encoding.h"

namespace console {

// How the output layer writes to its sink, decided once at start-up.
struct OutputOptions {
    bool colours = false;   // write colour sequences
    bool gbk = false;       // transcode program texts to GBK
    bool terminal = false;  // standard output is a terminal: flush on pulses
    // The board glyphs (■ □) take two cells on this console, as they do in
    // GBK text: each is written without the blank that follows it elsewhere.
    bool wideGlyphs = false;
};

// How the input layer reads its lines as text, decided once at start-up.
struct InputOptions {
    // The lines are typed at a terminal or a console, in `typed` (the
    // terminal's encoding, as the platform gives the lines).
    bool terminal = false;
    Encoding typed = Encoding::utf8;
    // The locale's or the code page's encoding: what lines from a file or a
    // pipe are in when they are not UTF-8.
    Encoding local = Encoding::utf8;
};

// The output could not be written (a closed pipe, a full disk, a terminal
// that went away). `error` is the system's error number, 0 when unknown.
class OutputError : public std::runtime_error {
   public:
    explicit OutputError(int error);
    int error() const { return error_; }

   private:
    int error_;
};

class Sink {
   public:
    virtual ~Sink() = default;
    // Writes all `n` bytes, or throws OutputError.
    virtual void write(const char* bytes, std::size_t n) = 0;

    // A console whose colours are not text (the Windows console) sets them
    // through these; everywhere else colours are written as ANSI sequences.
    virtual bool nativeColours() const { return false; }
    virtual void setNativeAttribute(unsigned /*attribute*/) {}
    virtual void recolourNative() {}
    virtual void restoreNative() {}
    // Told of every colour change, so that a stopped and continued job can
    // set the colour in force again.
    virtual void noteAttribute(unsigned /*attribute*/) {}
    // Such a console also moves its cursor itself: up to the line above,
    // which it clears.
    virtual void eraseLineAboveNative() {}
};

// A sink on a C++ stream; a stream that fails throws OutputError.
class StreamSink : public Sink {
   public:
    explicit StreamSink(std::ostream& stream) : stream_(stream) {}
    void write(const char* bytes, std::size_t n) override;

   private:
    std::ostream& stream_;
};

// The longest line the input layer keeps: the rest of a longer line is
// dropped while it is read, so one line cannot take unbounded memory.
constexpr std::size_t kMaxLineBytes = std::size_t{2} << 20;

class LineSource {
   public:
    virtual ~LineSource() = default;
    // The next line, with its '\n' (a last line without one comes as it is),
    // at most kMaxLineBytes before the line end, a carriage return right
    // before the line end dropped. False when the input has ended.
    virtual bool readLine(std::string& line) = 0;
    // Drops what a user typed ahead on a terminal; never drops piped input.
    virtual void dropTypeAhead() {}
};

// Builds lines out of chunks of input, bounded as LineSource promises.
class LineAssembler {
   public:
    // Takes bytes from `data` up to and including the first '\n' into `line`;
    // returns how many it consumed, and sets `complete` when the line end was
    // among them.
    static std::size_t take(std::string& line, const char* data, std::size_t n, bool& complete);
    // Drops the carriage return before the line end of a complete line.
    static void finish(std::string& line);
};

// Input that may be UTF-16, as Notepad's "Unicode" and Windows PowerShell
// 5.1's `>` write it: input that starts with a UTF-16 byte-order mark (FF FE
// little-endian, FE FF big-endian) is UTF-16 to its end, and is handed on as
// the UTF-8 text it stands for, its mark as UTF-8's (which the line decoder
// drops and takes for UTF-8). A unit that is half of no pair, and an odd
// byte at the end, are U+FFFD. Any other input passes as it is.
class Utf16Input {
   public:
    // Takes the bytes of one read, `n` of them at `data` (0 at the end of the
    // input), and points `data` and `n` at what they stand for: the same
    // bytes, or UTF-8 text kept here until the next call (none while the
    // first byte alone cannot tell).
    void decode(const char*& data, std::size_t& n);

   private:
    enum class Form { kUndecided, kBytes, kLittleEndian, kBigEndian };
    void appendUnits(const unsigned char* bytes, std::size_t n);
    void appendCharacter(char32_t c);

    Form form_ = Form::kUndecided;
    std::string text_;        // the UTF-8 of the last read
    unsigned char held_ = 0;  // the first byte while undecided; half a unit
    bool holding_ = false;
    char16_t high_ = 0;  // the first half of a pair whose second is to come
};

// A line source over input read in chunks (a file descriptor, a file
// handle): the subclass only reads; the lines are cut here. Input that is
// not typed may be UTF-16 (Utf16Input).
class ChunkLineSource : public LineSource {
   public:
    // `typed`: the input is a terminal, whose lines are never UTF-16.
    explicit ChunkLineSource(bool typed = false) : typed_(typed) {}
    bool readLine(std::string& line) final;

   protected:
    // Reads the next chunk into `buffer` (at most `size` bytes, waiting for it
    // as needed) and returns how many bytes came; 0 when the input has ended.
    virtual std::size_t readChunk(char* buffer, std::size_t size) = 0;
    // Forgets what was read but not yet taken (type-ahead on a terminal).
    void dropBuffered() { pos_ = len_; }

   private:
    char buffer_[1 << 16];
    const char* data_ = buffer_;  // the text of the last read: buffer_'s, or utf16_'s
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool ended_ = false;
    bool typed_;
    Utf16Input utf16_;
};

// Lines from a C++ stream.
class StreamLineSource : public LineSource {
   public:
    explicit StreamLineSource(std::istream& stream) : stream_(stream) {}
    bool readLine(std::string& line) override;

   private:
    std::istream& stream_;
    bool ended_ = false;
};

}  // namespace console

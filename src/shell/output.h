// The output layer: every byte the program shows goes through one Output.
// It applies colour (as ANSI sequences, only when the console decided colours
// are on) and encoding (program texts are UTF-8 in the sources and are written
// as GBK under a GBK locale), and buffers: on a terminal each line is flushed
// as it is written, to files and pipes the text is flushed in large blocks.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace shell {

// Ends a line, like std::endl.
struct EndLine {};
inline constexpr EndLine endl{};

struct OutputOptions {
    bool colours = false;    // write colour sequences
    bool gbk = false;        // transcode program texts to GBK
    bool lineFlush = false;  // flush at every line end (a terminal)
};

class Output {
   public:
    explicit Output(std::ostream& sink, OutputOptions options = {});
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // A program text (a literal of the sources): transcoded in GBK mode.
    Output& operator<<(const char* text);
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
    // A board or maze cell glyph, two columns wide: "■" when `filled`, else "□".
    void glyph(bool filled);
    // Writes the colour sequence of a console attribute (see console_colors.h).
    // Returns whether a sequence was written.
    bool setAttribute(unsigned attribute);
    // Colours the whole window in the normal colour and homes the cursor.
    void recolourWindow();

    void write(const char* bytes, std::size_t n);
    void flush();
    // Called on a pulse while a demonstration runs: writes out what waits.
    void pulse() {
        if (used_ > 0) flush();
    }

    bool colours() const { return options_.colours; }
    bool gbk() const { return options_.gbk; }

   private:
    Output& integer(long long v);
    void writeText(const char* text, std::size_t n);

    std::ostream& sink_;
    OutputOptions options_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

// The attribute as an ANSI sequence "ESC[<fg>;<bg>m", using only the low 8 bits.
std::string ansiSequence(unsigned attribute);

// UTF-8 to GBK; characters without a GBK form become '?'.
std::string utf8ToGbk(const std::string& utf8);

}  // namespace shell

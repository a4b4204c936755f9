// The Windows console's rules, apart from the Win32 calls so that they build
// and are tested on every platform: the start-up decisions (console or not,
// code pages, colours), the conversion between the program's UTF-8 and the
// console's UTF-16, and the console's sink and line source over a small
// interface (Console) that win32.cpp implements with the console API.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/platform/streams.h"

namespace console::windows {

// ---- start-up decisions -----------------------------------------------------

// Code pages that hold GBK text: 936 (GBK), 20936 (GB2312), 54936 (GB18030).
bool isGbkCodePage(unsigned codePage);

// The code page of text written to a pipe or a file: the console's output
// code page when the process has a console, else the system's ANSI code page
// (the console's is 0 without a console).
unsigned streamCodePage(unsigned consoleOutputCodePage, unsigned ansiCodePage);

// What start-up learns about the process. A null variable is an unset one.
struct StartUp {
    bool outputIsConsole = false;
    bool inputIsConsole = false;
    unsigned consoleOutputCodePage = 0;  // GetConsoleOutputCP()
    unsigned ansiCodePage = 0;           // GetACP()
    const char* noColor = nullptr;
    const char* cliColorForce = nullptr;
    const char* term = nullptr;
};

// The output layer's options. A console is written in UTF-16 whatever its
// code page, so the text stays UTF-8 for it; pipes and files get GBK when
// their code page holds it. Colours follow the same rules as on any other
// terminal (a console needs no TERM; TERM=dumb still turns them off); off a
// console they can only be forced, and are then ANSI sequences.
OutputOptions decideOutput(const StartUp& startUp);

// The input layer's options: lines typed on a console come as the console
// line source makes them (GBK exactly when the output is); lines from a file
// or a pipe follow the decoder's rule, whose local encoding is GBK when the
// system's ANSI code page is a Chinese one (a file saved as "ANSI" is in
// it), whatever the console's code page and the output are.
InputOptions decideInput(const StartUp& startUp);

// ---- text -------------------------------------------------------------------

// UTF-8 to UTF-16 and back; a malformed sequence, or a lone surrogate, becomes
// U+FFFD.
std::u16string utf8ToUtf16(const char* bytes, std::size_t n);
std::string utf16ToUtf8(const char16_t* units, std::size_t n);

// How many of the `n` bytes end on a whole UTF-8 character: a character cut
// short at the end (at most 3 bytes) is left for the next write.
std::size_t wholeUtf8Prefix(const char* bytes, std::size_t n);

// The arguments of a command line as Windows programs read it (the C
// runtime's rules), as UTF-8, the program's name first: arguments are parted
// by blanks and tabs outside double quotes; a quote starts or ends a quoted
// part and is dropped; inside one, two quotes stand for one; backslashes are
// themselves except before a quote, where each pair stands for one and an
// odd one makes the quote a plain character. The program's name is taken
// whole up to the first blank, or between its quotes.
std::vector<std::string> splitCommandLine(const char16_t* line);

// Ctrl-Z typed on a console line ends the input: what was typed before it on
// that line, if anything, is the input's last line (without a line end).
// Cuts `line` there and returns true when the line held a Ctrl-Z.
bool cutAtEndOfInput(std::string& line);

// ---- the console --------------------------------------------------------------

// The console calls the sink and line source need.
class Console {
   public:
    virtual ~Console() = default;
    // Writes all `n` units at the cursor; false when the console cannot be
    // written.
    virtual bool write(const char16_t* text, std::size_t n) = 0;

    enum class Read { kText, kInterrupted, kEnded };
    // Waits for what is typed (line mode: returns once Enter is pressed, a
    // long line in several parts) and puts up to `capacity` units of it in
    // `buffer`. kInterrupted when Ctrl-C broke the wait; kEnded when the
    // console cannot be read.
    virtual Read read(char16_t* buffer, std::size_t capacity, std::size_t& got) = 0;
    // Drops what was typed and not read yet.
    virtual void dropTypeAhead() = 0;

    // The attribute of the text written from now on.
    virtual void setAttribute(std::uint16_t attribute) = 0;

    // The screen buffer: its size in cells, where the cursor stands, and the
    // attribute of the text written from now on.
    struct Buffer {
        std::size_t columns = 0;
        std::size_t rows = 0;
        std::size_t cursorColumn = 0;
        std::size_t cursorRow = 0;
        std::uint16_t attribute = 0;
    };
    // False when the console cannot tell.
    virtual bool bufferInfo(Buffer& info) = 0;
    // Gives `count` cells `attribute`, from cell `first` on, the cells
    // counted row by row from the buffer's top left; what they show stays.
    virtual void fillAttribute(std::uint16_t attribute, std::size_t first, std::size_t count) = 0;
    // Puts the cursor on a cell of the buffer.
    virtual void setCursor(std::size_t column, std::size_t row) = 0;
};

// How many cells the console gives the one character `glyph`: written once
// at the cursor and measured by how far the cursor moved, then blanked out
// again with the cursor put back. 0 when the console cannot tell: it says
// nothing of its buffer, the cursor stands too near the row's end for a wide
// character, or it did not move one or two cells along its row.
std::size_t measureCells(Console& console, const std::u16string& glyph);

// Whether the board glyphs take two cells on this console (■ measured).
bool wideGlyphs(Console& console);

// The console's colours over a run. At start-up the whole buffer is painted
// in the normal colour, as `color 5f` does; the program's text is drawn in
// the attributes it sets. At the end the console gets back the attribute it
// had, and so do the cells the program never wrote, from the cursor to the
// end of the buffer, so that what comes after the program (the next prompt)
// looks as it did before it. The program's own text keeps its colours.
class ConsoleColours {
   public:
    explicit ConsoleColours(Console& console) : console_(console) {}
    // Learns the attribute the console has now: the one handed back.
    void start();
    // The attribute of the text written from now on.
    void set(std::uint16_t attribute) { console_.setAttribute(attribute); }
    // Every cell of the buffer, and the text written from now on, in the
    // normal colour (0x5F).
    void recolourWindow();
    // The console as the program found it, from the cursor on. Called at every
    // way out, possibly more than once and from another thread.
    void handBack() noexcept;

   private:
    Console& console_;
    std::atomic<std::uint16_t> startAttribute_{0x07};
    std::atomic<bool> recoloured_{false};
};

// Standard output on a console: UTF-8 text written as UTF-16, colours set
// through the console.
class ConsoleSink : public Sink {
   public:
    ConsoleSink(Console& console, ConsoleColours& colours) : console_(console), colours_(colours) {}
    void write(const char* bytes, std::size_t n) override;

    bool nativeColours() const override { return true; }
    void setNativeAttribute(unsigned attribute) override;
    void recolourNative() override { colours_.recolourWindow(); }
    void restoreNative() override { colours_.handBack(); }
    // The line above the cursor blanked, the cursor at its start (a line the
    // user typed, taken back).
    void eraseLineAboveNative() override;

   private:
    Console& console_;
    ConsoleColours& colours_;
    std::string cutShort_;  // the start of a character the next write completes
};

// Standard input on a console: lines read as UTF-16 and handed on as UTF-8,
// or as GBK when the program writes its texts in GBK (output to a pipe or a
// file under a GBK code page), so that what the user typed is echoed in the
// encoding of the text around it. Ctrl-Z (then Enter) ends the input.
class ConsoleLineSource : public LineSource {
   public:
    ConsoleLineSource(Console& console, bool gbk) : console_(console), gbk_(gbk) {}
    bool readLine(std::string& line) override;
    void dropTypeAhead() override;

   private:
    // Waits for the next part of a line and converts it into bytes_.
    void fill();

    Console& console_;
    bool gbk_;
    bool ended_ = false;
    std::string bytes_;
    std::size_t pos_ = 0;
    char16_t highSurrogate_ = 0;  // the first half of a pair whose second half is still to come
};

}  // namespace console::windows

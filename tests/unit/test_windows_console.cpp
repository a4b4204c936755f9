// The Windows console's rules, run against a recording console: the same
// code platform_win32.cpp drives with the console API.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_colors.h"
#include "console/interrupt.h"
#include "console/platform/windows_console.h"
#include "program/menu.h"
#include "program/session.h"

namespace {

// The exit choice and the key its farewell waits for.
const std::string kExit = std::to_string(kExitChoice) + "\n\n";

using console::windows::Console;

// Records what the program does to the console and plays typed text back.
// Its screen buffer keeps the attribute of every cell: text paints the cells
// it is written on (one per UTF-16 unit, a tab up to the next multiple of 8)
// in the attribute in force, a line end moves to the next row, and the
// buffer scrolls up when the cursor would leave its last row.
class FakeConsole : public Console {
   public:
    struct Typed {
        Read result;
        std::u16string text;
    };

    explicit FakeConsole(std::size_t width = 80, std::size_t height = 400,
                         std::uint16_t start = 0x07)
        : columns(width), rows(height), attribute(start), cells(width * height, start) {}

    bool write(const char16_t* text, std::size_t n) override {
        if (failWrites) return false;
        const std::string utf8 = console::windows::utf16ToUtf8(text, n);
        screen += utf8;
        if (!events.empty() && events.back().rfind("text:", 0) == 0)
            events.back() += utf8;
        else
            events.push_back("text:" + utf8);
        ++writes;
        for (std::size_t i = 0; i < n; ++i) {
            if (text[i] == u'\n') {
                newLine();
            } else if (text[i] == u'\t') {
                do paint();
                while (column % 8 != 0);
            } else {
                paint();
                if (wide(text[i])) paint();
            }
        }
        return true;
    }

    Read read(char16_t* buffer, std::size_t capacity, std::size_t& got) override {
        got = 0;
        if (typed.empty()) return Read::kEnded;
        Typed next = typed.front();
        typed.pop_front();
        if (next.result == Read::kInterrupted) console::requestInterrupt();
        if (next.result != Read::kText) return next.result;
        got = next.text.size() < capacity ? next.text.size() : capacity;
        next.text.copy(buffer, got);
        if (got < next.text.size()) typed.push_front({Read::kText, next.text.substr(got)});
        return Read::kText;
    }

    void dropTypeAhead() override {
        if (typedAhead) typed.clear();
        events.push_back("drop");
    }
    void setAttribute(std::uint16_t to) override {
        attribute = to;
        events.push_back("attr:" + hex(to));
    }
    bool bufferInfo(Buffer& info) override {
        if (!tellsItsBuffer) return false;
        info.columns = columns;
        info.rows = rows;
        info.cursorColumn = column;
        info.cursorRow = row;
        info.attribute = attribute;
        return true;
    }
    void fillAttribute(std::uint16_t to, std::size_t first, std::size_t count) override {
        events.push_back("fill:" + hex(to) + "@" + std::to_string(first) + "+" +
                         std::to_string(count));
        ASSERT_LE(first + count, cells.size());
        std::fill_n(cells.begin() + static_cast<std::ptrdiff_t>(first), count, to);
    }

    void setCursor(std::size_t c, std::size_t r) override {
        column = c;
        row = r;
        events.push_back("cursor:" + std::to_string(c) + "," + std::to_string(r));
    }

    void type(const std::u16string& text) { typed.push_back({Read::kText, text}); }

    // The cells the console gives a character: two for the board glyphs (■
    // □) when its font makes them wide, as a Chinese one does.
    bool wide(char16_t unit) const {
        return wideGlyphs && (unit == u'\u25A0' || unit == u'\u25A1');
    }

    // Row `r` of the buffer as one letter per cell: `letters` names the
    // attributes, '?' any other.
    std::string attributes(std::size_t r, const std::map<std::uint16_t, char>& letters) const {
        std::string line;
        for (std::size_t c = 0; c < columns; ++c) {
            const auto it = letters.find(cells[r * columns + c]);
            line += it != letters.end() ? it->second : '?';
        }
        return line;
    }

    const std::size_t columns;
    const std::size_t rows;
    std::size_t column = 0;
    std::size_t row = 0;
    std::uint16_t attribute;
    std::vector<std::uint16_t> cells;
    bool tellsItsBuffer = true;
    bool wideGlyphs = false;

    std::deque<Typed> typed;
    std::vector<std::string> events;
    std::string screen;
    int writes = 0;
    bool failWrites = false;
    bool typedAhead = true;  // what is in `typed` was typed before the program asked

   private:
    void paint() {
        cells[row * columns + column] = attribute;
        if (++column == columns) newLine();
    }
    void newLine() {
        column = 0;
        if (++row < rows) return;
        row = rows - 1;
        cells.erase(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(columns));
        cells.insert(cells.end(), columns, attribute);
    }

    static std::string hex(unsigned v) {
        std::ostringstream s;
        s << std::hex << v;
        return s.str();
    }
};

TEST(WindowsConsole, StartUpDecisions) {
    struct Case {
        const char* what;
        bool console;
        unsigned consoleCodePage, ansiCodePage;
        const char *noColor, *force, *term;
        bool colours, gbk;
    };
    const Case kCases[] = {
        // A console is written in UTF-16: its code page changes nothing.
        {"English console", true, 437, 1252, nullptr, nullptr, nullptr, true, false},
        {"UTF-8 console", true, 65001, 936, nullptr, nullptr, nullptr, true, false},
        {"Chinese console", true, 936, 936, nullptr, nullptr, nullptr, true, false},
        {"NO_COLOR on a console", true, 437, 1252, "1", nullptr, nullptr, false, false},
        {"empty NO_COLOR", true, 437, 1252, "", nullptr, nullptr, true, false},
        {"TERM=dumb on a console", true, 437, 1252, nullptr, nullptr, "dumb", false, false},
        {"NO_COLOR beats CLICOLOR_FORCE", true, 437, 1252, "1", "1", nullptr, false, false},
        // Without a console the console's code page is 0: the system's decides.
        {"pipe, Chinese system", false, 0, 936, nullptr, nullptr, nullptr, false, true},
        {"pipe, GB18030 system", false, 0, 54936, nullptr, nullptr, nullptr, false, true},
        {"pipe, GB2312 system", false, 0, 20936, nullptr, nullptr, nullptr, false, true},
        {"pipe, English system", false, 0, 1252, nullptr, nullptr, nullptr, false, false},
        // Redirected in a console window: the console's code page decides.
        {"redirected, UTF-8 console", false, 65001, 936, nullptr, nullptr, nullptr, false, false},
        {"redirected, Chinese console", false, 936, 1252, nullptr, nullptr, nullptr, false, true},
        {"pipe, CLICOLOR_FORCE", false, 0, 1252, nullptr, "1", "dumb", true, false},
        {"pipe, CLICOLOR_FORCE=0", false, 0, 1252, nullptr, "0", nullptr, false, false},
        {"pipe, a TERM alone", false, 0, 1252, nullptr, nullptr, "xterm", false, false},
    };
    for (const Case& c : kCases) {
        console::windows::StartUp startUp;
        startUp.outputIsConsole = c.console;
        startUp.consoleOutputCodePage = c.consoleCodePage;
        startUp.ansiCodePage = c.ansiCodePage;
        startUp.noColor = c.noColor;
        startUp.cliColorForce = c.force;
        startUp.term = c.term;
        const console::OutputOptions options = console::windows::decideOutput(startUp);
        EXPECT_EQ(c.colours, options.colours) << c.what;
        EXPECT_EQ(c.gbk, options.gbk) << c.what;
        EXPECT_EQ(c.console, options.terminal) << c.what;
    }
}

// Typed lines come in the encoding of the text around them; a file's lines,
// when they are not UTF-8, are "ANSI": the system's code page, whatever chcp
// set the console to.
TEST(WindowsConsole, InputDecisions) {
    using console::Encoding;
    struct Case {
        const char* what;
        bool outputConsole, inputConsole;
        unsigned consoleCodePage, ansiCodePage;
        Encoding typed, local;
    };
    const Case kCases[] = {
        {"Chinese console", true, true, 936, 936, Encoding::utf8, Encoding::gbk},
        {"Chinese system, chcp 65001", true, false, 65001, 936, Encoding::utf8, Encoding::gbk},
        {"Chinese system, chcp 437", true, false, 437, 936, Encoding::utf8, Encoding::gbk},
        {"Chinese system, no console", false, false, 0, 936, Encoding::gbk, Encoding::gbk},
        {"GB18030 system, chcp 437", false, false, 437, 54936, Encoding::utf8, Encoding::gbk},
        {"English system, chcp 936", false, false, 936, 1252, Encoding::gbk, Encoding::utf8},
        {"English system", true, true, 437, 1252, Encoding::utf8, Encoding::utf8},
        // Typed lines echoed into GBK text are GBK.
        {"typed, output to a file", false, true, 936, 936, Encoding::gbk, Encoding::gbk},
        {"typed, UTF-8 file", false, true, 65001, 936, Encoding::utf8, Encoding::gbk},
    };
    for (const Case& c : kCases) {
        console::windows::StartUp startUp;
        startUp.outputIsConsole = c.outputConsole;
        startUp.inputIsConsole = c.inputConsole;
        startUp.consoleOutputCodePage = c.consoleCodePage;
        startUp.ansiCodePage = c.ansiCodePage;
        const console::InputOptions input = console::windows::decideInput(startUp);
        EXPECT_EQ(c.inputConsole, input.terminal) << c.what;
        EXPECT_EQ(c.typed, input.typed) << c.what;
        EXPECT_EQ(c.local, input.local) << c.what;
    }
}

TEST(WindowsConsole, Utf8AndUtf16) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } kBoth[] = {
        {"", u""},
        {"abc\t$\n", u"abc\t$\n"},
        {"疏影横斜水清浅", u"疏影横斜水清浅"},
        {"■ □ ：", u"■ □ ："},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},  // beyond the first plane: a surrogate pair
    };
    for (const auto& c : kBoth) {
        EXPECT_EQ(c.utf16, console::windows::utf8ToUtf16(c.utf8.data(), c.utf8.size())) << c.utf8;
        EXPECT_EQ(c.utf8, console::windows::utf16ToUtf8(c.utf16.data(), c.utf16.size())) << c.utf8;
    }
    const struct {
        std::string utf8;
        std::u16string utf16;
    } kMalformed[] = {
        {"a\x80z", u"a\xFFFDz"},                             // a stray continuation byte
        {"\xE7\x96z", u"\xFFFD\xFFFDz"},                     // a character cut short
        {"\xC0\xAF", u"\xFFFD\xFFFD"},                       // an overlong form
        {"\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},             // a surrogate in UTF-8
        {"\xF4\x90\x80\x80", std::u16string(4, u'\xFFFD')},  // beyond U+10FFFF
        {"\xFF", u"\xFFFD"},
    };
    for (const auto& c : kMalformed)
        EXPECT_EQ(c.utf16, console::windows::utf8ToUtf16(c.utf8.data(), c.utf8.size()));
    const std::u16string lone[] = {u"a\xD83D", u"\xDE00z", u"\xD83D\xD83D\xDE00"};
    const std::string loneUtf8[] = {"a\xEF\xBF\xBD", "\xEF\xBF\xBDz",
                                    "\xEF\xBF\xBD\xF0\x9F\x98\x80"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(loneUtf8[i], console::windows::utf16ToUtf8(lone[i].data(), lone[i].size()));
}

TEST(WindowsConsole, WholeCharactersOnly) {
    const std::string shadow = "影";               // three bytes
    const std::string smile = "\xF0\x9F\x98\x80";  // four bytes
    const struct {
        std::string bytes;
        std::size_t whole;
    } kCases[] = {
        {"", 0},
        {"abc", 3},
        {shadow, 3},
        {shadow.substr(0, 1), 0},
        {shadow.substr(0, 2), 0},
        {"ab" + shadow.substr(0, 2), 2},
        {smile.substr(0, 3), 0},
        {smile, 4},
        {"a\x80", 2},  // broken, not cut short: written as it is
        {"\x80\x80\x80\x80", 4},
        {"\xFF", 1},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.whole, console::windows::wholeUtf8Prefix(c.bytes.data(), c.bytes.size()))
            << c.bytes.size();
}

TEST(WindowsConsole, CtrlZEndsTheInput) {
    const struct {
        std::string line;
        bool cut;
        std::string rest;
    } kCases[] = {
        {"\x1a\n", true, ""},
        {"abc\x1a\n", true, "abc"},
        {"a\x1a b\x1a\n", true, "a"},
        {"abc\n", false, "abc\n"},
        {"", false, ""},
    };
    for (const auto& c : kCases) {
        std::string line = c.line;
        EXPECT_EQ(c.cut, console::windows::cutAtEndOfInput(line)) << c.line;
        EXPECT_EQ(c.rest, line) << c.line;
    }
}

TEST(WindowsConsoleSink, CharactersCutByTheBufferAreWrittenWhole) {
    FakeConsole console;
    console::windows::ConsoleColours colours(console);
    console::windows::ConsoleSink sink(console, colours);
    const std::string text = "a疏影";
    for (char c : text) sink.write(&c, 1);
    EXPECT_EQ(text, console.screen);
    EXPECT_EQ(3, console.writes);  // 'a', then each character once it is complete
    console.failWrites = true;
    EXPECT_THROW(sink.write("x", 1), console::OutputError);
}

// Colours on a console are the console's own attributes, set where they stand
// in the text; no escape sequence reaches the screen.
TEST(WindowsConsoleSink, ColoursAreConsoleAttributes) {
    struct Case {
        bool colours;
        std::vector<std::string> events;
    };
    // The buffer: 20 columns of 6 rows, 120 cells; the text ends in row 1,
    // column 15, where the console's own colours come back.
    const Case kCases[] = {
        {true,
         {"fill:5f@0+120", "attr:5f", "text:\n\tone ", "attr:5b", "text:two", "attr:5f",
          "fill:7@35+85", "attr:7", "text:\n"}},
        {false, {"text:\n\tone two"}},  // NO_COLOR: the console's colours are left alone
    };
    for (const Case& c : kCases) {
        FakeConsole console(20, 6);
        console::windows::ConsoleColours colours(console);
        colours.start();
        {
            console::OutputOptions options;
            options.colours = c.colours;
            options.terminal = true;
            console::ConsoleSession session(
                std::make_unique<console::windows::ConsoleLineSource>(console, false),
                std::make_unique<console::windows::ConsoleSink>(console, colours), options,
                console::InputOptions{true, console::Encoding::utf8, console::Encoding::utf8});
            console::out().recolourWindow();
            console::out() << "\n\tone ";
            setCayonon5f();
            console::out() << "two";
            setWhiteon5f();
            console::out().handBack();
        }
        EXPECT_EQ(c.events, console.events) << c.colours;
        EXPECT_EQ(std::string::npos, console.screen.find('\x1b'));
    }
}

// At the end the console's own colours come back from the cursor on, where
// the next prompt will stand; the program's text, and the purple around it,
// stay as they were. The buffer: 12 columns of 5 rows, which showed the
// command that started the program in row 0 in its own colours ('.');
// 'p' is the program's purple, 'a' light aqua on purple.
TEST(WindowsConsoleColours, HandedBackFromTheCursorOn) {
    using console::windows::ConsoleColours;
    using Run = std::function<void(FakeConsole&, console::Sink&, ConsoleColours&)>;
    const std::string kProgram(12, 'p');
    const std::string kOwn(12, '.');
    const struct {
        const char* what;
        Run run;
        std::vector<std::string> rows;
    } kCases[] = {
        {"after a line end",
         [](FakeConsole&, console::Sink& sink, ConsoleColours&) {
             sink.recolourNative();
             sink.write("ab", 2);
             sink.setNativeAttribute(0x5B);
             sink.write("cd", 2);
             sink.setNativeAttribute(0x5F);
             sink.write("\n", 1);
             sink.restoreNative();
         },
         {kProgram, "ppaapppppppp", kOwn, kOwn, kOwn}},
        {"in the middle of a line",
         [](FakeConsole&, console::Sink& sink, ConsoleColours&) {
             sink.recolourNative();
             sink.write("ab", 2);
             sink.restoreNative();
         },
         {kProgram, "pp..........", kOwn, kOwn, kOwn}},
        {"twice: the output's hand-back, a line end, the exit's",
         [](FakeConsole&, console::Sink& sink, ConsoleColours& colours) {
             sink.recolourNative();
             sink.write("ab", 2);
             sink.restoreNative();
             sink.write("\n", 1);
             colours.handBack();
         },
         {kProgram, "pp..........", kOwn, kOwn, kOwn}},
        {"the buffer scrolled: only the last row is left",
         [](FakeConsole&, console::Sink& sink, ConsoleColours&) {
             sink.recolourNative();
             for (int i = 0; i < 4; ++i) sink.write("x\n", 2);
             sink.restoreNative();
         },
         {kProgram, kProgram, kProgram, kProgram, kOwn}},
        {"never recoloured (NO_COLOR): nothing to repaint",
         [](FakeConsole&, console::Sink& sink, ConsoleColours& colours) {
             sink.write("ab\n", 3);
             colours.handBack();
         },
         {kOwn, kOwn, kOwn, kOwn, kOwn}},
        {"a console that cannot tell its buffer is not painted",
         [](FakeConsole& console, console::Sink& sink, ConsoleColours&) {
             console.tellsItsBuffer = false;
             sink.recolourNative();
             sink.write("ab", 2);
             sink.restoreNative();
         },
         {kOwn, "pp..........", kOwn, kOwn, kOwn}},
    };
    for (const auto& c : kCases) {
        FakeConsole console(12, 5, 0x1E);
        console.write(u"C:\\>sqstack\n", 12);
        ConsoleColours colours(console);
        colours.start();
        console::windows::ConsoleSink sink(console, colours);
        c.run(console, sink, colours);
        std::vector<std::string> rows;
        for (std::size_t r = 0; r < console.rows; ++r)
            rows.push_back(console.attributes(r, {{0x1E, '.'}, {0x5F, 'p'}, {0x5B, 'a'}}));
        EXPECT_EQ(c.rows, rows) << c.what;
        EXPECT_EQ(0x1E, console.attribute) << c.what;  // the text to come in the console's colours
    }
}

std::vector<std::string> readAll(console::LineSource& source) {
    std::vector<std::string> lines;
    std::string line;
    while (source.readLine(line)) lines.push_back(line);
    return lines;
}

TEST(WindowsConsoleLineSource, LinesAsTheyWereTyped) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* what;
        std::vector<std::u16string> reads;
        bool gbk;
        Lines lines;
    } kCases[] = {
        {"Enter is CR LF", {u"12\r\n", u"abc\r\n"}, false, {"12\n", "abc\n"}},
        {"two lines in one read", {u"1\r\n2\r\n"}, false, {"1\n", "2\n"}},
        {"a line in parts", {u"ab", u"c\r\n"}, false, {"abc\n"}},
        {"UTF-8", {u"疏影\r\n"}, false, {"疏影\n"}},
        {"GBK around GBK text", {u"疏影\r\n"}, true, {"\xCA\xE8\xD3\xB0\n"}},
        {"a pair split by a read", {u"a\xD83D", u"\xDE00\r\n"}, false, {"a\xF0\x9F\x98\x80\n"}},
        {"Ctrl-Z alone", {u"1\r\n", u"\x1a\r\n", u"2\r\n"}, false, {"1\n"}},
        {"Ctrl-Z after text", {u"abc\x1a\r\n", u"2\r\n"}, false, {"abc"}},
        {"the console goes away", {u"1\r\n"}, false, {"1\n"}},
    };
    for (const auto& c : kCases) {
        FakeConsole console;
        for (const auto& r : c.reads) console.type(r);
        console::windows::ConsoleLineSource source(console, c.gbk);
        EXPECT_EQ(c.lines, readAll(source)) << c.what;
    }
}

TEST(WindowsConsoleLineSource, CtrlCBreaksTheWait) {
    FakeConsole console;
    console.type(u"1\r\n");
    console.typed.push_back({Console::Read::kInterrupted, u""});
    console.type(u"2\r\n");
    console::windows::ConsoleLineSource source(console, false);
    std::string line;
    ASSERT_TRUE(source.readLine(line));
    EXPECT_THROW(source.readLine(line), console::Interrupted);
    EXPECT_FALSE(console::interruptPending());
    ASSERT_TRUE(source.readLine(line));
    EXPECT_EQ("2\n", line);
}

TEST(WindowsConsoleLineSource, TypeAheadIsDropped) {
    FakeConsole console;
    console.type(u"1\r\n2\r\n");
    console.type(u"3\r\n");
    console::windows::ConsoleLineSource source(console, false);
    std::string line;
    ASSERT_TRUE(source.readLine(line));
    source.dropTypeAhead();
    EXPECT_EQ(std::vector<std::string>{"drop"}, console.events);
    EXPECT_FALSE(source.readLine(line));
}

// The whole program on a console: the text is the piped text, the colours
// are console calls, and the console is restored at the end.
TEST(WindowsConsole, WholeSessionOnAConsole) {
    const std::string script = "abc\n2\n\n" + kExit;
    std::istringstream pipedIn(script);
    std::ostringstream pipedOut;
    program::runSession(pipedIn, pipedOut);

    FakeConsole console;
    console::windows::ConsoleColours colours(console);
    colours.start();
    console.typedAhead = false;  // each line typed when the program waits for it
    std::u16string typed;
    for (char c : script) {
        if (c == '\n') {
            console.type(typed + u"\r\n");
            typed.clear();
        } else {
            typed += static_cast<char16_t>(c);
        }
    }
    console::OutputOptions options;
    options.colours = options.terminal = true;
    int status = -1;
    {
        console::ConsoleSession session(
            std::make_unique<console::windows::ConsoleLineSource>(console, false),
            std::make_unique<console::windows::ConsoleSink>(console, colours), options,
            console::InputOptions{true, console::Encoding::utf8, console::Encoding::utf8});
        status = program::runSession(session);
    }
    EXPECT_EQ(0, status);
    EXPECT_EQ(pipedOut.str(), console.screen);
    ASSERT_FALSE(console.events.empty());
    EXPECT_EQ("fill:5f@0+32000", console.events.front());
    // Nothing but text after the console's colours are handed back.
    const auto handedBack = std::find(console.events.rbegin(), console.events.rend(), "attr:7");
    ASSERT_NE(console.events.rend(), handedBack);
    for (auto it = console.events.rbegin(); it != handedBack; ++it)
        EXPECT_EQ(0u, it->rfind("text:", 0));
    // Before the cursor of the hand-back, every cell is in the program's
    // colours; from it on, in the console's own.
    const std::string& repaint = *std::next(handedBack);
    ASSERT_EQ(0u, repaint.rfind("fill:7@", 0)) << repaint;
    const std::size_t cursor = std::stoul(repaint.substr(7));
    EXPECT_EQ("fill:7@" + std::to_string(cursor) + "+" + std::to_string(32000 - cursor), repaint);
    EXPECT_GT(cursor, 80u * 20);
    EXPECT_EQ(0, std::count(console.cells.begin(),
                            console.cells.begin() + static_cast<std::ptrdiff_t>(cursor), 0x07));
    EXPECT_EQ(32000 - static_cast<std::ptrdiff_t>(cursor),
              std::count(console.cells.begin(), console.cells.end(), 0x07));
}

TEST(WindowsConsole, CommandLineAsTheCRuntimeReadsIt) {
    const struct {
        std::u16string line;
        std::vector<std::string> arguments;
    } kCases[] = {
        {u"sqstack", {"sqstack"}},
        {u"sqstack.exe --trace  --step\t/?", {"sqstack.exe", "--trace", "--step", "/?"}},
        // Any character, whatever the code page: UTF-16 made UTF-8.
        {u"sqstack --trace-json=..\\迷宫\\x.jsonl", {"sqstack", "--trace-json=..\\迷宫\\x.jsonl"}},
        {u"sqstack \"--trace-json=C:\\迷宫 文件\\x.jsonl\"",
         {"sqstack", "--trace-json=C:\\迷宫 文件\\x.jsonl"}},
        {u"sqstack --trace-json=\"a b\"c \"\"", {"sqstack", "--trace-json=a bc", ""}},
        // The program's name is taken whole between its quotes.
        {u"\"C:\\Program Files\\sqstack.exe\" -h", {"C:\\Program Files\\sqstack.exe", "-h"}},
        {u"C:\\a\\\"b c", {"C:\\a\\\"b", "c"}},
        // Backslashes: doubled before a quote, themselves elsewhere.
        {u"p a\\\\b \"a\\\\\" b\\\"c d\\", {"p", "a\\\\b", "a\\", "b\"c", "d\\"}},
        // Two quotes inside quotes stand for one.
        {u"p \"a\"\"b\" \"unclosed x", {"p", "a\"b", "unclosed x"}},
        {u"p   ", {"p"}},
        {u"", {""}},
    };
    for (const auto& c : kCases) {
        const std::vector<std::string> got = console::windows::splitCommandLine(c.line.c_str());
        EXPECT_EQ(c.arguments, got) << console::windows::utf16ToUtf8(c.line.data(), c.line.size());
    }
    EXPECT_TRUE(console::windows::splitCommandLine(nullptr).empty());
}

// A glyph's cells, measured: written once, the cursor's advance read, the
// cells blanked again and the cursor put back where it stood.
TEST(WindowsConsole, GlyphWidthFromTheCursorsAdvance) {
    const struct {
        const char* what;
        bool wide;
        bool tells;
        std::size_t column;
        std::size_t cells;
        std::vector<std::string> events;
    } kCases[] = {
        {"a Western console",
         false,
         true,
         0,
         1,
         {"text:\u25A0", "cursor:0,3", "text: ", "cursor:0,3"}},
        {"a Chinese console",
         true,
         true,
         4,
         2,
         {"text:\u25A0", "cursor:4,3", "text:  ", "cursor:4,3"}},
        // In doubt: nothing known, or too near the row's end to tell.
        {"a console that says nothing", true, false, 0, 0, {}},
        {"the cursor near the row's end", true, true, 18, 0, {}},
        {"room for it",
         true,
         true,
         17,
         2,
         {"text:\u25A0", "cursor:17,3", "text:  ", "cursor:17,3"}},
    };
    for (const auto& c : kCases) {
        FakeConsole console(20, 6);
        console.wideGlyphs = c.wide;
        console.tellsItsBuffer = c.tells;
        console.column = c.column;
        console.row = 3;
        EXPECT_EQ(c.cells, console::windows::measureCells(console, u"\u25A0")) << c.what;
        EXPECT_EQ(c.cells == 2, console::windows::wideGlyphs(console)) << c.what;
        console.events.resize(std::min(console.events.size(), c.events.size()));
        EXPECT_EQ(c.events, console.events) << c.what;
        EXPECT_EQ(c.column, console.column) << c.what;
        EXPECT_EQ(3u, console.row) << c.what;
    }
    // A console whose cursor does not move along its row tells nothing.
    class Stuck : public FakeConsole {
       public:
        bool write(const char16_t*, std::size_t) override { return true; }
    } stuck;
    EXPECT_EQ(0u, console::windows::measureCells(stuck, u"\u25A0"));
}

// The cells a line takes on a console: a tab to the next multiple of 8, a
// board glyph two where the console makes it wide, any other unit one.
std::size_t consoleCells(const std::string& utf8, bool wideGlyphs) {
    std::size_t cells = 0;
    for (char16_t unit : console::windows::utf8ToUtf16(utf8.data(), utf8.size())) {
        if (unit == u'\t')
            cells = (cells / 8 + 1) * 8;
        else
            cells += wideGlyphs && (unit == u'\u25A0' || unit == u'\u25A1') ? 2 : 1;
    }
    return cells;
}

// The columns a line of redirected text takes in a text editor: GBK's
// characters two, UTF-8's board glyphs one (an ambiguous width, narrow
// outside East Asia), ASCII one, a tab to the next multiple of 8.
std::size_t textColumns(const std::string& line, bool gbk) {
    std::size_t columns = 0;
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char b = static_cast<unsigned char>(line[i]);
        if (b == '\t') {
            columns = (columns / 8 + 1) * 8;
            ++i;
        } else if (b < 0x80) {
            ++columns;
            ++i;
        } else if (gbk) {
            columns += 2;
            i += 2;
        } else {
            ++columns;
            i += b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        }
    }
    return columns;
}

// The lines of `text` that draw a board: those holding ■ or □ (in GBK, A1F6
// and A1F5).
std::vector<std::string> boardLines(const std::string& text, bool gbk) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(gbk ? "\xA1\xF6" : "\u25A0") != std::string::npos ||
            line.find(gbk ? "\xA1\xF5" : "\u25A1") != std::string::npos)
            lines.push_back(line);
    return lines;
}

// The maze's and the queens' boards are as wide on a console as in the same
// session's text redirected to a file: on a Chinese console, where the
// glyphs take two cells, as in GBK; on a Western one as in UTF-8.
TEST(WindowsConsole, BoardsAsWideAsInRedirectedText) {
    // The maze, then 4 queens (both searches draw boards).
    const std::string script = "15\n\n\n14\n4\n\n" + kExit;
    for (const bool chinese : {true, false}) {
        std::istringstream pipedIn(script);
        std::ostringstream pipedOut;
        console::OutputOptions redirected;
        redirected.gbk = chinese;
        program::runSession(pipedIn, pipedOut, redirected);

        FakeConsole console(80, 400);
        console.wideGlyphs = chinese;
        console::OutputOptions options;
        options.terminal = true;
        options.wideGlyphs = console::windows::wideGlyphs(console);
        EXPECT_EQ(chinese, options.wideGlyphs);
        console.screen.clear();
        console.typedAhead = false;
        for (std::size_t at = 0; at < script.size();) {
            const std::size_t end = script.find('\n', at);
            const std::string line = script.substr(at, end - at);
            console.type(std::u16string(line.begin(), line.end()) + u"\r\n");
            at = end + 1;
        }
        console::windows::ConsoleColours colours(console);
        {
            console::ConsoleSession session(
                std::make_unique<console::windows::ConsoleLineSource>(console, false),
                std::make_unique<console::windows::ConsoleSink>(console, colours), options,
                console::InputOptions{true, console::Encoding::utf8, console::Encoding::utf8});
            program::runSession(session);
        }
        const std::vector<std::string> onConsole = boardLines(console.screen, false);
        const std::vector<std::string> inText = boardLines(pipedOut.str(), chinese);
        // 12 rows of the maze, and the boards of 4 queens.
        ASSERT_GT(onConsole.size(), 12u) << chinese;
        ASSERT_EQ(inText.size(), onConsole.size()) << chinese;
        for (std::size_t i = 0; i < onConsole.size(); ++i)
            EXPECT_EQ(textColumns(inText[i], chinese), consoleCells(onConsole[i], chinese))
                << (chinese ? "Chinese: " : "Western: ") << onConsole[i];
    }
}

TEST(ConsoleSink, TakesBackTheLineTheUserTyped) {
    // A step's wait: the user typed 5 and Enter, which the console echoed on
    // row 3; the cursor stands at the start of row 4.
    FakeConsole console(20, 10);
    console::windows::ConsoleColours colours(console);
    console::windows::ConsoleSink sink(console, colours);
    console.setCursor(0, 4);
    console.events.clear();
    sink.eraseLineAboveNative();
    EXPECT_EQ((std::vector<std::string>{"cursor:0,3", "text:" + std::string(19, ' '),
                                        "cursor:0,3"}),
              console.events);
    // At the top of the buffer there is no line above.
    console.setCursor(0, 0);
    console.events.clear();
    sink.eraseLineAboveNative();
    EXPECT_TRUE(console.events.empty());
}

}  // namespace

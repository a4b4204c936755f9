#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "console/output.h"
#include "console/platform/start_up.h"

namespace {

TEST(Output, Utf8ToGbk) {
    EXPECT_EQ("\xCA\xE8\xD3\xB0", console::utf8ToGbk("疏影"));
    EXPECT_EQ("\xA3\xBA", console::utf8ToGbk("："));  // full-width colon
    EXPECT_EQ("abc\t$", console::utf8ToGbk("abc\t$"));
    const std::string row = "\t$       1. 创建顺序栈              2. 显示顺序栈             $";
    // The ten Chinese characters shrink from three bytes each to two, so 73 bytes of UTF-8 become
    // 63. The banner comes to the same length: a tab, 48 equals signs and seven characters of two
    // bytes.
    EXPECT_EQ(63u, console::utf8ToGbk(row).size());
    const std::string banner = "\t========================疏影横斜水清浅========================";
    EXPECT_EQ(63u, console::utf8ToGbk(banner).size());
}

TEST(Output, ProgramTextsAreTranscodedUserBytesAreNot) {
    std::ostringstream sink;
    {
        console::OutputOptions options;
        options.gbk = true;
        console::Output out(sink, options);
        // The argument's type decides: the literal arrives as two GBK bytes, the std::string as
        // its three UTF-8 bytes unchanged.
        out << "影" << std::string("影");
    }
    EXPECT_EQ(
        "\xD3\xB0"
        "影",
        sink.str());
}

TEST(Output, Glyphs) {
    std::ostringstream utf8Sink, gbkSink;
    {
        console::Output utf8(utf8Sink);
        utf8.glyph(true);
        utf8.glyph(false);
        console::OutputOptions options;
        options.gbk = true;
        console::Output gbk(gbkSink, options);
        gbk.glyph(true);
        gbk.glyph(false);
    }
    EXPECT_EQ("■ □ ", utf8Sink.str());
    // The UTF-8 form carries a space after each glyph, the GBK form none.
    EXPECT_EQ("\xA1\xF6\xA1\xF5", gbkSink.str());
}

TEST(Output, NumbersInTheStreamsDefaultFormat) {
    std::ostringstream sink;
    {
        console::Output out(sink);
        out << 3.5 << ' ' << 1.0 / 3 << ' ' << 14.0 << ' ' << 1e20 << ' ' << -7 << ' '
            << 9223372036854775807LL << ' ';
        out.padded(7, 2);
        // The width is a minimum: 7 gains a leading space, while 123 is wider than 2 and is
        // printed whole.
        out.padded(123, 2);
    }
    // A plain string stream supplies the reference, so the check follows the library's defaults,
    // such as six significant digits for 1.0 / 3.
    std::ostringstream expected;
    expected << 3.5 << ' ' << 1.0 / 3 << ' ' << 14.0 << ' ' << 1e20 << ' ' << -7 << ' '
             << 9223372036854775807LL << ' ' << " 7"
             << "123";
    EXPECT_EQ(expected.str(), sink.str());
}

TEST(Output, TextWaitsForAFlushPulsesFlushOnlyOnATerminal) {
    struct Case {
        bool terminal;
        const char* afterPulse;
    };
    for (const Case& c : {Case{true, "one\ntwo"}, Case{false, ""}}) {
        std::ostringstream sink;
        console::OutputOptions options;
        options.terminal = c.terminal;
        console::Output out(sink, options);
        out << "one" << console::endl << "two";
        EXPECT_EQ("", sink.str()) << "line ends alone flush nothing";
        out.pulse();
        EXPECT_EQ(c.afterPulse, sink.str());
        out.flush();
        EXPECT_EQ("one\ntwo", sink.str());
    }
}

// The end of the program's text: the reset when colours are on, and a line
// end when asked for or when the text stopped in the middle of a line.
TEST(Output, HandBack) {
    struct Case {
        bool colours;
        const char* text;
        bool endLine;
        const char* expected;
    };
    // Without colours, text that stops in mid-line gets a line end only on request. With colours
    // the reset comes first, and "menu:" then gets one line end whether or not it was asked for,
    // not two. After "bye\n\n" a requested line end is still added.
    const Case kCases[] = {
        {false, "menu:", false, "menu:"},           {false, "menu:", true, "menu:\n"},
        {true, "menu:", false, "menu:\x1b[0m\n"},   {true, "menu:", true, "menu:\x1b[0m\n"},
        {true, "bye\n\n", false, "bye\n\n\x1b[0m"}, {true, "bye\n\n", true, "bye\n\n\x1b[0m\n"},
    };
    for (const Case& c : kCases) {
        std::ostringstream sink;
        console::OutputOptions options;
        options.colours = c.colours;
        console::Output out(sink, options);
        out << c.text;
        out.handBack(c.endLine);
        EXPECT_EQ(c.expected, sink.str()) << c.text << c.endLine;
    }
}

// A colour change is no text: a line end just before it still counts.
TEST(Output, ColourSequencesLeaveTheLinePosition) {
    std::ostringstream sink;
    console::OutputOptions options;
    options.colours = true;
    console::Output out(sink, options);
    out << "done\n";
    out.setAttribute(0x5A);
    EXPECT_TRUE(out.atLineStart());
    out << "x";
    out.setAttribute(0x5F);
    EXPECT_FALSE(out.atLineStart());
}

// A sink that fails: the error reaches the caller once; later text is dropped.
TEST(Output, FailedWritesThrowOnceThenDrop) {
    // Counts the calls before throwing, so a later attempt to write would show up in the total
    // even if its error were swallowed.
    class Broken : public console::Sink {
       public:
        void write(const char*, std::size_t) override {
            ++calls;
            throw console::OutputError(28);
        }
        int calls = 0;
    } broken;
    {
        console::Output out(broken);
        out << "text";
        try {
            out.flush();
            FAIL() << "no error";
        } catch (const console::OutputError& e) {
            EXPECT_EQ(28, e.error());
        }
        out << "more";
        out.flush();
        out << std::string(1 << 17, 'x');  // a write too large for the buffer
    }                                      // the destructor's flush neither throws nor writes
    EXPECT_EQ(1, broken.calls);
}

// A file or a pipe gets its long output in large writes once the first
// buffer has filled; a terminal keeps to the small one, so that its text
// comes out in pieces a pulse can hand on. Nothing is lost or reordered on
// the way, whether written piece by piece or made in place.
TEST(Output, ALongOutputGoesOutInLargeWritesExceptToATerminal) {
    class Sizes : public console::Sink {
       public:
        void write(const char* bytes, std::size_t n) override {
            text.append(bytes, n);
            sizes.push_back(n);
        }
        std::string text;
        std::vector<std::size_t> sizes;
    };
    for (const bool terminal : {false, true}) {
        Sizes sink;
        std::string expected;
        {
            console::OutputOptions options;
            options.terminal = terminal;
            console::Output out(sink, options);
            for (int i = 0; i < 40000; ++i) {
                const std::string piece = "line " + std::to_string(i) + "\n";
                expected += piece + piece;
                out << piece;
                char* at = out.room(piece.size());
                piece.copy(at, piece.size());
                out.commit(at + piece.size());
            }
        }
        EXPECT_EQ(expected, sink.text) << terminal;
        const std::size_t largest = *std::max_element(sink.sizes.begin(), sink.sizes.end());
        // The first write is the small buffer's, full.
        EXPECT_GT(sink.sizes.front(), console::Output::kBufferSize - 64) << terminal;
        if (terminal) {
            EXPECT_LE(largest, console::Output::kBufferSize);
        } else {
            EXPECT_LE(largest, console::Output::kLargeBufferSize);
            EXPECT_GT(largest, 10 * console::Output::kBufferSize);
        }
    }
}

TEST(Output, LargeWritesKeepTheirOrder) {
    std::ostringstream sink;
    // The big string exceeds the buffer while "a" is still waiting in it, so "a" has to go out
    // first.
    std::string big(200000, 'x');
    {
        console::Output out(sink);
        out << "a" << big << "b";
    }
    EXPECT_EQ("a" + big + "b", sink.str());
}

}  // namespace

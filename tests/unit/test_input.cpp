#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "console/input.h"
#include "console/interrupt.h"
#include "console/platform/streams.h"
#include "console_fixture.h"

namespace {

TEST(Input, NumberLeavesTheRestOfTheLinePending) {
    ConsoleFixture console("12abc\nnext\n");
    int v = 0;
    ASSERT_TRUE(console.input().readInt(v));
    EXPECT_EQ(12, v);
    EXPECT_EQ("abc\n", console.input().pending());
    console.input().discard();  // drops "abc\n" only
    EXPECT_EQ("", console.input().pending());
    EXPECT_EQ("next", console.input().readLine());
}

TEST(Input, DiscardAfterAWholeLineDropsNothingMore) {
    ConsoleFixture console("first line\nsecond\n");
    EXPECT_EQ("first line", console.input().readLine());
    console.input().discard();  // nothing pending: must neither read nor wait
    EXPECT_EQ("second", console.input().readLine());
}

TEST(Input, DiscardAfterAFailedNumber) {
    ConsoleFixture console("abc 5\n7\n");
    int v = -1;
    EXPECT_FALSE(console.input().readInt(v));
    EXPECT_EQ("abc 5\n", console.input().pending());  // nothing consumed
    console.input().discard();
    ASSERT_TRUE(console.input().readInt(v));
    EXPECT_EQ(7, v);
}

TEST(Input, DiscardBeforeAnyReadNeverWaits) {
    ConsoleFixture console("");
    console.input().discard();  // would throw if it tried to read
    EXPECT_THROW(console.input().getChar(), console::EndOfInput);
}

TEST(Input, IntegerExtractionFollowsTheStream) {
    struct Case {
        const char* text;
        bool ok;
        int value;
        const char* rest;  // pending after the read
    };
    const Case kCases[] = {
        {"5\n", true, 5, "\n"},
        {"  \t-7 x\n", true, -7, " x\n"},
        {"+16\n", true, 16, "\n"},
        {"\n\n  3.7\n", true, 3, ".7\n"},  // empty lines skipped
        {"0888\n", true, 888, "\n"},
        {"2147483647\n", true, INT_MAX, "\n"},
        {"-2147483648\n", true, INT_MIN, "\n"},
        {"2147483648\n", false, 0, "\n"},  // too large: all digits consumed
        {"99999999999999999999999\n", false, 0, "\n"},
        {"-2147483649\n", false, 0, "\n"},
        {"abc\n", false, 0, "abc\n"},
        {"-abc\n", false, 0, "abc\n"},  // the sign is consumed
        {"- 5\n", false, 0, " 5\n"},
        {".5\n", false, 0, ".5\n"},
    };
    for (const Case& c : kCases) {
        ConsoleFixture console(c.text);
        int v = 0;
        EXPECT_EQ(c.ok, console.input().readInt(v)) << c.text;
        if (c.ok) {
            EXPECT_EQ(c.value, v) << c.text;
        }
        EXPECT_EQ(c.rest, console.input().pending()) << c.text;
    }
}

TEST(Input, LongLongRange) {
    ConsoleFixture console("9223372036854775807 -9223372036854775808 9223372036854775808\n");
    long long v = 0;
    ASSERT_TRUE(console.input().readLongLong(v));
    EXPECT_EQ(LLONG_MAX, v);
    ASSERT_TRUE(console.input().readLongLong(v));
    EXPECT_EQ(LLONG_MIN, v);
    EXPECT_FALSE(console.input().readLongLong(v));
}

TEST(Input, TwoNumbersOnOneLine) {
    ConsoleFixture console("5 6\n");
    int a = 0, b = 0;
    ASSERT_TRUE(console.input().readInt(a));
    ASSERT_TRUE(console.input().readInt(b));  // taken without a new line
    EXPECT_EQ(5, a);
    EXPECT_EQ(6, b);
}

TEST(Input, WordsAndCharacters) {
    ConsoleFixture console("\n  12 34\nx");
    std::string word;
    console.input().readWord(word);
    EXPECT_EQ("12", word);
    EXPECT_EQ(' ', console.input().getChar());
    console.input().readWord(word);
    EXPECT_EQ("34", word);
    EXPECT_EQ('\n', console.input().getChar());
    EXPECT_EQ('x', console.input().getChar());  // a last line without line end
    EXPECT_THROW(console.input().getChar(), console::EndOfInput);
}

TEST(Input, BytesAboveAsciiComeThroughUnsigned) {
    ConsoleFixture console(std::string("\xA1\xF6\n", 3));
    EXPECT_EQ(0xA1, console.input().getChar());
    EXPECT_EQ(0xF6, console.input().getChar());
}

TEST(Input, EndOfInputIsSignalledAtEveryKindOfRead) {
    int v = 0;
    long long w = 0;
    std::string word;
    {
        ConsoleFixture console("  \n\n");
        EXPECT_THROW(console.input().readInt(v), console::EndOfInput);
    }
    {
        ConsoleFixture console("");
        EXPECT_THROW(console.input().readLongLong(w), console::EndOfInput);
    }
    {
        ConsoleFixture console(" ");
        EXPECT_THROW(console.input().readWord(word), console::EndOfInput);
    }
    {
        ConsoleFixture console("");
        EXPECT_THROW(console.input().readLine(), console::EndOfInput);
    }
    {
        // A number on a last line without a line end is still read.
        ConsoleFixture console("42");
        ASSERT_TRUE(console.input().readInt(v));
        EXPECT_EQ(42, v);
        EXPECT_THROW(console.input().readInt(v), console::EndOfInput);
    }
}

TEST(Input, PendingOutputIsFlushedBeforeWaiting) {
    std::istringstream in("1\n");
    std::ostringstream out;
    console::OutputOptions options;
    console::ConsoleSession session(in, out, options);
    console::out() << "prompt: ";
    EXPECT_EQ("", out.str());  // buffered for a pipe
    int v = 0;
    session.input().readInt(v);
    EXPECT_EQ("prompt: ", out.str());
}

TEST(Input, LongAndNulLines) {
    std::string line(1 << 20, 'a');
    line[5] = '\0';
    ConsoleFixture console(line + "\n");
    EXPECT_EQ(line, console.input().readLine());
}

// Answer files written on Windows read like Unix ones; a carriage return
// anywhere else is an ordinary byte.
TEST(Input, CarriageReturnBeforeALineEndIsDropped) {
    struct Case {
        const char* text;
        const char* first;  // the first line as read
    };
    const Case kCases[] = {
        {"abc\r\nnext\n", "abc"}, {"a\rb\n", "a\rb"}, {"\r\r\n", "\r"}, {"\r\n", ""},
        {"last\r", "last\r"},  // no line end follows
    };
    for (const Case& c : kCases) {
        ConsoleFixture console(c.text);
        EXPECT_EQ(c.first, console.input().readLine()) << c.text;
    }
    ConsoleFixture numbers("12\r\n-3\r\n");
    int v = 0;
    ASSERT_TRUE(numbers.input().readInt(v));
    EXPECT_EQ("\n", numbers.input().pending());
    ASSERT_TRUE(numbers.input().readInt(v));
    EXPECT_EQ(-3, v);
}

// An over-long line keeps its first kMaxLineBytes bytes; the line after it is
// untouched.
TEST(Input, OverLongLinesAreCut) {
    const std::string head(console::kMaxLineBytes, 'a');
    ConsoleFixture console(head + std::string(1000, 'b') + "\r\nnext\n");
    EXPECT_EQ(head, console.input().readLine());
    EXPECT_EQ("next", console.input().readLine());
    const std::string exact(console::kMaxLineBytes - 1, 'c');
    ConsoleFixture fits(exact + "d\n");
    EXPECT_EQ(exact + "d", fits.input().readLine());
}

// The assembler serves the platform's sources: chunks that end anywhere.
TEST(LineAssembler, LinesAcrossChunks) {
    std::string line;
    bool complete = true;
    EXPECT_EQ(3u, console::LineAssembler::take(line, "abc", 3, complete));
    EXPECT_FALSE(complete);
    EXPECT_EQ(3u, console::LineAssembler::take(line, "d\r\nxy", 6, complete));
    EXPECT_TRUE(complete);
    console::LineAssembler::finish(line);
    EXPECT_EQ("abcd\n", line);
}

// A Ctrl-C that came while the program was busy stops the next wait, once.
TEST(Input, InterruptStopsTheNextWait) {
    ConsoleFixture console("1\n2\n");
    int v = 0;
    ASSERT_TRUE(console.input().readInt(v));
    console::requestInterrupt();
    EXPECT_EQ('\n', console.input().getChar());  // the buffered line needs no wait
    EXPECT_THROW(console.input().getChar(), console::Interrupted);
    EXPECT_FALSE(console::interruptPending());
    ASSERT_TRUE(console.input().readInt(v));
    EXPECT_EQ(2, v);
}

// The platform's sources read chunks that end anywhere; a read that Ctrl-C
// ends must not hand out the previous chunk again.
TEST(ChunkLineSource, LinesFromChunksAndAnInterruptedRead) {
    class Chunks : public console::ChunkLineSource {
       public:
        std::vector<std::string> chunks;  // "!" stands for a read that Ctrl-C ends
        std::size_t next = 0;

       private:
        std::size_t readChunk(char* buffer, std::size_t size) override {
            if (next == chunks.size()) return 0;
            const std::string chunk = chunks[next++];
            if (chunk == "!") throw console::Interrupted();
            EXPECT_LE(chunk.size(), size);
            chunk.copy(buffer, chunk.size());
            return chunk.size();
        }
    } source;
    source.chunks = {"ab", "c\r\nde\nf", "!", "g\n", "tail"};
    std::string line;
    ASSERT_TRUE(source.readLine(line));
    EXPECT_EQ("abc\n", line);
    ASSERT_TRUE(source.readLine(line));
    EXPECT_EQ("de\n", line);
    EXPECT_THROW(source.readLine(line), console::Interrupted);
    ASSERT_TRUE(source.readLine(line));
    EXPECT_EQ("g\n", line);  // the unfinished "f" went with the interrupted read
    ASSERT_TRUE(source.readLine(line));
    EXPECT_EQ("tail", line);  // a last line without its line end
    EXPECT_FALSE(source.readLine(line));
    EXPECT_FALSE(source.readLine(line));
}

// Chunks of bytes as a file or a pipe gives them, "" a read that ends the input.
class Reads : public console::ChunkLineSource {
   public:
    explicit Reads(std::vector<std::string> chunks, bool typed = false)
        : ChunkLineSource(typed), chunks_(std::move(chunks)) {}

    // Every line to the end of the input.
    std::vector<std::string> lines() {
        std::vector<std::string> all;
        std::string line;
        while (readLine(line)) all.push_back(line);
        return all;
    }

   private:
    std::size_t readChunk(char* buffer, std::size_t size) override {
        if (next_ == chunks_.size()) return 0;
        const std::string& chunk = chunks_[next_++];
        EXPECT_LE(chunk.size(), size);
        chunk.copy(buffer, chunk.size());
        return chunk.size();
    }

    std::vector<std::string> chunks_;
    std::size_t next_ = 0;
};

// Notepad's "Unicode" (UTF-16 little-endian with its mark), its "Unicode big
// endian", and what Windows PowerShell 5.1's `>` writes: UTF-16 to the end,
// handed on as UTF-8 behind UTF-8's mark, in reads that end anywhere.
TEST(ChunkLineSource, Utf16AfterItsByteOrderMark) {
    const std::string mark = "\xef\xbb\xbf";
    const std::string shang = "\xe4\xb8\x8a";        // 上
    const std::string clef = "\xf0\x9d\x84\x9e";     // U+1D11E, a pair of units
    const std::string replacement = "\xef\xbf\xbd";  // U+FFFD
    // "7\r\n上\n": little-endian, big-endian.
    const std::string le(
        "\xff\xfe"
        "7\0\r\0\n\0"
        "\x0a\x4e"
        "\n\0",
        12);
    const std::string be(
        "\xfe\xff"
        "\0"
        "7\0\r\0\n"
        "\x4e\x0a"
        "\0\n",
        12);
    const struct {
        const char* what;
        std::vector<std::string> reads;
        std::vector<std::string> lines;
    } kCases[] = {
        {"little-endian", {le}, {mark + "7\n", shang + "\n"}},
        {"big-endian", {be}, {mark + "7\n", shang + "\n"}},
        // The mark's two bytes in two reads, a unit cut by a read.
        {"cut everywhere",
         {le.substr(0, 1), le.substr(1, 2), le.substr(3, 6), le.substr(9)},
         {mark + "7\n", shang + "\n"}},
        {"a byte at a time",
         [&] {
             std::vector<std::string> bytes;
             for (char c : be) bytes.emplace_back(1, c);
             return bytes;
         }(),
         {mark + "7\n", shang + "\n"}},
        // A pair of units, the pair cut between two reads.
        {"a pair",
         {std::string("\xff\xfe\x34\xd8", 4), std::string("\x1e\xdd\n\0", 4)},
         {mark + clef + "\n"}},
        // Halves of no pair, and an odd byte at the end, stand for nothing.
        {"a lone low half",
         {std::string("\xff\xfe\x1e\xddx\0\n\0", 8)},
         {mark + replacement + "x\n"}},
        {"a high half before no low",
         {std::string("\xff\xfe\x34\xd8x\0", 6)},
         {mark + replacement + "x"}},
        {"a high half at the end",
         {std::string("\xff\xfex\0\x34\xd8", 6)},
         {mark + "x" + replacement}},
        {"an odd byte at the end", {std::string("\xff\xfex\0y", 5)}, {mark + "x" + replacement}},
        {"the mark alone", {"\xff\xfe"}, {mark}},
        // Not a mark: the bytes as they are.
        {"a lone FF", {"\xff"}, {"\xff"}},
        {"FF then no FE",
         {"\xff", "7\n"},
         {"\xff"
          "7\n"}},
        {"FE FE", {"\xfe\xfe\n"}, {"\xfe\xfe\n"}},
        {"UTF-8", {mark + "7\n"}, {mark + "7\n"}},
        {"a mark later on", {"7\n", std::string("\xff\xfe\n", 3)}, {"7\n", "\xff\xfe\n"}},
    };
    for (const auto& c : kCases) {
        Reads source(c.reads);
        EXPECT_EQ(c.lines, source.lines()) << c.what;
    }
    // Typed lines are never UTF-16.
    Reads typed({"\xff\xfe"
                 "7\n"},
                true);
    EXPECT_EQ(std::vector<std::string>{"\xff\xfe"
                                       "7\n"},
              typed.lines());
}

// A UTF-16 file is read as UTF-8 text: its mark dropped, its characters
// those it holds, whatever the locale's encoding.
TEST(Input, Utf16FilesAreReadAsTheirText) {
    Reads source(
        {std::string("\xff\xfe"
                     "7\0\n\0"
                     "\x0a\x4e\n\0",
                     10)});
    console::Input input(source, nullptr, {false, console::Encoding::gbk, console::Encoding::gbk});
    int choice = 0;
    ASSERT_TRUE(input.readInt(choice));
    EXPECT_EQ(7, choice);
    EXPECT_EQ("", input.readLine());
    EXPECT_EQ("\xe4\xb8\x8a", input.readLine());
    EXPECT_EQ(console::Encoding::utf8, input.encoding());
}

}  // namespace

namespace {

using console::Encoding;
using console::InputOptions;
using console::LineDecoder;

TEST(LineDecoder, FilesByTheirFirstNonAsciiLine) {
    const InputOptions gbkFile{false, Encoding::utf8, Encoding::gbk};
    const InputOptions utf8File{false, Encoding::utf8, Encoding::utf8};
    const std::string utf8 = "\xe4\xb8\x8a";  // 上 in UTF-8
    const std::string gbk = "\xc9\xcf";       // 上 in GBK
    const std::string bom = "\xef\xbb\xbf";
    const struct {
        const char* what;
        InputOptions options;
        std::vector<std::string> lines;
        std::vector<Encoding> after;  // the encoding after each line
    } kCases[] = {
        {"ASCII decides nothing", gbkFile, {"7\n", "abc\n"}, {Encoding::gbk, Encoding::gbk}},
        {"valid UTF-8", gbkFile, {"7\n", utf8 + "\n"}, {Encoding::gbk, Encoding::utf8}},
        {"not UTF-8: the local one", gbkFile, {gbk + "\n"}, {Encoding::gbk}},
        {"not UTF-8 in a UTF-8 locale", utf8File, {gbk + "\n"}, {Encoding::utf8}},
        {"the first decides for good", gbkFile, {utf8, gbk}, {Encoding::utf8, Encoding::utf8}},
        {"GBK first, then UTF-8", gbkFile, {gbk, utf8}, {Encoding::gbk, Encoding::gbk}},
        {"a mark means UTF-8", gbkFile, {bom + "7\n", gbk}, {Encoding::utf8, Encoding::utf8}},
        // An overlong form, a surrogate and a cut sequence are no UTF-8.
        {"overlong", gbkFile, {"\xc0\xaf"}, {Encoding::gbk}},
        {"surrogate", gbkFile, {"\xed\xa0\x80"}, {Encoding::gbk}},
        {"cut short", gbkFile, {"\xe4\xb8"}, {Encoding::gbk}},
        // Typed lines keep the terminal's encoding.
        {"typed", {true, Encoding::gbk, Encoding::utf8}, {utf8}, {Encoding::gbk}},
    };
    for (const auto& c : kCases) {
        LineDecoder decoder(c.options);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            std::string line = c.lines[i];
            decoder.take(line);
            EXPECT_EQ(c.after[i], decoder.encoding()) << c.what << ", line " << i;
        }
    }
}

TEST(LineDecoder, TheMarkIsDroppedOnlyFromAFilesFirstLine) {
    const std::string bom = "\xef\xbb\xbf";
    LineDecoder file({false, Encoding::utf8, Encoding::gbk});
    std::string first = bom + "7\n";
    std::string second = bom + "7\n";
    file.take(first);
    file.take(second);
    EXPECT_EQ("7\n", first);
    EXPECT_EQ(bom + "7\n", second);
    LineDecoder typed({true, Encoding::utf8, Encoding::utf8});
    std::string line = bom + "7\n";
    typed.take(line);
    EXPECT_EQ(bom + "7\n", line);
}

TEST(Input, AnswersReadAsideGoThroughTheDecoder) {
    // The mark at the start goes even when the first line is read aside.
    ConsoleFixture console("\xef\xbb\xbfyes\n\xe4\xb8\x8a\n");
    EXPECT_EQ("yes", console.input().readAside());
    EXPECT_EQ("\xe4\xb8\x8a", console.input().readAside());
    EXPECT_EQ(Encoding::utf8, console.input().encoding());
}

}  // namespace

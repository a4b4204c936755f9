#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "shell/output.h"

namespace {

TEST(Output, Utf8ToGbk) {
    EXPECT_EQ("\xCA\xE8\xD3\xB0", shell::utf8ToGbk("疏影"));
    EXPECT_EQ("\xA3\xBA", shell::utf8ToGbk("："));  // full-width colon
    EXPECT_EQ("abc\t$", shell::utf8ToGbk("abc\t$"));
    const std::string row = "\t$       1. 创建顺序栈              2. 显示顺序栈             $";
    EXPECT_EQ(63u, shell::utf8ToGbk(row).size());
    const std::string banner = "\t========================疏影横斜水清浅========================";
    EXPECT_EQ(63u, shell::utf8ToGbk(banner).size());
}

TEST(Output, ProgramTextsAreTranscodedUserBytesAreNot) {
    std::ostringstream sink;
    {
        shell::OutputOptions options;
        options.gbk = true;
        shell::Output out(sink, options);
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
        shell::Output utf8(utf8Sink);
        utf8.glyph(true);
        utf8.glyph(false);
        shell::OutputOptions options;
        options.gbk = true;
        shell::Output gbk(gbkSink, options);
        gbk.glyph(true);
        gbk.glyph(false);
    }
    EXPECT_EQ("■ □ ", utf8Sink.str());
    EXPECT_EQ("\xA1\xF6\xA1\xF5", gbkSink.str());
}

TEST(Output, NumbersInTheStreamsDefaultFormat) {
    std::ostringstream sink;
    {
        shell::Output out(sink);
        out << 3.5 << ' ' << 1.0 / 3 << ' ' << 14.0 << ' ' << 1e20 << ' ' << -7 << ' '
            << 9223372036854775807LL << ' ';
        out.padded(7, 2);
        out.padded(123, 2);
    }
    std::ostringstream expected;
    expected << 3.5 << ' ' << 1.0 / 3 << ' ' << 14.0 << ' ' << 1e20 << ' ' << -7 << ' '
             << 9223372036854775807LL << ' ' << " 7"
             << "123";
    EXPECT_EQ(expected.str(), sink.str());
}

TEST(Output, LineFlushOnATerminalBlockFlushOtherwise) {
    std::ostringstream terminal, file;
    shell::OutputOptions lineMode;
    lineMode.lineFlush = true;
    shell::Output onTerminal(terminal, lineMode);
    shell::Output toFile(file);
    onTerminal << "one" << shell::endl << "two";
    toFile << "one" << shell::endl << "two";
    EXPECT_EQ("one\n", terminal.str());
    EXPECT_EQ("", file.str());
    toFile.flush();
    EXPECT_EQ("one\ntwo", file.str());
}

TEST(Output, LargeWritesKeepTheirOrder) {
    std::ostringstream sink;
    std::string big(200000, 'x');
    {
        shell::Output out(sink);
        out << "a" << big << "b";
    }
    EXPECT_EQ("a" + big + "b", sink.str());
}

}  // namespace

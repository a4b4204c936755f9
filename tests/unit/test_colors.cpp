#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/console.h"
#include "console/console_colors.h"
#include "console/platform/start_up.h"
#include "console_fixture.h"

namespace {

console::OutputOptions coloured() {
    console::OutputOptions options;
    options.colours = true;
    return options;
}

// Every fixed setter with the ANSI sequence its attribute stands for: the
// console's blue bit becomes ANSI's bit 2, the intensity bit the bright range.
TEST(ConsoleColors, EverySetterWritesItsSequence) {
    const std::pair<const char*, const char*> kExpected[30] = {
        {"setRedonBlack", "\x1b[91;40m"},    {"setGreenonBlack", "\x1b[92;40m"},
        {"setYellowonBlack", "\x1b[93;40m"}, {"setMagentaonBlack", "\x1b[95;40m"},
        {"setCyanonBlack", "\x1b[96;40m"},   {"setWhiteonBlack", "\x1b[97;40m"},
        {"setRedonWhite", "\x1b[91;107m"},   {"setBlackonWhite", "\x1b[30;107m"},
        {"setGreenonWhite", "\x1b[92;107m"}, {"setWhiteon3f", "\x1b[97;46m"},
        {"setBlackon3f", "\x1b[30;46m"},     {"setRedon3f", "\x1b[91;46m"},
        {"setYellowon3f", "\x1b[93;46m"},    {"setGreenon3f", "\x1b[92;46m"},
        {"setCayonon3f", "\x1b[96;46m"},     {"setMagentaon3f", "\x1b[95;46m"},
        {"setWhiteon4f", "\x1b[97;41m"},     {"setBlackon4f", "\x1b[30;41m"},
        {"setRedon4f", "\x1b[91;41m"},       {"setYellowon4f", "\x1b[93;41m"},
        {"setCayonon4f", "\x1b[96;41m"},     {"setGreenon4f", "\x1b[92;41m"},
        {"setMagentaon4f", "\x1b[95;41m"},   {"setWhiteon5f", "\x1b[97;45m"},
        {"setBlackon5f", "\x1b[30;45m"},     {"setRedon5f", "\x1b[91;45m"},
        {"setYellowon5f", "\x1b[93;45m"},    {"setCayonon5f", "\x1b[96;45m"},
        {"setGreenon5f", "\x1b[92;45m"},     {"setMagentaon5f", "\x1b[95;45m"},
    };
    for (int i = 0; i < 30; ++i) {
        ConsoleFixture console("", coloured());
        kColorSetters[i].set();
        EXPECT_STREQ(kExpected[i].first, kColorSetters[i].name);
        EXPECT_EQ(kExpected[i].second, console.output()) << kColorSetters[i].name;
    }
}

TEST(ConsoleColors, AttributesAreTheConsoleValues) {
    const unsigned kAttributes[30] = {0x0C, 0x0A, 0x0E, 0x0D, 0x0B, 0x0F, 0xFC, 0xF0, 0xFA, 0x3F,
                                      0x30, 0x3C, 0x3E, 0x3A, 0x3B, 0x3D, 0x4F, 0x40, 0x4C, 0x4E,
                                      0x4B, 0x4A, 0x4D, 0x5F, 0x50, 0x5C, 0x5E, 0x5B, 0x5A, 0x5D};
    for (int i = 0; i < 30; ++i) EXPECT_EQ(kAttributes[i], kColorSetters[i].attribute) << i;
}

TEST(ConsoleColors, ColorUsesTheLowBitsOnly) {
    const std::pair<int, const char*> kCases[] = {
        {0x5F, "\x1b[97;45m"},                            // the normal colour, like setWhiteon5f
        {0x105F, "\x1b[97;45m"},                          // bits 8-15 add nothing to the sequence
        {0x7005F, "\x1b[97;45m"},                         // bits above 15 are dropped
        {0x00, "\x1b[30;40m"},    {0x17, "\x1b[37;44m"},  // white on blue: blue is ANSI 4
        {0x41, "\x1b[34;41m"},                            // blue on red
        {0xFF, "\x1b[97;107m"},   {-1, "\x1b[97;107m"},
    };
    for (const auto& [attribute, sequence] : kCases) {
        ConsoleFixture console("", coloured());
        EXPECT_TRUE(color(attribute));
        EXPECT_EQ(sequence, console.output()) << attribute;
    }
}

TEST(ConsoleColors, NothingIsWrittenWhenColoursAreOff) {
    ConsoleFixture console;
    for (const ColorSetter& setter : kColorSetters) setter.set();
    EXPECT_FALSE(color(0x5F));
    console::out().recolourWindow();
    EXPECT_EQ("", console.output());
}

TEST(ConsoleColors, ChangeAppliesAtItsPositionInTheText) {
    ConsoleFixture console("", coloured());
    setCayonon5f();
    console::out() << "\n\tno line end";
    setWhiteon5f();
    console::out() << "after";
    EXPECT_EQ("\x1b[96;45m\n\tno line end\x1b[97;45mafter", console.output());
}

TEST(ConsoleColors, RecolourWindowClearsToTheNormalColour) {
    ConsoleFixture console("", coloured());
    console::out().recolourWindow();
    EXPECT_EQ("\x1b[97;45m\x1b[2J\x1b[H", console.output());
}

TEST(ConsoleColors, EnvironmentRules) {
    struct Case {
        const char* noColor;
        const char* force;
        const char* term;
        bool terminal;
        bool wanted;
    };
    const Case kCases[] = {
        {nullptr, nullptr, "xterm", true, true},
        {nullptr, nullptr, "xterm", false, false},  // a pipe
        {nullptr, nullptr, "dumb", true, false},
        {nullptr, nullptr, nullptr, true, false},  // no TERM
        {nullptr, nullptr, "", true, false},
        {"1", nullptr, "xterm", true, false},  // NO_COLOR wins
        {"", nullptr, "xterm", true, true},    // empty NO_COLOR is unset
        {nullptr, "1", nullptr, false, true},  // forced onto a pipe
        {nullptr, "0", "xterm", false, false},
        {nullptr, "", "xterm", false, false},
        {"1", "1", "xterm", true, false},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.wanted, console::coloursWanted(c.noColor, c.force, c.term, c.terminal))
            << (c.noColor ? c.noColor : "-") << " " << (c.force ? c.force : "-") << " "
            << (c.term ? c.term : "-") << " " << c.terminal;
}

TEST(ConsoleColors, GbkCodesets) {
    for (const char* name : {"GBK", "GB2312", "GB18030", "EUC-CN", "CP936"})
        EXPECT_TRUE(console::isGbkCodeset(name)) << name;
    for (const char* name : {"UTF-8", "ANSI_X3.4-1968", "BIG5", "gbk", ""})
        EXPECT_FALSE(console::isGbkCodeset(name)) << name;
    EXPECT_FALSE(console::isGbkCodeset(nullptr));
}

}  // namespace

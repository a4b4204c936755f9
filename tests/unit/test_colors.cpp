#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// ---- the expectations, from the rules rather than from the table ----------

// The attribute that a setter's name stands for: set<Fore>on<Back>. <Fore> is
// the intense colour it names (Red C, Green A, Yellow E, Magenta D, Cyan or
// Cayon B, White F) or Black 0; <Back> is Black (0), White (F), or a code 3f,
// 4f or 5f whose first digit is the background. -1 for a name outside the rule.
int attributeNamed(const std::string& name) {
    const std::size_t on = name.rfind("on");
    if (name.compare(0, 3, "set") != 0 || on == std::string::npos) return -1;
    const std::string fore = name.substr(3, on - 3);
    const std::string back = name.substr(on + 2);
    const std::map<std::string, int> kFore = {{"Red", 0xC},     {"Green", 0xA}, {"Yellow", 0xE},
                                              {"Magenta", 0xD}, {"Cyan", 0xB},  {"Cayon", 0xB},
                                              {"White", 0xF},   {"Black", 0x0}};
    const std::map<std::string, int> kBack = {
        {"Black", 0x0}, {"White", 0xF}, {"3f", 0x3}, {"4f", 0x4}, {"5f", 0x5}};
    if (kFore.count(fore) == 0 || kBack.count(back) == 0) return -1;
    // Light aqua is spelled "Cyan" on black and "Cayon" on the coded backgrounds.
    if (fore == "Cyan" && back != "Black") return -1;
    if (fore == "Cayon" && back == "Black") return -1;
    return (kBack.at(back) << 4) | kFore.at(fore);
}

// The ANSI colour of each console palette colour, matched by name: the
// console's 0-7 are black, blue, green, aqua, red, purple, yellow, white; ANSI's
// are black, red, green, yellow, blue, magenta, cyan, white.
const int kAnsiColour[8] = {
    0,  // black
    4,  // blue
    2,  // green
    6,  // aqua: cyan
    1,  // red
    5,  // purple: magenta
    3,  // yellow
    7,  // white
};

// The sequence for an attribute: the intense colours are ANSI's bright range.
std::string sequenceFor(unsigned attribute) {
    const unsigned fg = attribute & 0xFu;
    const unsigned bg = (attribute >> 4) & 0xFu;
    const int fgCode = (fg >= 8 ? 90 : 30) + kAnsiColour[fg & 7u];
    const int bgCode = (bg >= 8 ? 100 : 40) + kAnsiColour[bg & 7u];
    return "\x1b[" + std::to_string(fgCode) + ";" + std::to_string(bgCode) + "m";
}

std::string written(void (*set)()) {
    ConsoleFixture console("", coloured());
    set();
    return console.output();
}

TEST(ConsoleColors, TheRulesGiveTheKnownColours) {
    EXPECT_EQ(0x5F, attributeNamed("setWhiteon5f"));
    EXPECT_EQ(0x0B, attributeNamed("setCyanonBlack"));
    EXPECT_EQ(0xFC, attributeNamed("setRedonWhite"));
    EXPECT_EQ(-1, attributeNamed("setCayononBlack"));
    EXPECT_EQ(-1, attributeNamed("setCyanon5f"));
    EXPECT_EQ(-1, attributeNamed("setBlueon5f"));
    // The program's four colours.
    EXPECT_EQ("\x1b[97;45m", sequenceFor(0x5F));
    EXPECT_EQ("\x1b[92;45m", sequenceFor(0x5A));
    EXPECT_EQ("\x1b[96;45m", sequenceFor(0x5B));
    EXPECT_EQ("\x1b[93;45m", sequenceFor(0x5E));
}

#define SETTER(f) \
    { #f, f }

// The thirty setters, in the order of their declaration.
const std::pair<const char*, void (*)()> kSetters[] = {
    SETTER(setRedonBlack),     SETTER(setGreenonBlack), SETTER(setYellowonBlack),
    SETTER(setMagentaonBlack), SETTER(setCyanonBlack),  SETTER(setWhiteonBlack),
    SETTER(setRedonWhite),     SETTER(setBlackonWhite), SETTER(setGreenonWhite),
    SETTER(setWhiteon3f),      SETTER(setBlackon3f),    SETTER(setRedon3f),
    SETTER(setYellowon3f),     SETTER(setGreenon3f),    SETTER(setCayonon3f),
    SETTER(setMagentaon3f),    SETTER(setWhiteon4f),    SETTER(setBlackon4f),
    SETTER(setRedon4f),        SETTER(setYellowon4f),   SETTER(setCayonon4f),
    SETTER(setGreenon4f),      SETTER(setMagentaon4f),  SETTER(setWhiteon5f),
    SETTER(setBlackon5f),      SETTER(setRedon5f),      SETTER(setYellowon5f),
    SETTER(setCayonon5f),      SETTER(setGreenon5f),    SETTER(setMagentaon5f),
};

#undef SETTER

// Each setter writes the colour its name says, and the table that lists them
// holds each one under its own name with that attribute.
TEST(ConsoleColors, EverySetterWritesTheColourOfItsName) {
    std::set<int> attributes;
    std::map<int, int> perBackground;
    ASSERT_EQ(std::size(kSetters), std::size(kColorSetters));
    for (std::size_t i = 0; i < std::size(kSetters); ++i) {
        const auto& [name, set] = kSetters[i];
        const int attribute = attributeNamed(name);
        ASSERT_NE(-1, attribute) << name;
        attributes.insert(attribute);
        ++perBackground[attribute >> 4];
        EXPECT_EQ(sequenceFor(static_cast<unsigned>(attribute)), written(set)) << name;
        EXPECT_STREQ(name, kColorSetters[i].name);
        EXPECT_EQ(set, kColorSetters[i].set) << name;
        EXPECT_EQ(attribute, kColorSetters[i].attribute) << name;
    }
    EXPECT_EQ(30u, attributes.size());  // no two alike
    EXPECT_EQ((std::map<int, int>{{0x0, 6}, {0x3, 7}, {0x4, 7}, {0x5, 7}, {0xF, 3}}),
              perBackground);
}

// color() writes the same sequence as the setter of the same attribute, and
// the sequence of any attribute is the one its two palette colours give.
TEST(ConsoleColors, ColorOfAnyAttribute) {
    for (const auto& [name, set] : kSetters) {
        ConsoleFixture console("", coloured());
        EXPECT_TRUE(color(attributeNamed(name)));
        EXPECT_EQ(written(set), console.output()) << name;
    }
    for (int attribute = 0; attribute <= 0xFF; ++attribute) {
        ConsoleFixture console("", coloured());
        EXPECT_TRUE(color(attribute));
        EXPECT_EQ(sequenceFor(static_cast<unsigned>(attribute)), console.output()) << attribute;
    }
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

// ---- the trace's colour reads on the usual palettes -----------------------------

// A palette of sixteen colours as 0xRRGGBB.
struct Palette {
    const char* name;
    std::uint32_t colours[16];
};

// The Windows console's palettes in its attribute order (black, blue, green,
// aqua, red, purple, yellow, white, then the intense ones), VGA's in the same
// order, and xterm's defaults in ANSI's order (black, red, green, yellow,
// blue, magenta, cyan, white, then the bright ones).
const Palette kLegacyConsole = {
    "the legacy console",
    {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0, 0x808080,
     0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF}};
const Palette kWindows10 = {
    "Windows 10's console",
    {0x0C0C0C, 0x0037DA, 0x13A10E, 0x3A96DD, 0xC50F1F, 0x881798, 0xC19C00, 0xCCCCCC, 0x767676,
     0x3B78FF, 0x16C60C, 0x61D6D6, 0xE74856, 0xB4009E, 0xF9F1A5, 0xF2F2F2}};
const Palette kVga = {
    "VGA",
    {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA, 0x555555,
     0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF}};
const Palette kXterm = {
    "xterm (ANSI order)",
    {0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD, 0x00CDCD, 0xE5E5E5, 0x7F7F7F,
     0xFF0000, 0x00FF00, 0xFFFF00, 0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF}};

// WCAG's relative luminance of an sRGB colour.
double luminance(std::uint32_t rgb) {
    const auto linear = [](std::uint32_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear((rgb >> 16) & 0xFFu) + 0.7152 * linear((rgb >> 8) & 0xFFu) +
           0.0722 * linear(rgb & 0xFFu);
}

double contrast(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of an attribute's text on its background: on the consoles and
// VGA by its palette indices, on xterm by the colours its ANSI sequence names
// (30-37 and 90-97 the text, 40-47 and 100-107 the background).
std::vector<std::pair<std::string, double>> contrasts(unsigned attribute) {
    std::vector<std::pair<std::string, double>> found;
    for (const Palette* palette : {&kLegacyConsole, &kWindows10, &kVga})
        found.emplace_back(palette->name, contrast(palette->colours[attribute & 0xFu],
                                                   palette->colours[(attribute >> 4) & 0xFu]));
    unsigned fg = 0, bg = 0;
    EXPECT_EQ(2, std::sscanf(console::ansiSequence(attribute).c_str(), "\x1b[%u;%um", &fg, &bg));
    const auto index = [](unsigned code, unsigned normal) {
        return code >= normal + 60 ? code - normal - 60 + 8 : code - normal;
    };
    found.emplace_back(kXterm.name, contrast(kXterm.colours[index(fg, 30) & 0xFu],
                                             kXterm.colours[index(bg, 40) & 0xFu]));
    return found;
}

TEST(ConsoleColors, ContrastAsWcagComputesIt) {
    EXPECT_DOUBLE_EQ(21.0, contrast(0x000000, 0xFFFFFF));
    EXPECT_DOUBLE_EQ(1.0, contrast(0x808080, 0x808080));
    // Black on purple, the trace's colour before: readable on none but xterm,
    // and there only just not.
    const std::map<std::string, double> kBlackOnPurple = {{kLegacyConsole.name, 2.23},
                                                          {kWindows10.name, 2.44},
                                                          {kVga.name, 3.29},
                                                          {kXterm.name, 4.48}};
    for (const auto& [palette, ratio] : contrasts(0x50))
        EXPECT_NEAR(kBlackOnPurple.at(palette), ratio, 0.005) << palette;
}

TEST(ConsoleColors, TheTraceReadsOnEveryPalette) {
    for (const auto& [palette, ratio] : contrasts(kTraceColour)) EXPECT_GE(ratio, 4.5) << palette;
    // It stands apart from the dialogue: its own background, not purple.
    EXPECT_NE(0x5u, (kTraceColour >> 4) & 0xFu);
    ConsoleFixture console("", coloured());
    setTraceColour();
    EXPECT_EQ(sequenceFor(kTraceColour), console.output());
}

}  // namespace

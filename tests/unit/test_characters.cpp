/*
 * Tests how a line of bytes is split into integer character values in UTF-8 and GBK, and how those
 * values turn back into bytes or into trace text. A UTF-8 character becomes its code point and a
 * GBK pair becomes lead * 256 + trail. A byte of 0x80 or more that belongs to no character becomes
 * the byte minus 256, so it is negative and cannot collide with a real character. The table tests
 * run through expectSplits, which checks both directions.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "console/characters.h"
#include "console_fixture.h"
#include "teaching/shown.h"

namespace {

using console::Encoding;
using Values = std::vector<int>;

constexpr Encoding kUtf8 = Encoding::utf8;
constexpr Encoding kGbk = Encoding::gbk;

struct SplitCase {
    const char* what;
    // A std::string rather than a C string, because one case holds a NUL byte in the middle.
    std::string bytes;
    Values characters;
};

// Failures are reported under the case's description and do not stop the loop, so one run shows
// every case that differs.
void expectSplits(Encoding encoding, const std::vector<SplitCase>& cases) {
    for (const SplitCase& c : cases) {
        EXPECT_EQ(c.characters, console::characters(c.bytes, encoding)) << c.what;
        // Nothing is lost: the characters' bytes give the line back.
        std::string joined;
        // A value without bytes would append nothing here and show up as a shortened line.
        for (int character : c.characters) joined += console::characterBytes(character, encoding);
        EXPECT_EQ(c.bytes, joined) << c.what;
    }
}

// The pairs of lowest and highest values pin the borders between sequence lengths and around the
// surrogates. For E4 B8 8A the payload bits are 4, 38 and 0A in hex, which combine as 0x4000 +
// 0xE00 + 0x0A = 0x4E0A.
TEST(Characters, Utf8Sequences) {
    expectSplits(kUtf8,
                 {
                     {"ASCII keeps its byte values", "a(]\n\x7f", {'a', '(', ']', '\n', 0x7f}},
                     {"a NUL byte is a character", std::string("a\0b", 3), {'a', 0, 'b'}},
                     {"two bytes", "\xc3\xa9", {0xe9}},
                     {"lowest and highest of two bytes", "\xc2\x80\xdf\xbf", {0x80, 0x7ff}},
                     {"three bytes", "\xe4\xb8\x8a\xe6\xb5\xb7", {0x4e0a, 0x6d77}},
                     {"lowest three-byte", "\xe0\xa0\x80", {0x800}},
                     {"just below the surrogates", "\xed\x9f\xbf", {0xd7ff}},
                     {"just above the surrogates", "\xee\x80\x80", {0xe000}},
                     {"highest three-byte", "\xef\xbf\xbf", {0xffff}},
                     {"four bytes", "\xf0\x9f\x98\x80", {0x1f600}},
                     {"lowest four-byte", "\xf0\x90\x80\x80", {0x10000}},
                     {"highest scalar value", "\xf4\x8f\xbf\xbf", {0x10ffff}},
                     {"mixed", "a\xe4\xb8\x8a b", {'a', 0x4e0a, ' ', 'b'}},
                 });
}

// When a sequence is refused, just its first byte is given up and splitting resumes at the next
// one. In E4 E4 B8 8A the first byte becomes -28 and the other three still form 0x4E0A. Overlong
// forms are refused although they would decode: C0 AF would otherwise be a second spelling of '/'.
TEST(Characters, Utf8BytesOfNoCharacterStandAlone) {
    expectSplits(kUtf8,
                 {
                     {"a lone continuation byte", "\x80", {0x80 - 256}},
                     {"overlong two bytes", "\xc0\xaf", {0xc0 - 256, 0xaf - 256}},
                     {"overlong C1", "\xc1\xbf", {0xc1 - 256, 0xbf - 256}},
                     {"overlong three bytes", "\xe0\x9f\xbf", {0xe0 - 256, 0x9f - 256, 0xbf - 256}},
                     {"overlong four bytes",
                      "\xf0\x8f\xbf\xbf",
                      {0xf0 - 256, 0x8f - 256, 0xbf - 256, 0xbf - 256}},
                     {"a surrogate", "\xed\xa0\x80", {0xed - 256, 0xa0 - 256, 0x80 - 256}},
                     {"the last surrogate", "\xed\xbf\xbf", {0xed - 256, 0xbf - 256, 0xbf - 256}},
                     {"above the scalar values",
                      "\xf4\x90\x80\x80",
                      {0xf4 - 256, 0x90 - 256, 0x80 - 256, 0x80 - 256}},
                     {"F5 and FF are never leads", "\xf5\xff", {0xf5 - 256, 0xff - 256}},
                     {"cut by the end of the line", "a\xe4\xb8", {'a', 0xe4 - 256, 0xb8 - 256}},
                     {"a lone lead at the end", "\xc3", {0xc3 - 256}},
                     {"cut by an ASCII byte", "\xe4\xb8x", {0xe4 - 256, 0xb8 - 256, 'x'}},
                     {"cut by the next sequence's lead", "\xe4\xe4\xb8\x8a", {0xe4 - 256, 0x4e0a}},
                     {"a four-byte lead with three bytes",
                      "\xf0\x9f\x98!",
                      {0xf0 - 256, 0x9f - 256, 0x98 - 256, '!'}},
                     {"GBK bytes are no UTF-8", "\xc4\xe3", {0xc4 - 256, 0xe3 - 256}},
                 });
}

// Leads run from 81 to FE, trails from 40 to FE without 7F. Pairing goes strictly left to right,
// so 81 81 40 is the pair 0x8181 followed by '@', not a lone byte followed by 0x8140.
TEST(Characters, GbkCharacters) {
    expectSplits(kGbk, {
                           {"ASCII keeps its byte values", "a(]\n", {'a', '(', ']', '\n'}},
                           {"two characters", "\xc4\xe3\xba\xc3", {0xc4e3, 0xbac3}},
                           {"lowest lead and trail", "\x81\x40", {0x8140}},
                           {"highest lead and trail", "\xfe\xfe", {0xfefe}},
                           {"trail bytes 7E and 80", "\x81\x7e\x81\x80", {0x817e, 0x8180}},
                           {"a bracket byte as trail",
                            "\x81[\xd3[\xd4]\xcb{\xc2}",
                            {0x815b, 0xd35b, 0xd45d, 0xcb7b, 0xc27d}},
                           {"a bracket byte after a lone byte", "\x80[", {0x80 - 256, '['}},
                           {"80 and FF are no leads", "\x80\xff", {0x80 - 256, 0xff - 256}},
                           {"7F is no trail", "\x81\x7f", {0x81 - 256, 0x7f}},
                           {"FF is no trail", "\x81\xff", {0x81 - 256, 0xff - 256}},
                           {"3F is no trail", "\x81?", {0x81 - 256, '?'}},
                           {"a lead byte as trail", "\x81\x81\x40", {0x8181, '@'}},
                           {"a lone lead at the end", "ab\xc4", {'a', 'b', 0xc4 - 256}},
                           {"UTF-8 bytes pair up as GBK", "\xe4\xb8\x8a", {0xe4b8, 0x8a - 256}},
                       });
}

TEST(Characters, EachValueIsOneCharacterAndOthersHaveNoBytes) {
    // Each value is one character, and no two values share their bytes.
    for (Encoding encoding : {kUtf8, kGbk}) {
        // The samples split differently by encoding: C4 E3 is one character in GBK and two lone
        // bytes in UTF-8.
        for (const std::string& a : {std::string("\xe4\xb8\x8a"), std::string("\xc4\xe3"),
                                     std::string("\xff"), std::string("\x80"), std::string("z")}) {
            const Values split = console::characters(a, encoding);
            // Turning a value into bytes and splitting those must give that value alone; two
            // values with equal bytes could not both pass.
            for (int value : split)
                EXPECT_EQ(Values{value},
                          console::characters(console::characterBytes(value, encoding), encoding));
        }
    }
    // Values that hold no character have no bytes.
    for (int value : {INT_MIN, -129, 0xd800, 0x110000, INT_MAX})
        EXPECT_EQ("", console::characterBytes(value, kUtf8)) << value;
    // Lone bytes are negative, so positive 0x80 is no character in GBK. The four-digit values each
    // have a lead or trail just outside its range, such as trail 3F in 0x813f.
    for (int value : {INT_MIN, -129, 0x80, 0x8000, 0x813f, 0x817f, 0x81ff, 0xff40, INT_MAX})
        EXPECT_EQ("", console::characterBytes(value, kGbk)) << value;
}

// Blanks, control characters and lone bytes appear as escapes, so they stay visible and cannot act
// on the terminal. 0x9b is escaped as its two UTF-8 bytes, while 0xa0, the first value after the
// C1 controls, is written as it is.
TEST(Characters, AsTheTraceShowsThem) {
    const struct {
        int character;
        Encoding encoding;
        const char* shown;
    } kCases[] = {
        {'a', kUtf8, "a"},
        {'[', kGbk, "["},
        {' ', kUtf8, "\\x20"},
        {'\n', kUtf8, "\\n"},
        {0, kGbk, "\\x00"},
        {0xe4 - 256, kUtf8, "\\xe4"},
        {0x81 - 256, kGbk, "\\x81"},
        {0x4e0a, kUtf8, "\xe4\xb8\x8a"},
        {0x1f600, kUtf8, "\xf0\x9f\x98\x80"},
        {0xe9, kUtf8, "\xc3\xa9"},
        {0x9b, kUtf8, "\\xc2\\x9b"},  // a C1 control: a terminal's CSI
        {0x85, kUtf8, "\\xc2\\x85"},
        {0xa0, kUtf8, "\xc2\xa0"},
        // GBK characters as UTF-8, as every trace line is written.
        {0xc9cf, kGbk, "\xe4\xb8\x8a"},
        {0x815b, kGbk, "\xe4\xb9\x95"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.shown, teaching::shownCharacter(c.character, c.encoding)) << c.character;
}

// The encoding comes from the output options alone; no input text is needed to settle it.
TEST(Characters, InputEncodingFollowsTheOutput) {
    {
        // The inner block ends this fixture before the next one is set up. The variable shares its
        // name with the namespace, but a name before :: is never looked up as a variable, so
        // console::inputEncoding() still resolves.
        ConsoleFixture console;
        EXPECT_EQ(kUtf8, console::inputEncoding());
    }
    console::OutputOptions gbk;
    gbk.gbk = true;
    ConsoleFixture console("", gbk);
    EXPECT_EQ(kGbk, console::inputEncoding());
}

}  // namespace

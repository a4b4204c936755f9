#include <gtest/gtest.h>

#include <string>

#include "apps/bracket_matching/bracket_matching.h"
#include "apps/palindrome_string/palindrome_string.h"
#include "console_fixture.h"
#include "stack/shared_stack.h"

namespace {

constexpr console::Encoding kUtf8 = console::Encoding::utf8;
constexpr console::Encoding kGbk = console::Encoding::gbk;

// ASCII lines, and bytes that are part of no UTF-8 character, one by one.
TEST(PalindromeLine, JudgesByteByByte) {
    const struct {
        const char* line;
        bool palindrome;
    } kCases[] = {
        {"", true},
        {"0", true},
        {"madam", true},
        {"abba", true},
        {"a b a", true},
        {"racecar", true},
        {"Abba", false},
        {"ab a", false},
        {"00", true},
        {" 0", false},
        {"ab", false},
        {"\xC4\xE3\xC4\xE3", false},
        {"\xC4\xE3\xE3\xC4", true},
    };
    for (const auto& c : kCases) {
        SqStack<int> stack(10);
        EXPECT_EQ(c.palindrome, isPalindromeLine(c.line, kUtf8, stack)) << c.line;
    }
}

// Whole characters of the line's encoding are compared: 上海自来水来自海上
// reads the same backwards by characters, not by bytes.
TEST(PalindromeLine, JudgesWholeCharacters) {
    const struct {
        const char* what;
        std::string line;
        console::Encoding encoding;
        bool palindrome;
    } kCases[] = {
        {"上海自来水来自海上", "上海自来水来自海上", kUtf8, true},
        {"上海自来水来自海下", "上海自来水来自海下", kUtf8, false},
        {"上海自来水自来海上", "上海自来水自来海上", kUtf8, false},
        {"你你", "你你", kUtf8, true},
        {"你a你", "你a你", kUtf8, true},
        {"你好", "你好", kUtf8, false},
        {"a four-byte character", "\xf0\x9f\x98\x80x\xf0\x9f\x98\x80", kUtf8, true},
        {"a cut character around", "\xe4\xb8x\xe4\xb8", kUtf8, false},
        {"a cut character reversed", "\xe4\xb8x\xb8\xe4", kUtf8, true},
        {"GBK 上海自来水来自海上",
         "\xc9\xcf\xba\xa3\xd7\xd4\xc0\xb4\xcb\xae\xc0\xb4\xd7\xd4\xba\xa3\xc9\xcf", kGbk, true},
        {"GBK 上海自来水来自上海",
         "\xc9\xcf\xba\xa3\xd7\xd4\xc0\xb4\xcb\xae\xc0\xb4\xd7\xd4\xc9\xcf\xba\xa3", kGbk, false},
        {"GBK 你你", "\xc4\xe3\xc4\xe3", kGbk, true},
        // The bytes read the same backwards, the characters 你 and 隳 do not.
        {"GBK 你隳", "\xc4\xe3\xe3\xc4", kGbk, false},
        {"GBK 我爱我", "\xce\xd2\xb0\xae\xce\xd2", kGbk, true},
        {"GBK with a lone lead at the end",
         "\xc4\xe3"
         "a\xc4",
         kGbk, false},
        // A blank is no trail byte: each 0xC4 stands alone.
        {"GBK lone leads around", "\xc4 \xc4", kGbk, true},
        {"GBK a letter is a trail byte",
         "\xc4"
         "a\xc4",
         kGbk, false},
    };
    for (const auto& c : kCases) {
        SqStack<int> stack(10);
        EXPECT_EQ(c.palindrome, isPalindromeLine(c.line, c.encoding, stack)) << c.what;
    }
}

TEST(PalindromeLine, ClearsTheStackAndEmptiesItOnYes) {
    SqStack<int> stack(10);
    for (int i = 0; i < 5; ++i) stack.push(99);
    EXPECT_TRUE(isPalindromeLine("abcba", kUtf8, stack));
    EXPECT_TRUE(stack.empty());
    // A difference at the first comparison leaves the rest of the line.
    EXPECT_FALSE(isPalindromeLine("abc", kUtf8, stack));
    EXPECT_EQ(2, stack.size());
}

TEST(PalindromeLine, LongLinesGrowTheStack) {
    SqStack<int> stack(10);
    std::string line(5000, 'x');
    line[1234] = 'y';
    line[5000 - 1 - 1234] = 'y';
    EXPECT_TRUE(isPalindromeLine(line, kUtf8, stack));
    EXPECT_GE(stack.capacity(), 5000);
    line[0] = 'z';
    EXPECT_FALSE(isPalindromeLine(line, kUtf8, stack));
}

TEST(BracketsMatch, Table) {
    const struct {
        const char* line;
        bool match;
        int left;  // what the scan leaves on the stack
    } kCases[] = {
        {"", true, 0},      {"0", true, 0},        {"{[()]}", true, 0}, {"a(b[c]d)e", true, 0},
        {"<>abc", true, 0}, {"([)]", false, 3},    {"((", false, 2},    {"(]", false, 2},
        {")(", false, 1},   {"())((((", false, 1}, {"}", false, 1},     {"{(x)[y]}z", true, 0},
    };
    for (const auto& c : kCases) {
        SqStack<int> stack(10);
        stack.push('(');  // cleared before the scan
        EXPECT_EQ(c.match, bracketsMatch(c.line, kUtf8, stack)) << c.line;
        EXPECT_EQ(c.left, stack.size()) << c.line;
    }
}

// Only whole bracket characters count: in GBK the second byte of a character
// can be the byte of [, ], { or }.
TEST(BracketsMatch, GbkCharactersWithABracketByte) {
    const struct {
        const char* what;
        const char* line;
        bool match;
        int left;
    } kCases[] = {
        // 覽 D3 5B, 註 D4 5D, 藍 CB 7B, 聖 C2 7D, 乕 81 5B
        {"覽註藍聖", "\xd3\x5b\xd4\x5d\xcb\x7b\xc2\x7d", true, 0},
        {"註覽", "\xd4\x5d\xd3\x5b", true, 0},
        {"(註)", "(\xd4\x5d)", true, 0},
        {"[覽]", "[\xd3\x5b]", true, 0},
        {"{聖藍}", "{\xc2\x7d\xcb\x7b}", true, 0},
        {"乕(", "\x81\x5b(", false, 1},
        {"(藍]", "(\xcb\x7b]", false, 2},
        // A lone byte before a bracket leaves the bracket whole.
        {"\\x80]", "\x80]", false, 1},
        {"a lone lead at the end", "(\x81", false, 1},
    };
    for (const auto& c : kCases) {
        SqStack<int> stack(10);
        EXPECT_EQ(c.match, bracketsMatch(c.line, kGbk, stack)) << c.what;
        EXPECT_EQ(c.left, stack.size()) << c.what;
    }
    // The same bytes taken as UTF-8 are lone bytes and real brackets.
    SqStack<int> stack(10);
    EXPECT_FALSE(bracketsMatch("\xd4\x5d\xd3\x5b", kUtf8, stack));
    EXPECT_EQ(1, stack.size());
}

TEST(TextDialogues, LeaveTheSharedStackEmpty) {
    for (void (*dialogue)() : {palindromeString, BracketMatching}) {
        s.clear();
        for (int i = 1; i <= 60; ++i) s.push(i);
        ConsoleFixture console("((\nabc\n0\n");
        dialogue();
        EXPECT_TRUE(s.empty());
        EXPECT_EQ("", console.input().pending());
    }
}

TEST(TextDialogues, EndOfInputReachesTheCaller) {
    ConsoleFixture console("abc\n");
    EXPECT_THROW(palindromeString(), console::EndOfInput);
    ConsoleFixture console2("abc\n");
    EXPECT_THROW(BracketMatching(), console::EndOfInput);
    s.clear();
}

}  // namespace

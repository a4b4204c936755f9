#include <gtest/gtest.h>

#include <string>

#include "apps/bracket_matching.h"
#include "apps/palindrome_string.h"
#include "console_fixture.h"
#include "stack/shared_stack.h"

namespace {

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
        EXPECT_EQ(c.palindrome, isPalindromeLine(c.line, stack)) << c.line;
    }
}

TEST(PalindromeLine, ClearsTheStackAndEmptiesItOnYes) {
    SqStack<int> stack(10);
    for (int i = 0; i < 5; ++i) stack.push(99);
    EXPECT_TRUE(isPalindromeLine("abcba", stack));
    EXPECT_TRUE(stack.empty());
    // A difference at the first comparison leaves the rest of the line.
    EXPECT_FALSE(isPalindromeLine("abc", stack));
    EXPECT_EQ(2, stack.size());
}

TEST(PalindromeLine, LongLinesGrowTheStack) {
    SqStack<int> stack(10);
    std::string line(5000, 'x');
    line[1234] = 'y';
    line[5000 - 1 - 1234] = 'y';
    EXPECT_TRUE(isPalindromeLine(line, stack));
    EXPECT_GE(stack.capacity(), 5000);
    line[0] = 'z';
    EXPECT_FALSE(isPalindromeLine(line, stack));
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
        EXPECT_EQ(c.match, bracketsMatch(c.line, stack)) << c.line;
        EXPECT_EQ(c.left, stack.size()) << c.line;
    }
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

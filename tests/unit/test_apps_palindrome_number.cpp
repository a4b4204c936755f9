/*
 * Checks the search for bases from 2 to 62 in which a number reads the same backwards, and the
 * dialogue around it. The expected lists are compared whole, so a missing base, an extra one or a
 * changed order fails.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "apps/palindrome_number/palindrome_number.h"
#include "console_fixture.h"

namespace {

using Listing = std::vector<std::pair<int, std::string>>;

// Turns the found entries into pairs, which EXPECT_EQ can compare and build from literals.
Listing listed(long long number) {
    Listing result;
    for (const PalindromeBase& found : palindromeBases(number))
        result.emplace_back(found.base, found.digits);
    return result;
}

// Every base from `from` to 62, each with the same digits.
Listing fromBase(int from, const std::string& digits) {
    Listing result;
    for (int base = from; base <= 62; ++base) result.emplace_back(base, digits);
    return result;
}

TEST(IsPalindrom, Table) {
    const std::pair<const char*, bool> kCases[] = {
        {"", true},      {"a", true},    {"aa", true},    {"ab", false}, {"aba", true},
        {"abca", false}, {"abba", true}, {"10001", true}, {"BbB", true}, {"Bbb", false},
    };
    for (const auto& c : kCases) EXPECT_EQ(c.second, isPalindrom(c.first)) << c.first;
}

TEST(PalindromeBases, ExamplesOfTheDemonstration) {
    EXPECT_EQ(fromBase(2, "0"), listed(0));
    EXPECT_EQ(fromBase(2, "1"), listed(1));
    Listing seventeen = {{2, "10001"}, {4, "101"}, {16, "11"}};
    // From base 18 on, 17 is the single digit 'h'. Base 17 writes it "10" and is left out, so 3 +
    // 45 entries make 48.
    for (const auto& entry : fromBase(18, "h")) seventeen.push_back(entry);
    EXPECT_EQ(48u, seventeen.size());
    EXPECT_EQ(seventeen, listed(17));
    EXPECT_EQ((Listing{{6, "141"}, {60, "11"}, {62, "Z"}}), listed(61));
    EXPECT_EQ((Listing{{5, "222"}, {30, "22"}, {61, "11"}}), listed(62));
    // Any number is "11" in the base one below it, but for 79 that is 78, past the last base
    // tried.
    EXPECT_EQ(Listing{}, listed(79));
    EXPECT_EQ((Listing{{3, "11111"}, {7, "232"}, {8, "171"}, {10, "121"}}), listed(121));
    EXPECT_EQ((Listing{{10, "888"}, {15, "3e3"}, {36, "oo"}}), listed(888));
    EXPECT_EQ((Listing{{3, "10211111201"}, {10, "75457"}, {45, "BbB"}}), listed(75457));
}

// Numbers past 32 bits are written whole: narrowed to their low 32 bits these
// would read as negative or zero and be listed in every base.
TEST(PalindromeBases, SixtyFourBitNumbersAreWrittenWhole) {
    EXPECT_EQ(Listing{}, listed(2147483648LL));
    EXPECT_EQ(Listing{}, listed(4294967296LL));
    const Listing largest = listed(LLONG_MAX);
    ASSERT_GE(largest.size(), 2u);
    // LLONG_MAX is 2^63 - 1: 63 one bits, or 63 / 3 = 21 octal sevens.
    EXPECT_EQ(std::make_pair(2, std::string(63, '1')), largest[0]);
    EXPECT_EQ(std::make_pair(8, std::string(21, '7')), largest[1]);
}

TEST(PalindromeNumberDialogue, EndsAfterEightEightEight) {
    // A leading zero or plus sign must not matter: the value 888 ends the dialogue, and the output
    // shows it without them.
    for (const char* entry : {"888\n", "0888\n", "+888\n"}) {
        ConsoleFixture console(std::string(entry) + "next\n");
        palindromeNumber();
        EXPECT_NE(std::string::npos,
                  console.output().find("\n\t888 is a palindtrom nubmer at base: "))
            << entry;
        EXPECT_EQ("\n", console.input().pending()) << entry;  // the next line is not read
    }
    // 5 does not end the dialogue, so it asks again and meets the end of the input.
    ConsoleFixture console("5\n");
    EXPECT_THROW(palindromeNumber(), console::EndOfInput);
}

}  // namespace

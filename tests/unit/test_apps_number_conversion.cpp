/*
 * Exercises base conversion from single digits up to the answers of the dialogue. Digit values
 * come first, then integer powers and NS_Trans, which writes a 64-bit value in a given base. The
 * middle tests cover how a character outside the base is reported and when each digit's term stays
 * within 32 bits. The last two require exact results far past 64 bits and agreement with NS_Trans
 * on small values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "apps/digit_alphabet.h"
#include "apps/number_conversion/exact_conversion.h"
#include "apps/number_conversion/number_conversion.h"
#include "console_fixture.h"

namespace {

// A character's index is its digit value: 'a' is 10, 'z' is 35, 'A' is 36 and 'Z' is 61.
const std::string kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

TEST(DigitAlphabet, LowercaseComesBeforeUppercase) {
    for (int v = 0; v < 62; ++v) {
        EXPECT_EQ(kAlphabet[static_cast<std::size_t>(v)], digitChar(v)) << v;
        EXPECT_EQ(v, digitValue(kAlphabet[static_cast<std::size_t>(v)])) << v;
    }
    // Neighbours of the three digit ranges, such as '/' and ':' around '0' to '9'. The last two
    // are negative where char is signed, so a lookup indexed by the raw char would read outside
    // its table.
    for (char ch : {'/', ':', '@', '[', '`', '{', '#', ' ', '\x80', '\xff'})
        EXPECT_EQ(-1, digitValue(ch)) << static_cast<int>(ch);
    for (int v : {-1, 62, 100, INT_MIN}) EXPECT_EQ('#', digitChar(v)) << v;
}

TEST(DigitAlphabet, ConvertersPrintOnlyTheirFailures) {
    ConsoleFixture console;
    EXPECT_EQ(61, convertToDec('Z'));
    EXPECT_EQ('z', convertToChar(35));
    // Checked before the failing calls, so that the text compared below comes from those two
    // alone.
    EXPECT_EQ("", console.output());
    EXPECT_EQ(-1, convertToDec('+'));
    EXPECT_EQ('#', convertToChar(-1));
    EXPECT_EQ("\n\tInvalid Input.\n\n\tInvalid. It cannot be represented by a character.\n",
              console.output());
}

TEST(Pow, ThirtyTwoBitPowers) {
    EXPECT_EQ(1, pow(7, 0));
    // A negative exponent gives 1, as a zero exponent does.
    EXPECT_EQ(1, pow(7, -3));
    EXPECT_EQ(1024, pow(2, 10));
    EXPECT_EQ(1000000000, pow(10, 9));
    EXPECT_EQ(-2147483647 - 1, pow(2, 31));  // wraps instead of overflowing
    // The low 32 bits are kept: 2^32 sets none of them, while 2^31 sets the top one, which reads
    // as the smallest int.
    EXPECT_EQ(0, pow(2, 32));
    EXPECT_EQ(1073741824, pow(2, 30));
    EXPECT_EQ(-8, pow(-2, 3));
}

TEST(NsTrans, DigitsMostSignificantFirst) {
    // By hand: 2*62^5 + 21*62^4 + 20*62^3 + 38*62^2 + 37*62 + 1 = 2147483647.
    EXPECT_EQ("2lkCB1", NS_Trans(62, 2147483647LL));
    EXPECT_EQ("11111111", NS_Trans(2, 255LL));
    EXPECT_EQ("Z", NS_Trans(62, 61LL));
    EXPECT_EQ("10", NS_Trans(62, 62LL));
    // Zero must still give one digit, though dividing until nothing is left would produce none.
    EXPECT_EQ("0", NS_Trans(10, 0LL));
    EXPECT_EQ("0", NS_Trans(2, 0LL));
    EXPECT_EQ("0", NS_Trans(62, 0LL));
    EXPECT_EQ("", NS_Trans(10, -5LL));
    EXPECT_EQ("aZl8N0y58M7", NS_Trans(62, LLONG_MAX));
    EXPECT_EQ(std::string(63, '1'), NS_Trans(2, LLONG_MAX));
    EXPECT_EQ("", NS_Trans(1, 5LL));
}

// Bases on either side of each border of the three groups, and each code on
// either side of a digit range.
TEST(DigitCheck, RejectionEndingsAtTheGroupBorders) {
    const char* const one = ". ";
    const char* const two = ".  ";
    // The ending depends on where the character lies. In base 40 the digits stop at 'D' (36 + 3 =
    // 39), so 'E' and 'Z' get one space, while ':' and '[', in the gaps between the ranges, get
    // two.
    const struct {
        int base;
        char ch;
        const char* ending;  // nullptr: accepted
    } kCases[] = {
        {8, '/', one},      {8, '0', nullptr},  {8, '7', nullptr},  {8, '8', one},
        {8, '9', one},      {8, ':', one},      {8, 'a', one},      {8, '-', one},
        {10, '9', nullptr}, {2, '1', nullptr},  {2, '2', one},      {16, '/', one},
        {16, '0', nullptr}, {16, '9', nullptr}, {16, ':', two},     {16, '@', two},
        {16, 'A', two},     {16, 'G', two},     {16, 'Z', two},     {16, '[', two},
        {16, '`', two},     {16, 'a', nullptr}, {16, 'f', nullptr}, {16, 'g', one},
        {16, 'z', one},     {16, '{', one},     {16, '\x80', one},  {16, '+', one},
        {36, 'z', nullptr}, {36, '{', one},     {36, 'A', two},     {36, 'Z', two},
        {11, 'a', nullptr}, {11, 'b', one},     {40, '/', one},     {40, '0', nullptr},
        {40, '9', nullptr}, {40, ':', two},     {40, '@', two},     {40, 'A', nullptr},
        {40, 'D', nullptr}, {40, 'E', one},     {40, 'Z', one},     {40, '[', two},
        {40, '`', two},     {40, 'a', nullptr}, {40, 'z', nullptr}, {40, '{', one},
        {40, '\xff', one},  {40, '-', one},     {62, 'Z', nullptr}, {62, '[', two},
        {37, 'A', nullptr}, {37, 'B', one},
    };
    for (const auto& c : kCases) {
        const char* ending = rejectionEnding(c.ch, c.base);
        if (c.ending == nullptr)
            EXPECT_EQ(nullptr, ending) << c.base << " " << c.ch;
        else
            EXPECT_STREQ(c.ending, ending == nullptr ? "accepted" : ending)
                << c.base << " " << c.ch;
    }
    // The stem changes where a new group of digits comes in: 'a' at base 11 and 'A' at base 37.
    EXPECT_STREQ(" can only be 0-", rejectionStem(10));
    EXPECT_STREQ(" can only be 0-9 and a-", rejectionStem(11));
    EXPECT_STREQ(" can only be 0-9 and a-", rejectionStem(36));
    EXPECT_STREQ(" can only be 0-9, a-z and A-", rejectionStem(37));
}

TEST(DigitCheck, TermsFitThirtyTwoBits) {
    EXPECT_TRUE(termsFit32("2147483647", 10));
    EXPECT_TRUE(termsFit32("0000000000000000000000002147483647", 10));
    EXPECT_FALSE(termsFit32("3000000000", 10));
    EXPECT_TRUE(termsFit32("2147483648", 10));  // every term fits, the sum needs 64 bits
    EXPECT_TRUE(termsFit32(std::string(31, '1'), 2));
    // The leading 1 is the term 2^31, one more than an int holds; with 31 ones the largest term is
    // 2^30.
    EXPECT_FALSE(termsFit32("1" + std::string(31, '0'), 2));
    EXPECT_TRUE(termsFit32("", 10));
}

TEST(ConvertNumber, ResultsOfTheDialogue) {
    const struct {
        const char* number;
        int src;
        int obj;
        const char* decimal;
        const char* digits;
    } kCases[] = {
        {"1010", 2, 10, "10", "10"},
        {"ff", 16, 2, "255", "11111111"},
        {"zZ", 62, 10, "2231", "2231"},
        {"2147483647", 10, 62, "2147483647", "2lkCB1"},
        {"0", 10, 2, "0", "0"},
        {"000", 36, 62, "0", "0"},
        {"007", 10, 10, "7", "7"},
        {"2147483648", 10, 16, "2147483648", "80000000"},
        // Past 32 bits in a term.
        {"3000000000", 10, 16, "3000000000", "b2d05e00"},
        {"3000000000", 10, 62, "3000000000", "3h1H2M"},
        // Past 64 bits.
        {"18446744073709551616", 10, 16, "18446744073709551616", "10000000000000000"},
        {"zzzzzzzzzzzzzzzzzzzzzzzzzz", 36, 10, "29098125988731506183153025616435306561535",
         "29098125988731506183153025616435306561535"},
        {"zzzzzzzzzzzzzzzzzzzzzzzzzz", 36, 62, "29098125988731506183153025616435306561535",
         "aKfIFFA2U5bUzbp1XPVQRKT"},
        {"ZZZZZZZZZZZZ", 62, 2, "3226266762397899821055",
         "101011101110010101110010000011101110100000110000011010000000111111111111"},
        {"10000000000000000000000000000000000000000", 10, 36,
         "10000000000000000000000000000000000000000", "cde0suu7bcgsn5rimwenzyeeps"},
        {"0000000000000000000000000000000000001", 10, 2, "1", "1"},
        // Zero in any base, however many zeros.
        {"0", 62, 62, "0", "0"},
        {"0000000000000000000000000000000000000000", 10, 16, "0", "0"},
    };
    for (const auto& c : kCases) {
        // Both fields hold the same value, in base 10 and in base obj: "zZ" in base 62 is 35*62 +
        // 61 = 2231. Leading zeros are dropped, so "007" gives "7".
        const Conversion result = convertNumber(c.number, c.src, c.obj);
        EXPECT_EQ(c.decimal, result.decimal) << c.number;
        EXPECT_EQ(c.digits, result.digits) << c.number;
    }
}

// Where the terms fit, the 64-bit sum and the arbitrary-precision routine agree.
TEST(ConvertExact, AgreesWithSixtyFourBitsWhereTermsFit) {
    for (int src = 2; src <= 62; ++src) {
        for (long long value : {0LL, 1LL, 61LL, 62LL, 1000003LL, 2147483647LL}) {
            // The value is written in base src and must come back unchanged in base obj: 61
            // becomes "111101" in base 2, which convertExact has to turn into "Z" for base 62.
            const std::string numStr = NS_Trans(src, value);
            if (!termsFit32(numStr, src)) continue;
            for (int obj : {2, 10, 16, 36, 62}) {
                EXPECT_EQ(NS_Trans(obj, value), convertExact(numStr, src, obj))
                    << value << " " << src << " " << obj;
            }
        }
    }
    EXPECT_EQ("0", convertExact("", 10, 10));
    for (int obj : {2, 10, 62}) EXPECT_EQ("0", convertExact(std::string(50, '0'), 36, obj));
    EXPECT_EQ(std::string(1000, '1'), convertExact(std::string(1000, '1'), 7, 7));
}

}  // namespace

// Where each dialogue of menu items 7 to 12 changes colour, on a coloured console.
#include <gtest/gtest.h>

#include <string>

#include "apps/bracket_matching/bracket_matching.h"
#include "apps/expression/expression.h"
#include "apps/number_conversion/number_conversion.h"
#include "apps/palindrome_number/palindrome_number.h"
#include "apps/palindrome_string/palindrome_string.h"
#include "console_fixture.h"
#include "stack/shared_stack.h"

namespace {

// Runs whole dialogues on a coloured console with fixed input and compares everything they print,
// escape codes included. Each test spells out the expected text with the four colour constants
// between its pieces and hands the dialogue and its input lines to run, which returns the
// collected output. Because the comparison is exact, a colour switch that changes nothing visible,
// such as W directly before G, is part of what is checked.
const std::string W = "\x1b[97;45m";  // normal
// In these terminal codes 45 is the magenta background shared by all four; 97, 92, 96 and 93 are
// bright white, green, cyan and yellow letters.
const std::string G = "\x1b[92;45m";
const std::string C = "\x1b[96;45m";
const std::string Y = "\x1b[93;45m";

console::OutputOptions coloured() {
    console::OutputOptions options;
    options.colours = true;
    return options;
}

// The fixture has to exist before the dialogue starts, as the dialogue takes no streams and works
// on the console session the fixture opens. The input must include the line that ends the
// dialogue.
std::string run(void (*dialogue)(), const std::string& input) {
    ConsoleFixture console(input, coloured());
    dialogue();
    return console.output();
}

TEST(AppColours, PalindromeString) {
    // The prompt returns to W at its end, so the reply is typed in the normal colour.
    const std::string prompt =
        G + "\n\tPress 0 to return to the menu. Please input a string: \n\t" + W;
    // "ab" gets its NO in yellow, while the YES stays in the normal colour. The closing "0" is
    // itself checked before the dialogue returns, and one character reads the same both ways.
    EXPECT_EQ("\n\t=======================Palindrome String=======================\n" + C +
                  "\nA palindrome string is a sequence of characters which reads the same "
                  "backward as forward, such as madam or racecar or abba.\n"
                  "\n\tPlease check if a string is a Palindrome string.\n" +
                  W + prompt + Y + "\n\tNO. It is not a palindrome string.\n" + W + prompt +
                  "\n\tYES. It is a palindrome string.\n",
              run(palindromeString, "ab\n0\n"));
}

TEST(AppColours, BracketMatching) {
    const std::string prompt =
        G + "\n\tPress 0 to return to the menu. Please input a string:\n\t" + W;
    // Both verdicts keep the normal colour, so no code stands between a prompt and its verdict.
    // "(" is never closed; the closing "0" holds no bracket and so matches.
    EXPECT_EQ("\n\t=======================Bracket Matching=======================\n" + C +
                  "\nCheck wheter the brackets in the input string are matched exactly. The "
                  "brackets include {,},[,],(,).\n" +
                  W + prompt + "\n\tThe brackets cannot match.\n" + prompt +
                  "\n\tThe brackets can exactly match.\n",
              run(BracketMatching, "(\n0\n"));
}

// Each input line takes one branch: x is no number, 16 is the source base, 99 is a number but out
// of range, 10 is the objective base, 1g has a digit that base 16 lacks, and ff converts as
// 15*16+15 = 255.
TEST(AppColours, NumberConversion) {
    EXPECT_EQ("\n\t=====================Number System Conversion=====================\n" + C +
                  "\nTo convert a number from source base to objective base. Each base of a "
                  "number is between 2 and 62. Characters a-z stand for 10-35 and A-Z stand for "
                  "36-61.\n" +
                  W + "\n\tPlease input the source base(2-62):" + C +
                  "\n\tInvalid. Please input again：" + W +
                  "\n\tPlease input the objective base(2-62):"
                  "\n\tThe objective base must between 2 and 62.\n" +
                  C + "\n\tInvalid. Please input again：" + W + G +
                  "\n\tPlease input a number of Base 16: " + W + Y +
                  "\n\tThe characters for BASE 16 can only be 0-9 and a-f. \n" + W +
                  "\n\tPlease input again:"
                  "\n\tThe decimal number of ff(16) is 255(10).\n"
                  "\n\tThe number ff(16) in base 10 is: 255(10)\n",
              run(NumberConversion, "x\n16\n99\n10\n1g\nff\n"));
}

TEST(AppColours, PalindromeNumber) {
    // Unlike the other prompts this one ends in G, so the reply is typed in green.
    const std::string prompt = "\n\tPlease input a number: " + G;
    // 79 would first read the same in base 78, as 11, which is past 62. -4 is refused as input.
    // 888 ends the dialogue but is tested first: 3*225+14*15+3 gives 3e3 in base 15, and 24*36+24
    // gives oo in base 36. Digits are cyan and their base yellow.
    EXPECT_EQ("\n\t=======================Palindrom Number=======================\n" + C +
                  "\nA palindrome number reads the same backward as forward, such as 121 and "
                  "232. Of course, the property depends on the basis in which the number is "
                  "represented. \n"
                  "\nFor example, the number 75457 is a palindrome. The number 17 is not a "
                  "palindrome in base 10, but its representation in base 2 (10001) is a "
                  "palindrome.\n"
                  "\nThe objective of this program is to verify if a given number is palindrome "
                  "in any base from 2 to 62.\n" +
                  W + G + "\n\t  ================Press 888 to return to MENU===============  \n" +
                  W + prompt + W + Y + "\n\t79 is not a palindtrom at base 2 to base 62." + W +
                  "\n" + prompt + C + "\n\tInvalid. Please input again：" + W + W +
                  "\n\t888 is a palindtrom nubmer at base: " + C + "888" + Y + "(10)  " + W + C +
                  "3e3" + Y + "(15)  " + W + C + "oo" + Y + "(36)  " + W + "\n",
              run(palindromeNumber, "79\n-4\n888\n"));
}

TEST(AppColours, Expression) {
    // The two stacks are global and outlive a dialogue; a value left by an earlier test could
    // become an operand here.
    opval.clear();
    opter.clear();
    const std::string prompt = "\n\tPlease input an Expression: ";
    // In "1 2" the blank is refused and the rest of that line dropped, but the 1 already read is
    // kept; the empty line then ends the expression with value 1. The notice follows the prompt
    // without a colour of its own. The line "0" is evaluated and printed before it ends the
    // dialogue.
    EXPECT_EQ("\n\t=======================Expression Values=======================\n" + C +
                  "\n\tEnter an expression with +-*/ and (), then caculate its value.\n" + W + G +
                  "\n\tPress 0 to return to the menu. \n" + W + prompt +
                  "Invalid. Please input again:" + G + "\n\tThe value of the Expression is: 1\n" +
                  W + prompt + G + "\n\tThe value of the Expression is: 0\n" + W,
              run(Expression, "1 2\n\n0\n"));
    // Each printed value has been popped, so nothing is left for a later expression.
    EXPECT_TRUE(opval.empty());
}

}  // namespace

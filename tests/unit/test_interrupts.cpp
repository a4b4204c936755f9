#include <gtest/gtest.h>

#include "apps/bracket_matching/bracket_matching.h"
#include "apps/palindrome_string/palindrome_string.h"
#include "console/interrupt.h"
#include "console_fixture.h"
#include "puzzles/knapsack/knapsack.h"
#include "puzzles/maze/maze.h"
#include "puzzles/maze/maze_search.h"
#include "stack/shared_stack.h"

namespace {

// A demonstration that uses a shared stack as scratch, stopped by Ctrl-C at
// its first wait, leaves the stack empty as its normal end would.
TEST(Interrupted, ScratchStacksAreLeftEmpty) {
    struct Case {
        const char* name;
        void (*run)();
        bool maze;  // uses S, not s
    };
    const Case kCases[] = {
        {"palindromes", palindromeString, false},
        {"brackets", BracketMatching, false},
        {"knapsack", Knapsack, false},
        {"maze", Maze, true},
    };
    for (const Case& c : kCases) {
        s.clear();
        S.clear();
        for (int i = 0; i < 15; ++i) {
            s.push(i);
            S.push({i, i});
        }
        ConsoleFixture console("input that Ctrl-C keeps from being read\n");
        console::requestInterrupt();
        EXPECT_THROW(c.run(), console::Interrupted) << c.name;
        EXPECT_EQ(c.maze ? 15 : 0, s.size()) << c.name;
        EXPECT_EQ(c.maze ? 0 : 15, S.size()) << c.name;
    }
    s.clear();
    S.clear();
}

// Ctrl-C while a long line is judged stops the judging at the next
// character, traced or not, and the stack is the line's prefix so far.
TEST(Interrupted, ALongLineStopsWhereItIsJudged) {
    const std::string line(100000, '(');
    for (const bool palindrome : {true, false}) {
        s.clear();
        console::requestInterrupt();
        EXPECT_THROW(palindrome ? isPalindromeLine(line, console::Encoding::utf8, s)
                                : bracketsMatch(line, console::Encoding::utf8, s),
                     console::Interrupted)
            << palindrome;
        EXPECT_LT(s.size(), 2) << palindrome;
    }
    s.clear();
}

}  // namespace

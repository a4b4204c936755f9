/*
 * Checks the moves that solve a Tower of Hanoi and the numbered steps printed for them. hanoiMoves
 * hands its moves to a callback, so a small tower is compared move by move and a tall one is just
 * counted. The printing tests read the captured console text and the global cnt, which hanoi
 * carries on from, so they set it before the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console_fixture.h"
#include "puzzles/counter.h"
#include "puzzles/hanoi/hanoi.h"

namespace {

using Moves = std::vector<std::pair<char, char>>;

Moves movesFor(int n) {
    Moves moves;
    auto record = [&moves](char from, char to) { moves.emplace_back(from, to); };
    hanoiMoves(n, 'A', 'B', 'C', record);
    return moves;
}

// No disks and a negative count both give no moves. The odd towers here open towards C and the
// even one towards B, which leaves C free when the largest disk has to move.
TEST(Hanoi, MovesForSmallTowers) {
    const struct {
        int n;
        Moves moves;
    } cases[] = {
        {-1, {}},
        {0, {}},
        {1, {{'A', 'C'}}},
        {2, {{'A', 'B'}, {'A', 'C'}, {'B', 'C'}}},
        {3, {{'A', 'C'}, {'A', 'B'}, {'C', 'B'}, {'A', 'C'}, {'B', 'A'}, {'B', 'C'}, {'A', 'C'}}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.moves, movesFor(c.n)) << "n = " << c.n;
}

TEST(Hanoi, TakesTwoToTheNMinusOneMoves) {
    for (int n = 0; n <= 20; ++n) {
        long long count = 0;
        auto tally = [&count](char, char) { ++count; };
        hanoiMoves(n, 'A', 'B', 'C', tally);
        EXPECT_EQ((1LL << n) - 1, count) << "n = " << n;
    }
}

TEST(Hanoi, PrintsNumberedStepsCountedInCnt) {
    ConsoleFixture console;
    cnt = 0;
    hanoi(2, 'A', 'B', 'C');
    EXPECT_EQ(
        "\tStep 1: Move from A to B\n"
        "\tStep 2: Move from A to C\n"
        "\tStep 3: Move from B to C\n",
        console.output());
    EXPECT_EQ(3, cnt);
}

TEST(Hanoi, StepNumbersOfEveryLengthFromWhereverTheCountStands) {
    // The count as another demonstration or the last tower left it; the
    // numbers cross into more digits.
    const struct {
        // The count before the first step: from 997, two disks print 998 to 1000.
        long long from;
        int disks;
        const char* steps;
    } kCases[] = {
        {0, 1, "1"},        {8, 2, "9 10 11"},     {997, 2, "998 999 1000"},
        {41, 1, "42"},      {99999, 1, "100000"},  {0, 2, "1 2 3"},
        {9999999999, 1, "10000000000"},
    };
    for (const auto& c : kCases) {
        ConsoleFixture console;
        cnt = c.from;
        hanoi(c.disks, 'A', 'B', 'C');
        std::string steps;
        const std::string text = console.output();
        // The marker is six characters long, so adding 6 lands on the first digit, and the number
        // runs up to the colon.
        for (std::size_t at = 0; (at = text.find("\tStep ", at)) != std::string::npos;) {
            at += 6;
            const std::size_t end = text.find(':', at);
            steps += (steps.empty() ? "" : " ") + text.substr(at, end - at);
        }
        EXPECT_EQ(c.steps, steps) << c.from;
    }
}

TEST(Hanoi, DialogueRefusesMoreThanThirtyOneDisks) {
    // 32 and -1 are refused; 0 is solved with no move; 8 ends the dialogue.
    ConsoleFixture console("32\n-1\n0\n8\n");
    HanoiTower();
    const std::string text = console.output();
    EXPECT_NE(std::string::npos, text.find("\n\tPlease input a number: "
                                           "\n\tInvalid. Please input again："
                                           "\n\tInvalid. Please input again：\n"
                                           "\n\tThe total steps are: 0\n"));
    EXPECT_NE(std::string::npos, text.find("\tStep 255: Move from B to C\n"));
    // Eight disks take 2^8 - 1 = 255 moves, and the tower of no disks before them added none.
    EXPECT_EQ(255, cnt);
}

}  // namespace

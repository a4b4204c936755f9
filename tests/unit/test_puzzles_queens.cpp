/*
 * Runs the recursive and the stack-based N-queens searches and checks their counts, order and
 * printed boards against known values. The searches share globals: both add to `cnt`, the stack
 * version works through `top`, and printing alternates on `flag`. Tests therefore set the globals
 * they depend on before calling, since values left by an earlier test would change the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console_fixture.h"
#include "puzzles/counter.h"
#include "puzzles/n_queens/n_queens.h"
#include "puzzles/n_queens/queen_search.h"

namespace {

using Placement = std::vector<int>;

// Every placement of the recursive search, in the order it finds them.
std::vector<Placement> placements(int n) {
    std::vector<Placement> found;
    // Copies the first n columns out of `Q`, because the search goes on overwriting that shared
    // board after each callback.
    auto collect = [&found, n] { found.emplace_back(Q, Q + n); };
    queenPlacements(n, 0, collect);
    return found;
}

// Indexed by n; the 1 at index 0 is the empty placement.
const long long kCounts[] = {1, 1, 0, 0, 2, 10, 4, 40, 92, 352, 724, 2680, 14200};

TEST(NQueens, RecursiveSearchCountsAndPrints) {
    for (int n = 0; n <= 10; ++n) {
        ConsoleFixture console;
        cnt = 0;
        EXPECT_TRUE(Queen_BFS(n, 0));
        EXPECT_EQ(kCounts[n], cnt) << "n = " << n;
        // Boards are printed for the first 100 solutions only.
        const std::string text = console.output();
        EXPECT_EQ(cnt > 0, text.find("  Solution 1: ") != std::string::npos) << "n = " << n;
        // With n = 8 all 92 boards print and no dots appear; with n = 9 (352 solutions) the dots
        // replace heading 101 onwards.
        EXPECT_EQ(cnt > 100, text.find("  Solution 101: ") == std::string::npos &&
                                 text.find("\n\t.........\n") != std::string::npos)
            << "n = " << n;
        // Each printed heading holds one colon, so colons count the boards shown.
        EXPECT_EQ(std::min<long long>(cnt, 100), std::count(text.begin(), text.end(), ':'))
            << "n = " << n;
    }
}

TEST(NQueens, StackSearchCountsAndLeavesTopAtMinusOne) {
    // N = 0 tries no column: no placement, unlike the recursive search.
    for (int n = 0; n <= 12; ++n) {
        cnt = 0;
        top = -1;
        Queen_Stack(n, 0);
        EXPECT_EQ(n == 0 ? 0 : kCounts[n], cnt) << "n = " << n;
        EXPECT_EQ(-1, top);
    }
}

TEST(NQueens, PlacementsComeInLexicographicOrder) {
    for (int n = 4; n <= 12; ++n) {
        const std::vector<Placement> found = placements(n);
        EXPECT_EQ(kCounts[n], static_cast<long long>(found.size()));
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
        // Sorted with no equal neighbours means no placement is found twice.
        EXPECT_EQ(found.end(), std::adjacent_find(found.begin(), found.end()));
    }
    EXPECT_EQ((Placement{1, 3, 0, 2}), placements(4).front());
    EXPECT_EQ((Placement{2, 0, 3, 1}), placements(4).back());
    EXPECT_EQ((Placement{0, 4, 7, 5, 2, 6, 1, 3}), placements(8).front());
}

TEST(NQueens, CheckAndJudgementAgree) {
    // Queens in columns 1 and 3 of rows 0 and 1; try every column of row 2.
    int q[3] = {1, 3, 0};
    // Column 1 is taken by row 0, column 3 by row 1, and column 2 is one row and one column from
    // the queen at (1, 3).
    const bool safe[4] = {true, false, false, false};
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(safe[col], check(q, 2, col)) << "col " << col;
        // `Judgement` tests the top entry against those below it, so the candidate is pushed last.
        top = -1;
        Push(1);
        Push(3);
        Push(col);
        EXPECT_EQ(safe[col], Judgement()) << "col " << col;
        Pop();
        Pop();
        Pop();
        EXPECT_EQ(-1, top);
    }
}

TEST(NQueens, BoardsBeyondTwentyAreNotSearched) {
    cnt = 0;
    top = -1;
    Queen_Stack(kMaxQueens + 1, 0);
    long long found = 0;
    auto tally = [&found] { ++found; };
    queenPlacements(kMaxQueens + 1, 0, tally);
    EXPECT_EQ(0, cnt);
    EXPECT_EQ(0, found);
    EXPECT_EQ(-1, top);
}

TEST(NQueens, SolutionsAlternateLetterAndGlyphBoards) {
    ConsoleFixture console;
    cnt = 0;
    flag = true;
    Queen_BFS(4, 0);
    EXPECT_EQ(
        "\n\n  Solution 1: 2 4 1 3 \n\n"
        "\tX Q X X \n\tX X X Q \n\tQ X X X \n\tX X Q X \n"
        "\n\n  Solution 2: 3 1 4 2 \n\n"
        "\n\t□ □ ■ □ \n\t■ □ □ □ \n\t□ □ □ ■ \n\t□ ■ □ □ \n\n",
        console.output());
    // Two boards flip `flag` twice, back to its starting value.
    EXPECT_TRUE(flag);
}

TEST(NQueens, SolutionsAfterTheHundredthPrintOneLineOfDots) {
    ConsoleFixture console;
    Q[0] = 0;
    flag = true;
    // Only 101 prints the dots; 102 and 5000 print nothing, and no board drawn means `flag` stays
    // put.
    for (long long n : {101LL, 102LL, 5000LL}) {
        cnt = n;
        printQ(Q, 1);
    }
    EXPECT_EQ("\n\t.........\n", console.output());
    EXPECT_TRUE(flag);
}

}  // namespace

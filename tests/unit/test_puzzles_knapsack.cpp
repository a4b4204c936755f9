#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "console_fixture.h"
#include "puzzles/counter.h"
#include "puzzles/knapsack/knapsack.h"
#include "stack/shared_stack.h"

namespace {

using Selection = std::vector<int>;  // volumes, top of the stack first

// The selections a search printed: each is a line end, the volumes each
// followed by a tab, and a line end.
std::vector<Selection> printedSelections(const std::string& text) {
    std::vector<Selection> found;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        EXPECT_EQ("", line) << "no empty line before a solution in " << text;
        if (!std::getline(lines, line)) break;
        Selection selection;
        std::istringstream volumes(line);
        for (int v; volumes >> v;) selection.push_back(v);
        found.push_back(selection);
    }
    return found;
}

std::vector<Selection> stackSearch(std::vector<int> w, int T) {
    ConsoleFixture console;
    s.push(99);  // the search clears what the stack held
    Knapsack_Stack(static_cast<int>(w.size()), w.data(), T);
    EXPECT_TRUE(s.empty());
    auto found = printedSelections(console.output());
    EXPECT_EQ(static_cast<long long>(found.size()), cnt);
    return found;
}

std::vector<Selection> recursiveSearch(std::vector<int> w, int T) {
    ConsoleFixture console;
    s.clear();
    cnt = 0;
    Knapsack_BFS(static_cast<int>(w.size()), w.data(), T);
    EXPECT_TRUE(s.empty());
    auto found = printedSelections(console.output());
    EXPECT_EQ(static_cast<long long>(found.size()), cnt);
    return found;
}

// Every subset of `w` whose volumes add up to T, each sorted.
std::vector<Selection> bruteForce(const std::vector<int>& w, int T) {
    std::vector<Selection> found;
    const unsigned n = static_cast<unsigned>(w.size());
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        Selection pick;
        int sum = 0;
        for (unsigned i = 0; i < n; ++i)
            if (mask & (1u << i)) {
                pick.push_back(w[i]);
                sum += w[i];
            }
        if (sum == T) {
            std::sort(pick.begin(), pick.end());
            found.push_back(pick);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<Selection> sortedEach(std::vector<Selection> found) {
    for (auto& pick : found) std::sort(pick.begin(), pick.end());
    std::sort(found.begin(), found.end());
    return found;
}

const std::vector<int> kVolumes = {1, 8, 4, 3, 5, 2};

TEST(Knapsack, StackSearchOrder) {
    const std::vector<Selection> expected = {{2, 3, 4, 1}, {5, 4, 1}, {2, 8}, {2, 5, 3}};
    EXPECT_EQ(expected, stackSearch(kVolumes, 10));
}

TEST(Knapsack, RecursiveSearchOrder) {
    const std::vector<Selection> expected = {{3, 5, 2}, {1, 4, 3, 2}, {8, 2}, {1, 4, 5}};
    EXPECT_EQ(expected, recursiveSearch(kVolumes, 10));
}

TEST(Knapsack, BothSearchesFindEverySubset) {
    const struct {
        std::vector<int> w;
        int T;
    } cases[] = {
        {kVolumes, 10},
        {kVolumes, 23},
        {kVolumes, 24},
        {kVolumes, 1},
        {{7, 3, 9, 1, 12, 5, 6, 2}, 15},
        {{5, 7}, 3},
        {{}, 4},
        {{4}, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bruteForce(c.w, c.T), sortedEach(stackSearch(c.w, c.T))) << "T = " << c.T;
        EXPECT_EQ(bruteForce(c.w, c.T), sortedEach(recursiveSearch(c.w, c.T))) << "T = " << c.T;
    }
}

TEST(Knapsack, StackSearchStopsWhereItWouldPopAnEmptyStack) {
    // Nothing fits: the stack is empty when the search backtracks.
    EXPECT_TRUE(stackSearch({5, 7}, 3).empty());
    EXPECT_TRUE(stackSearch({5}, 3).empty());
    // A volume of 0 is filled by taking nothing, which the stack search
    // reports as one empty selection (an empty listing: one line end) before
    // it stops; the recursive search only reports selections of items.
    {
        ConsoleFixture console;
        std::vector<int> w = kVolumes;
        Knapsack_Stack(static_cast<int>(w.size()), w.data(), 0);
        EXPECT_EQ("\n", console.output());
        EXPECT_EQ(1, cnt);
        EXPECT_TRUE(s.empty());
    }
    EXPECT_TRUE(recursiveSearch(kVolumes, 0).empty());
}

TEST(Knapsack, DialogueLeavesTheStackEmptyWithTheSecondCount) {
    ConsoleFixture console("\n");
    s.clear();
    for (int i = 0; i < 25; ++i) s.push(i);
    Knapsack();
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(4, cnt);
}

}  // namespace

// The cores with an observer compute what they compute without one, and tell
// it every step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/bracket_matching/bracket_matching.h"
#include "apps/number_conversion/conversion_observer.h"
#include "apps/number_conversion/exact_conversion.h"
#include "apps/expression/expression.h"
#include "apps/number_conversion/number_conversion.h"
#include "apps/palindrome_string/palindrome_string.h"
#include "console/interrupt.h"
#include "console_fixture.h"
#include "puzzles/counter.h"
#include "puzzles/hanoi/hanoi.h"
#include "puzzles/knapsack/knapsack.h"
#include "puzzles/maze/maze_search.h"
#include "puzzles/n_queens/queen_search.h"
#include "stack/shared_stack.h"

namespace {

// ---- number conversion -------------------------------------------------------

// Shows `budget` steps, then asks for the rest to be skipped.
class Budget : public ConversionObserver {
   public:
    // The budget counts steps across every call that shares this observer, so one Budget handed to
    // both the sum and the divisions can run out in either phase. A budget of 0 makes showing()
    // false from the start.
    explicit Budget(long long budget) : budget_(budget) {}
    bool showing() const override { return described < budget_; }
    // The three step callbacks each add one to `described`, and skipped() adds its n to
    // `skippedSteps`, so the two totals together must come to the number of steps in the
    // conversion. The sum is kept as text so that it compares directly with the string
    // accumulated() delivers.
    void added(char, int, int, int, long long, long long sum) override {
        ++described;
        last = std::to_string(sum);
    }
    void accumulated(char, int, const std::string&, int, const std::string& now) override {
        ++described;
        last = now;
    }
    void divided(const std::string&, int, const std::string&, int,
                 const std::string& digits) override {
        ++described;
        lastDigits = digits;
    }
    void skipped(long long n) override { skippedSteps += n; }

    long long described = 0;
    long long skippedSteps = 0;
    std::string last;        // the value after the last step of the sum shown
    std::string lastDigits;  // the digits after the last division shown

   private:
    long long budget_;
};

TEST(ObservedConversion, SameResultWhereverTheTraceStops) {
    const struct {
        std::string number;
        int src, obj;
    } kCases[] = {
        {"ff", 16, 2},                   // terms fit 32 bits
        {"2147483647", 10, 62},          // the largest that does
        {"3000000000", 10, 16},          // the smallest past it
        {std::string(60, '9'), 10, 62},  // long
        {"zZ" + std::string(40, '0'), 62, 2},
        {"1" + std::string(70, '0'), 2, 10},
        {"000", 7, 3},  // zero: one division, its digit 0
    };
    for (const auto& c : kCases) {
        const Conversion plain = convertNumber(c.number, c.src, c.obj);
        // One step per source digit for the sum, plus one division per digit of the result. "ff"
        // from base 16 to base 2 gives 2 + 8 = 10, and "000" from base 7 to base 3 gives 3 + 1 =
        // 4.
        const long long steps = static_cast<long long>(c.number.size() + plain.digits.size());
        for (long long budget : {0LL, 1LL, 2LL, 17LL, 100000LL}) {
            Budget observer(budget);
            // Construction reports the steps of the sum and digits() reports the divisions, both
            // to the same observer, so the count is complete only after digits() has returned.
            const WordValue value(c.number, c.src, observer);
            EXPECT_EQ(plain.decimal, value.decimal()) << c.number << " " << budget;
            EXPECT_EQ(plain.digits, value.digits(c.obj, observer)) << c.number << " " << budget;
            EXPECT_EQ(steps, observer.described + observer.skippedSteps)
                << c.number << " " << budget;
            // No case here comes near 100000 steps, so nothing may be skipped. Only then are the
            // last sum and last digits sure to be the final ones; with a smaller budget they may
            // be intermediate or still empty.
            if (budget == 100000) {
                EXPECT_EQ(0, observer.skippedSteps) << c.number;
                EXPECT_EQ(plain.decimal, observer.last) << c.number;
                EXPECT_EQ(plain.digits, observer.lastDigits) << c.number;
            }
        }
    }
}

// The arbitrary-precision path, which the dialogue takes only past 32-bit
// terms, also gives zero its digit 0 with one division, shown or skipped.
TEST(ObservedConversion, ExactZeroTakesOneDivision) {
    for (long long budget : {0LL, 1LL, 100000LL}) {
        Budget observer(budget);
        const ExactNumber zero("000", 7, observer);
        EXPECT_EQ("0", zero.digits(3));
        EXPECT_EQ("0", zero.digits(3, observer)) << budget;
        // Three source digits and one division make 4. The digits(3) call without an observer adds
        // nothing to it.
        EXPECT_EQ(4, observer.described + observer.skippedSteps) << budget;
        if (budget == 100000) {
            EXPECT_EQ("0", observer.last);
            EXPECT_EQ("0", observer.lastDigits);
        }
    }
}

// ---- palindromes, brackets, expressions ----------------------------------------

class LineLog : public PalindromeObserver, public BracketObserver {
   public:
    void pushed(int, const SqStack<int>& stack) override { sizes.push_back(stack.size()); }
    void compared(int popped, std::size_t position, int expected,
                  const SqStack<int>& stack) override {
        // Every callback in this log appends the stack size, so the length of `sizes` is the total
        // number of steps and its last entry is the size the core should leave behind.
        sizes.push_back(stack.size());
        same.push_back(popped == expected);
        positions.push_back(position);
    }
    void matched(int, int, const SqStack<int>& stack) override { sizes.push_back(stack.size()); }
    void stray(int, bool, int, const SqStack<int>& stack) override {
        sizes.push_back(stack.size());
    }
    std::vector<int> sizes;
    std::vector<bool> same;
    std::vector<std::size_t> positions;
};

TEST(ObservedLines, PalindromeStepsUpToTheFirstDifference) {
    const struct {
        const char* line;
        bool palindrome;
        std::size_t comparisons;
    } kCases[] = {{"", true, 0}, {"abba", true, 4}, {"abca", false, 2}, {"ab", false, 1}};
    for (const auto& c : kCases) {
        SqStack<int> stack(10);
        LineLog log;
        EXPECT_EQ(c.palindrome, isPalindromeLine(c.line, console::Encoding::utf8, stack, log))
            << c.line;
        // The lines are plain ASCII, so bytes equal characters and each gives one push. "abba"
        // makes 4 pushes and 4 comparisons, 8 entries; "abca" makes 4 pushes, then a against a and
        // c against b, and stops at 6 with two characters still stacked.
        const std::size_t n = std::string(c.line).size();
        EXPECT_EQ(n + c.comparisons, log.sizes.size()) << c.line;
        EXPECT_EQ(c.comparisons, log.same.size()) << c.line;
        for (std::size_t i = 0; i < log.positions.size(); ++i) EXPECT_EQ(i, log.positions[i]);
        // A comparison that differs must be the last one reported. Both failing lines expect at
        // least one comparison, so back() has an element to read.
        if (!c.palindrome) {
            EXPECT_FALSE(log.same.back()) << c.line;
        }
        // The empty line reports no step at all, so its expected size is 0 instead of back() on an
        // empty vector.
        EXPECT_EQ(log.sizes.empty() ? 0 : log.sizes.back(), stack.size()) << c.line;
    }
}

TEST(ObservedLines, BracketStepsEndWithTheStackLeft) {
    const struct {
        const char* line;
        bool match;
        std::size_t steps;
    } kCases[] = {{"", true, 0},
                  {"a(b[c]d)e", true, 4},
                  {"([)]", false, 3},
                  {")(", false, 1},
                  {"((", false, 2}};
    for (const auto& c : kCases) {
        SqStack<int> stack(10);
        LineLog log;
        EXPECT_EQ(c.match, bracketsMatch(c.line, console::Encoding::utf8, stack, log)) << c.line;
        // Only brackets count as steps. "a(b[c]d)e" has two pushes and two matches; "([)]" stops
        // at its third bracket, as ) meets [, and never reaches the last; "((" has two pushes, and
        // the brackets left open bring no further report.
        EXPECT_EQ(c.steps, log.sizes.size()) << c.line;
        EXPECT_EQ(log.sizes.empty() ? 0 : log.sizes.back(), stack.size()) << c.line;
    }
}

class ExpressionLog : public ExpressionObserver {
   public:
    void starting() override { ++started; }
    void done(const ExpressionStep& step) override { steps.push_back(step); }
    int started = 0;
    std::vector<ExpressionStep> steps;
};

TEST(ObservedExpression, SameValueAndOneReportPerStep) {
    for (const char* text :
         {"3*(7-2)\n", "12+30/6-2*3\n", "(1+2\n)\n", "1 + 2\n+2\n", "-5\n", "\n", "2(3)\n"}) {
        // opval is a global shared by both runs, so it is emptied before each one to give them the
        // same starting state.
        opval.clear();
        double plain = 0;
        std::string plainOut;
        {
            // The inner block ends this fixture before the second is made from the same text, so
            // the output has to be copied out while it is still alive.
            ConsoleFixture console(text);
            plain = GetValue();
            plainOut = console.output();
        }
        opval.clear();
        ExpressionLog log;
        ConsoleFixture console(text);
        EXPECT_DOUBLE_EQ(plain, GetValue(log)) << text;
        EXPECT_EQ(plainOut, console.output()) << text;
        // An ASSERT, because the checks below call back() on the steps. Even the bare newline has
        // to report at least one.
        ASSERT_FALSE(log.steps.empty()) << text;
        // Every starting() must be paired with a done(), and the last step done must be the one
        // that yields the value returned.
        EXPECT_EQ(static_cast<int>(log.steps.size()), log.started) << text;
        EXPECT_EQ(ExpressionStep::Action::kValue, log.steps.back().action) << text;
        EXPECT_DOUBLE_EQ(plain, log.steps.back().value) << text;
    }
    opval.clear();
}

// ---- the puzzles -------------------------------------------------------------

class QueenLog : public QueenObserver {
   public:
    void pushed(const int*, int size, bool) override {
        ++pushes;
        depth = size;
    }
    void solved(long long, const int*, int) override { ++solutions; }
    void popped(int, const int*, int size) override {
        ++pops;
        depth = size;
    }
    long long pushes = 0, pops = 0, solutions = 0;
    int depth = 0;
};

TEST(ObservedQueens, SameCountsEveryPushPopped) {
    for (int n = 0; n <= 8; ++n) {
        // cnt and top are globals the caller sets up: a zero count and -1 for an empty stack.
        // Before the observed run only cnt is reset, so that run depends on the plain one having
        // left top at -1.
        cnt = 0;
        top = -1;
        Queen_Stack(n, 0);
        const long long plain = cnt;
        QueenLog log;
        cnt = 0;
        Queen_Stack(n, 0, log);
        EXPECT_EQ(plain, cnt) << n;
        EXPECT_EQ(plain, log.solutions) << n;
        // Equal pushes and pops, with a depth of 0 after the last one, mean that backtracking is
        // reported in full, including the queens of found solutions.
        EXPECT_EQ(log.pushes, log.pops) << n;
        EXPECT_EQ(0, log.depth) << n;
        EXPECT_EQ(-1, top) << n;
    }
}

TEST(ObservedQueens, CtrlCLeavesTheStackWhereItWas) {
    QueenLog log;
    top = -1;
    // The request is made before the search starts, so the search must notice it itself. It has to
    // restore top while the exception leaves, and use up the request, since one still pending
    // could stop a later search.
    console::requestInterrupt();
    EXPECT_THROW(Queen_Stack(6, 0, log), console::Interrupted);
    EXPECT_EQ(-1, top);
    EXPECT_FALSE(console::interruptPending());
}

// Keeps the open calls as a stack, as the trace does.
class HanoiLog : public HanoiObserver {
   public:
    void opened(const HanoiFrame& call) override { open.push_back(call); }
    void moving(const HanoiFrame& mover) override { asked.push_back(mover.disks); }
    void moved(const HanoiFrame& mover) override {
        // The mover must be the innermost open call. The frame is copied, because closed() removes
        // it from `open` before the test looks at it.
        EXPECT_EQ(mover.disks, open.back().disks);
        tops.push_back(open.back());
        depths.push_back(static_cast<int>(open.size()));
    }
    void closed(const HanoiFrame& call) override {
        // ASSERT leaves only this callback, not the test, but that is enough to keep back() and
        // pop_back() off an empty vector.
        ASSERT_FALSE(open.empty());
        EXPECT_EQ(call.disks, open.back().disks);
        EXPECT_EQ(call.from, open.back().from);
        open.pop_back();
    }
    std::vector<HanoiFrame> open;
    std::vector<HanoiFrame> tops;
    std::vector<int> depths;
    std::vector<int> asked;  // the disk of each move, before it is printed
};

TEST(ObservedHanoi, TheCallOnTopMakesEachMove) {
    const int n = 6;
    std::string plain;
    {
        ConsoleFixture console;
        cnt = 0;
        hanoi(n, 'A', 'B', 'C');
        plain = console.output();
    }
    std::vector<std::pair<char, char>> moves;
    // hanoiMoves supplies the expected pegs without printing, so the trace is checked against a
    // list that does not come from the observer.
    auto collect = [&moves](char from, char to) { moves.emplace_back(from, to); };
    hanoiMoves(n, 'A', 'B', 'C', collect);
    HanoiLog log;
    ConsoleFixture console;
    cnt = 0;
    hanoi(n, 'A', 'B', 'C', log);
    EXPECT_EQ(plain, console.output());
    EXPECT_TRUE(log.open.empty());
    // The loop below indexes both logs by move number, so unequal lengths must end the test here.
    // Six disks take 2^6 - 1 = 63 moves.
    ASSERT_EQ(moves.size(), log.tops.size());
    ASSERT_EQ(moves.size(), log.asked.size());
    for (std::size_t k = 1; k <= moves.size(); ++k) {
        // Move k moves disk d, one more than the trailing zeros of k, and the
        // call for d disks makes it, n - d calls above the first.
        int d = 1;
        while ((k >> (d - 1)) % 2 == 0) ++d;
        // For k = 4, binary 100, the two trailing zeros give d = 3, and the call for disk 3 stands
        // at depth 6 - 3 + 1 = 4. For k = 32, d = 6 and the depth is 1, the first call itself.
        const HanoiFrame& mover = log.tops[k - 1];
        EXPECT_EQ(d, mover.disks) << k;
        EXPECT_EQ(moves[k - 1].first, mover.from) << k;
        EXPECT_EQ(moves[k - 1].second, mover.to) << k;
        EXPECT_EQ(n - d + 1, log.depths[k - 1]) << k;
    }
}

class KnapsackLog : public KnapsackObserver {
   public:
    void pushed(int, const SqStack<int>& stack, int held) override { check(stack, held, 1); }
    void popped(int, const SqStack<int>& stack, int held) override { check(stack, held, -1); }
    void solved(long long, const SqStack<int>& stack) override {
        int sum = 0;
        for (int v : stack) sum += v;
        solutions.push_back(sum);
    }
    int balance = 0;
    bool heldIsTheSum = true;
    std::vector<int> solutions;

   private:
    // Called after each change with +1 for a push and -1 for a pop. The flag stays false once any
    // reported volume differs from the sum of the stack, so a single check at the end covers every
    // step.
    void check(const SqStack<int>& stack, int held, int change) {
        balance += change;
        int sum = 0;
        for (int v : stack) sum += v;
        heldIsTheSum = heldIsTheSum && sum == held;
    }
};

TEST(ObservedKnapsack, SameSolutionsAndTheRunningVolume) {
    int w[6] = {1, 8, 4, 3, 5, 2};
    std::string plain;
    {
        ConsoleFixture console;
        Knapsack_Stack(6, w, 10);
        plain = console.output();
    }
    KnapsackLog log;
    ConsoleFixture console;
    Knapsack_Stack(6, w, 10, log);
    EXPECT_EQ(plain, console.output());
    // The test never zeroes cnt, so 4 also shows that the second call does not add to the count of
    // the first.
    EXPECT_EQ(4, cnt);
    // The four fillings of 10 are 1+4+3+2, 1+4+5, 8+2 and 3+5+2.
    EXPECT_EQ((std::vector<int>{10, 10, 10, 10}), log.solutions);
    EXPECT_TRUE(log.heldIsTheSum);
    EXPECT_EQ(0, log.balance);
    EXPECT_TRUE(s.empty());
}

class MazeLog : public MazeObserver {
   public:
    void pushed(mark, const SqStack<mark>& stack) override { sizes.push_back(stack.size()); }
    void popped(mark, const SqStack<mark>& stack) override { sizes.push_back(stack.size()); }
    void deadEnd(mark) override { ++deadEnds; }
    // Row and column are packed into one number, so row 10, column 12 becomes 1012.
    void reachedGoal(mark cell) override { goal = cell.row * 100 + cell.col; }
    void numbered(mark, int number, const SqStack<mark>& stack) override {
        numbers.push_back(number);
        sizes.push_back(stack.size());
    }
    std::vector<int> sizes;
    std::vector<int> numbers;
    int deadEnds = 0;
    int goal = 0;
};

TEST(ObservedMaze, SameRoadAndEveryStackChange) {
    int plain[kMazeRows][kMazeCols];
    int traced[kMazeRows][kMazeCols];
    int* rows[kMazeRows];
    MazeLog log;
    for (auto* grid : {plain, traced}) {
        for (int i = 0; i < kMazeRows; ++i) {
            // Each run gets a fresh copy of the default maze, because the search and the numbering
            // leave their marks in the grid and the two results are compared cell by cell.
            for (int j = 0; j < kMazeCols; ++j) grid[i][j] = kDefaultMaze[i][j];
            rows[i] = grid[i];
        }
        // maze is a global pointing at the local row table, which is refilled for each grid. It is
        // set to null after the loop so that it does not outlive the table.
        maze = rows;
        if (grid == plain) {
            ASSERT_TRUE(findRoad());
            // Numbering has to follow a successful search, since it works on the road that search
            // left on the stack.
            numberRoad();
        } else {
            ASSERT_TRUE(findRoad(log));
            numberRoad(log);
        }
    }
    maze = nullptr;
    for (int i = 0; i < kMazeRows; ++i)
        for (int j = 0; j < kMazeCols; ++j) EXPECT_EQ(plain[i][j], traced[i][j]) << i << "," << j;
    EXPECT_EQ(1012, log.goal);
    EXPECT_EQ(31, log.deadEnds);
    // The numbering pops the road backwards, from cell 28 down to the start.
    ASSERT_EQ(28u, log.numbers.size());
    for (int k = 0; k < 28; ++k) EXPECT_EQ(28 - k, log.numbers[static_cast<std::size_t>(k)]);
    // Each step changes the stack by one cell, and it ends empty.
    for (std::size_t k = 1; k < log.sizes.size(); ++k)
        EXPECT_EQ(1, std::abs(log.sizes[k] - log.sizes[k - 1])) << k;
    // `sizes` runs on from the search into the numbering, so the one-cell rule also covers the
    // handover between them.
    EXPECT_EQ(0, log.sizes.back());
}

}  // namespace

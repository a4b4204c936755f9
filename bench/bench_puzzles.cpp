// The searches of the puzzles: both N-queens searches, both knapsack
// searches and the maze search, with their printing sent to an empty sink.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <sstream>
#include <streambuf>

#include "console/console.h"
#include "puzzles/counter.h"
#include "puzzles/knapsack/knapsack.h"
#include "puzzles/maze/maze_search.h"
#include "puzzles/n_queens/n_queens.h"
#include "puzzles/n_queens/queen_search.h"
#include "stack/shared_stack.h"

namespace {

// Swallows everything written to it.
class NullBuffer : public std::streambuf {
   protected:
    // Claiming all n characters were taken keeps the stream in a good state, so later writes still
    // take the normal path.
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    // The buffer has no put area, so each single character written lands here; returning it,
    // rather than EOF, reports success.
    int overflow(int c) override { return c; }
};

// The members are built in the order declared and destroyed in reverse. The sink needs the
// buffer's address and the session needs both streams, so reordering them would hand out objects
// not yet constructed.
struct QuietConsole {
    NullBuffer buffer;
    std::ostream sink{&buffer};
    std::istringstream source;
    console::ConsoleSession session{source, sink};
};

void BM_QueenBFS(benchmark::State& state) {
    QuietConsole console;
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The count is a global that outlives an iteration. Clearing it here makes the value
        // reported after the loop that of one search, not a sum over however many iterations the
        // library chose to run.
        cnt = 0;
        Queen_BFS(n, 0);
        benchmark::DoNotOptimize(cnt);
    }
    state.counters["solutions"] = static_cast<double>(cnt);
}
// DenseRange runs the benchmark once for each n of 10, 11, 12 and 13, which the function reads
// back through state.range(0).
BENCHMARK(BM_QueenBFS)->DenseRange(10, 13)->Unit(benchmark::kMillisecond);

void BM_QueenStack(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        cnt = 0;
        Queen_Stack(n, 0);
        benchmark::DoNotOptimize(cnt);
    }
    state.counters["solutions"] = static_cast<double>(cnt);
}
BENCHMARK(BM_QueenStack)->DenseRange(10, 13)->Unit(benchmark::kMillisecond);

void BM_KnapsackStack(benchmark::State& state) {
    QuietConsole console;
    int w[6] = {1, 8, 4, 3, 5, 2};
    for (auto _ : state) {
        Knapsack_Stack(6, w, 10);
        benchmark::DoNotOptimize(cnt);
    }
}
BENCHMARK(BM_KnapsackStack);

void BM_KnapsackBFS(benchmark::State& state) {
    QuietConsole console;
    int w[6] = {1, 8, 4, 3, 5, 2};
    for (auto _ : state) {
        cnt = 0;
        // The shared stack is global too, so it is emptied before each search, whatever the
        // previous one left there.
        s.clear();
        Knapsack_BFS(6, w, 10);
        benchmark::DoNotOptimize(cnt);
    }
}
BENCHMARK(BM_KnapsackBFS);

void BM_MazeSearch(benchmark::State& state) {
    int grid[kMazeRows][kMazeCols];
    int* rows[kMazeRows];
    // A two-dimensional array does not convert to a pointer to row pointers, so this table of row
    // addresses stands between the grid and the global.
    for (int i = 0; i < kMazeRows; ++i) rows[i] = grid[i];
    maze = rows;
    for (auto _ : state) {
        // The grid is copied afresh each time, so a search never starts from cells written by the
        // one before. The copy and the clearing of the stack are part of the measured time.
        std::memcpy(grid, kDefaultMaze, sizeof grid);
        S.clear();
        bool found = findRoad();
        if (found) numberRoad();
        benchmark::DoNotOptimize(found);
    }
    // Both the grid and its row table are locals, so the global pointer would dangle once this
    // function returns.
    maze = nullptr;
}
BENCHMARK(BM_MazeSearch);

// Reference: a plain C counting search over an int array, the same
// algorithm as Queen_BFS without its printing hook.
int plainColumns[32];
// Tells whether a queen at (row, col) is attacked from the rows above. Two queens share a diagonal
// when their columns differ by as much as their rows. With a queen at column 0 of row 0, column 1
// of row 1 gives d = -1 = i - row and is refused, while column 2 gives -2 and passes.
bool plainSafe(int row, int col) {
    for (int i = 0; i < row; ++i) {
        int d = plainColumns[i] - col;
        if (d == 0 || d == row - i || d == i - row) return false;
    }
    return true;
}
// Returns the number of ways to complete the board from `row` on, given the columns already set in
// the rows above; n = 4 from row 0 gives 2. Backtracking needs no undo: the next try overwrites
// plainColumns[row], and plainSafe reads only entries below `row`. The array limits n to 32.
long long plainCount(int n, int row) {
    if (row == n) return 1;
    long long total = 0;
    for (int j = 0; j < n; ++j)
        if (plainSafe(row, j)) {
            plainColumns[row] = j;
            total += plainCount(n, row + 1);
        }
    return total;
}
void BM_PlainCQueens(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    long long total = 0;
    for (auto _ : state) {
        // Assigned, not added, so the counter reports a single search.
        total = plainCount(n, 0);
        benchmark::DoNotOptimize(total);
    }
    state.counters["solutions"] = static_cast<double>(total);
}
BENCHMARK(BM_PlainCQueens)->DenseRange(10, 13)->Unit(benchmark::kMillisecond);

// Reference for Queen_Stack: the same push / judge / pop search on a plain
// int array with a top index.
int plainStack[32];
// The index of the top element itself, so -1 means empty.
int plainTop = -1;
long long plainStackCount = 0;
// Judges only the top queen against those under it, which passed when they were pushed. An
// element's index is its row, so plainTop - i is the distance in rows: {0, 2} passes, {0, 1} fails
// on the diagonal.
bool plainJudgement() {
    for (int i = 0; i < plainTop; ++i) {
        int d = plainStack[plainTop] - plainStack[i];
        if (d == 0 || d == plainTop - i || d == i - plainTop) return false;
    }
    return true;
}
// Must be entered with `row` queens on the stack, that is plainTop == row - 1. Each push is
// matched by one pop, so the stack is back at that height on return; this is why the benchmark
// resets only the count between iterations.
void plainQueenStack(int n, int row) {
    for (int col = 0; col < n; ++col) {
        plainStack[++plainTop] = col;
        if (plainJudgement()) {
            if (row < n - 1)
                plainQueenStack(n, row + 1);
            else
                ++plainStackCount;
        }
        // Runs whether the queen was refused, counted or explored further; skipping it in one case
        // would shift the row of every later queen.
        --plainTop;
    }
}
void BM_PlainCQueenStack(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        plainStackCount = 0;
        plainQueenStack(n, 0);
        benchmark::DoNotOptimize(plainStackCount);
    }
    state.counters["solutions"] = static_cast<double>(plainStackCount);
}
BENCHMARK(BM_PlainCQueenStack)->DenseRange(10, 13)->Unit(benchmark::kMillisecond);

// Reference for Knapsack_BFS: the same recursion on a plain array, printing
// each solution's volumes into a character buffer.
int plainSel[16];
// The index of the next free slot, unlike plainTop, so 0 means empty.
int plainSelTop = 0;
char plainText[256];
long long plainKnapsackCount = 0;
// Finds the subsets of the first n volumes that sum to exactly T. The recursion passes i as the
// new n, so it picks only from lower indices: no item is used twice and no subset is met in two
// orders. For the volumes below and T = 10 it takes 2 (8 left), 5 (3 left), then 3, which fits
// exactly; the count ends at 4. A volume larger than T falls through both tests and is just
// popped.
void plainKnapsack(int n, const int* w, int T) {
    for (int i = n - 1; i >= 0; --i) {
        plainSel[plainSelTop++] = w[i];
        if (T - w[i] > 0) {
            plainKnapsack(i, w, T - w[i]);
        } else if (w[i] == T) {
            // Written from the top down, so that solution reads 3, 5, 2. Each snprintf starts over
            // the previous terminator, and the size passed shrinks by what is already written.
            int len = 0;
            for (int k = plainSelTop - 1; k >= 0; --k)
                len += std::snprintf(plainText + len, sizeof plainText - static_cast<unsigned>(len),
                                     "%d\t", plainSel[k]);
            // Nothing else reads the text, so without this the formatting being timed could be
            // optimized away.
            benchmark::DoNotOptimize(plainText);
            ++plainKnapsackCount;
        }
        --plainSelTop;
    }
}
void BM_PlainCKnapsack(benchmark::State& state) {
    const int w[6] = {1, 8, 4, 3, 5, 2};
    for (auto _ : state) {
        plainKnapsackCount = 0;
        plainKnapsack(6, w, 10);
        benchmark::DoNotOptimize(plainKnapsackCount);
    }
}
BENCHMARK(BM_PlainCKnapsack);

}  // namespace

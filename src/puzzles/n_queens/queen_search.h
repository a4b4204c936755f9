// The two N-queens searches' core: the safety tests, the recursive placement
// generator and the stack search on the global column array `Q`.
#pragma once

#include "console/interrupt.h"
#include "puzzles/counter.h"

// The stack of queens: Q[0] to Q[top] hold the columns of the queens placed
// so far, one per row; `top` is -1 when the stack is empty.
extern int Q[20];
extern int top;

// The largest board the column array `Q` can hold.
constexpr int kMaxQueens = 20;

// True when a queen at (row, col) is attacked by none of the queens in rows
// 0 to row - 1, whose columns are columns[0..row-1].
inline bool check(int* columns, int row, int col) {
    for (int i = 0; i < row; ++i) {
        int d = columns[i] - col;
        if (d == 0 || d == row - i || d == i - row) return false;
    }
    return true;
}

// Told of each step of queenPlacements, with Q[0..row] standing.
class PlacementObserver {
   public:
    // A queen placed in Q[row] at column `col` (from 0).
    virtual void placed(int /*row*/, int /*col*/) {}
    // The column `col` of row `row` found attacked.
    virtual void attacked(int /*row*/, int /*col*/) {}
    // The queen of row `row` taken away again.
    virtual void removed(int /*row*/, int /*col*/) {}

   protected:
    ~PlacementObserver() = default;
};

namespace detail {

// The recursive search, told nothing: the compiler keeps only the search.
struct Unobserved final : PlacementObserver {};

template <typename OnSolution, typename Observer>
void placeQueens(int N, int row, OnSolution& onSolution, Observer& watch) {
    console::checkpoint();
    if (row == N) {
        onSolution();
        return;
    }
    for (int j = 0; j < N; ++j) {
        if (check(Q, row, j)) {
            Q[row] = j;
            watch.placed(row, j);
            placeQueens(N, row + 1, onSolution, watch);
            watch.removed(row, j);
        } else {
            watch.attacked(row, j);
        }
    }
}

}  // namespace detail

// Fills Q[row..N-1] in every safe way, trying columns in increasing order, and
// calls onSolution() with each full placement standing in Q[0..N-1]: the
// placements come in lexicographic order of their column lists. Nothing is
// done for N above kMaxQueens or a row outside 0 to N.
template <typename OnSolution>
void queenPlacements(int N, int row, OnSolution& onSolution) {
    if (N > kMaxQueens || row < 0 || row > N) return;
    detail::Unobserved none;
    detail::placeQueens(N, row, onSolution, none);
}

// The same, telling `observer` of every queen placed, every column found
// attacked, and every queen taken away again.
template <typename OnSolution>
void queenPlacements(int N, int row, OnSolution& onSolution, PlacementObserver& observer) {
    if (N > kMaxQueens || row < 0 || row > N) return;
    detail::placeQueens(N, row, onSolution, observer);
}

// `Q` as a stack of columns whose top index is `top` (-1 when empty).
void Push(int col);
void Pop();
// True when the queen on top of the stack is attacked by none below it.
bool Judgement();
// Counts in `cnt` the placements of queens in rows row to N - 1 above those on
// the stack; started as Queen_Stack(N, 0) with `top` at -1, which it is again
// afterwards. Nothing is done for N above kMaxQueens or a negative row.
void Queen_Stack(int N, int row);

// Told of each step of the stack search, with the stack `columns` (Q[0] to
// Q[top], 0-based columns, `size` of them) as the step left it.
class QueenObserver {
   public:
    // A column pushed, and whether Judgement found it safe.
    virtual void pushed(const int* /*columns*/, int /*size*/, bool /*safe*/) {}
    // Full placement number `count` stands on the stack.
    virtual void solved(long long /*count*/, const int* /*columns*/, int /*size*/) {}
    // The column `col` popped.
    virtual void popped(int /*col*/, const int* /*columns*/, int /*size*/) {}

   protected:
    ~QueenObserver() = default;
};

// Queen_Stack telling `observer` of every push, pop and solution.
void Queen_Stack(int N, int row, QueenObserver& observer);

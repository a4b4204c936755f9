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

namespace detail {

// What the recursive search tells about its placements: nothing.
struct Unwatched {
    void placed(int /*row*/, int /*col*/) {}
    void attacked(int /*row*/, int /*col*/) {}
    void removed(int /*row*/, int /*col*/) {}
};

template <typename OnSolution, typename Watch>
void placeQueens(int N, int row, OnSolution& onSolution, Watch& watch) {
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
    detail::Unwatched none;
    detail::placeQueens(N, row, onSolution, none);
}

// The same, telling `watch` of every queen placed in Q[row] (Q[0..row] then
// stand), every column found attacked, and every queen taken away again:
// watch.placed(row, col), watch.attacked(row, col), watch.removed(row, col).
template <typename OnSolution, typename Watch>
void queenPlacements(int N, int row, OnSolution& onSolution, Watch& watch) {
    if (N > kMaxQueens || row < 0 || row > N) return;
    detail::placeQueens(N, row, onSolution, watch);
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
    virtual void pushed(const int* columns, int size, bool safe) = 0;
    // Full placement number `count` stands on the stack.
    virtual void solved(long long count, const int* columns, int size) = 0;
    // The column `col` popped.
    virtual void popped(int col, const int* columns, int size) = 0;

   protected:
    ~QueenObserver() = default;
};

// Queen_Stack telling `observer` of every push, pop and solution. The search
// is compiled apart from the untraced one, which pays nothing for it.
void Queen_Stack(int N, int row, QueenObserver& observer);

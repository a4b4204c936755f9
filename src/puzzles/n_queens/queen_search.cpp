#include "puzzles/n_queens/queen_search.h"

int Q[20] = {};
int top = -1;

void Push(int col) {
    ++top;
    Q[top] = col;
}

void Pop() {
    --top;
}

bool Judgement() {
    const int col = Q[top];
    for (int i = 0; i < top; ++i) {
        int d = Q[i] - col;
        if (d == 0 || d == top - i || d == i - top) return false;
    }
    return true;
}

namespace {

// The search, told nothing: the compiler keeps only the counting search.
struct Unobserved final : QueenObserver {};

// Each level pushes one entry, so the stack never holds more than N - row
// entries above where it started.
template <typename Observer>
void stackSearch(int N, int row, Observer& observer) {
    console::checkpoint();
    for (int col = 0; col < N; ++col) {
        Push(col);
        const bool safe = Judgement();
        observer.pushed(Q, top + 1, safe);
        if (safe) {
            if (row < N - 1) {
                stackSearch(N, row + 1, observer);
            } else {
                ++cnt;
                observer.solved(cnt, Q, top + 1);
            }
        }
        Pop();
        observer.popped(col, Q, top + 1);
    }
}

template <typename Observer>
void guardedSearch(int N, int row, Observer& observer) {
    if (N > kMaxQueens || row < 0) return;
    // A search stopped by Ctrl-C leaves the stack where it found it.
    const int base = top;
    try {
        stackSearch(N, row, observer);
    } catch (...) {
        top = base;
        throw;
    }
}

}  // namespace

void Queen_Stack(int N, int row) {
    Unobserved none;
    guardedSearch(N, row, none);
}

void Queen_Stack(int N, int row, QueenObserver& observer) {
    guardedSearch(N, row, observer);
}

#include "puzzles/queen_search.h"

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

// What the search tells about its steps: nothing (the counting search) or
// everything (an observer).
struct Unwatched {
    void pushed(bool) {}
    void solved() {}
    void popped(int) {}
};

struct Watched {
    QueenObserver& observer;
    void pushed(bool safe) { observer.pushed(Q, top + 1, safe); }
    void solved() { observer.solved(cnt, Q, top + 1); }
    void popped(int col) { observer.popped(col, Q, top + 1); }
};

// Each level pushes one entry, so the stack never holds more than N - row
// entries above where it started.
template <typename Watch>
void stackSearch(int N, int row, Watch& watch) {
    console::checkpoint();
    for (int col = 0; col < N; ++col) {
        Push(col);
        const bool safe = Judgement();
        watch.pushed(safe);
        if (safe) {
            if (row < N - 1) {
                stackSearch(N, row + 1, watch);
            } else {
                ++cnt;
                watch.solved();
            }
        }
        Pop();
        watch.popped(col);
    }
}

template <typename Watch>
void guardedSearch(int N, int row, Watch& watch) {
    if (N > kMaxQueens || row < 0) return;
    // A search stopped by Ctrl-C leaves the stack where it found it.
    const int base = top;
    try {
        stackSearch(N, row, watch);
    } catch (...) {
        top = base;
        throw;
    }
}

}  // namespace

void Queen_Stack(int N, int row) {
    Unwatched none;
    guardedSearch(N, row, none);
}

void Queen_Stack(int N, int row, QueenObserver& observer) {
    Watched watch{observer};
    guardedSearch(N, row, watch);
}

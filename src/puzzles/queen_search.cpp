#include "puzzles/queen_search.h"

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

// Each level pushes one entry, so the stack never holds more than N - row
// entries above where it started.
void stackSearch(int N, int row) {
    shell::checkpoint();
    for (int col = 0; col < N; ++col) {
        Push(col);
        if (Judgement()) {
            if (row < N - 1)
                stackSearch(N, row + 1);
            else
                ++cnt;
        }
        Pop();
    }
}

}  // namespace

void Queen_Stack(int N, int row) {
    if (N > kMaxQueens || row < 0) return;
    // A search stopped by Ctrl-C leaves the stack where it found it.
    const int base = top;
    try {
        stackSearch(N, row);
    } catch (...) {
        top = base;
        throw;
    }
}

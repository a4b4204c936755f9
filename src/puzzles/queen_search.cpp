#include "puzzles/queen_search.h"

void Push(int col) {
    ++top;
    Q[top] = col;
}

void Pop() { --top; }

bool Judgement() {
    const int col = Q[top];
    for (int i = 0; i < top; ++i) {
        int d = Q[i] - col;
        if (d == 0 || d == top - i || d == i - top) return false;
    }
    return true;
}

void Queen_Stack(int N, int row) {
    if (N > kMaxQueens) return;
    for (int col = 0; col < N; ++col) {
        Push(col);
        if (Judgement()) {
            if (row < N - 1)
                Queen_Stack(N, row + 1);
            else
                ++cnt;
        }
        Pop();
    }
}

// Tower of Hanoi: the recursive solver and menu item 11.
#pragma once

// The moves that take `n` disks from rod `A` to rod `C` by way of `B`, in
// order: calls move(from, to) once per move, 2^n - 1 times (none for n <= 0).
template <typename Move>
void hanoiMoves(int n, char A, char B, char C, Move& move) {
    if (n <= 0) return;
    hanoiMoves(n - 1, A, C, B, move);
    move(A, C);
    hanoiMoves(n - 1, B, A, C, move);
}

// Moves `n` disks from `A` to `C` by way of `B`, printing each move as a
// numbered step counted in `cnt`.
void hanoi(int n, char A, char B, char C);

// Menu item 11: solves the problem for each number of disks entered (0 to 31)
// until 8 has been solved.
void HanoiTower();

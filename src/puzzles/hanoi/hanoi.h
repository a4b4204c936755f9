// Tower of Hanoi: the recursive solver and menu item 11.
#pragma once

#include "stack/sqstack.h"

// The moves that take `n` disks from rod `A` to rod `C` by way of `B`, in
// order: calls move(from, to) once per move, 2^n - 1 times (none for n <= 0).
template <typename Move>
void hanoiMoves(int n, char A, char B, char C, Move& move) {
    if (n <= 0) return;
    hanoiMoves(n - 1, A, C, B, move);
    move(A, C);
    hanoiMoves(n - 1, B, A, C, move);
}

// A call of the solver still open: `disks` disks from `from` to `to` by way
// of `via`.
struct HanoiFrame {
    int disks;
    char from;
    char via;
    char to;
};

// Told of each call of hanoi with disks to move, and of each move that it
// prints.
class HanoiObserver {
   public:
    // The call `call` opened.
    virtual void opened(const HanoiFrame& /*call*/) {}
    // The call `mover` is about to print its move: its disk (mover.disks)
    // from mover.from to mover.to.
    virtual void moving(const HanoiFrame& /*mover*/) {}
    // The move has been printed.
    virtual void moved(const HanoiFrame& /*mover*/) {}
    // The call `call` returned.
    virtual void closed(const HanoiFrame& /*call*/) {}

   protected:
    ~HanoiObserver() = default;
};

// Moves `n` disks from `A` to `C` by way of `B`, printing each move as a
// numbered step counted in `cnt`.
void hanoi(int n, char A, char B, char C);
// The same, telling `observer` of each move with the calls still open.
void hanoi(int n, char A, char B, char C, HanoiObserver& observer);

// Menu item 11: solves the problem for each number of disks entered (0 to 31)
// until 8 has been solved.
void HanoiTower();

namespace teaching {
struct Demonstration;
}

// The demonstration as a whole: its menu choice, its questions, its page entry.
const teaching::Demonstration& hanoiDemonstration();

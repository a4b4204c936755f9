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

// hanoiMoves that also keeps the frames of the open calls on `frames`, the
// first call at the bottom and the call making the move on top: calls
// calls.opened(frames) when a call's frame has been pushed,
// calls.move(from, to, frames) for each move, and calls.closed(frame, frames)
// when a frame has been popped.
template <typename Calls>
void hanoiMovesWithFrames(int n, char A, char B, char C, Calls& calls,
                          SqStack<HanoiFrame>& frames) {
    if (n <= 0) return;
    frames.push({n, A, B, C});
    calls.opened(frames);
    hanoiMovesWithFrames(n - 1, A, C, B, calls, frames);
    calls.move(A, C, frames);
    hanoiMovesWithFrames(n - 1, B, A, C, calls, frames);
    const HanoiFrame closed = frames.pop();
    calls.closed(closed, frames);
}

// Told of each move that hanoi prints, after its line.
class HanoiObserver {
   public:
    // A call opened: its frame is on top of `frames`.
    virtual void opened(const SqStack<HanoiFrame>& /*frames*/) {}
    // A call returned: `frame` came off `frames`.
    virtual void closed(const HanoiFrame& /*frame*/, const SqStack<HanoiFrame>& /*frames*/) {}
    // The move is about to be printed (the call on top of `frames` makes it).
    virtual void moving(const SqStack<HanoiFrame>& /*frames*/) {}
    virtual void moved(const SqStack<HanoiFrame>& frames) = 0;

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

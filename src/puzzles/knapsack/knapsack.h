// Exact-fill knapsack: two backtracking searches over item volumes, each
// printing every selection that fills the volume exactly, and menu item 13.
// Both keep the current selection (volumes, last chosen on top) on `s` and
// print a solution with s.print(); volumes must be distinct.
#pragma once

#include <vector>

#include "stack/sqstack.h"

// Told of each step of the stack search, with the stack as the step left it
// and `held`, the volume the stack then holds.
class KnapsackObserver {
   public:
    // The stack emptied before the search.
    virtual void cleared(const SqStack<int>& /*stack*/) {}
    virtual void pushed(int /*volume*/, const SqStack<int>& /*stack*/, int /*held*/) {}
    // The item of volume `volume` does not fit: `held` + `volume` is more than
    // the backpack's volume.
    virtual void skipped(int /*volume*/, int /*held*/) {}
    virtual void popped(int /*volume*/, const SqStack<int>& /*stack*/, int /*held*/) {}
    // Solution number `count` stands on the stack (and has been printed).
    virtual void solved(long long /*count*/, const SqStack<int>& /*stack*/) {}

   protected:
    ~KnapsackObserver() = default;
};

// Iterative search driven by `s`: items tried in increasing index order, every
// item that still fits taken greedily. Resets `cnt` and clears `s` itself;
// counts solutions in `cnt` and leaves `s` empty. Always false.
bool Knapsack_Stack(int n, int* w, int T);
// The same, telling `observer` of every push, pop and solution.
bool Knapsack_Stack(int n, int* w, int T, KnapsackObserver& observer);
// Recursive search over the items 0 to n - 1, tried in decreasing index order,
// for the remaining volume T. Expects `cnt` reset and `s` empty; adds the
// solutions to `cnt` and leaves `s` as it found it.
bool Knapsack_BFS(int n, int* w, int T);

// Menu item 13: explains the problem, waits for a key, runs both searches on
// the volumes {1, 8, 4, 3, 5, 2} and the backpack volume 10, or on the data
// of an assignment's exercise.
void Knapsack();

// An exercise's data: the backpack's volume and the items' volumes, all
// distinct (at most 20 of them).
struct KnapsackData {
    int volume;
    std::vector<int> items;
};
// From now on item 13 runs on `data` (null: its fixed data again), which
// must outlive its use.
void useKnapsackData(const KnapsackData* data);

namespace teaching {
struct Demonstration;
}

// The demonstration as a whole: its menu choice, its questions, its page entry.
const teaching::Demonstration& knapsackDemonstration();

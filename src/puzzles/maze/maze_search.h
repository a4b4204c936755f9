// The maze search on the grid that the global `maze` addresses (12 rows of 14
// cells: 0 open, 1 wall, 2 visited, 3 and more a numbered road) with the
// global cell stack `S`.
#pragma once

#include "stack/sqstack.h"

// A maze cell.
struct point {
    int row;
    int col;
};
typedef point mark;

extern SqStack<mark> S;  // the search's cells: the road so far
extern int** maze;       // row access to the running maze grid

constexpr int kMazeRows = 12;
constexpr int kMazeCols = 14;

// The built-in maze (0 open, 1 wall).
extern const int kDefaultMaze[kMazeRows][kMazeCols];

// One step of the search from `p`: puts `p` back on `S`, moves it one cell in
// the direction `sign` (1 right, 2 down, 3 left, 4 up), pushes the new cell
// and marks it visited (2).
void visit(mark p, int sign);

// Depth-first search from (1, 1) to (10, 12) inside rows 1-10 and columns 1-12,
// trying right, down, left, up; only cells holding 0 are entered (the start is
// entered whatever it holds). On success true, with `S` holding the road from
// the start to the cell before the goal; otherwise false with `S` empty.
bool findRoad();

// Numbers the road found by findRoad: the start cell gets 3, each next cell one
// more, the goal the last number. Empties `S`.
void numberRoad();

// Told of each step of the search and the numbering, with `S` as the step
// left it.
class MazeObserver {
   public:
    virtual void pushed(mark /*cell*/, const SqStack<mark>& /*stack*/) {}
    // The search is about to step in the direction `sign` from the cell
    // popped: that cell goes back on the stack first.
    virtual void visiting(int /*sign*/) {}
    // The search goes one step in the direction `sign` (1 right, 2 down,
    // 3 left, 4 up): the cell pushed next is the one entered.
    virtual void going(int /*sign*/) {}
    virtual void popped(mark /*cell*/, const SqStack<mark>& /*stack*/) {}
    // The cell just popped has no open neighbour: it stays off the stack.
    virtual void deadEnd(mark /*cell*/) {}
    // The cell just popped is the goal.
    virtual void reachedGoal(mark /*cell*/) {}
    // Numbering: the cell just popped is the road's cell number `number`,
    // counted from 1 at the start.
    virtual void numbered(mark /*cell*/, int /*number*/, const SqStack<mark>& /*stack*/) {}

   protected:
    ~MazeObserver() = default;
};

// findRoad and numberRoad telling `observer` of every step.
bool findRoad(MazeObserver& observer);
void numberRoad(MazeObserver& observer);

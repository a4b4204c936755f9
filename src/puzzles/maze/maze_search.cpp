/*
 * Finds a road through the maze grid by depth-first search, then writes the road's numbers into
 * the grid. search() and number() are templates over the observer, so the silent and the observed
 * entry points run the same steps. Both work on the globals S and maze: maze has to address the 12
 * by 14 grid before either runs, and numberRoad() needs S just as a successful findRoad() left it.
 */
#include "puzzles/maze/maze_search.h"

SqStack<mark> S(10);
int** maze = nullptr;

const int kDefaultMaze[kMazeRows][kMazeCols] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1},
    {1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 1},
    {1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1}, {1, 0, 0, 0, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1},
    {1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1}, {1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1}, {1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 1},
    {1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};

namespace {

constexpr mark kStart = {1, 1};
constexpr mark kGoal = {10, 12};

// The search area: the grid without its border rows and columns.
constexpr int kFirstRow = 1;
constexpr int kLastRow = kMazeRows - 2;
constexpr int kFirstCol = 1;
constexpr int kLastCol = kMazeCols - 2;

// The search, told nothing: the compiler keeps only the search.
struct Unobserved final : MazeObserver {};

// The caller has popped p, so p goes back first and can be resumed after a dead end. Walls and
// borders are not checked here: search() does that before each call, and visit() leaves it to its
// caller.
template <typename Observer>
void step(mark p, int sign, Observer& observer) {
    observer.visiting(sign);
    S.push(p);
    observer.pushed(p, S);
    switch (sign) {
        case 1:
            ++p.col;
            break;
        case 2:
            ++p.row;
            break;
        case 3:
            --p.col;
            break;
        case 4:
            --p.row;
            break;
        default:
            break;
    }
    observer.going(sign);
    S.push(p);
    maze[p.row][p.col] = 2;
    observer.pushed(p, S);
}

template <typename Observer>
bool search(Observer& observer) {
    S.clear();
    mark p = kStart;
    maze[p.row][p.col] = 2;
    S.push(p);
    observer.pushed(p, S);
    // The stack holds the road so far; a cell popped with no open neighbour is
    // a dead end and stays marked 2, so no cell is entered twice.
    while (!S.empty()) {
        p = S.pop();
        observer.popped(p, S);
        // Tested after the pop, so on success the goal is off the stack and S ends with the cell
        // before it.
        if (p.row == kGoal.row && p.col == kGoal.col) {
            observer.reachedGoal(p);
            return true;
        }
        if (p.col + 1 <= kLastCol && maze[p.row][p.col + 1] == 0)
            step(p, 1, observer);
        else if (p.row + 1 <= kLastRow && maze[p.row + 1][p.col] == 0)
            step(p, 2, observer);
        else if (p.col - 1 >= kFirstCol && maze[p.row][p.col - 1] == 0)
            step(p, 3, observer);
        else if (p.row - 1 >= kFirstRow && maze[p.row - 1][p.col] == 0)
            step(p, 4, observer);
        else
            observer.deadEnd(p);
    }
    return false;
}

// Counts down from the goal to the start. In kDefaultMaze the road has 28 cells before the goal,
// so the goal gets 31, cell (9, 12) gets 30 and the start 3.
template <typename Observer>
void number(Observer& observer) {
    int count = S.size() + 3;
    maze[kGoal.row][kGoal.col] = count;
    while (!S.empty()) {
        --count;
        mark p = S.pop();
        maze[p.row][p.col] = count;
        // Turns the grid's number into a place on the road: 3 - 2 = 1 for the start. The goal is
        // not on S, so it is not reported.
        observer.numbered(p, count - 2, S);
    }
}

}  // namespace

void visit(mark p, int sign) {
    Unobserved none;
    step(p, sign, none);
}

bool findRoad() {
    Unobserved none;
    return search(none);
}

void numberRoad() {
    Unobserved none;
    number(none);
}

bool findRoad(MazeObserver& observer) {
    return search(observer);
}

void numberRoad(MazeObserver& observer) {
    number(observer);
}

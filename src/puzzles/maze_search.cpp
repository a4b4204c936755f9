/*
 * Searches the maze grid depth first for a road from kStart to kGoal and numbers the cells of the
 * road found. The steps are written once, as templates over a watch type: Unwatched ignores each
 * event, Watched forwards it to a MazeObserver. The grid and the stack S are global, so S carries
 * the road from findRoad() to numberRoad() and must not be touched between the two calls.
 */
#include "puzzles/maze_search.h"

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

// What the search tells about its steps: nothing, or everything (an observer).
struct Unwatched {
    // The names and parameters match those of Watched, because the templates call either type. A
    // new event needs a method in both.
    void pushed(mark) {}
    void going(int) {}
    void popped(mark) {}
    void deadEnd(mark) {}
    void reachedGoal(mark) {}
    void numbered(mark, int) {}
};

// Adds S to the events whose observer method takes the stack. It holds only a reference, so the
// observer must live as long as the call that uses it.
struct Watched {
    MazeObserver& observer;
    void pushed(mark cell) { observer.pushed(cell, S); }
    void going(int sign) { observer.going(sign); }
    void popped(mark cell) { observer.popped(cell, S); }
    void deadEnd(mark cell) { observer.deadEnd(cell); }
    void reachedGoal(mark cell) { observer.reachedGoal(cell); }
    void numbered(mark cell, int number) { observer.numbered(cell, number, S); }
};

template <typename Watch>
void step(mark p, int sign, Watch& watch) {
    S.push(p);
    watch.pushed(p);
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
        // Any other sign leaves p where it is, and the same cell is then pushed twice.
        default:
            break;
    }
    watch.going(sign);
    S.push(p);
    // Marked on entry and not on the pop, so a cell still on the stack cannot be entered again
    // from a neighbour.
    maze[p.row][p.col] = 2;
    watch.pushed(p);
}

template <typename Watch>
bool search(Watch& watch) {
    S.clear();
    mark p = kStart;
    maze[p.row][p.col] = 2;
    S.push(p);
    watch.pushed(p);
    // The stack holds the road so far; a cell popped with no open neighbour is
    // a dead end and stays marked 2, so no cell is entered twice.
    while (!S.empty()) {
        p = S.pop();
        watch.popped(p);
        if (p.row == kGoal.row && p.col == kGoal.col) {
            watch.reachedGoal(p);
            return true;
        }
        // The order of the tests is the order of the ways, and each border is tested before the
        // cell behind it is read. Only the first open way is taken; the others get their turn when
        // p is popped again. In kDefaultMaze, (3, 1) first goes right to (3, 2), and after that
        // branch fails it goes down to (4, 1).
        if (p.col + 1 <= kLastCol && maze[p.row][p.col + 1] == 0)
            step(p, 1, watch);
        else if (p.row + 1 <= kLastRow && maze[p.row + 1][p.col] == 0)
            step(p, 2, watch);
        else if (p.col - 1 >= kFirstCol && maze[p.row][p.col - 1] == 0)
            step(p, 3, watch);
        else if (p.row - 1 >= kFirstRow && maze[p.row - 1][p.col] == 0)
            step(p, 4, watch);
        else
            watch.deadEnd(p);
    }
    return false;
}

template <typename Watch>
void number(Watch& watch) {
    // The shortest possible road leaves 20 cells on S: the goal then gets 23, the first cell
    // popped 22 and the start 3. With S empty the goal would still be overwritten, with 3, so call
    // this only after a successful search.
    int count = S.size() + 3;
    maze[kGoal.row][kGoal.col] = count;
    while (!S.empty()) {
        --count;
        mark p = S.pop();
        maze[p.row][p.col] = count;
        watch.numbered(p, count - 2);
    }
}

}  // namespace

void visit(mark p, int sign) {
    Unwatched none;
    step(p, sign, none);
}

bool findRoad() {
    Unwatched none;
    return search(none);
}

void numberRoad() {
    Unwatched none;
    number(none);
}

bool findRoad(MazeObserver& observer) {
    Watched watch{observer};
    return search(watch);
}

void numberRoad(MazeObserver& observer) {
    Watched watch{observer};
    number(watch);
}

#include "puzzles/maze_search.h"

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

}  // namespace

void visit(mark p, int sign) {
    S.push(p);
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
    S.push(p);
    maze[p.row][p.col] = 2;
}

bool findRoad() {
    S.clear();
    mark p = kStart;
    maze[p.row][p.col] = 2;
    S.push(p);
    // The stack holds the road so far; a cell popped with no open neighbour is
    // a dead end and stays marked 2, so no cell is entered twice.
    while (!S.empty()) {
        p = S.pop();
        if (p.row == kGoal.row && p.col == kGoal.col) return true;
        if (p.col + 1 <= kLastCol && maze[p.row][p.col + 1] == 0)
            visit(p, 1);
        else if (p.row + 1 <= kLastRow && maze[p.row + 1][p.col] == 0)
            visit(p, 2);
        else if (p.col - 1 >= kFirstCol && maze[p.row][p.col - 1] == 0)
            visit(p, 3);
        else if (p.row - 1 >= kFirstRow && maze[p.row - 1][p.col] == 0)
            visit(p, 4);
    }
    return false;
}

void numberRoad() {
    int count = S.size() + 3;
    maze[kGoal.row][kGoal.col] = count;
    while (!S.empty()) {
        --count;
        mark p = S.pop();
        maze[p.row][p.col] = count;
    }
}

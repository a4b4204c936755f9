/*
 * Holds the pseudocode that is lit up while the maze search runs, with English and Chinese notes.
 * One listing covers the search, the other the numbering that follows it. The short tags beside
 * some lines are the keys by which MazeTrace in maze.cpp finds them, so a renamed tag must change
 * there too.
 */
#include "puzzles/maze/code.h"

using teaching::also;
using teaching::code;
using teaching::comment;
using teaching::untraced;

// Each round pops a cell and pushes it back only if a way is open, so a dead end drops off S and
// the next pop yields the cell before it.
const teaching::Listing& mazeSearchCode() {
    static const teaching::Listing listing(
        "maze-search",
        {
            comment(0, "MazePath: a road from (1,1) to (10,12); S holds it so far",
                    "迷宫：找从 (1,1) 到 (10,12) 的路，栈 S 存着走过的路"),
            comment(0, "visit(p, way): p back on S, then the next cell, marked 2",
                    "visit(p, way)：p 重新入栈，再把下一格入栈并标 2"),
            code("Status MazePath(int **maze) {"),
            code("    p = start; maze[p.row][p.col] = 2; Push(S, p);", "start"),
            code("    while (!StackEmpty(S)) {"),
            code("        Pop(S, &p);", "pop"),
            comment(8, "at the goal, S holds the road that led to it", "到了终点：S 上就是通向它的路"),
            code("        if (p.row == 10 && p.col == 12) {"),
            code("            maze[10][12] = StackLength(S) + 3; return TRUE;", "goal"),
            code("        }"),
            comment(8, "the first open way of right, down, left, up", "按右、下、左、上，走第一个通的方向"),
            code("        if (Open(p.row, p.col + 1)) visit(p, 1);", "right"),
            code("        else if (Open(p.row + 1, p.col)) visit(p, 2);", "down"),
            code("        else if (Open(p.row, p.col - 1)) visit(p, 3);", "left"),
            code("        else if (Open(p.row - 1, p.col)) visit(p, 4);", "up"),
            comment(8, "none: a dead end, left off S; the search goes back",
                    "都不通：死路，不再入栈，搜索回退"),
            code("        else continue;", "dead-end"),
            code("    }"),
            untraced("    return FALSE;"),
            code("}"),
        });
    return listing;
}

// With 20 cells on S the goal holds 20 + 3 = 23, so the pops write 22 down to 3. Staying above 2
// keeps the road apart from open, wall and visited cells, and mazePrint subtracts 2 to show 1 to
// 21.
const teaching::Listing& mazeRoadCode() {
    static const teaching::Listing listing(
        "maze-road",
        {
            comment(0, "NumberRoad: the cells on S numbered back from the goal",
                    "给路编号：S 上的格子从终点往回编号"),
            code("void NumberRoad(int **maze, int count) {"),
            comment(4, "count is the goal's number; each cell gets one less",
                    "count 是终点的号，每格比后一格少 1"),
            code("    while (!StackEmpty(S)) {"),
            code("        Pop(S, &p);", "road"),
            also("        maze[p.row][p.col] = --count;"),
            code("    }"),
            code("}"),
        });
    return listing;
}

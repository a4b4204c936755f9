// The maze: printing the grid that the global `maze` addresses, and menu
// item 15. The search is in maze_search.h, the file loader in maze_file.h.
#pragma once

// The 12 x 14 grid as numbers, one row per line.
void mazeDataPrint();
// The grid after a successful search: walls as "■", the road numbered from 1.
void mazePrint();

// Menu item 15: the default maze or maze.txt, searched and printed; or the
// maze of an assignment's exercise.
void Maze();

// From now on item 15 starts from `grid` (12 rows of 14: 0 open, 1 wall)
// instead of the built-in maze, shown as this exercise's (null: the
// built-in one again); `grid` must outlive its use.
void useMazeData(const int (*grid)[14]);

namespace teaching {
struct Demonstration;
}

// The demonstration as a whole: its menu choice, its questions, its page entry.
const teaching::Demonstration& mazeDemonstration();

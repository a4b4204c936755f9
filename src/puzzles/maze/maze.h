// The maze: printing the grid that the global `maze` addresses, and menu
// item 15. The search is in maze_search.h, the file loader in maze_file.h.
#pragma once

// The 12 x 14 grid as numbers, one row per line.
void mazeDataPrint();
// The grid after a successful search: walls as "■", the road numbered from 1.
void mazePrint();

// Menu item 15: the default maze or maze.txt, searched and printed.
void Maze();

namespace teaching {
struct Demonstration;
}

// The demonstration as a whole: its menu choice, its questions, its page entry.
const teaching::Demonstration& mazeDemonstration();

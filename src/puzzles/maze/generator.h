// Item 15's exercises: a 12-by-14 maze with a wall all round, its start at
// row 1, column 1 and its goal at row 10, column 12 as in the built-in maze,
// a road between them and dead ends off it, of which the search meets some:
// 2 to 3 at level 1, 4 to 6 at level 2, 7 to 10 at level 3. What is typed
// is the Enter that searches it. The seed also chooses which of the
// search's steps are asked: 15 at level 1, 20 at level 2, 25 at level 3.
#pragma once

#include <array>

#include "puzzles/maze/maze_search.h"
#include "teaching/demonstration.h"
#include "teaching/random.h"

using MazeGrid = std::array<std::array<int, kMazeCols>, kMazeRows>;

MazeGrid mazeGrid(teaching::Random& random, int level);

teaching::Exercise mazeExercise(teaching::Random& random, int level, int run);

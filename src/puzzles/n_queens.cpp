#include "puzzles/n_queens.h"

// Not built yet: the menu loop only pauses after this choice.
void nQueens() {}

#include "puzzles/hanoi.h"

// Not built yet: the menu loop only pauses after this choice.
void HanoiTower() {}

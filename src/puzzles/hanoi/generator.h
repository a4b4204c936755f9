// Item 11's exercises: 2 disks at level 1, 3 at level 2, 4 or 5 at level 3
// (never 8, which leaves the item). Few numbers, so the seed also chooses
// which moves are asked: all 3 at level 1, 5 at level 2, 10 at level 3,
// spread over the run.
#pragma once

#include "teaching/demonstration.h"
#include "teaching/random.h"

teaching::Exercise hanoiExercise(teaching::Random& random, int level, int run);

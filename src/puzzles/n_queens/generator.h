// Item 14's exercises: boards of 4 at level 1, 5 or 6 at level 2, 7 or 8
// at level 3. Few sizes, so the seed also chooses which placements of each
// search are asked: 6 at level 1, 10 at level 2, 14 at level 3, spread
// over the search.
#pragma once

#include "teaching/demonstration.h"
#include "teaching/random.h"

teaching::Exercise queensExercise(teaching::Random& random, int level, int run);

// Item 13's exercises: 5 distinct volumes at level 1, 6 at level 2, 7 at
// level 3, and a backpack volume that some of them fill exactly; what is
// typed is the key that starts the searches. The seed also chooses which of
// the items the stack search tries are asked: 12 at level 1, 16 at level 2,
// 20 at level 3, spread over the search.
#pragma once

#include "puzzles/knapsack/knapsack.h"
#include "teaching/demonstration.h"
#include "teaching/random.h"

KnapsackData knapsackData(teaching::Random& random, int level);

teaching::Exercise knapsackExercise(teaching::Random& random, int level, int run);

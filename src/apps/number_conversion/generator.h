// Item 8's exercises: a source base, an objective base and a number, typed
// at the three prompts. The number has a fixed count of digits in the
// objective base, each a division the quiz asks about: level 1, from base
// 10 to 2, 6 digits; level 2, from 10 to 8 or 16, 3 digits; level 3, from a
// base of 2-62 other than 10 to another base of 2-62, 4 digits.
#pragma once

#include "teaching/demonstration.h"
#include "teaching/random.h"

teaching::Exercise conversionExercise(teaching::Random& random, int level, int run);

// Item 10's exercises: lines of brackets and a few letters, the odd runs of
// an item balanced, the even ones not (a wrong closer late in the line, a
// closer missing, or one too many at the end). Level 1: ( ) and [ ], nested
// 2 deep; level 2: all three kinds, 3 or 4 deep; level 3: all three kinds,
// 5 deep.
#pragma once

#include <string>

#include "teaching/demonstration.h"
#include "teaching/random.h"

std::string bracketLine(teaching::Random& random, int level, int run);

teaching::Exercise bracketExercise(teaching::Random& random, int level, int run);
